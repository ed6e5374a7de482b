/*
 * Draws each frame of the active scene from lists sorted out of its running components. Render
 * gets the device objects, fills the lists with Collect, clears to the sky, runs PaintWorld for
 * each camera and paints the canvases last, adding up m_Stats on the way. The device objects live
 * in m_Device, which ContextLost drops and OnDevice makes again on demand; PaintWorld uses
 * m_Device without checking, so OnDevice must have run first. m_Programs lies outside it and
 * outlasts a lost context.
 */
#include "Platform/Render/Gl/GlRenderer.h"

#include <GLES3/gl3.h>

#include "Platform/Core/Engine.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/ParticleEffect.h"

namespace Platform {

namespace {

template <class T>
bool IsA(const Component& component) {
    // Compares type objects by address, not by content; the static_casts in Collect rest on this
    // match.
    return &component.Type() == &ComponentTypeOf<T>();
}

}  // namespace

// world takes meshes, so meshes must stay declared first: members are made in declaration order
// and destroyed in reverse.
GlRenderer::Device::Device(Engine& engine, GlProgramCache& programs)
    : meshes(engine),
      world(engine.GetLog(), meshes, &programs),
      particles(engine.GetLog(), &programs),
      canvases(engine, &programs) {}

GlRenderer::GlRenderer(Engine& engine, std::filesystem::path programCache)
    : m_Engine(engine), m_Programs(engine.GetLog(), std::move(programCache)) {
    OnDevice();
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::Render(Vec2 surface) {
    m_Stats = {};
    Device& device = OnDevice();
    Scene& scene = m_Engine.ActiveScene();
    Collect(scene);
    ClearToSky(scene, surface);
    for (std::size_t i = 0; i < m_Cameras.size(); ++i) {
        // Each camera draws over the one before; only the depth starts afresh.
        if (i > 0) glClear(GL_DEPTH_BUFFER_BIT);
        PaintWorld(scene, *m_Cameras[i], surface);
    }
    device.canvases.PaintCanvases(surface, m_Stats);
}

void GlRenderer::Prepare(Vec2 surface) {
    Device& device = OnDevice();
    glViewport(0, 0, static_cast<int>(surface.x), static_cast<int>(surface.y));
    const GlView view;
    const GlLighting lighting;
    device.world.Prepare(view, lighting);
    device.canvases.Prepare(surface);
    // Waits until the commands are carried out, so that their work does not spill into the first
    // frame.
    glFinish();
}

void GlRenderer::ReadPicturesAhead() {
    if (m_Device) m_Device->canvases.ReadPicturesAhead(m_Engine.ActiveScene().Running());
}

void GlRenderer::ContextLost() { m_Device.reset(); }

// The programs come back from the kept program binaries, the meshes from the
// content library and the pictures from their files, each at its first use.
GlRenderer::Device& GlRenderer::OnDevice() {
    if (!m_Device) m_Device = std::make_unique<Device>(m_Engine, m_Programs);
    return *m_Device;
}

void GlRenderer::Collect(Scene& scene) {
    m_Cameras.clear();
    m_Renderers.clear();
    m_Effects.clear();
    m_Light = nullptr;
    for (Component* component : scene.Running()) {
        if (IsA<MeshRenderer>(*component)) {
            auto* renderer = static_cast<MeshRenderer*>(component);
            if (renderer->Enabled()) m_Renderers.push_back(renderer);
        } else if (IsA<ParticleEffect>(*component)) {
            // Stopped effects go in too; GlParticlePainter::Paint skips them by IsPlaying.
            m_Effects.push_back(static_cast<ParticleEffect*>(component));
        } else if (IsA<Camera>(*component)) {
            m_Cameras.push_back(static_cast<Camera*>(component));
        } else if (IsA<Light>(*component) && !m_Light) {
            // The first light met wins; later ones are passed over.
            m_Light = static_cast<const Light*>(component);
        }
    }
}

void GlRenderer::ClearToSky(const Scene& scene, Vec2 surface) const {
    const Color sky = scene.Render().fog.color;
    glViewport(0, 0, static_cast<int>(surface.x), static_cast<int>(surface.y));
    // glClear leaves depth alone while the mask is off, so it is switched on first.
    glDepthMask(GL_TRUE);
    glClearColor(sky.r, sky.g, sky.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::PaintWorld(const Scene& scene, const Camera& camera, Vec2 surface) {
    const GlView view = GlView::Of(camera);
    const GlLighting lighting = GlLighting::Of(scene.Render(), m_Light, camera);
    Device& device = *m_Device;
    device.world.Gather(m_Renderers, view);
    device.world.PaintOpaque(view, lighting, m_Stats);
    // See-through surfaces come after the solid ones, so that they blend over what is already
    // drawn.
    device.world.PaintTransparent(view, lighting, m_Stats);
    device.particles.Paint(m_Effects, view, lighting, m_Stats);
    device.canvases.PaintWorldTexts(view.viewProjection, surface, m_Stats);
}

}  // namespace Platform
