#pragma once

#include <string>
#include <unordered_map>

#include "platform/backend/sdl/Sdl.h"
#include "platform/core/Assets.h"
#include "platform/ui/Sprite.h"

// The pictures under img/, read on first use. "Img/Ui/coin" is the file img/Ui/coin.png, and
// img/sheets.json gives a picture's cell size or nine-slice border:
//
//   {"Img/Bg/ico": {"cell": 64}, "Img/Ui/panel": {"border": 16}}
class SpriteLibrary {
public:
    explicit SpriteLibrary(const Assets& assets);

    // The sprite at the given size in pixels, with nine-slice borders `zoom` times their own size.
    // One that cannot be had gives a chequered stand-in and a log line.
    sdl::Surface Render(const Sprite& sprite, int width, int height, float zoom, sdl::Pixel tint);

private:
    // Null when the file is missing or broken.
    SDL_Surface* Picture(const std::string& path);

    const Assets& assets_;
    Json sheets_;
    std::unordered_map<std::string, sdl::Surface> pictures_;
};
