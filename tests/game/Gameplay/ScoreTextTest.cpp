#include <gtest/gtest.h>

#include <vector>

#include "Gameplay/ScoreText.h"
#include "Platform/Render/TextMesh.h"
#include "game/Gameplay/PickFixture.h"

namespace {

using namespace BrindleTest;
using Platform::Vec3;

class ScoreTextTest : public PickFixture {
protected:
    void SetUp() override { StartTrack(); }
};

// The track's popup scales along 2 x t: the timer itself is visible in the scale.
TEST_F(ScoreTextTest, RisesOneUnitASecondScalesByItsCurveOverZeroToOneAndIsGoneAfterTwoSeconds) {
    control->CreateScoreText({2, 1, 10}, "+10");
    std::vector<ScoreText*> popups;
    engine.ActiveScene().FindComponents(popups);
    ASSERT_EQ(popups.size(), 1u);
    ScoreText& popup = *popups[0];
    std::vector<Platform::TextMesh*> texts;
    popup.Object().GetComponentsInChildren(texts, true);
    ASSERT_EQ(texts.size(), 2u);
    for (auto* text : texts) EXPECT_EQ(text->m_Text, "+10") << "hidden texts too";

    // Its first frame starts the two seconds: it is drawn in that frame and
    // the next 15, its timer reaching 1 in the last, and gone two seconds on.
    for (int frame = 1; frame <= 16; ++frame) {
        Step();
        const float seconds = Frame * static_cast<float>(frame);
        EXPECT_FLOAT_EQ(popup.m_Timer, 0.5f * seconds);
        EXPECT_FLOAT_EQ(popup.GetTransform().LocalScale().x, seconds);
        EXPECT_EQ(popup.GetTransform().LocalScale(), Vec3(popup.GetTransform().LocalScale().x));
        EXPECT_FLOAT_EQ(popup.GetTransform().Position().y, 1.0f + seconds);
        EXPECT_EQ(popup.GetTransform().Position().x, 2.0f);
    }
    EXPECT_FLOAT_EQ(popup.m_Timer, 1.0f);
    Step();
    EXPECT_FALSE(Exists("ScoreText"));
}

}  // namespace
