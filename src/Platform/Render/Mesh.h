#pragma once
// A mesh asset, content/meshes/<Name>.json: submeshes of positions (three
// numbers a point) and triangles (three indices a triangle, into the
// submesh's own points). Submesh i is drawn with a renderer's material slot i.

#include <vector>

#include "Platform/Content/Asset.h"

namespace Platform {

class Authored;

struct Submesh {
    std::vector<float> positions;
    std::vector<int> triangles;

    void Read(Authored& a);
};

class Mesh : public Asset {
public:
    static constexpr const char* TypeName = "Mesh";

    void Read(Authored& a) override;

    std::vector<Submesh> m_Submeshes;
};

}  // namespace Platform
