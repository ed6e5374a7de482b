#pragma once
// Draws the world's meshes in as few calls as it can. Every drawn renderer's
// submeshes are sorted into batches by (mesh, submesh, opaque or see-through);
// each batch is one instanced draw whose instances carry their own model
// matrix and colour, so own material copies of different colours (team
// mates in their outfit, pale idle ones) still share a draw. Objects whose
// bounding sphere lies outside the view are left out. Opaque batches go
// first; see-through ones (alpha below 1: shadow blobs, idle rings) after,
// blended, reading the depth but not writing it, their near faces only.
//
// Each batch's solid and see-through instances go to the device in a buffer
// of their own, read through a vertex array of their own that is pointed at
// the mesh and at that buffer once, when the batch is first drawn: a driver
// describes a vertex array whose pointers change at every draw otherwise
// after a few changes (Mesa's software renderer then makes the world's
// vertex code a second time, 50 ms on a first start). The buffers' capacity,
// like that of every list here, is kept from frame to frame: a steady frame
// allocates nothing.

#include <memory>
#include <vector>

#include "Platform/Math/Math.h"
#include "Platform/Render/Gl/GlProgram.h"
#include "Platform/Render/Gl/GlStreamBuffer.h"
#include "Platform/Render/Gl/GlView.h"
#include "Platform/Render/Renderer.h"

namespace Platform {

class GlMeshCache;
class GlProgramCache;
class Log;
class MeshRenderer;
struct GlMesh;

class GlWorldPainter {
public:
    GlWorldPainter(Log& log, GlMeshCache& meshes, GlProgramCache* programs = nullptr);
    ~GlWorldPainter();
    GlWorldPainter(const GlWorldPainter&) = delete;
    GlWorldPainter& operator=(const GlWorldPainter&) = delete;

    // The renderers' submeshes that `view` may see, into their batches.
    void Gather(const std::vector<MeshRenderer*>& renderers, const GlView& view);
    void PaintOpaque(const GlView& view, const GlLighting& lighting, RenderStats& stats);
    void PaintTransparent(const GlView& view, const GlLighting& lighting, RenderStats& stats);
    // One solid and one see-through instance of a triangle with no area,
    // drawn as a frame draws them, so that the driver has made its code for
    // both before the first frame needs it (GlRenderer::Prepare).
    void Prepare(const GlView& view, const GlLighting& lighting);

private:
    // One drawn submesh as the shader reads it.
    struct Instance {
        Mat4 model;
        Vec4 color;
        // Emission (rgb) and smoothness (a).
        Vec4 emission;
    };
    // One list of a batch on the device, made at its first draw.
    struct DeviceList {
        unsigned vertexArray = 0;
        std::unique_ptr<GlStreamBuffer> instances;
    };
    struct Batch {
        const GlMesh* mesh = nullptr;
        int submesh = 0;
        std::vector<Instance> opaque;
        std::vector<Instance> transparent;
        DeviceList solid;
        DeviceList seeThrough;
    };

    void Add(const MeshRenderer& renderer, const GlMesh& mesh, const Mat4& model);
    void Upload();
    static void Upload(DeviceList& list, const GlMesh& mesh, const std::vector<Instance>& instances);
    static void Release(DeviceList& list);
    void Paint(bool transparent, const GlView& view, const GlLighting& lighting, RenderStats& stats);
    void Draw(const Batch& batch, const DeviceList& list, std::size_t count, RenderStats& stats) const;

    GlMeshCache& m_Meshes;
    GlProgram m_Program;
    GlViewUniforms m_Uniforms;
    int m_SeeThrough = -1;
    // By GlSubmesh::batch.
    std::vector<Batch> m_Batches;
    // Batches that have instances this frame, in the order first met.
    std::vector<int> m_Filled;
    bool m_Uploaded = false;
};

}  // namespace Platform
