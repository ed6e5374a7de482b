#include "Platform/Render/Mesh.h"

#include "Platform/Content/Authored.h"

namespace Platform {

void Submesh::Read(Authored& a) {
    a("positions", positions);
    a("triangles", triangles);
}

void Mesh::Read(Authored& a) { a("submeshes", m_Submeshes); }

}  // namespace Platform
