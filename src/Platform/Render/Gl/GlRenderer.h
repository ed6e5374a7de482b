#pragma once
// The OpenGL ES 3 renderer of window runs. It is made once the backend has a
// current GLES 3 context and draws the engine's active scene each frame:
// the sky (the fog's colour), then for each camera on a shown object its
// world (opaque meshes, see-through meshes, particles, texts in the world),
// then the canvases over everything.
//
// A frame walks only the components that run (those on shown objects), once,
// sorting out the cameras, the sun, the drawn renderers and the playing
// effects into lists whose capacity is kept.
//
// Losing the context. A phone takes the GL context away when the game goes
// to the background, a browser when its page is short of memory, and the
// window backend puts a fresh one in place of one that grew huge: every
// object on the device goes with it. ContextLost() forgets them all; the next
// frame makes them again in the current context from what the game still
// holds (the content's meshes and picture files, the fonts), so that frame is
// drawn whole, and nothing else of the game notices.

#include <filesystem>
#include <memory>
#include <vector>

#include "Platform/Render/Gl/GlCanvasPainter.h"
#include "Platform/Render/Gl/GlMeshCache.h"
#include "Platform/Render/Gl/GlParticlePainter.h"
#include "Platform/Render/Gl/GlProgramCache.h"
#include "Platform/Render/Gl/GlWorldPainter.h"
#include "Platform/Render/Renderer.h"

namespace Platform {

class Camera;
class Engine;
class Light;
class MeshRenderer;
class ParticleEffect;
class Scene;

class GlRenderer : public Renderer {
public:
    // Programs are kept between runs in `programCache` (GlProgramCache), or
    // compiled at every start with none.
    explicit GlRenderer(Engine& engine, std::filesystem::path programCache = {});
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void Render(Vec2 surface) override;
    // Draws nothing that shows, in the states of a first frame (solid and
    // see-through meshes, pictures and letters over them), so that a driver
    // that makes its code at the first draw of each (a software renderer)
    // does so now: the window backend calls it beside the first scene's load.
    void Prepare(Vec2 surface);
    // Reads the pictures the active scene shows, with no GL call, so that
    // its first frame only uploads them: the window backend calls it while
    // Prepare runs on another thread, the only call it makes meanwhile.
    void ReadPicturesAhead();
    RenderStats LastFrameStats() const override { return m_Stats; }
    // The device's objects are gone, or about to go with their context:
    // forgets them (deleting them from the old context while it is still
    // current; once it is gone the deletes reach nothing). The next Render()
    // or Prepare() makes them afresh in the context then current.
    void ContextLost();

private:
    // Everything the renderer keeps on the device, made in one context and gone with it.
    struct Device {
        explicit Device(Engine& engine, GlProgramCache& programs);
        GlMeshCache meshes;
        GlWorldPainter world;
        GlParticlePainter particles;
        GlCanvasPainter canvases;
    };

    Device& OnDevice();
    void Collect(Scene& scene);
    void ClearToSky(const Scene& scene, Vec2 surface) const;
    void PaintWorld(const Scene& scene, const Camera& camera, Vec2 surface);

    Engine& m_Engine;
    RenderStats m_Stats;
    GlProgramCache m_Programs;
    // Null from a lost context until the next frame.
    std::unique_ptr<Device> m_Device;
    // This frame's scene, sorted out.
    std::vector<Camera*> m_Cameras;
    std::vector<MeshRenderer*> m_Renderers;
    std::vector<ParticleEffect*> m_Effects;
    const Light* m_Light = nullptr;
};

}  // namespace Platform
