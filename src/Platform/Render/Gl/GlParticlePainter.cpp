/*
 * Turns the playing effects into camera-facing quads and draws them in one instanced call. The
 * constructor builds the program and records the vertex layout once; each Paint then empties
 * m_Quads, lets Gather add the particles of the playing effects in view, uploads the list and
 * draws it. Particles are worked out anew from seed, index and age, so m_Quads carries nothing but
 * its capacity from one frame to the next. Constructor, Paint and destructor all call GL and need
 * its context current.
 */
#include "Platform/Render/Gl/GlParticlePainter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Render/Gl/ParticleBurst.h"
#include "Platform/Render/ParticleEffect.h"

namespace Platform {

namespace {

// Above MaxQuadsPerEffect (1000), so one effect at its limit fits without the list growing.
constexpr std::size_t ReservedQuads = 1024;
// These three must match the layout(location) numbers in VertexShader.
constexpr unsigned CornerLocation = 0;
constexpr unsigned CentreLocation = 1;
constexpr unsigned ColorLocation = 2;

// Each corner, from -1 to 1, is pushed along the camera's right and up axes by the half side in
// a_Centre.w: corner (1, -1) with 0.5 lands half a unit right and half a unit down.
const char* const VertexShader = R"(
layout(location = 0) in vec2 a_Corner;
layout(location = 1) in vec4 a_Centre;
layout(location = 2) in vec4 a_Color;
out vec2 v_Corner;
out vec3 v_World;
flat out vec4 v_Color;

void main() {
    vec3 world = a_Centre.xyz + (u_CameraRight * a_Corner.x + u_CameraUp * a_Corner.y) * a_Centre.w;
    v_Corner = a_Corner;
    v_World = world;
    v_Color = a_Color;
    gl_Position = u_ViewProjection * vec4(world, 1.0);
}
)";

// A sparkle: a soft round core with four thin rays.
const char* const FragmentShader = R"(
in vec2 v_Corner;
in vec3 v_World;
flat in vec4 v_Color;
out vec4 o_Color;

void main() {
    float fromCentre = length(v_Corner);
    float core = 1.0 - smoothstep(0.2, 0.5, fromCentre);
    float rays = (1.0 - smoothstep(0.0, 0.12, min(abs(v_Corner.x), abs(v_Corner.y)))) * (1.0 - fromCentre);
    float cover = clamp(max(core, rays), 0.0, 1.0) * v_Color.a;
    if (cover <= 0.004) discard;
    o_Color = vec4(Fogged(v_Color.rgb, v_World), cover);
}
)";

// A quad as a strip of two triangles.
constexpr float Corners[] = {-1.0f, -1.0f, 1.0f, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f};

// As far as a quad can fly from the centre, and its size.
float Reach(const ParticleEffect& effect) {
    // Speed -4 and duration 2 give 4 plus the particle size; a negative duration counts as 0.
    return std::abs(effect.m_Speed) * std::max(effect.m_Duration, 0.0f) * 0.5f + BurstParticleSize;
}

}  // namespace

GlParticlePainter::GlParticlePainter(Log& log, GlProgramCache* programs) : m_Log(log) {
    // Room for a busy moment (a dozen bursts at once) from the first frame.
    m_Quads.reserve(ReservedQuads);
    // Without a program the buffers below are still made, and Paint returns before drawing.
    if (BuildViewProgram(m_Program, log, "particles", VertexShader, FragmentShader, programs))
        m_Uniforms.Find(m_Program);
    glGenVertexArrays(1, &m_VertexArray);
    glGenBuffers(1, &m_CornerBuffer);
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_CornerBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(Corners), Corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(CornerLocation);
    glVertexAttribPointer(CornerLocation, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    // glVertexAttribPointer records the buffer bound at that moment, so this bind must come before
    // the two instance attributes. The buffer keeps its name when its storage grows, so the layout
    // holds.
    glBindBuffer(GL_ARRAY_BUFFER, m_QuadBuffer.Id());
    glEnableVertexAttribArray(CentreLocation);
    glVertexAttribPointer(CentreLocation, 4, GL_FLOAT, GL_FALSE, sizeof(Quad),
                          reinterpret_cast<const void*>(offsetof(Quad, centre)));
    // Steps once per quad, while the corners, left at divisor 0, step per vertex.
    glVertexAttribDivisor(CentreLocation, 1);
    glEnableVertexAttribArray(ColorLocation);
    glVertexAttribPointer(ColorLocation, 4, GL_FLOAT, GL_FALSE, sizeof(Quad),
                          reinterpret_cast<const void*>(offsetof(Quad, color)));
    glVertexAttribDivisor(ColorLocation, 1);
    glBindVertexArray(0);
}

GlParticlePainter::~GlParticlePainter() {
    glDeleteVertexArrays(1, &m_VertexArray);
    glDeleteBuffers(1, &m_CornerBuffer);
}

void GlParticlePainter::Paint(const std::vector<ParticleEffect*>& effects, const GlView& view,
                              const GlLighting& lighting, RenderStats& stats) {
    m_Quads.clear();
    for (const ParticleEffect* effect : effects)
        if (effect->IsPlaying()) Gather(*effect, view);
    if (m_Quads.empty() || !m_Program.Valid()) return;
    m_QuadBuffer.Upload(m_Quads);
    glEnable(GL_DEPTH_TEST);
    // Quads still hide behind solid things, but do not cut one another off.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    m_Program.Use();
    m_Uniforms.Set(view, lighting);
    glBindVertexArray(m_VertexArray);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(m_Quads.size()));
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    // glClear obeys the depth mask, so the next camera's depth clear needs writing back on.
    glDepthMask(GL_TRUE);
    ++stats.drawCalls;
    stats.triangles += 2 * static_cast<long long>(m_Quads.size());
}

void GlParticlePainter::Gather(const ParticleEffect& effect, const GlView& view) {
    const Vec3 centre = effect.GetTransform().Position();
    if (!view.Sees(centre, Reach(effect))) return;
    int count = std::max(effect.m_Count, 0);
    if (count > MaxQuadsPerEffect) {
        if (m_Log.FirstReport(this, "count"))
            m_Log.Warning("Render", "the particle effect \"" + effect.Object().Name() + "\" asks for " +
                                        std::to_string(count) + " quads; it draws " +
                                        std::to_string(MaxQuadsPerEffect));
        count = MaxQuadsPerEffect;
    }
    const BurstShape shape{effect.m_Duration, effect.m_Speed, effect.m_Loop};
    const Color color = effect.m_Color;
    for (int i = 0; i < count; ++i) {
        const BurstParticle particle = ParticleAt(shape, effect.Seed(), i, effect.Age());
        if (particle.alpha <= 0.0f || particle.size <= 0.0f) continue;
        // Fading multiplies the effect's own alpha: 0.8 at particle alpha 0.5 gives 0.4.
        m_Quads.push_back(Quad{Vec4{centre + particle.offset, particle.size},
                               Vec4{color.r, color.g, color.b, color.a * particle.alpha}});
    }
}

}  // namespace Platform
