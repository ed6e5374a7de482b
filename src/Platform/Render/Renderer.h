#pragma once
// What draws the active scene. The window backend owns a GlRenderer (OpenGL
// ES 3); a headless run owns none, which is the null renderer: nothing is
// drawn and the game runs the same. The game never sees either.

#include "Platform/Math/Math.h"

namespace Platform {

// What the last frame cost the device, for benchmarks and tests.
struct RenderStats {
    int drawCalls = 0;
    long long triangles = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws the active scene (its cameras' world, then its canvases) into
    // the current surface of `surface` pixels.
    virtual void Render(Vec2 surface) = 0;
    virtual RenderStats LastFrameStats() const = 0;
};

}  // namespace Platform
