#pragma once
// The numbers and labels the screens write every frame. A label is written
// only when it changes and in place, so a screen that shows the same level
// and coins frame after frame allocates nothing.

#include <string_view>

#include "Platform/Services/LocalizationService.h"

namespace Platform {
class Text;
}

namespace Dunro::Brindle::UI {

// "Level " and the level's number in the other languages. In Persian the
// number followed by two spaces and the word for "level" as pre-shaped
// letters in display order, so that it stands right of the number without
// right-to-left layout.
inline constexpr std::string_view LevelWordEnglish = "Level ";
inline constexpr std::string_view LevelWordPersian = "  \uFEEA\uFEE0\uFEA3\uFEAE\uFEE3";

void SetLevelLabel(Platform::Text* text, int number, Platform::LanguageCode language);
void SetNumber(Platform::Text* text, int value);
// `prefix` followed by the number: "+ 150".
void SetPrefixedNumber(Platform::Text* text, std::string_view prefix, int value);
// Writes only when the text differs.
void SetText(Platform::Text* text, std::string_view value);

}  // namespace Dunro::Brindle::UI
