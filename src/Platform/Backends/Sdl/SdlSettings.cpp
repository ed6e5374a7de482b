/*
 * Turns text such as "1080x1920" into a window size, or into nothing when a side is malformed or
 * out of range.
 */
#include "Platform/Backends/Sdl/SdlSettings.h"

#include <charconv>

namespace Platform {

namespace {
std::optional<int> Side(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses leftover characters: "540x960x2" splits at its first x, and the number
    // in "960x2" ends before the second.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < WindowSize::MinSide || value > WindowSize::MaxSide) return std::nullopt;
    return value;
}
}  // namespace

std::optional<WindowSize> WindowSize::Parse(std::string_view text) {
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = Side(text.substr(0, cross));
    const auto height = Side(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return WindowSize{*width, *height};
}

}  // namespace Platform
