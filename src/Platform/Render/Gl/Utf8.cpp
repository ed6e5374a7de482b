/*
 * Decodes one code point per call: the lead byte sets the length and the smallest value allowed,
 * then continuation bytes add six bits each. Every failure returns Bad, whose length of 1 keeps a
 * caller's loop moving.
 */
#include "Platform/Render/Gl/Utf8.h"

namespace Platform {

namespace {

constexpr Utf8Step Bad{ReplacementCharacter, 1, false};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

}  // namespace

Utf8Step DecodeUtf8(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80u) return Utf8Step{lead, 1, true};
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0u) == 0xC0u) {
        length = 2, value = lead & 0x1Fu, smallest = 0x80;
    } else if ((lead & 0xF0u) == 0xE0u) {
        length = 3, value = lead & 0x0Fu, smallest = 0x800;
    } else if ((lead & 0xF8u) == 0xF0u) {
        length = 4, value = lead & 0x07u, smallest = 0x10000;
    } else {
        return Bad;
    }
    // Checked before any further byte is read, so a sequence cut short never reads past the end.
    if (text.size() - at < length) return Bad;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte)) return Bad;
        value = (value << 6) | (byte & 0x3Fu);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    // The bytes C0 80 decode to 0, below the 0x80 a two-byte form must reach, and are refused as
    // overlong.
    if (value < smallest || value > 0x10FFFF || surrogate) return Bad;
    return Utf8Step{value, length, true};
}

}  // namespace Platform
