#pragma once
// Draws a mesh with materials, one per slot. The materials it is authored
// with are shared assets (a catalogue outfit, a level's colours); Material()
// gives the renderer's own copy of a slot, made from the shared one the first
// time it is asked for, so recolouring one team mate leaves the others and
// the catalogue alone. A switched-off renderer draws nothing while its object
// stays active, with its colliders and children.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Animation/ColorTarget.h"
#include "Platform/Core/Component.h"
#include "Platform/Render/Material.h"

namespace Platform {

class MeshRenderer : public Component, public ColorTarget {
public:
    static constexpr const char* TypeName = "MeshRenderer";

    MeshRenderer() = default;
    // A copy takes the shared materials; own copies are made afresh.
    MeshRenderer(const MeshRenderer& other);
    // The same, over a renderer that was drawing: its own copies go.
    MeshRenderer& operator=(const MeshRenderer& other);

    void Read(Authored& a) override;

    // The renderer's own material of `slot`, never null: a slot the content
    // lacks gets a plain material and one warning.
    Platform::Material* Material(std::size_t slot = 0);
    // The shared asset of `slot`, or null.
    Platform::Material* SharedMaterial(std::size_t slot = 0) const;
    // Replaces the shared material of `slot`; an own copy of it is dropped.
    void SetSharedMaterial(Platform::Material* material, std::size_t slot = 0);
    std::size_t MaterialCount() const { return m_Materials.size(); }
    // What the slot is drawn with: the own copy once made, else the shared
    // asset; null for an empty slot.
    const Platform::Material* DrawnMaterial(std::size_t slot = 0) const;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled) { m_Enabled = enabled; }
    // Enabled, on an object that is shown.
    bool IsDrawn() const;

    // The colour of slot 0, for clips.
    Platform::Color Color() const override;
    void SetColor(Platform::Color color) override;

    std::string m_Mesh;
    std::vector<Platform::Material*> m_Materials;

private:
    bool m_Enabled = true;
    std::vector<std::unique_ptr<Platform::Material>> m_OwnMaterials;
};

}  // namespace Platform
