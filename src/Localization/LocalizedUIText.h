#pragma once
// The strategy over a screen text element.

#include "Localization/LocalizationStrategy.h"

namespace Platform {
class Text;
}

class LocalizedUIText : public LocalizationStrategy {
public:
    explicit LocalizedUIText(Platform::Text& text) : mText(&text) {}

    void SetText(std::string text) override;
    void SetFont(Platform::Font* font) override;
    void SetFontSize(int fontSize) override;
    void SetAlignment(Platform::TextAnchor anchor) override;
    Platform::TextAnchor GetAlignment() const override;

private:
    Platform::Text* mText;
};
