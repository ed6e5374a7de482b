// Meshes: the input is meshes/Fuzzed.json in a copy of the real content,
// loaded as a renderer's mesh is, and expanded to the flat-shaded vertices
// the renderer uploads. A mesh that loads is within its budget, and every
// vertex it gives the device, position and face normal, is a finite number.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "FuzzContentTree.h"
#include "Platform/Core/Engine.h"
#include "Platform/Render/Gl/GlMeshCache.h"
#include "Platform/Render/Mesh.h"

namespace {

bool IsFinite(Platform::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void Stop(const char* why) {
    std::fprintf(stderr, "fuzz: meshes/Fuzzed was loaded with %s\n", why);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BrindleFuzz::FuzzContentTree::Write("meshes/Fuzzed", data, size);
    Platform::Engine engine(BrindleFuzz::FuzzContentTree::EngineSettings());
    BrindleFuzz::FuzzContentTree::RegisterTypes(engine);
    std::string failure;
    const auto* mesh = dynamic_cast<const Platform::Mesh*>(
        engine.Content().GetAssetQuietly(Platform::Mesh::ContentPath("Fuzzed"), failure));
    if (!mesh) return 0;
    const std::size_t triangles = mesh->TriangleCount();
    if (triangles == 0 || triangles > Platform::Mesh::MaxTriangles) Stop("a triangle count past its budget");
    std::vector<Platform::GlMeshVertex> vertices;
    std::vector<Platform::GlSubmesh> submeshes;
    Platform::GlMeshCache::ExpandFlat(*mesh, vertices, submeshes);
    if (vertices.size() != triangles * 3 || submeshes.size() != mesh->m_Submeshes.size())
        Stop("vertices that are not three a triangle");
    for (const Platform::GlMeshVertex& vertex : vertices)
        if (!IsFinite(vertex.position) || !IsFinite(vertex.normal)) Stop("a vertex that is not a finite number");
    return 0;
}
