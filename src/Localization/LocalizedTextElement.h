#pragma once
// The strategy over a text element of either kind: a screen text and a 3D
// text mesh keep their text, font and size in fields of the same names, and
// their anchor in the field `Anchor` names.

#include <string>
#include <utility>

#include "Localization/LocalizationStrategy.h"

template <class Element, Platform::TextAnchor Element::*Anchor>
class LocalizedTextElement : public LocalizationStrategy {
public:
    explicit LocalizedTextElement(Element& element) : mElement(&element) {}

    void SetText(std::string text) override { mElement->m_Text = std::move(text); }
    void SetFont(Platform::Font* font) override { mElement->m_Font = font; }
    void SetFontSize(int fontSize) override { mElement->m_FontSize = fontSize; }
    void SetAlignment(Platform::TextAnchor anchor) override { mElement->*Anchor = anchor; }
    Platform::TextAnchor GetAlignment() const override { return mElement->*Anchor; }

private:
    Element* mElement;
};
