#pragma once
// A material: colour, main texture and the few shading values the renderer
// reads. Catalogue materials are assets; renderers draw with their own
// copies, so taking over another material's properties never changes the
// shared one.

#include <memory>

#include "Platform/Content/Asset.h"
#include "Platform/Math/Math.h"

namespace Platform {

class Texture;

class Material : public Asset {
public:
    static constexpr const char* TypeName = "Material";

    void Read(Authored& a) override;

    // Every property of `other` (not its content path).
    void CopyPropertiesFrom(const Material& other);
    // A free-standing material with every property of this one: a
    // renderer's own copy, which may change without touching this one.
    std::unique_ptr<Material> Clone() const;

    Color m_Color;
    Texture* m_MainTexture = nullptr;
    float m_Smoothness = 0.2f;
    Color m_EmissionColor{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace Platform
