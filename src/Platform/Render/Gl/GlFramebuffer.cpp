/*
 * Reads the frame back with glReadPixels, makes it opaque and flips its rows, since GL hands them
 * over from the bottom.
 */
#include "Platform/Render/Gl/GlFramebuffer.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace Platform {

RgbaImage GlFramebuffer::ReadDrawnFrame(Vec2 surface) {
    RgbaImage image;
    image.width = static_cast<int>(surface.x);
    image.height = static_cast<int>(surface.y);
    // glReadPixels writes straight into this buffer, so it is sized first.
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
    FlipRows(image);
    return image;
}

}  // namespace Platform
