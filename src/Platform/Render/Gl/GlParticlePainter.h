#pragma once
// Draws the playing particle effects: every quad of every effect in one
// instanced draw of camera-facing sparkles in the effect's colour, blended
// over the world, reading the depth but not writing it.

#include <vector>

#include "Platform/Math/Math.h"
#include "Platform/Render/Gl/GlProgram.h"
#include "Platform/Render/Gl/GlStreamBuffer.h"
#include "Platform/Render/Gl/GlView.h"
#include "Platform/Render/Renderer.h"

namespace Platform {

class GlProgramCache;
class Log;
class ParticleEffect;

class GlParticlePainter {
public:
    // More quads than this from one effect are bad content: the rest are not drawn.
    static constexpr int MaxQuadsPerEffect = 1000;

    explicit GlParticlePainter(Log& log, GlProgramCache* programs = nullptr);
    ~GlParticlePainter();
    GlParticlePainter(const GlParticlePainter&) = delete;
    GlParticlePainter& operator=(const GlParticlePainter&) = delete;

    void Paint(const std::vector<ParticleEffect*>& effects, const GlView& view, const GlLighting& lighting,
               RenderStats& stats);

private:
    struct Quad {
        // Centre (xyz) and half side (w).
        Vec4 centre;
        Vec4 color;
    };

    void Gather(const ParticleEffect& effect, const GlView& view);

    Log& m_Log;
    GlProgram m_Program;
    GlViewUniforms m_Uniforms;
    std::vector<Quad> m_Quads;
    unsigned m_VertexArray = 0;
    unsigned m_CornerBuffer = 0;
    GlStreamBuffer m_QuadBuffer;
};

}  // namespace Platform
