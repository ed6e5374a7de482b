#pragma once
// Languages by their two-letter ISO 639-1 codes in capitals, and one value
// that means no language. A code's value is its two letters (first × 256 +
// second), so any language can have a table without a change here, and a
// code passes through a method called by name as a whole number.

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

class Authored;

constexpr std::uint16_t LanguageLetters(char first, char second) {
    return static_cast<std::uint16_t>((static_cast<unsigned>(first) << 8) | static_cast<unsigned>(second));
}

enum class LanguageCode : std::uint16_t {
    None = 0,
    EN = LanguageLetters('E', 'N'),
    FA = LanguageLetters('F', 'A'),
};

// "EN", "FA"; empty for None.
std::string LanguageCodeText(LanguageCode code);
// The code of two capital letters; None for anything else.
LanguageCode ParseLanguageCode(std::string_view text);
// A code from a whole number (a method called by name); None unless it is
// two capital letters.
LanguageCode LanguageCodeFromNumber(int number);
// The language of a locale name as the environment gives it ("fa_IR.UTF-8",
// "en", "de_DE@euro"); None for "C", "POSIX" and anything else.
LanguageCode LanguageOfLocale(std::string_view locale);

// An authored field holding a code, written in content as its text ("FA").
void ReadLanguageCode(Authored& a, const char* name, LanguageCode& code);

}  // namespace Platform
