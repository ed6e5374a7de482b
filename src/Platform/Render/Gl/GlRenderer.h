#pragma once
// The OpenGL ES 3 renderer of window runs. It is made once the backend has a
// current GLES 3 context and draws the engine's active scene each frame.

#include "Platform/Render/Renderer.h"

namespace Platform {

class Engine;

class GlRenderer : public Renderer {
public:
    explicit GlRenderer(Engine& engine);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void Render(Vec2 surface) override;
    RenderStats LastFrameStats() const override { return m_Stats; }

private:
    Engine& m_Engine;
    RenderStats m_Stats;
};

}  // namespace Platform
