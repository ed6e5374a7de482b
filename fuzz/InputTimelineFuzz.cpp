// Input timelines (`brindle --input FILE`): the input is the file's text. A
// timeline that loads must keep the file's promises (times finite, not
// negative, in order, none after its end), and is then played into the input state as the
// headless backend plays it, one frame at each event's time, so that what the
// loader let through is also what the fingers, mouse and keys receive.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Backends/Headless/InputTimeline.h"
#include "Platform/Backends/Headless/TimelinePlayer.h"
#include "Platform/Input/Input.h"

namespace {

void RequireTimesInOrder(const Platform::InputTimeline& timeline) {
    double previous = 0.0;
    for (const Platform::TimelineEvent& event : timeline.Events()) {
        if (!std::isfinite(event.time) || event.time < previous) {
            std::fprintf(stderr, "fuzz: the timeline was loaded with an event at %g after one at %g\n", event.time,
                         previous);
            std::abort();
        }
        previous = event.time;
    }
    const std::optional<double>& end = timeline.End();
    if (end && (!std::isfinite(*end) || *end < previous)) {
        std::fprintf(stderr, "fuzz: the timeline was loaded with its end at %g before an event at %g\n", *end,
                     previous);
        std::abort();
    }
}

void Play(const Platform::InputTimeline& timeline) {
    Platform::Input input;
    Platform::TimelinePlayer player(timeline);
    player.Begin(input);
    for (const Platform::TimelineEvent& event : timeline.Events()) {
        input.BeginFrame();
        player.Feed(input, event.time);
    }
    // One frame more: presses shorter than a frame are let go here.
    input.BeginFrame();
    player.Feed(input, timeline.Events().empty() ? 0.0 : timeline.Events().back().time + 1.0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<Platform::InputTimeline> timeline = Platform::InputTimeline::Parse(text, "fuzz.json", error);
    if (!timeline) return 0;
    RequireTimesInOrder(*timeline);
    Play(*timeline);
    return 0;
}
