#pragma once
// A mesh: the shape a MeshRenderer draws, read from content/meshes/<Name>.json.
// Each submesh is a list of positions (three numbers a vertex, in the
// object's own units) and of triangles (three indices into its own
// positions). A triangle faces where cross(p1 - p0, p2 - p0) points, and is
// shaded flat with that face normal. Submesh i is drawn with the renderer's
// material slot i.
//
// A file whose triangles do not fit its positions is a content error naming
// the submesh and the index, so the content check stops it before a player
// can meet it. So is a mesh a phone cannot draw: one with no triangle at
// all, more than MaxTriangles, or a position farther than MaxCoordinate
// from its origin (where a face normal would overflow to no number). A
// scene's renderers together may name meshes of at most MaxSceneTriangles.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Content/Asset.h"

namespace Platform {

struct Submesh {
    void Read(Authored& a);

    std::size_t VertexCount() const { return m_Positions.size() / 3; }
    std::size_t TriangleCount() const { return m_Triangles.size() / 3; }

    std::vector<float> m_Positions;
    std::vector<int> m_Triangles;
};

class Mesh : public Asset {
public:
    static constexpr const char* TypeName = "Mesh";
    // Where a renderer's mesh name points: "Capsule" is "meshes/Capsule".
    static std::string ContentPath(std::string_view name);

    static constexpr std::size_t MaxTriangles = 20000;
    static constexpr std::size_t MaxSceneTriangles = 100000;
    static constexpr float MaxCoordinate = 10000.0f;

    void Read(Authored& a) override;
    std::size_t TriangleCount() const;

    std::vector<Submesh> m_Submeshes;

private:
    // Throws a content error for the first submesh that does not hold together.
    void Check() const;
};

}  // namespace Platform
