// Pictures: the input is a texture's PNG file, decoded as the texture cache
// and the content check decode it, within the pictures' budget. A picture
// that decodes has the size its header gave, within the largest side, and
// every pixel is there.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "Platform/Render/Gl/PngImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<Platform::RgbaImage> image = Platform::DecodePng(bytes, error);
    if (!image) {
        if (error.empty()) {
            std::fprintf(stderr, "fuzz: a picture was refused without a reason\n");
            std::abort();
        }
        return 0;
    }
    const bool withinBudget = image->width >= 1 && image->height >= 1 && image->width <= Platform::MaxPictureSide &&
                              image->height <= Platform::MaxPictureSide;
    if (!withinBudget || image->pixels.size() != Platform::PictureBytes(static_cast<std::uint32_t>(image->width),
                                                                        static_cast<std::uint32_t>(image->height))) {
        std::fprintf(stderr, "fuzz: a picture of %d x %d with %zu bytes was accepted\n", image->width, image->height,
                     image->pixels.size());
        std::abort();
    }
    return 0;
}
