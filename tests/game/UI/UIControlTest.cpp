// The screen controller in the real game scene: every screen canvas, hidden
// ones too, is drawn through the event camera; the transition's cover is
// fitted to the screen; only the pre-level screen shows at the start.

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

}  // namespace
}  // namespace ScreenTest
