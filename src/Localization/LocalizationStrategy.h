#pragma once
// What a localized text does to the element it fills, whatever kind of text
// element that is: a screen text or a 3D text mesh.

#include <string>

#include "Platform/UI/TextAnchor.h"

namespace Platform {
class Font;
}

class LocalizationStrategy {
public:
    virtual ~LocalizationStrategy() = default;
    virtual void SetText(std::string text) = 0;
    virtual void SetFont(Platform::Font* font) = 0;
    virtual void SetFontSize(int fontSize) = 0;
    virtual void SetAlignment(Platform::TextAnchor anchor) = 0;
    virtual Platform::TextAnchor GetAlignment() const = 0;
};
