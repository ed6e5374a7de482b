/*
 * Converts language codes between their packed number, their two-letter text and locale names. The
 * number and locale forms go through ParseLanguageCode, so the check for two capitals stands in
 * one place.
 */
#include "Platform/Services/LanguageCode.h"

#include "Platform/Content/Authored.h"

namespace Platform {

namespace {
bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
char Capital(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

std::string LanguageCodeText(LanguageCode code) {
    const auto value = static_cast<std::uint16_t>(code);
    if (code == LanguageCode::None) return {};
    // EN is 69 * 256 + 78 = 17742: the high byte gives back 'E' and the low byte 'N'.
    return {static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)};
}

LanguageCode ParseLanguageCode(std::string_view text) {
    if (text.size() != 2 || !IsCapital(text[0]) || !IsCapital(text[1])) return LanguageCode::None;
    return static_cast<LanguageCode>(LanguageLetters(text[0], text[1]));
}

LanguageCode LanguageCodeFromNumber(int number) {
    // Checked before the split, since higher bits would be cut off and a wrong number could pass
    // as a code.
    if (number <= 0 || number > 0xFFFF) return LanguageCode::None;
    const char letters[2] = {static_cast<char>(number >> 8), static_cast<char>(number & 0xFF)};
    return ParseLanguageCode(std::string_view(letters, 2));
}

LanguageCode LanguageOfLocale(std::string_view locale) {
    // Without a separator the whole name is taken. "de_DE@euro" gives "de" and then DE; "C" and
    // "POSIX" fail the length test.
    const std::size_t end = locale.find_first_of("_.@");
    const std::string_view language = locale.substr(0, end);
    if (language.size() != 2) return LanguageCode::None;
    const char letters[2] = {Capital(language[0]), Capital(language[1])};
    return ParseLanguageCode(std::string_view(letters, 2));
}

void ReadLanguageCode(Authored& a, const char* name, LanguageCode& code) {
    // The present code goes in as text, so a field that leaves the text alone keeps the code.
    std::string text = LanguageCodeText(code);
    a(name, text);
    code = ParseLanguageCode(text);
}

}  // namespace Platform
