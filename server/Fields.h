#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>

// What the short texts that reach the server may look like. Every check also caps the size.
namespace server {

// The whole text as a decimal integer that fits the type.
template <std::integral Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
    Integer value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// An account name or password: 5 to 128 characters of UTF-8, none of them a control character.
bool IsCredential(std::string_view text);

// A redeem code: 1 to 64 such characters.
bool IsCode(std::string_view text);

// Class and career, such as "2_17". Clients make a sprite path of it.
bool IsPortrait(std::string_view text);

// A type from 1 to 6 and a number, such as "1_500". Clients would take a third part for their new name.
bool IsGrant(std::string_view text);

}  // namespace server
