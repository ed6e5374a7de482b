#pragma once
// The strategy over a screen text element.

#include "Localization/LocalizedTextElement.h"
#include "Platform/UI/Text.h"

class LocalizedUIText : public LocalizedTextElement<Platform::Text, &Platform::Text::m_Alignment> {
public:
    using LocalizedTextElement::LocalizedTextElement;
};
