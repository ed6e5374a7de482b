#pragma once
// Draws what is made of text and pictures: the world's 3D texts (TextMesh)
// and the interface canvases (images with colour and fill fraction, raw
// images, texts) over the world, in the UI layer's layout and draw order.
// GlRenderer owns one and calls it after the world's meshes.

#include "Platform/Math/Math.h"
#include "Platform/Render/Renderer.h"

namespace Platform {

class Engine;

class GlCanvasPainter {
public:
    explicit GlCanvasPainter(Engine& engine);
    ~GlCanvasPainter();
    GlCanvasPainter(const GlCanvasPainter&) = delete;
    GlCanvasPainter& operator=(const GlCanvasPainter&) = delete;

    // The active scene's shown texts in the world, seen through
    // `viewProjection`; depth tested against the world, not written.
    void PaintWorldTexts(const Mat4& viewProjection, Vec2 surface, RenderStats& stats);
    // Every shown canvas of the active scene, in draw order, over the world.
    void PaintCanvases(Vec2 surface, RenderStats& stats);

private:
    Engine& m_Engine;
};

}  // namespace Platform
