/*
 * Builds labels in a fixed buffer on the stack and hands them to SetText, which compares before it
 * assigns. The language decides whether the number goes in before or after the word.
 */
#include "UI/ScreenText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "Platform/UI/Text.h"

namespace Dunro::Brindle::UI {

namespace {

// Room for "Level " or the Persian word and any int.
struct LabelBuffer {
    std::array<char, 64> chars{};
    std::size_t length = 0;

    void Add(std::string_view part) {
        // Clips to the room left: with 60 of the 64 bytes used, a part of 10 bytes adds only 4.
        const std::size_t n = std::min(part.size(), chars.size() - length);
        // An empty part may have no characters at all to copy from.
        if (n == 0) return;
        std::memcpy(chars.data() + length, part.data(), n);
        length += n;
    }
    void Add(int value) {
        // to_chars writes no terminator; the end it returns gives the new length, so 42 after
        // "Level " makes it 8.
        const auto result = std::to_chars(chars.data() + length, chars.data() + chars.size(), value);
        length = static_cast<std::size_t>(result.ptr - chars.data());
    }
    std::string_view View() const { return {chars.data(), length}; }
};

}  // namespace

void SetText(Platform::Text* text, std::string_view value) {
    // A null text is skipped, so screens can pass a field that was never set.
    if (text && text->m_Text != value) text->m_Text.assign(value);
}

void SetLevelLabel(Platform::Text* text, int number, Platform::LanguageCode language) {
    LabelBuffer label;
    if (language == Platform::LanguageCode::FA) {
        label.Add(number);
        label.Add(LevelWordPersian);
    } else {
        label.Add(LevelWordEnglish);
        label.Add(number);
    }
    SetText(text, label.View());
}

void SetNumber(Platform::Text* text, int value) { SetPrefixedNumber(text, {}, value); }

void SetPrefixedNumber(Platform::Text* text, std::string_view prefix, int value) {
    LabelBuffer label;
    label.Add(prefix);
    label.Add(value);
    SetText(text, label.View());
}

}  // namespace Dunro::Brindle::UI
