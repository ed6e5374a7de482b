/*
 * Reads a material's properties and copies them between materials; Clone goes through
 * CopyPropertiesFrom, so a new property must be added there too.
 */
#include "Platform/Render/Material.h"

#include "Platform/Content/Authored.h"
#include "Platform/Render/Texture.h"

namespace Platform {

void Material::Read(Authored& a) {
    a("color", m_Color);
    a("mainTexture", m_MainTexture);
    a("smoothness", m_Smoothness);
    a("emission", m_EmissionColor);
}

void Material::CopyPropertiesFrom(const Material& other) {
    m_Color = other.m_Color;
    // Only the pointer is copied: both materials then use the same texture.
    m_MainTexture = other.m_MainTexture;
    m_Smoothness = other.m_Smoothness;
    m_EmissionColor = other.m_EmissionColor;
}

std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>();
    copy->CopyPropertiesFrom(*this);
    return copy;
}

}  // namespace Platform
