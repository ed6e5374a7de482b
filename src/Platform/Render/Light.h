#pragma once
// The scene's sun: one directional light shining along its object's forward
// (+z) axis, with a colour and an intensity. The renderer lights the world
// with the first one on a shown object, and with a warm white light from
// above, behind and left of the camera when the scene has none.

#include "Platform/Core/Component.h"
#include "Platform/Math/Math.h"

namespace Platform {

class Light : public Component {
public:
    static constexpr const char* TypeName = "Light";

    void Read(Authored& a) override;

    // The way the light travels, in the world.
    Vec3 Direction() const;

    // The game's sun: warm white.
    static constexpr Color WarmWhite{1.0f, 0.96f, 0.88f, 1.0f};
    static constexpr float DefaultIntensity = 1.0f;

    Color m_Color = WarmWhite;
    float m_Intensity = DefaultIntensity;
};

}  // namespace Platform
