/*
 * Keeps two lists by slot: shared materials, which it does not own, and its own copies, which it
 * does. Material() fills the second on demand and DrawnMaterial() prefers it. The lists grow
 * independently, so each lookup checks the length of the list it reads.
 */
#include "Platform/Render/MeshRenderer.h"

#include <string>

#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"

namespace Platform {

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Component(other), m_Mesh(other.m_Mesh), m_Materials(other.m_Materials), m_Enabled(other.m_Enabled) {}

MeshRenderer& MeshRenderer::operator=(const MeshRenderer& other) {
    m_Mesh = other.m_Mesh;
    m_Materials = other.m_Materials;
    m_Enabled = other.m_Enabled;
    // Destroys the own copies, so pointers Material() returned earlier must not be used again.
    m_OwnMaterials.clear();
    return *this;
}

void MeshRenderer::Read(Authored& a) {
    a("mesh", m_Mesh);
    a("materials", m_Materials);
    a("enabled", m_Enabled);
}

Platform::Material* MeshRenderer::Material(std::size_t slot) {
    // Growing the list moves the owning pointers, not the materials, so pointers handed out for
    // other slots stay valid.
    if (slot >= m_OwnMaterials.size()) m_OwnMaterials.resize(slot + 1);
    std::unique_ptr<Platform::Material>& own = m_OwnMaterials[slot];
    if (own) return own.get();
    if (const Platform::Material* shared = SharedMaterial(slot)) {
        own = shared->Clone();
    } else {
        GetEngine().GetLog().WarningOnce("Render", "mesh renderer on \"" + Object().Name() +
                                                       "\" has no material in slot " + std::to_string(slot) +
                                                       "; it gets a plain one");
        // The plain material is kept as the slot's own copy, so later calls return the same one.
        own = std::make_unique<Platform::Material>();
    }
    return own.get();
}

Platform::Material* MeshRenderer::SharedMaterial(std::size_t slot) const {
    return slot < m_Materials.size() ? m_Materials[slot] : nullptr;
}

void MeshRenderer::SetSharedMaterial(Platform::Material* material, std::size_t slot) {
    if (slot >= m_Materials.size()) m_Materials.resize(slot + 1, nullptr);
    m_Materials[slot] = material;
    // Without this the old own copy would go on hiding the new shared material.
    if (slot < m_OwnMaterials.size()) m_OwnMaterials[slot].reset();
}

const Platform::Material* MeshRenderer::DrawnMaterial(std::size_t slot) const {
    if (slot < m_OwnMaterials.size() && m_OwnMaterials[slot]) return m_OwnMaterials[slot].get();
    return SharedMaterial(slot);
}

bool MeshRenderer::IsDrawn() const { return m_Enabled && Object().ActiveInHierarchy(); }

// Reading makes no own copy, unlike SetColor, which goes through Material(0) and so leaves the
// shared asset unchanged.
Color MeshRenderer::Color() const {
    const Platform::Material* drawn = DrawnMaterial(0);
    return drawn ? drawn->m_Color : Platform::Color{};
}

void MeshRenderer::SetColor(Platform::Color color) { Material(0)->m_Color = color; }

}  // namespace Platform
