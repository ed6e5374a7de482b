/*
 * Turns mesh assets into vertex buffers, one per mesh name, on first request. Find looks the name
 * up; if it is new, Load fetches the asset, ExpandFlat unrolls its indexed triangles, Bound
 * measures a sphere round them and Upload fills the buffer. A failed load is stored as null, so
 * asking again costs only the lookup. Buffers live as long as the cache, whose destructor needs
 * the GL context current.
 */
#include "Platform/Render/Gl/GlMeshCache.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

#include "Platform/Core/Engine.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshRenderer.h"

namespace Platform {

namespace {

// "Levels/Level_3/Block": the object's names from its root, for messages.
std::string NamePath(const GameObject& object) {
    std::string path = object.Name();
    for (const Transform* t = object.GetTransform().Parent(); t != nullptr; t = t->Parent())
        path.insert(0, t->Object().Name() + "/");
    return path;
}

Vec3 PositionAt(const Submesh& submesh, int index) {
    // Positions are packed x, y, z, so index 2 reads floats 6, 7 and 8.
    const auto at = static_cast<std::size_t>(index) * 3;
    return Vec3{submesh.m_Positions[at], submesh.m_Positions[at + 1], submesh.m_Positions[at + 2]};
}

// The centre is the middle of the bounding box and the radius reaches the farthest vertex: points
// (0,0,0) and (2,0,0) give centre (1,0,0) and radius 1. Without vertices both stay zero.
void Bound(GlMesh& mesh, const std::vector<GlMeshVertex>& vertices) {
    if (vertices.empty()) return;
    Vec3 low = vertices.front().position;
    Vec3 high = low;
    for (const GlMeshVertex& v : vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    mesh.centre = 0.5f * (low + high);
    for (const GlMeshVertex& v : vertices) mesh.radius = std::max(mesh.radius, glm::length(v.position - mesh.centre));
}

}  // namespace

GlMeshCache::GlMeshCache(Engine& engine) : m_Engine(engine) {}

GlMeshCache::~GlMeshCache() {
    for (const auto& [name, mesh] : m_Meshes) {
        // A name that failed to load owns no buffer.
        if (!mesh) continue;
        glDeleteBuffers(1, &mesh->vertexBuffer);
    }
}

const GlMesh* GlMeshCache::Find(const MeshRenderer& renderer) {
    const auto found = m_Meshes.find(renderer.m_Mesh);
    if (found != m_Meshes.end()) return found->second.get();
    // The map holds pointers, so a mesh handed out earlier stays where it is as the map grows.
    return m_Meshes.emplace(renderer.m_Mesh, Load(renderer)).first->second.get();
}

std::unique_ptr<GlMesh> GlMeshCache::Load(const MeshRenderer& renderer) {
    Log& log = m_Engine.GetLog();
    // Renderers without a mesh name share one map entry, so only the first of them is logged.
    if (renderer.m_Mesh.empty()) {
        log.Error("Render", "\"" + NamePath(renderer.Object()) + "\" names no mesh; it is drawn as nothing");
        return nullptr;
    }
    std::string failure;
    const auto* mesh =
        dynamic_cast<const Mesh*>(m_Engine.Content().GetAssetQuietly(Mesh::ContentPath(renderer.m_Mesh), failure));
    if (!mesh) {
        // The library gave no reason, so the message is built here from the asset's path.
        if (failure.empty())
            failure = (m_Engine.Content().Root() / (Mesh::ContentPath(renderer.m_Mesh) + ".json")).generic_string() +
                      ": not a mesh";
        log.Error("Render", failure + " (the mesh of \"" + NamePath(renderer.Object()) + "\", drawn as nothing)");
        return nullptr;
    }
    auto kept = std::make_unique<GlMesh>();
    std::vector<GlMeshVertex> vertices;
    ExpandFlat(*mesh, vertices, kept->submeshes);
    // Numbering runs on from mesh to mesh: submesh counts of 2 and 3 give batches 0 to 1, then 2
    // to 4. Failed loads return earlier and leave no gaps.
    for (GlSubmesh& submesh : kept->submeshes) submesh.batch = m_BatchCount++;
    Bound(*kept, vertices);
    Upload(*kept, vertices);
    return kept;
}

void GlMeshCache::ExpandFlat(const Mesh& mesh, std::vector<GlMeshVertex>& vertices, std::vector<GlSubmesh>& submeshes) {
    for (const Submesh& submesh : mesh.m_Submeshes) {
        GlSubmesh drawn;
        drawn.firstVertex = static_cast<int>(vertices.size());
        // One or two leftover indices are skipped: 7 indices make two triangles. Adding to t, not
        // subtracting from the unsigned size, keeps an empty list from wrapping round.
        for (std::size_t t = 0; t + 2 < submesh.m_Triangles.size(); t += 3) {
            const Vec3 p0 = PositionAt(submesh, submesh.m_Triangles[t]);
            const Vec3 p1 = PositionAt(submesh, submesh.m_Triangles[t + 1]);
            const Vec3 p2 = PositionAt(submesh, submesh.m_Triangles[t + 2]);
            // A triangle with no area has no normal: it is lit by the ambient light alone.
            const Vec3 normal = Math::Normalized(glm::cross(p1 - p0, p2 - p0));
            // Corners are not shared between triangles, because each copy carries its own face's
            // normal.
            vertices.push_back({p0, normal});
            vertices.push_back({p1, normal});
            vertices.push_back({p2, normal});
        }
        drawn.vertexCount = static_cast<int>(vertices.size()) - drawn.firstVertex;
        submeshes.push_back(drawn);
    }
}

void GlMeshCache::Upload(GlMesh& mesh, const std::vector<GlMeshVertex>& vertices) {
    glGenBuffers(1, &mesh.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GlMeshVertex)), vertices.data(),
                 GL_STATIC_DRAW);
}

void GlMeshCache::PointAtVertices(const GlMesh& mesh) {
    // glVertexAttribPointer records the buffer bound at the time of the call, so this bind comes
    // first.
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glEnableVertexAttribArray(PositionLocation);
    glVertexAttribPointer(PositionLocation, 3, GL_FLOAT, GL_FALSE, sizeof(GlMeshVertex),
                          reinterpret_cast<const void*>(offsetof(GlMeshVertex, position)));
    glEnableVertexAttribArray(NormalLocation);
    glVertexAttribPointer(NormalLocation, 3, GL_FLOAT, GL_FALSE, sizeof(GlMeshVertex),
                          reinterpret_cast<const void*>(offsetof(GlMeshVertex, normal)));
}

}  // namespace Platform
