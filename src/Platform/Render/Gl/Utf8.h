#pragma once
// Texts are UTF-8. A byte that does not begin a well-formed sequence (a stray
// continuation byte, a sequence cut short, an overlong form, a surrogate or a
// value past U+10FFFF) reads as U+FFFD, the replacement character, and the
// next code point starts at the following byte.

#include <cstddef>
#include <string_view>

namespace Platform {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

struct Utf8Step {
    char32_t codepoint = 0;
    // Bytes read; at least 1 while text remains.
    std::size_t length = 0;
    bool wellFormed = true;
};

// The code point at `at` of `text` (at < text.size()).
Utf8Step DecodeUtf8(std::string_view text, std::size_t at);

}  // namespace Platform
