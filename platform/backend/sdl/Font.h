#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

#include "platform/backend/sdl/Sdl.h"
#include "platform/core/Assets.h"

// The game's one typeface: the asset fonts/ui.ttf if there is one, else the system's WenQuanYi
// Micro Hei. When it cannot be read, that is logged and every character is a box.
class Font {
public:
    struct Glyph {
        // Coverage is in the alpha channel. Null when there is nothing to draw.
        sdl::Surface shape;
        // From the pen, which runs along the top of the line.
        int left = 0;
        int advance = 0;
    };

    explicit Font(const Assets& assets);
    ~Font();

    // Sizes are in pixels. A glyph stays valid until the next Trim.
    const Glyph& Get(const std::string& character, int size);
    static int LineHeight(int size) { return (size * 6 + 2) / 5; }
    // Forgets the glyphs once they have grown too many.
    void Trim();

private:
    Glyph Render(const std::string& character, int size);

    sdl::Owned<TTF_Font, TTF_CloseFont> face_;
    // Changing the face's size empties its caches, so it is only done when needed.
    int faceSize_ = 24;
    std::map<std::pair<int, std::string>, Glyph> glyphs_;
};
