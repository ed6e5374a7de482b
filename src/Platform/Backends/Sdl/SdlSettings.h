#pragma once
// How the window backend opens: the window's size in pixels (portrait
// 540x960 unless told), whether it starts full screen, and the input
// timeline it plays beside the player's real fingers, mouse and keys.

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
};

}  // namespace Platform
