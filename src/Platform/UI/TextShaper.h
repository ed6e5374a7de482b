#pragma once
// Texts written in reading order, as the language tables hold them, turned
// into what the renderer draws left to right: each line on its own (the
// lines are broken in reading order first), its letters joined into their
// presentation forms and put in display order by GNU FriBidi, with the
// paragraph's direction taken from its first strong letter and numbers kept
// in reading order. Joiners such as ZWNJ, and the fillers that a ligature
// leaves, stay in the string; the renderer draws them with no width.

#include <string>
#include <string_view>

namespace Platform {

// `logical` in UTF-8; each line of the result is the visual form of the
// same line of `logical`. Text that needs no shaping comes back as it was.
std::string ShapeForDisplay(std::string_view logical);

// Characters that join or part letters and take no room when drawn:
// ZWNJ, ZWJ, the direction marks and the byte order mark that FriBidi puts
// where a ligature swallowed a letter.
bool IsZeroWidth(char32_t codepoint);

}  // namespace Platform
