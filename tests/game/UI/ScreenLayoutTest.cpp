// The layout of the screens on phones of several shapes: every button a
// screen shows lies on the screen, is not covered, and is big enough for a
// thumb; the start area of the pre-level screen holds no button.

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
    for (GameObject* root :
         {ui.m_LevelStartUI, ui.m_InGameUI, ui.m_WinUI, ui.m_LoseUI, ui.m_RandomRewardUI, ui.m_RewardUnlockUI}) {
        for (GameObject* other :
             {ui.m_LevelStartUI, ui.m_InGameUI, ui.m_WinUI, ui.m_LoseUI, ui.m_RandomRewardUI, ui.m_RewardUnlockUI})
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

INSTANTIATE_TEST_SUITE_P(UI, ScreenLayoutTest,
                         ::testing::Values(ShapeCase{"Phone1080x1920", 1080, 1920},
                                           ShapeCase{"TallPhone1080x2400", 1080, 2400},
                                           ShapeCase{"SmallPhone720x1280", 720, 1280},
                                           ShapeCase{"Tablet1536x2048", 1536, 2048}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ScreenTest
