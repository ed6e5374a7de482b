#pragma once
// The meshes on the device. A renderer's mesh name ("Capsule") is read once
// from the content library (meshes/Capsule), expanded to three vertices a
// triangle with the triangle's face normal (flat shading), and kept in one
// vertex buffer per mesh, which the world painter's vertex arrays read. A
// mesh that is missing or bad is one log line naming the file and the first
// object that needed it; every renderer of it then draws nothing.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Math/Math.h"

namespace Platform {

class Engine;
class Mesh;
class MeshRenderer;

struct GlSubmesh {
    int firstVertex = 0;
    int vertexCount = 0;
    // Dense over every submesh of every mesh kept: where the painter keeps
    // this submesh's instances of a frame.
    int batch = 0;
};

struct GlMesh {
    unsigned vertexBuffer = 0;
    std::vector<GlSubmesh> submeshes;
    // A sphere round every vertex, in the mesh's own units.
    Vec3 centre{0.0f};
    float radius = 0.0f;
};

// One vertex as the device reads it.
struct GlMeshVertex {
    Vec3 position;
    Vec3 normal;
};

class GlMeshCache {
public:
    // Attribute locations of the vertex arrays, shared with the world shader.
    static constexpr unsigned PositionLocation = 0;
    static constexpr unsigned NormalLocation = 1;

    explicit GlMeshCache(Engine& engine);
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // The renderer's mesh, uploaded the first time it is asked for; null when
    // it has none to draw.
    const GlMesh* Find(const MeshRenderer& renderer);
    // Submeshes kept so far: batch indices run below this.
    int BatchCount() const { return m_BatchCount; }

    // Three vertices a triangle, each with its triangle's face normal.
    static void ExpandFlat(const Mesh& mesh, std::vector<GlMeshVertex>& vertices, std::vector<GlSubmesh>& submeshes);
    // The vertices into the mesh's new buffer.
    static void Upload(GlMesh& mesh, const std::vector<GlMeshVertex>& vertices);
    // Points the bound vertex array's position and normal at the mesh's buffer.
    static void PointAtVertices(const GlMesh& mesh);

private:
    std::unique_ptr<GlMesh> Load(const MeshRenderer& renderer);

    Engine& m_Engine;
    // Null for a mesh that did not load, so it is neither read nor reported again.
    std::map<std::string, std::unique_ptr<GlMesh>, std::less<>> m_Meshes;
    int m_BatchCount = 0;
};

}  // namespace Platform
