#pragma once
// Text drawn in the world (score popups, labels on the track).

#include <string>

#include "Platform/Animation/ColorTarget.h"
#include "Platform/Core/Component.h"
#include "Platform/Math/Math.h"
#include "Platform/UI/TextAnchor.h"

namespace Platform {

class Font;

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
    // Null: the default font.
    Font* m_Font = nullptr;
    // Kept for the language's choice; a line's height in the world is its character size.
    int m_FontSize = 0;
    // Where the text stands on its object.
    TextAnchor m_Anchor = TextAnchor::MiddleCenter;
};

}  // namespace Platform
