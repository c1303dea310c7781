#pragma once

#include <string>

// A picture by resource path, such as "Img/Ui/coin": the whole of it, or one cell of a sheet.
struct Sprite {
    static constexpr int kWhole = -1;

    std::string path;
    int index = kWhole;

    bool operator==(const Sprite&) const = default;
};

struct SpriteSheet {
    std::string path;

    Sprite operator[](int index) const { return {path, index}; }
};
