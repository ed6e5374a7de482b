#pragma once
// The frame just drawn, read back from the current context's framebuffer
// before it is presented: what the player would see, as a picture with rows
// from the top (for screenshots).

#include "Platform/Math/Math.h"
#include "Platform/Render/Gl/PngImage.h"

namespace Platform {

class GlFramebuffer {
public:
    // The `surface` pixels drawn so far, opaque, as a screen shows them:
    // whatever the drawing left in the alpha channel is not part of the picture.
    static RgbaImage ReadDrawnFrame(Vec2 surface);
};

}  // namespace Platform
