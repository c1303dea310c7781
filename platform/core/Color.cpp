/*
 * Turns hex text into float channels and compares colours with a small tolerance.
 */
#include "platform/core/Color.h"

#include <charconv>
#include <cstdint>

std::optional<Color> Color::FromHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    uint32_t bits = 0;
    const char* last = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "#12G456" ends short of
    // `last` and is refused. Eight digits just fill the 32 bits.
    if (std::from_chars(text.data() + 1, last, bits, 16).ptr != last) return std::nullopt;
    // Six digits get an opaque alpha: "#FF8000" becomes 0xFF8000FF, giving 1, 128/255, 0 and 1.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

bool Color::operator==(const Color& other) const {
    const auto square = [](float value) { return value * value; };
    // The limit is a distance of 0.00001, far below one hex step of 1/255, so different hex
    // colours stay unequal.
    return square(r - other.r) + square(g - other.g) + square(b - other.b) + square(a - other.a) < 1e-10f;
}
