#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Helpers for UTF-8 text.
namespace text {

// Splits at each separator, keeping empty parts. The last of maxParts takes the whole rest.
std::vector<std::string> Split(std::string_view text, std::string_view separator, size_t maxParts = SIZE_MAX);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool IsDigits(std::string_view text);
// Equality for the short names and keys that lookups compare by the thousand each frame: the two
// ends are tried before the call to memcmp, as such names mostly differ there.
inline bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a.empty() || (a.front() == b.front() && a.back() == b.back() && a == b));
}

// One string per code point.
std::vector<std::string> Characters(std::string_view text);
// The length in 16-bit units, the measure that account rules are stated in.
size_t Utf16Length(std::string_view text);

}  // namespace text
