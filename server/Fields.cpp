#include "server/Fields.h"

#include <bit>

namespace server {
namespace {

// Removes the first character of a non-empty text; gives nothing if it is not well-formed UTF-8.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t ones = std::countl_one(lead);
    const std::size_t length = ones == 0 ? 1 : ones;
    if (ones == 1 || length > 4 || length > text.size()) return std::nullopt;

    char32_t character = lead & (0x7F >> ones);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        character = character << 6 | (byte & 0x3F);
    }
    text.remove_prefix(length);
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < kSmallestOfLength[length] || character > 0x10FFFF || surrogate) return std::nullopt;
    return character;
}

bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

// Lengths are in UTF-16 units, as the client counts them.
bool IsTypedText(std::string_view text, int shortest, int longest) {
    int length = 0;
    while (!text.empty() && length <= longest) {
        const auto character = TakeCharacter(text);
        if (!character || IsControl(*character)) return false;
        length += *character > 0xFFFF ? 2 : 1;
    }
    return length >= shortest && length <= longest;
}

// At most nine digits, so that it fits the client's 32-bit integers.
bool IsNumber(std::string_view text) {
    return !text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == text.npos;
}

}  // namespace

bool IsCredential(std::string_view text) {
    return IsTypedText(text, 5, 128);
}

bool IsCode(std::string_view text) {
    return IsTypedText(text, 1, 64);
}

bool IsPortrait(std::string_view text) {
    const std::size_t separator = text.find('_');
    return separator != text.npos && IsNumber(text.substr(0, separator)) &&
           IsNumber(text.substr(separator + 1));
}

bool IsGrant(std::string_view text) {
    return text.size() > 2 && text[0] >= '1' && text[0] <= '6' && text[1] == '_' && IsNumber(text.substr(2));
}

}  // namespace server
