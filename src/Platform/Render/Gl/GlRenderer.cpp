#include "Platform/Render/Gl/GlRenderer.h"

#include <GLES3/gl3.h>

#include "Platform/Core/Engine.h"

namespace Platform {

GlRenderer::GlRenderer(Engine& engine) : m_Engine(engine) {}

GlRenderer::~GlRenderer() = default;

void GlRenderer::Render(Vec2 surface) {
    m_Stats = {};
    const Color sky = m_Engine.ActiveScene().Render().fog.color;
    glViewport(0, 0, static_cast<int>(surface.x), static_cast<int>(surface.y));
    glClearColor(sky.r, sky.g, sky.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace Platform
