// The clock over long runs: frames of one length advance it as frames x
// length, so it does not drift however long the game runs.

#include <gtest/gtest.h>

#include <string>

#include "Platform/Core/Time.h"

namespace BrindleTest {
namespace {

struct LongRun {
    const char* name;
    double frameTime;  // stated exactly, as the headless backend does
    long long frames;
    double clock;
};

class LongRunTest : public ::testing::TestWithParam<LongRun> {};

TEST_P(LongRunTest, ClockIsFramesTimesTheFrameTime) {
    const LongRun& run = GetParam();
    Platform::Time time;
    time.SetExactFrameTime(run.frameTime);
    const auto frameTime = static_cast<float>(run.frameTime);
    for (long long i = 1; i < run.frames; ++i) time.Advance(frameTime);
    // The frame before the last one has not yet reached the end.
    EXPECT_LT(time.Clock(), run.clock - run.frameTime / 2);
    const double next = time.ClockAfter(frameTime);
    time.Advance(frameTime);
    EXPECT_EQ(time.Clock(), next) << "the clock a frame was fed for is the clock it had";
    EXPECT_DOUBLE_EQ(time.Clock(), run.clock);
    EXPECT_EQ(time.DeltaTime(), frameTime);
}

INSTANTIATE_TEST_SUITE_P(Runs, LongRunTest,
                         ::testing::Values(LongRun{"AMillionSecondsAtSixtyFrames", 1.0 / 60.0, 60'000'000, 1e6},
                                           LongRun{"AMillionSecondsInTenths", 0.1, 10'000'000, 1e6},
                                           LongRun{"ShortestFramesForAnHour", 1e-4, 36'000'000, 3600.0}),
                         [](const ::testing::TestParamInfo<LongRun>& info) { return std::string(info.param.name); });

TEST(TimeTest, FramesOfAnotherLengthCarryOnFromTheClockReached) {
    Platform::Time time;
    for (int i = 0; i < 4; ++i) time.Advance(0.25f);
    EXPECT_EQ(time.ClockAfter(0.125f), 1.125);
    time.Advance(0.125f);
    time.Advance(0.125f);
    EXPECT_EQ(time.Clock(), 1.25);
    // A stall counts as MaxFrameTime; a frame of nothing leaves the clock where it was.
    time.Advance(5.0f);
    EXPECT_EQ(time.DeltaTime(), Platform::Time::MaxFrameTime);
    EXPECT_EQ(time.Clock(), 1.25 + static_cast<double>(Platform::Time::MaxFrameTime));
    const double before = time.Clock();
    time.Advance(-1.0f);
    EXPECT_EQ(time.DeltaTime(), 0.0f);
    EXPECT_EQ(time.Clock(), before);
    EXPECT_EQ(time.FrameCount(), 8);
}

}  // namespace
}  // namespace BrindleTest
