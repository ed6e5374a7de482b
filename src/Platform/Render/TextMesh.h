#pragma once
// Text drawn in the world (score popups, labels on the track).

#include <string>

#include "Platform/Animation/ColorTarget.h"
#include "Platform/Core/Component.h"
#include "Platform/Math/Math.h"

namespace Platform {

class TextMesh : public Component, public ColorTarget {
public:
    static constexpr const char* TypeName = "TextMesh";

    void Read(Authored& a) override;

    // A clip may fade the text.
    Platform::Color Color() const override { return m_Color; }
    void SetColor(Platform::Color color) override { m_Color = color; }

    std::string m_Text;
    float m_CharacterSize = 1.0f;
    Platform::Color m_Color;
};

}  // namespace Platform
