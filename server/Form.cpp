/*
 * Finds a field by scanning the body from its start on every call, so nothing is parsed ahead or
 * kept. The scan yields the value still encoded, as a view into the body, and Get then decodes it
 * into a string of its own.
 */
#include "server/Form.h"

#include <algorithm>

namespace server {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// As in browsers, a "%" that starts no escape stands for itself.
std::string Decode(std::string_view encoded) {
    // Decoding never lengthens text, so the encoded size is room enough; the unused tail is cut
    // off at the end.
    std::string text(encoded.size(), '\0');
    char* out = text.data();
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] == '%' && i + 2 < encoded.size()) {
            const int high = HexDigit(encoded[i + 1]);
            const int low = HexDigit(encoded[i + 2]);
            if (high >= 0 && low >= 0) {
                *out++ = static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        *out++ = encoded[i] == '+' ? ' ' : encoded[i];
    }
    text.resize(out - text.data());
    return text;
}

}  // namespace

bool Form::Has(std::string_view name) const {
    return FindEncoded(name).has_value();
}

std::string Form::Get(std::string_view name) const {
    return Decode(FindEncoded(name).value_or(""));
}

std::optional<std::string_view> Form::FindEncoded(std::string_view name) const {
    for (std::size_t start = 0; start < body_.size();) {
        const std::size_t end = std::min(body_.find('&', start), body_.size());
        const std::string_view field = body_.substr(start, end - start);
        const std::size_t equals = field.find('=');
        // Names are compared decoded, so "user%6Eame" finds "username". A field without "=" is
        // passed over, even under the right name.
        if (equals != field.npos && Decode(field.substr(0, equals)) == name) return field.substr(equals + 1);
        start = end + 1;
    }
    return std::nullopt;
}

}  // namespace server
