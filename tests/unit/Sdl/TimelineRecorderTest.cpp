// A recording, played back headless, gives the frames the window saw: each
// change is stamped with the clock of the frame that saw it, in order, moves
// within a frame keep only where the pointer ended up, and the recording
// ends at the last frame that ran.

#include "Platform/Backends/Sdl/TimelineRecorder.h"

#include <gtest/gtest.h>

#include <string>

#include "Platform/Backends/Headless/HeadlessBackend.h"
#include "support/EngineFixture.h"

namespace BrindleTest {
namespace {

using Platform::MouseEvent;
using Platform::TouchEvent;
using Platform::TouchPhase;
using Platform::Vec2;

TEST(TimelineRecorderTest, ChangesTakeTheClockOfTheFrameThatSawThemAndMovesInAFrameKeepTheLast) {
    Platform::TimelineRecorder recorder;
    recorder.Begin({540, 960});
    recorder.Record(MouseEvent{std::nullopt, Vec2(1.0f, 1.0f)});
    recorder.Record(MouseEvent{std::nullopt, Vec2(2.0f, 2.0f)});
    recorder.Record(MouseEvent{true, Vec2(2.0f, 2.0f)});
    recorder.Record(MouseEvent{std::nullopt, Vec2(3.0f, 3.0f)});
    recorder.Record(TouchEvent{0, TouchPhase::Down, Vec2(5.0f, 5.0f)});
    recorder.Record(TouchEvent{0, TouchPhase::Move, Vec2(6.0f, 6.0f)});
    recorder.Record(TouchEvent{0, TouchPhase::Move, Vec2(7.0f, 7.0f)});
    recorder.Stamp(0.5);
    recorder.Record(TouchEvent{0, TouchPhase::Move, Vec2(8.0f, 8.0f)});
    recorder.Record(TouchEvent{1, TouchPhase::Down, Vec2(9.0f, 9.0f)});
    recorder.Record(TouchEvent{1, TouchPhase::Move, Vec2(10.0f, 10.0f)});
    recorder.Record(TouchEvent{0, TouchPhase::Move, Vec2(11.0f, 11.0f)});
    recorder.Stamp(0.75);
    recorder.Record(TouchEvent{0, TouchPhase::Up, std::nullopt});  // no frame saw it

    EXPECT_EQ(recorder.Recording().ToJson(),
              "{\"screen\": [540,960],\n"
              " \"events\": [\n"
              "   {\"time\": 0.5, \"mouse\": {\"x\":2.0,\"y\":2.0}},\n"
              "   {\"time\": 0.5, \"mouse\": {\"button\":true,\"x\":2.0,\"y\":2.0}},\n"
              "   {\"time\": 0.5, \"mouse\": {\"x\":3.0,\"y\":3.0}},\n"
              "   {\"time\": 0.5, \"touch\": {\"id\":0,\"phase\":\"down\",\"x\":5.0,\"y\":5.0}},\n"
              "   {\"time\": 0.5, \"touch\": {\"id\":0,\"phase\":\"move\",\"x\":7.0,\"y\":7.0}},\n"
              "   {\"time\": 0.75, \"touch\": {\"id\":0,\"phase\":\"move\",\"x\":8.0,\"y\":8.0}},\n"
              "   {\"time\": 0.75, \"touch\": {\"id\":1,\"phase\":\"down\",\"x\":9.0,\"y\":9.0}},\n"
              "   {\"time\": 0.75, \"touch\": {\"id\":1,\"phase\":\"move\",\"x\":10.0,\"y\":10.0}},\n"
              "   {\"time\": 0.75, \"touch\": {\"id\":0,\"phase\":\"move\",\"x\":11.0,\"y\":11.0}}],\n"
              " \"end\": 0.75}\n");
}

using RecordingReplayTest = EngineFixture;

// A finger down and up before any frame saw it is still seen down in one frame on replay.
TEST_F(RecordingReplayTest, ATapShorterThanAFrameIsSeenInOneFrame) {
    Platform::TimelineRecorder recorder;
    recorder.Begin({540, 960});
    recorder.Record(TouchEvent{0, TouchPhase::Down, Vec2(100.0f, 50.0f)});
    recorder.Record(TouchEvent{0, TouchPhase::Up, std::nullopt});
    recorder.Stamp(0.2);
    std::string error;
    auto replay = Platform::InputTimeline::Parse(recorder.Recording().ToJson(), "recorded.json", error);
    ASSERT_TRUE(replay) << error;
    Platform::HeadlessBackend backend(engine, 0.1, std::move(*replay));
    backend.RunFrame();
    EXPECT_EQ(engine.GetInput().TouchCount(), 0);
    EXPECT_EQ(engine.GetInput().ScreenWidth(), 540);
    backend.RunFrame();
    ASSERT_EQ(engine.GetInput().TouchCount(), 1);
    EXPECT_EQ(engine.GetInput().GetTouch(0).position, Vec2(100.0f, 50.0f));
    backend.RunFrame();
    EXPECT_EQ(engine.GetInput().TouchCount(), 0);
}

}  // namespace
}  // namespace BrindleTest
