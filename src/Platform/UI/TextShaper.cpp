#include "Platform/UI/TextShaper.h"

#include <fribidi.h>

#include <vector>

namespace Platform {

namespace {

// Reading order to display order for one line without '\n'.
void AppendShapedLine(std::string_view line, std::string& out) {
    if (line.empty()) return;
    // A UTF-8 byte gives at most one character, and each character at most four bytes back.
    std::vector<FriBidiChar> logical(line.size() + 1);
    const FriBidiStrIndex length = fribidi_charset_to_unicode(
        FRIBIDI_CHAR_SET_UTF8, line.data(), static_cast<FriBidiStrIndex>(line.size()), logical.data());
    std::vector<FriBidiChar> visual(static_cast<std::size_t>(length) + 1);
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, nullptr, nullptr) == 0) {
        out.append(line);
        return;
    }
    std::vector<char> bytes(static_cast<std::size_t>(length) * 4 + 1);
    const FriBidiStrIndex written =
        fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, visual.data(), length, bytes.data());
    out.append(bytes.data(), static_cast<std::size_t>(written));
}

}  // namespace

std::string ShapeForDisplay(std::string_view logical) {
    std::string shaped;
    shaped.reserve(logical.size() * 2);
    for (std::size_t start = 0;;) {
        const std::size_t end = logical.find('\n', start);
        AppendShapedLine(logical.substr(start, end == std::string_view::npos ? end : end - start), shaped);
        if (end == std::string_view::npos) break;
        shaped.push_back('\n');
        start = end + 1;
    }
    return shaped;
}

bool IsZeroWidth(char32_t codepoint) {
    switch (codepoint) {
        case 0x200B:  // zero width space
        case 0x200C:  // zero width non-joiner
        case 0x200D:  // zero width joiner
        case 0x200E:  // left-to-right mark
        case 0x200F:  // right-to-left mark
        case 0xFEFF:  // what is left where a ligature took two letters
            return true;
        default:
            return false;
    }
}

}  // namespace Platform
