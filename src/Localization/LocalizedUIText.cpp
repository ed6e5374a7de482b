/*
 * Passes text, font, size and anchor straight to the fields of a screen text, whose alignment is
 * kept in `m_Alignment`.
 */
#include "Localization/LocalizedUIText.h"

#include "Platform/UI/Text.h"

void LocalizedUIText::SetText(std::string text) { mText->m_Text = std::move(text); }
void LocalizedUIText::SetFont(Platform::Font* font) { mText->m_Font = font; }
void LocalizedUIText::SetFontSize(int fontSize) { mText->m_FontSize = fontSize; }
void LocalizedUIText::SetAlignment(Platform::TextAnchor anchor) { mText->m_Alignment = anchor; }
Platform::TextAnchor LocalizedUIText::GetAlignment() const { return mText->m_Alignment; }
