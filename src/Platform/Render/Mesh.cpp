/*
 * Reads a mesh's submeshes and refuses unusable ones at once: Read ends in Check, which tests each
 * submesh with Problem and then the triangle total, throwing a ContentError at the first fault.
 */
#include "Platform/Render/Mesh.h"

#include <cmath>

#include "Platform/Content/Authored.h"
#include "Platform/Content/ContentError.h"

namespace Platform {

namespace {

// Returns the first fault as text, or an empty string when there is none. The divisibility tests
// come first, so that the vertex count used below is exact.
std::string Problem(const Submesh& submesh) {
    if (submesh.m_Positions.size() % 3 != 0)
        return "positions: " + std::to_string(submesh.m_Positions.size()) + " numbers, not three a vertex";
    if (submesh.m_Triangles.size() % 3 != 0)
        return "triangles: " + std::to_string(submesh.m_Triangles.size()) + " indices, not three a triangle";
    for (std::size_t i = 0; i < submesh.m_Positions.size(); ++i) {
        const float number = submesh.m_Positions[i];
        // Written as a negated "within" so that NaN, which fails every comparison, is refused as
        // well.
        if (!(std::abs(number) <= Mesh::MaxCoordinate))
            return "positions[" + std::to_string(i) + "]: " + std::to_string(number) + " is farther than " +
                   std::to_string(static_cast<int>(Mesh::MaxCoordinate)) + " from the mesh's origin";
    }
    const auto vertices = static_cast<long long>(submesh.VertexCount());
    for (std::size_t i = 0; i < submesh.m_Triangles.size(); ++i) {
        const int index = submesh.m_Triangles[i];
        // Nine position numbers make three vertices, so indices 0 to 2 pass and 3 is refused.
        if (index < 0 || index >= vertices)
            return "triangles[" + std::to_string(i) + "]: " + std::to_string(index) + " is not one of the " +
                   std::to_string(vertices) + " vertices";
    }
    return {};
}

}  // namespace

std::string Mesh::ContentPath(std::string_view name) { return "meshes/" + std::string(name); }

void Submesh::Read(Authored& a) {
    a("positions", m_Positions);
    a("triangles", m_Triangles);
}

void Mesh::Read(Authored& a) {
    a("submeshes", m_Submeshes);
    Check();
}

std::size_t Mesh::TriangleCount() const {
    std::size_t triangles = 0;
    for (const Submesh& submesh : m_Submeshes) triangles += submesh.TriangleCount();
    return triangles;
}

void Mesh::Check() const {
    for (std::size_t i = 0; i < m_Submeshes.size(); ++i) {
        const std::string problem = Problem(m_Submeshes[i]);
        // The prefixes join into a full path, such as "submeshes[1]: triangles[4]: 7 is not one of
        // the 3 vertices".
        if (!problem.empty()) throw ContentError("submeshes[" + std::to_string(i) + "]: " + problem);
    }
    const std::size_t triangles = TriangleCount();
    // Only the total counts: a submesh without triangles passes if another has some.
    if (triangles == 0) throw ContentError("submeshes: not one triangle, so it would be drawn as nothing");
    if (triangles > MaxTriangles)
        throw ContentError("submeshes: " + std::to_string(triangles) + " triangles; a mesh may have at most " +
                           std::to_string(MaxTriangles));
}

}  // namespace Platform
