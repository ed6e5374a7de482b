#pragma once
// Text drawn in the world (score popups, labels on the track).

#include <string>

#include "Platform/Core/Component.h"
#include "Platform/Math/Math.h"

namespace Platform {

class TextMesh : public Component {
public:
    static constexpr const char* TypeName = "TextMesh";

    void Read(Authored& a) override;

    std::string m_Text;
    float m_CharacterSize = 1.0f;
    Color m_Color;
};

}  // namespace Platform
