#pragma once
// A floating score text in the world; its rise and fade come with the pickups.

#include <string>

#include "Platform/Core/Component.h"

class ScoreText : public Platform::Component {
public:
    static constexpr const char* TypeName = "ScoreText";

    // Sets the text of every 3D text element of the popup.
    void SetText(const std::string& text);
};
