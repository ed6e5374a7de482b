// Real fingers and mouse in the timeline's conventions: pixels of the
// drawable surface from the lower left, small finger ids, and nothing shorter
// than a frame lost. The window size setting is read here as well.

#include "Platform/Backends/Sdl/SdlPointers.h"

#include <gtest/gtest.h>

#include "Platform/Backends/Sdl/SdlSettings.h"

namespace BrindleTest {
namespace {

using Platform::Vec2;

// With 960 rows the top one is y = 959, which is where the 959s in the expected positions below
// come from.
const Vec2 Surface(540.0f, 960.0f);

class SdlPointersTest : public ::testing::Test {
protected:
    // One whole frame without a timeline: the false tells Present that nothing scripted is in the
    // input to be kept. EndFrame has to follow Present, since a press that was already let go is
    // dropped only after it has been shown once.
    void Frame() {
        input.BeginFrame();
        pointers.Present(input, false);
        pointers.EndFrame();
    }

    Platform::SdlPointers pointers;
    Platform::Input input;
};

struct FingerCase {
    const char* name;
    Vec2 normalised;
    Vec2 pixels;
};

class FingerPixelsTest : public SdlPointersTest, public ::testing::WithParamInterface<FingerCase> {};

// The expected pixels span size minus one, so a finger on the far edge still lands on the last
// pixel. The middle is 0.5 * 539 = 269.5 across and 0.5 * 959 = 479.5 up.
TEST_P(FingerPixelsTest, AFingerIsInPixelsFromTheLowerLeft) {
    pointers.FingerDown(5, GetParam().normalised, Surface);
    Frame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).position, GetParam().pixels);
}

// The name becomes part of the test's name, so gtest needs it unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Corners, FingerPixelsTest,
                         ::testing::Values(FingerCase{"TopLeft", Vec2(0.0f, 0.0f), Vec2(0.0f, 959.0f)},
                                           FingerCase{"BottomRight", Vec2(1.0f, 1.0f), Vec2(539.0f, 0.0f)},
                                           FingerCase{"Middle", Vec2(0.5f, 0.5f), Vec2(269.5f, 479.5f)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlPointersTest, TheMouseIsInSurfacePixelsWhenTheWindowIsScaled) {
    // A window of 270x480 points drawn on 540x960 pixels (a high-density screen).
    pointers.MouseMove(Vec2(10.0f, 0.0f), Vec2(270.0f, 480.0f), Surface);
    pointers.MouseButton(true);
    Frame();
    EXPECT_TRUE(input.MouseButtonHeld());
    // Two pixels to a point: x is 10 * 2 = 20, and the top row is 479 points above the bottom one,
    // 479 * 2 = 958 rather than 959.
    EXPECT_EQ(input.MousePosition(), Vec2(20.0f, 958.0f));
}

TEST_F(SdlPointersTest, FingersTakeTheLowestFreeIdsInTheOrderTheyWentDown) {
    pointers.FingerDown(9001, Vec2(0.1f), Surface);
    pointers.FingerDown(42, Vec2(0.2f), Surface);
    Frame();
    pointers.FingerUp(9001);
    // Finger 9001 held id 0 and has been shown for a frame, so its lift frees the id at once and
    // finger 7 gets it. Touches are listed in the order they went down, which puts finger 42 with
    // id 1 first.
    pointers.FingerDown(7, Vec2(0.3f), Surface);
    Frame();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).id, 1);
    EXPECT_EQ(input.GetTouch(1).id, 0) << "the lifted finger's id is free again";
}

// Press and release both arrive before the first frame. That frame must still show them held, and
// the release shows in the second.
TEST_F(SdlPointersTest, ATapBetweenTwoFramesIsSeenInOneFrame) {
    pointers.FingerDown(3, Vec2(0.5f), Surface);
    pointers.FingerUp(3);
    pointers.MouseButton(true);
    pointers.MouseButton(false);
    Frame();
    EXPECT_EQ(input.TouchCount(), 1);
    EXPECT_TRUE(input.MouseButtonHeld());
    Frame();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.MouseButtonHeld());
}

TEST_F(SdlPointersTest, RealFingersJoinTheTimelinesAndItsHeldButtonStays) {
    const Platform::Touch scripted{0, Vec2(100.0f, 200.0f)};
    // The input is filled first, as a timeline would do it, and Present(input, true) then adds to
    // it: the scripted touch stays at index 0 and the real finger follows. The real mouse has
    // neither moved nor pressed, so the scripted button and position stand.
    input.SetTouches(&scripted, 1);
    input.SetMouse(true, Vec2(1.0f, 2.0f));
    pointers.FingerDown(77, Vec2(0.0f), Surface);
    pointers.Present(input, true);
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).position, scripted.position);
    EXPECT_EQ(input.GetTouch(1).position, Vec2(0.0f, 959.0f));
    EXPECT_TRUE(input.MouseButtonHeld());
    EXPECT_EQ(input.MousePosition(), Vec2(1.0f, 2.0f));
}

// The timeline's click lets go where the timeline says, wherever the real pointer rests.
TEST_F(SdlPointersTest, ATimelinesMouseReleaseKeepsItsPlaceBesideAnIdleRealMouse) {
    pointers.MouseMove(Vec2(10.0f, 10.0f), Surface, Surface);
    input.SetMouse(false, Vec2(300.0f, 400.0f));
    pointers.Present(input, true);
    EXPECT_FALSE(input.MouseButtonHeld());
    EXPECT_EQ(input.MousePosition(), Vec2(300.0f, 400.0f));
    // A real click still takes the mouse.
    pointers.MouseButton(true);
    pointers.Present(input, true);
    EXPECT_TRUE(input.MouseButtonHeld());
    // The click lands where the pointer was left by the earlier move, 959 - 10 = 949 up.
    EXPECT_EQ(input.MousePosition(), Vec2(10.0f, 949.0f));
}

struct SizeCase {
    const char* name;
    const char* text;
    // Empty when the text must be refused.
    std::optional<Platform::WindowSize> size;
};

class WindowSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(WindowSizeTest, ReadsWidthByHeight) {
    const auto size = Platform::WindowSize::Parse(GetParam().text);
    ASSERT_EQ(size.has_value(), GetParam().size.has_value());
    // Both are empty here, so a refused text passes; reading either size below would be undefined.
    if (!size) return;
    EXPECT_EQ(size->width, GetParam().size->width);
    EXPECT_EQ(size->height, GetParam().size->height);
}

// A side may be 1 to 16384, with both limits tested from each side. The overflow case does not fit
// a 32-bit int, so it must be refused rather than wrap into range.
INSTANTIATE_TEST_SUITE_P(
    Texts, WindowSizeTest,
    ::testing::Values(SizeCase{"Portrait", "1080x1920", Platform::WindowSize{1080, 1920}},
                      SizeCase{"Smallest", "1x1", Platform::WindowSize{1, 1}},
                      SizeCase{"Largest", "16384x16384", Platform::WindowSize{16384, 16384}},
                      SizeCase{"Zero", "0x960", std::nullopt}, SizeCase{"TooWide", "16385x960", std::nullopt},
                      SizeCase{"Negative", "-540x960", std::nullopt}, SizeCase{"NoHeight", "540x", std::nullopt},
                      SizeCase{"Trailing", "540x960x", std::nullopt}, SizeCase{"Star", "540*960", std::nullopt},
                      SizeCase{"Overflow", "99999999999x960", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace BrindleTest
