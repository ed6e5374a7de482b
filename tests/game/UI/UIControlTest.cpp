// The screen controller in the real game scene: every screen canvas, hidden
// ones too, is drawn through the event camera; the transition's cover is
// fitted to the screen, fades in once on "TransitionOut" and stays drawn
// until the reloaded scene's first frame; only the pre-level screen shows at
// the start; a screen is drawn with its set-up done from the frame it is shown.

#include <sstream>

#include "Platform/Animation/Animator.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"
#include "UI/CanvasSizeFix.h"
#include "game/UI/ScreenFixture.h"

namespace ScreenTest {
namespace {

class UIControlTest : public ScreenFixture {};

TEST_F(UIControlTest, EveryScreenCanvasHiddenOrShownIsDrawnThroughTheEventCamera) {
    StartGame();
    std::vector<Canvas*> canvases;
    Find("UI").GetComponentsInChildren(canvases, true);
    ASSERT_GE(canvases.size(), 8u);
    GameObject* camera = engine.ActiveScene().Find("Main Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(Screens().m_EventCamera, camera);
    int hidden = 0;
    for (const Canvas* canvas : canvases) {
        EXPECT_EQ(canvas->m_Camera, camera) << canvas->Object().Name();
        hidden += canvas->Object().ActiveInHierarchy() ? 0 : 1;
    }
    EXPECT_GT(hidden, 0) << "the hidden screens are among them";
}

TEST_F(UIControlTest, TheSceneStartsWithOnlyThePreLevelScreenShowing) {
    StartGame();
    UIControl& ui = Screens();
    EXPECT_TRUE(ui.m_LevelStartUI->ActiveSelf());
    for (GameObject* root : {ui.m_InGameUI, ui.m_WinUI, ui.m_LoseUI, ui.m_RandomRewardUI, ui.m_RewardUnlockUI,
                             ui.m_SkinUI, ui.m_TeamUI, ui.m_BallUI, ui.m_NoNetworkUI})
        EXPECT_FALSE(root->ActiveSelf()) << root->Name();
    EXPECT_TRUE(ui.m_TransitionAnimator->Object().ActiveSelf()) << "the controller's start shows the transition";
}

struct CoverCase {
    const char* name;
    int width;
    int height;
    float coverWidth;
};

class CanvasSizeFixTest : public ScreenFixture, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(CanvasSizeFixTest, TheCoverIs1400HighAndAsWideAsTheScreensShape) {
    engine.GetInput().SetScreenSize(GetParam().width, GetParam().height);
    StartGame();
    const auto& cover = Get<RectTransform>("UI/Transition/Cover");
    ASSERT_NE(cover.GetComponent<Dunro::Brindle::UI::CanvasSizeFix>(), nullptr);
    EXPECT_FLOAT_EQ(cover.m_SizeDelta.x, GetParam().coverWidth);
    EXPECT_FLOAT_EQ(cover.m_SizeDelta.y, 1400.0f);
    const Rect onScreen = cover.ScreenRect();
    EXPECT_NEAR(onScreen.Size().x, static_cast<float>(GetParam().width), 0.5f) << "edge to edge";
    EXPECT_NEAR(onScreen.Size().y, static_cast<float>(GetParam().height), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(UI, CanvasSizeFixTest,
                         ::testing::Values(CoverCase{"Phone1080x1920", 1080, 1920, 787.5f},
                                           CoverCase{"TallPhone1080x2400", 1080, 2400, 630.0f},
                                           CoverCase{"Tablet1536x2048", 1536, 2048, 1050.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the transition

constexpr const char* Cover = "UI/Transition/Cover";

class TransitionTest : public ScreenFixture {
protected:
    // How opaque the cover is drawn: 0 when it is not drawn at all.
    float CoverAlpha() {
        GameObject* cover = engine.ActiveScene().Find(Cover);
        if (!cover || !cover->ActiveInHierarchy()) return 0.0f;
        return cover->GetComponent<Image>()->Color().a;
    }
    // Frames until the scene that holds `marker` has been replaced; the
    // cover's alpha as drawn after each of the old scene's frames.
    std::vector<float> FramesUntilReloaded(const char* marker) {
        std::vector<float> alphas;
        for (int frame = 0; frame < 40 && engine.ActiveScene().Find(marker); ++frame) {
            Frames();
            if (engine.ActiveScene().Find(marker)) alphas.push_back(CoverAlpha());
        }
        EXPECT_EQ(engine.ActiveScene().Find(marker), nullptr) << "no reload";
        return alphas;
    }
};

// The cover starts opaque and fades away as the scene starts; "TransitionOut"
// brings it back, growing every frame until it is opaque 0.8 s later;
// asking again while it comes does not start it over.
TEST_F(TransitionTest, TransitionOutFadesTheCoverInOnceAndASecondCallDoesNotRestartIt) {
    StartGame();
    RunSeconds(1.0);
    ASSERT_EQ(CoverAlpha(), 0.0f) << "the opening fade has taken the cover away";
    Screens().TransitionOut();
    std::vector<float> alphas;
    for (int frame = 1; frame <= 10; ++frame) {
        if (frame == 6) Screens().TransitionOut();
        Frames();
        alphas.push_back(CoverAlpha());
    }
    // The first frame enters the fade at its start; 0.8 s on, in the eighth, it is opaque.
    EXPECT_GE(alphas[0], 0.0f);
    for (std::size_t i = 1; i < 7; ++i) EXPECT_GT(alphas[i], alphas[i - 1]) << "frame " << i + 1;
    EXPECT_LT(alphas[6], 1.0f) << "0.75 s in";
    for (std::size_t i = 7; i < alphas.size(); ++i) EXPECT_FLOAT_EQ(alphas[i], 1.0f) << "frame " << i + 1;
    EXPECT_EQ(Screens().m_TransitionAnimator->TriggerCount("TransitionOut"), 1);
}

// Restart tapped in play: the cover comes up during the second before the
// reload and is still drawn, opaque, in the frame of the load, under which
// the reloaded scene starts; the reloaded scene's own cover then fades away.
TEST_F(TransitionTest, TheCoverStaysDrawnFromTheRestartTapToTheReloadedScenesFirstFrame) {
    StartGame();
    StartLevel();
    engine.ActiveScene().CreateObject("OldScene");
    ASSERT_TRUE(Tap("UI/InGameUI/Restart"));
    const std::vector<float> alphas = FramesUntilReloaded("OldScene");
    ASSERT_FALSE(alphas.empty());
    for (std::size_t i = 1; i < alphas.size(); ++i)
        EXPECT_GE(alphas[i], alphas[i - 1]) << "frame " << i + 1 << " after the tap";
    EXPECT_FLOAT_EQ(alphas.back(), 1.0f) << "the old scene's last frame";
    EXPECT_FLOAT_EQ(CoverAlpha(), 1.0f) << "the frame of the load";
    Frames();
    EXPECT_GT(CoverAlpha(), 0.5f) << "the reloaded scene's first frame";
    EXPECT_LT(CoverAlpha(), 1.0f) << "the reloaded scene's cover fades";
}

// Two restart taps 0.75 s apart: the reload, 1 s after the first, comes under
// the cover the first one brought up.
TEST_F(TransitionTest, ASecondRestartTapReloadsUnderTheFirstTapsCover) {
    StartGame();
    StartLevel();
    engine.ActiveScene().CreateObject("OldScene");
    ASSERT_TRUE(Tap("UI/InGameUI/Restart"));
    RunSeconds(0.5);
    ASSERT_TRUE(Tap("UI/InGameUI/Restart"));
    const std::vector<float> alphas = FramesUntilReloaded("OldScene");
    ASSERT_FALSE(alphas.empty());
    EXPECT_FLOAT_EQ(alphas.back(), 1.0f) << "the old scene's last frame";
    EXPECT_FLOAT_EQ(CoverAlpha(), 1.0f) << "the frame of the load";
}

// ---------------------------------------------------------------- a screen's first frame

// What a screen draws: each shown text with its words, each shown image with
// its colour and size.
std::string Drawn(GameObject& root) {
    std::ostringstream out;
    std::vector<Graphic*> graphics;
    root.GetComponentsInChildren(graphics);
    for (const Graphic* graphic : graphics) {
        const GameObject& object = graphic->Object();
        out << object.Name();
        if (const auto* text = dynamic_cast<const Text*>(graphic)) out << " \"" << text->m_Text << "\"";
        const Color colour = graphic->Color();
        const Vec3 scale = object.GetTransform().LocalScale();
        out << " colour " << colour.r << ' ' << colour.g << ' ' << colour.b << ' ' << colour.a << " scale " << scale.x
            << "\n";
    }
    return out.str();
}

enum class Bring { InGame, Win, Lose };

struct FirstFrameCase {
    const char* name;
    Bring screen;
    const char* root;
};

class ScreenFirstFrameTest : public ScreenFixture, public ::testing::WithParamInterface<FirstFrameCase> {
protected:
    // The frame in which the screen comes up, as the game brings it up.
    void BringUp(const FirstFrameCase& c) {
        const Touch low{1, Vec2{540.0f, 200.0f}};
        switch (c.screen) {
            case Bring::InGame:
                engine.GetInput().SetTouches(&low, 1);
                break;
            case Bring::Win:
                StartLevel();
                GameControl::Current()->FinishLevel();
                break;
            case Bring::Lose:
                StartLevel();
                GameControl::Current()->HandleGameOver();
                break;
        }
        for (int frame = 0; frame < 40 && !Shown(c.root); ++frame) {
            Frames();
            engine.GetInput().SetTouches(nullptr, 0);
        }
        ASSERT_TRUE(Shown(c.root));
    }
};

// Drawn in the frame it comes up, a screen shows what its later frames show:
// the level, the coins and the gold bars held, not the placeholders it was
// authored with ("Level 1", 0 coins, three gold bars on the win screen).
TEST_P(ScreenFirstFrameTest, TheFrameAScreenComesUpInShowsWhatItsNextFrameShows) {
    engine.Preferences().SetInt("LevelNumber", 4);
    engine.Preferences().SetInt("Coin", 345);
    engine.Preferences().SetInt("GoldBar", 2);
    StartGame();
    BringUp(GetParam());
    GameObject& root = Find(GetParam().root);
    const std::string first = Drawn(root);
    Frames();
    EXPECT_EQ(first, Drawn(root));
}

INSTANTIATE_TEST_SUITE_P(UI, ScreenFirstFrameTest,
                         ::testing::Values(FirstFrameCase{"InGameDisplay", Bring::InGame, "UI/InGameUI"},
                                           FirstFrameCase{"WinScreen", Bring::Win, "UI/WinUI"},
                                           FirstFrameCase{"LoseScreen", Bring::Lose, "UI/LoseUI"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ScreenTest
