#include "Platform/Content/JsonTextScan.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace Platform {

namespace {

// The largest double, about 1.8e308, has 309 digits: a number written with
// fewer and no exponent always fits.
constexpr std::size_t ShortestHugeWithoutExponent = 309;

bool StartsNumber(char c) { return c == '-' || (c >= '0' && c <= '9'); }

bool InNumber(char c) { return StartsNumber(c) || c == '.' || c == 'e' || c == 'E' || c == '+'; }

// Just past the closing quote of the string that opens at `quote` (the end
// of the text when it never closes).
std::size_t AfterString(std::string_view text, std::size_t quote) {
    for (std::size_t i = quote + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return text.size();
}

std::size_t AfterNumber(std::string_view text, std::size_t start) {
    std::size_t i = start;
    while (i < text.size() && InNumber(text[i])) ++i;
    return i;
}

// Read the way the parser reads it (strtod, with the locale's decimal point),
// so that exactly the numbers it would stop at are taken out.
bool IsHuge(std::string_view written) {
    const bool exponent = written.find_first_of("eE") != std::string_view::npos;
    if (!exponent && written.size() < ShortestHugeWithoutExponent) return false;
    std::string number(written);
    if (const char point = *std::localeconv()->decimal_point; point != '.')
        std::replace(number.begin(), number.end(), '.', point);
    return std::isinf(std::strtod(number.c_str(), nullptr));
}

}  // namespace

JsonTextScan ScanJsonText(std::string_view text) {
    JsonTextScan scan;
    int depth = 0;
    std::size_t numbers = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            i = AfterString(text, i);
        } else if (StartsNumber(c)) {
            const std::size_t end = AfterNumber(text, i);
            const std::string_view written = text.substr(i, end - i);
            if (IsHuge(written)) scan.hugeNumbers.push_back({i, numbers, std::string(written)});
            ++numbers;
            i = end;
        } else {
            if (c == '[' || c == '{') {
                if (++depth > MaxJsonNesting) {
                    scan.tooDeepAt = i;
                    return scan;
                }
            } else if (c == ']' || c == '}') {
                depth = std::max(depth - 1, 0);
            }
            ++i;
        }
    }
    return scan;
}

std::string BlankHugeNumbers(std::string text, const JsonTextScan& scan) {
    for (const JsonTextScan::HugeNumber& huge : scan.hugeNumbers)
        text.replace(huge.offset, huge.written.size(), "0" + std::string(huge.written.size() - 1, ' '));
    return text;
}

}  // namespace Platform
