// The layout of the screens on phones of several shapes: every button a
// screen shows lies on the screen, is not covered, and is big enough for a
// thumb; the start area of the pre-level screen holds no button; nothing a
// screen draws covers a text or a picture of the same screen that the player
// must read, and all of those lie on the screen, in every state the screen
// comes to, with no text or button under the advert banner.

#include <vector>

#include "Ads/HouseAdverts.h"
#include "Ads/ZefaMainControl.h"
#include "Platform/UI/RectTransform.h"
#include "game/UI/ScreenFixture.h"

namespace ScreenTest {
namespace {

struct ShapeCase {
    const char* name;
    int width;
    int height;
};

class ScreenLayoutTest : public ScreenFixture, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ScreenLayoutTest, EveryShownButtonCanBeTappedAndIsThumbSized) {
    engine.GetInput().SetScreenSize(GetParam().width, GetParam().height);
    StartGame();
    UIControl& ui = Screens();
    // About 7 mm on a 6-inch phone, in pixels of this screen's width.
    const float thumb = 110.0f / 1080.0f * static_cast<float>(std::min(GetParam().width, GetParam().height));
    for (GameObject* root : {ui.m_LevelStartUI, ui.m_InGameUI, ui.m_WinUI, ui.m_LoseUI, ui.m_RandomRewardUI,
                             ui.m_RewardUnlockUI, ui.m_SkinUI, ui.m_TeamUI, ui.m_BallUI}) {
        for (GameObject* other : {ui.m_LevelStartUI, ui.m_InGameUI, ui.m_WinUI, ui.m_LoseUI, ui.m_RandomRewardUI,
                                  ui.m_RewardUnlockUI, ui.m_SkinUI, ui.m_TeamUI, ui.m_BallUI})
            other->SetActive(other == root);
        Frames();
        std::vector<Button*> buttons;
        root->GetComponentsInChildren(buttons);
        ASSERT_FALSE(buttons.empty()) << root->Name();
        for (const Button* button : buttons) {
            const std::string name = root->Name() + "/" + button->Object().Name();
            const auto point = engine.GetUI().TapPoint(*button);
            EXPECT_TRUE(point.has_value()) << name << " cannot be tapped";
            const Rect rect = button->GetComponent<RectTransform>()->ScreenRect();
            EXPECT_GE(std::min(rect.Size().x, rect.Size().y), thumb) << name;
            if (root == ui.m_LevelStartUI && point) {
                EXPECT_GT(point->y, 0.3f * static_cast<float>(GetParam().height))
                    << name << " sits where a tap starts the level";
            }
        }
    }
}

// A screen as it stands once its code has shown what it shows later: the
// objects below its root to show, and to hide, after its set-up has run.
struct ScreenState {
    const char* root;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
};

std::vector<std::string> EachBox(const char* part) {
    std::vector<std::string> paths;
    for (int i = 0; i < 9; ++i) paths.push_back("Boxes/Box_" + std::to_string(i) + "/" + part);
    return paths;
}

const ScreenState ScreenStates[] = {
    {"LevelStartUI", {}, {}},
    {"LevelStartUI", {"Mute"}, {}},
    {"InGameUI", {}, {}},
    {"InGameUI", {"ShootHint"}, {}},
    {"WinUI", {}, {}},
    {"WinUI", {"Panel/Gold_0", "Panel/Gold_1", "Panel/Gold_2"}, {}},
    {"LoseUI", {}, {}},
    {"RandomRewardUI", {}, {}},
    {"RandomRewardUI", EachBox("Content"), EachBox("Closed")},
    {"RandomRewardUI", {"Continue"}, {}},
    {"RewardUnlockUI", {}, {}},
    // A locked item highlighted: the buy button, and the outfit's ". . ." under the cards.
    {"SkinUI", {}, {}},
    {"SkinUI", {"BtnUnlock"}, {}},
    {"TeamUI", {}, {}},
    {"TeamUI", {"BtnUnlock"}, {}},
    {"BallUI", {}, {}},
    {"BallUI", {"BtnUnlock"}, {}},
};

// What the player reads: a text with words in it, or a picture.
bool MustBeRead(const Graphic& graphic) {
    if (const auto* text = dynamic_cast<const Text*>(&graphic)) return !text->m_Text.empty();
    const auto* image = dynamic_cast<const Image*>(&graphic);
    return image && image->m_Sprite;
}

// An empty text or a clear colour draws nothing over anything.
bool DrawsSomething(const Graphic& graphic) {
    if (const auto* text = dynamic_cast<const Text*>(&graphic))
        return !text->m_Text.empty() && graphic.Color().a > 0.0f;
    return graphic.Color().a > 0.0f;
}

bool IsBelow(const Transform& transform, const Transform& above) {
    for (const Transform* up = transform.Parent(); up; up = up->Parent())
        if (up == &above) return true;
    return false;
}

bool Overlap(const Rect& a, const Rect& b) {
    // Half a pixel of touching edges is no cover.
    constexpr float Slack = 0.5f;
    return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) > Slack &&
           std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) > Slack;
}

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float Slack = 0.5f;
    return inner.min.x >= outer.min.x - Slack && inner.min.y >= outer.min.y - Slack &&
           inner.max.x <= outer.max.x + Slack && inner.max.y <= outer.max.y + Slack;
}

