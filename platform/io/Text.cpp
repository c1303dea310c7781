/*
 * Cuts, joins and measures UTF-8 text without checking that it is valid. ReplaceAll builds on
 * Split, and Utf16Length on Characters.
 */
#include "platform/io/Text.h"

#include <algorithm>

namespace text {

std::vector<std::string> Split(std::string_view text, std::string_view separator, size_t maxParts) {
    std::vector<std::string> parts;
    // An empty separator never splits, as it would match forever without consuming text. With
    // maxParts 2, "a,b,c" gives "a" and "b,c"; 0 acts like 1.
    while (!separator.empty() && parts.size() + 1 < maxParts) {
        const size_t at = text.find(separator);
        if (at == std::string_view::npos) break;
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    const std::vector<std::string> parts = Split(text, from);
    // Split returns at least one part, even for empty text.
    std::string result = parts.front();
    for (size_t i = 1; i < parts.size(); ++i) result.append(to).append(parts[i]);
    return result;
}

bool IsDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> characters;
    for (const char byte : text) {
        // Bytes of the form 10xxxxxx continue a code point.
        const bool continues = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
        if (!continues || characters.empty()) characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

size_t Utf16Length(std::string_view text) {
    size_t length = 0;
    // A code point of four UTF-8 bytes takes a surrogate pair in UTF-16.
    for (const std::string& character : Characters(text)) length += character.size() == 4 ? 2 : 1;
    return length;
}

}  // namespace text
