#pragma once
// A look over a content file's text before the JSON parser builds it, for
// two things the parser meets too late or not at all:
//  - lists and objects nested past a stated depth: the parser would build
//    every level in memory before any loader could refuse the file;
//  - numbers that no double can hold ("1e999"): the parser stops the whole
//    file at the first one, so no message could name the field that reads
//    it. The loader blanks them and puts them back in their written form,
//    so that the field says it cannot take them (see ContentJson).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Lists and objects inside one another in one file. An object tree of the
// deepest kind the loader takes needs about two levels per object.
inline constexpr int MaxJsonNesting = 256;

struct JsonTextScan {
    struct HugeNumber {
        std::size_t offset;   // of its first character in the text
        std::size_t ordinal;  // among all the numbers of the file, from 0
        std::string written;
    };

    // The byte where a list or object opens past MaxJsonNesting.
    std::optional<std::size_t> tooDeepAt;
    // In the order of the text.
    std::vector<HugeNumber> hugeNumbers;
};

// Scans JSON text. On text that is not JSON the result says nothing useful;
// the parser names the fault.
JsonTextScan ScanJsonText(std::string_view text);

// The text with each huge number written as "0" and spaces: the same lines
// and columns, and a number where one stood.
std::string BlankHugeNumbers(std::string text, const JsonTextScan& scan);

}  // namespace Platform
