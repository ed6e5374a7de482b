#pragma once
// How the window backend opens: the window's size in pixels (portrait
// 540x960 unless told), whether it starts full screen, the input timeline it
// plays beside the player's real fingers, mouse and keys, and how its frames
// keep time.

#include <optional>
#include <string_view>

#include "Platform/Backends/Headless/InputTimeline.h"

namespace Platform {

struct WindowSize {
    static constexpr int MinSide = 1;
    static constexpr int MaxSide = 16384;

    int width = 540;
    int height = 960;

    // "WxH" (for instance "1080x1920"), each side from MinSide to MaxSide;
    // nothing for anything else.
    static std::optional<WindowSize> Parse(std::string_view text);
};

struct SdlSettings {
    WindowSize window;
    bool fullScreen = false;
    InputTimeline timeline;
    // Every frame lasts exactly this long, as in a headless run, so that a
    // run given the same input plays the same game; nothing: each frame
    // lasts as long as the last one really took.
    std::optional<double> fixedFrameTime;
    // With a fixed frame time, the game clock is held back to the wall
    // clock, so a person plays and watches at the game's own speed.
    bool keepToWallClock = false;
    // The player's real input is kept as a timeline (SdlBackend::Recording()).
    bool record = false;
    // The first frame drawn with the clock at or past this is read back
    // before it is presented (SdlBackend::Capture()).
    std::optional<double> captureAt;
    // A screenshot run: every frame before captureAt is played but not
    // drawn, so only the kept picture costs the renderer its time.
    bool drawOnlyTheCapture = false;
};

}  // namespace Platform
