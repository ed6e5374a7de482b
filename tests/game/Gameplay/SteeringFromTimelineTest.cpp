#include "Gameplay/TouchControl.h"
#include "Platform/Backends/Headless/HeadlessBackend.h"
#include "support/GameSceneFixture.h"

namespace {

// A drag scripted for the headless backend reaches the game scene's
// steering through the same input a window feeds.
class SteeringFromTimelineTest : public BrindleTest::GameSceneFixture {};

TEST_F(SteeringFromTimelineTest, ScriptedDragSteersTheGameScene) {
    std::string error;
    auto timeline = Platform::InputTimeline::Parse(R"({"screen": [1080, 1920], "events": [
        {"time": 0.25, "touch": {"id": 0, "phase": "down", "x": 500, "y": 300}},
        {"time": 0.375, "touch": {"id": 0, "phase": "move", "x": 554, "y": 300}},
        {"time": 0.5, "touch": {"id": 0, "phase": "up"}}]})",
                                                   "drag.json", error);
    ASSERT_TRUE(timeline) << error;
    Platform::HeadlessBackend backend(engine, Frame, std::move(*timeline));
    ASSERT_TRUE(engine.Scenes().LoadNow("Level_1"));

    backend.RunFrame();  // clock 0.125: nothing touches
    TouchControl* touch = TouchControl::CurrentTouchControl();
    ASSERT_NE(touch, nullptr);
    EXPECT_FALSE(touch->IsTouching());
    backend.RunFrame();  // 0.25: the finger goes down, the anchor is placed
    EXPECT_TRUE(touch->IsTouching());
    EXPECT_EQ(touch->InputDirection(), Platform::Vec3(0.0f));
    backend.RunFrame();  // 0.375: half a full deflection to the right
    EXPECT_NEAR(touch->InputDirection().x, 0.5f, 1e-4f);
    backend.RunFrame();  // 0.5: lifted
    EXPECT_FALSE(touch->IsTouching());
    EXPECT_EQ(touch->InputDirection(), Platform::Vec3(0.0f));
}

}  // namespace
