#include "Platform/Render/Gl/MipChain.h"

#include <algorithm>
#include <cstddef>

namespace Platform {

RgbaImage HalvedPicture(const RgbaImage& level) {
    RgbaImage half;
    half.width = std::max(1, level.width / 2);
    half.height = std::max(1, level.height / 2);
    half.pixels.resize(static_cast<std::size_t>(half.width) * static_cast<std::size_t>(half.height) * 4);
    const auto at = [&](int x, int y) {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(level.width) + static_cast<std::size_t>(x)) * 4;
    };
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            const int right = level.width > 1 ? left + 1 : left;
            const int top = 2 * y;
            const int bottom = level.height > 1 ? top + 1 : top;
            const std::size_t corners[4] = {at(left, top), at(right, top), at(left, bottom), at(right, bottom)};
            std::uint8_t* out = &half.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(half.width) +
                                              static_cast<std::size_t>(x)) *
                                             4];
            for (std::size_t channel = 0; channel < 4; ++channel) {
                int sum = 2;  // rounds to nearest
                for (const std::size_t corner : corners) sum += level.pixels[corner + channel];
                out[channel] = static_cast<std::uint8_t>(sum / 4);
            }
        }
    return half;
}

}  // namespace Platform