std::string PathBelow(const GameObject& root, const GameObject& object) {
    std::string path = object.Name();
    for (const Transform* up = object.GetTransform().Parent(); up && &up->Object() != &root; up = up->Parent())
        path = up->Object().Name() + "/" + path;
    return root.Name() + "/" + path;
}

class ScreenOverlapTest : public ScreenFixture, public ::testing::WithParamInterface<ShapeCase> {
protected:
    GameObject& Show(const ScreenState& state) {
        UIControl& ui = Screens();
        for (GameObject* root : {ui.m_LevelStartUI, ui.m_InGameUI, ui.m_WinUI, ui.m_LoseUI, ui.m_RandomRewardUI,
                                 ui.m_RewardUnlockUI, ui.m_SkinUI, ui.m_TeamUI, ui.m_BallUI})
            root->SetActive(root->Name() == state.root);
        Frames();
        const std::string root = std::string("UI/") + state.root + "/";
        for (const std::string& path : state.shown) Find(root + path).SetActive(true);
        for (const std::string& path : state.hidden) Find(root + path).SetActive(false);
        return Find(std::string("UI/") + state.root);
    }
};

// Drawn later is drawn on top: nothing drawn after a text or picture may
// lie over it, unless it belongs to it (a label on its button).
TEST_P(ScreenOverlapTest, NothingCoversWhatThePlayerReadsAndAllOfItIsOnTheScreen) {
    const ShapeCase& shape = GetParam();
    engine.GetInput().SetScreenSize(shape.width, shape.height);
    // Held gold bars are drawn larger.
    engine.Preferences().SetInt("GoldBar", 3);
    // The banner up; level 2, whose win screen asks for no interstitial over the screens.
    engine.Preferences().SetInt("LevelNumber", 1);
    HouseAdverts::Install(engine, {});
    StartGame();
    Frames();  // the advert service has started
    engine.Ads().ShowBanner(ZefaMainControl::BannerAlignment);
    const Rect screen{Vec2{0.0f}, Vec2{static_cast<float>(shape.width), static_cast<float>(shape.height)}};
    auto& ads = static_cast<LocalAdService&>(engine.Ads());
    ASSERT_TRUE(ads.Overlay().BannerShown());
    const Rect banner =
        ads.Overlay().BannerRoot().GetTransform().Find("Banner")->Object().GetComponent<RectTransform>()->ScreenRect();
    for (const ScreenState& state : ScreenStates) {
        GameObject& root = Show(state);
        std::vector<Graphic*> drawn;  // in drawing order: each parent before its children
        root.GetComponentsInChildren(drawn);
        ASSERT_FALSE(drawn.empty()) << state.root;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (!MustBeRead(*drawn[i])) continue;
            const GameObject& read = drawn[i]->Object();
            const Rect readRect = read.GetComponent<RectTransform>()->ScreenRect();
            EXPECT_TRUE(Inside(readRect, screen)) << PathBelow(root, read) << " is off the screen";
            const bool isText = dynamic_cast<const Text*>(drawn[i]) != nullptr;
            if (isText || read.GetComponent<Button>()) {
                EXPECT_FALSE(Overlap(readRect, banner)) << PathBelow(root, read) << " lies under the banner";
            }
            for (std::size_t j = i + 1; j < drawn.size(); ++j) {
                const GameObject& over = drawn[j]->Object();
                if (!DrawsSomething(*drawn[j]) || IsBelow(over.GetTransform(), read.GetTransform())) continue;
                EXPECT_FALSE(Overlap(readRect, over.GetComponent<RectTransform>()->ScreenRect()))
                    << PathBelow(root, over) << " covers " << PathBelow(root, read);
            }
        }
    }
}

// The design's own shape at half and full size, longer and narrower phones, a
// smaller phone, and a wider tablet.
const ShapeCase Shapes[] = {
    {"Phone540x960", 540, 960},           {"Phone1080x1920", 1080, 1920},    {"TallPhone1080x2400", 1080, 2400},
    {"NarrowPhone1080x2520", 1080, 2520}, {"SmallPhone720x1280", 720, 1280}, {"Tablet1536x2048", 1536, 2048},
};

INSTANTIATE_TEST_SUITE_P(UI, ScreenLayoutTest, ::testing::ValuesIn(Shapes),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(UI, ScreenOverlapTest, ::testing::ValuesIn(Shapes),
                         [](const auto& info) { return std::string(info.param.name); });
// A desktop window turned on its side: small, but all of it there and readable.
INSTANTIATE_TEST_SUITE_P(Window, ScreenOverlapTest, ::testing::Values(ShapeCase{"Landscape1920x1080", 1920, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ScreenTest
