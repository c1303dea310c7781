#pragma once

#include <optional>
#include <string_view>

// Channels from 0 to 1; white unless said otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> FromHex(std::string_view text);

    // Equal within rounding noise.
    bool operator==(const Color& other) const;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kRed{1, 0, 0, 1};
