/*
 * Plays short scripts of input frames into a live TouchControl on a 1080 by 1920 screen and checks
 * the steering that comes out. The control keeps an anchor where a touch began; its direction is
 * the way from that anchor to the finger, in tenths of the screen width and cut to length one. The
 * anchor then creeps after the finger, so a held drag fades. Play feeds one frame and runs the
 * engine once, so state carries over from frame to frame and the order of a script matters.
 */
#include <cmath>

#include "Gameplay/TouchControl.h"
#include "support/EngineFixture.h"

namespace {

using Platform::Touch;
using Platform::Vec2;
using Platform::Vec3;

// One frame of input: fingers on the screen and the primary mouse button.
struct InputFrame {
    std::vector<Vec2> touches;
    bool mouse = false;
    Vec2 mousePosition{0.0f};
    float frameTime = 1.0f / 60.0f;
};

struct TouchCase {
    const char* name;
    std::vector<InputFrame> frames;
    bool touching;
    Vec3 direction;
    Vec3 anchor;
};

class TouchControlTest : public BrindleTest::EngineFixture, public ::testing::WithParamInterface<TouchCase> {
protected:
    void SetUp() override {
        // A tenth of 1080 is 108 pixels, and the drags in Cases build on it: 54 gives half
        // deflection, 108 full and 216 would give two before the limit.
        engine.GetInput().SetScreenSize(1080, 1920);
        control = scene().CreateObject("Touch").AddComponent<TouchControl>();
    }
    void Play(const InputFrame& frame) {
        Platform::Input& input = engine.GetInput();
        // The frame's input is opened and filled before engine.Frame runs, so the control's update
        // already sees the new finger.
        input.BeginFrame();
        std::vector<Touch> touches;
        // The index serves as the id, so a finger listed first in successive frames keeps one id,
        // as a held finger would.
        for (std::size_t i = 0; i < frame.touches.size(); ++i)
            touches.push_back(Touch{static_cast<int>(i), frame.touches[i]});
        input.SetTouches(touches.data(), touches.size());
        input.SetMouse(frame.mouse, frame.mousePosition);
        engine.Frame(frame.frameTime);
    }
    TouchControl* control = nullptr;
};

// Anchor after one drag frame of 1/60 s: it closes 4/60 of the gap.
constexpr float Follow = 4.0f / 60.0f;

// The braces nest as script, frame, touches, point; an empty frame means no finger and no mouse
// button. Expected directions are measured before the anchor moves: a drag of 108 pixels gives 108
// / 108 = 1, and then the anchor closes 108 * 4 / 60 = 7.2 to stand at 507.2. The follow uses the
// whole gap even where the direction is cut, hence 216 * Follow = 14.4. A frame of 0.25 s closes 4
// * 0.25 = 1 of the gap, which is all of it.
const TouchCase Cases[] = {
    {"FirstFrameOfADragSteersNothing", {{{{500, 300}}}}, true, {0, 0, 0}, {500, 300, 0}},
    {"TenthOfTheWidthIsFullDeflection",
     {{{{500, 300}}}, {{{608, 300}}}},
     true,
     {1, 0, 0},
     {500 + 108 * Follow, 300, 0}},
    {"TwiceAsFarIsStillOne", {{{{500, 300}}}, {{{716, 300}}}}, true, {1, 0, 0}, {500 + 216 * Follow, 300, 0}},
    {"HalfAsFarIsHalf", {{{{500, 300}}}, {{{554, 300}}}}, true, {0.5f, 0, 0}, {500 + 54 * Follow, 300, 0}},
    {"StraightUpSteersNoSide", {{{{500, 300}}}, {{{500, 354}}}}, true, {0, 0.5f, 0}, {500, 300 + 54 * Follow, 0}},
    {"FullDragAtFortyFiveDegreesLimitsTheWholeVector",
     {{{{500, 300}}}, {{{608, 408}}}},
     true,
     {0.70710678f, 0.70710678f, 0},
     {500 + 108 * Follow, 300 + 108 * Follow, 0}},
    {"LiftingZeroesSteeringAndKeepsTheLastPositions",
     {{{{500, 300}}}, {{{608, 300}}}, {}},
     false,
     {0, 0, 0},
     {500 + 108 * Follow, 300, 0}},
    {"NextTouchPlacesANewAnchor", {{{{500, 300}}}, {{{608, 300}}}, {}, {{{200, 100}}}}, true, {0, 0, 0}, {200, 100, 0}},
    {"TwoFingersAreNoTouch", {{{{500, 300}, {600, 300}}}}, false, {0, 0, 0}, {0, 0, 0}},
    {"MouseButtonSteersToo",
     {{{}, true, {500, 300}}, {{}, true, {554, 300}}},
     true,
     {0.5f, 0, 0},
     {500 + 54 * Follow, 300, 0}},
    {"TouchWinsOverTheMouse", {{{{500, 300}}, true, {10, 10}}}, true, {0, 0, 0}, {500, 300, 0}},
    {"AVeryLongFrameJumpsTheAnchorOntoTheFinger",
     {{{{500, 300}}}, {{{608, 300}}, false, {0, 0}, 0.25f}},
     true,
     {1, 0, 0},
     {608, 300, 0}},
};

TEST_P(TouchControlTest, SteersFromTheAnchorToTheFinger) {
    const TouchCase& c = GetParam();
    // Just the state after the last frame is checked; the earlier frames set up the anchor.
    for (const InputFrame& frame : c.frames) Play(frame);
    EXPECT_EQ(control->IsTouching(), c.touching);
    EXPECT_NEAR(control->InputDirection().x, c.direction.x, 1e-4f);
    EXPECT_NEAR(control->InputDirection().y, c.direction.y, 1e-4f);
    EXPECT_EQ(control->InputDirection().z, 0.0f);
    EXPECT_NEAR(control->InitPosition().x, c.anchor.x, 1e-3f);
    EXPECT_NEAR(control->InitPosition().y, c.anchor.y, 1e-3f);
    EXPECT_EQ(TouchControl::CurrentTouchControl(), control);
}

INSTANTIATE_TEST_SUITE_P(Drags, TouchControlTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchControlTest, FingerHeldStillLosesItsDeflectionSmoothly) {
    const InputFrame start{{{500, 300}}};
    const InputFrame held{{{608, 300}}};
    Play(start);
    Play(held);
    float previous = control->InputDirection().x;
    EXPECT_FLOAT_EQ(previous, 1.0f);
    // Each frame leaves 56/60 of the gap, so the deflection shrinks by that factor: 0.933 after
    // one more frame and about 0.00025 after 120, small but not yet zero.
    for (int i = 0; i < 120; ++i) {
        Play(held);
        EXPECT_LE(control->InputDirection().x, previous);
        previous = control->InputDirection().x;
    }
    EXPECT_LT(previous, 0.01f);
    EXPECT_GT(previous, 0.0f);
}

// Positions far outside any screen (a backend gone wrong): steering stays a
// direction of length at most 1 and the anchor stays a real position.
TEST_F(TouchControlTest, HugeCoordinatesNeverSteerNaN) {
    // From 3e38 to -3e38 the gap is 6e38, more than a float can hold. In exact numbers the anchor
    // goes from 3e38 to 2.6e38 and then to about 2.23e38. The last finger is then 0.77e38 to the
    // right and 3e38 below, a length of about 3.1e38, which gives the 0.25 and -0.97 checked at
    // the end.
    const InputFrame frames[] = {{{{3e38f, 300}}}, {{{-3e38f, 300}}}, {{{-3e38f, 300}}}, {{{3e38f, -3e38f}}}};
    for (const InputFrame& frame : frames) {
        Play(frame);
        const Vec3 direction = control->InputDirection();
        EXPECT_FALSE(std::isnan(direction.x) || std::isnan(direction.y)) << direction.x << ", " << direction.y;
        EXPECT_LE(glm::length(direction), 1.0f + 1e-6f);
        EXPECT_TRUE(std::isfinite(control->InitPosition().x) && std::isfinite(control->InitPosition().y));
    }
    // The anchor crept only a little way left, so the last finger is far below it and a little to its right.
    EXPECT_NEAR(control->InputDirection().x, 0.25f, 0.01f);
    EXPECT_NEAR(control->InputDirection().y, -0.97f, 0.01f);
}

}  // namespace
