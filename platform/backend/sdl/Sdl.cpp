/*
 * Starts and stops SDL's subsystems, and does the pixel work that pictures share: making surfaces,
 * converting colours, mirroring, and passing between premultiplied and straight alpha in place.
 */
#include "platform/backend/sdl/Sdl.h"

#include <algorithm>

namespace sdl {

Subsystem::Subsystem(Uint32 flag, const std::string& name) : flag_(flag) {
    if (SDL_InitSubSystem(flag) != 0) throw Error("cannot start " + name);
}

Subsystem::~Subsystem() {
    SDL_QuitSubSystem(flag_);
    // SDL_WasInit(0) gives the subsystems still running, so the last one to stop shuts down the
    // whole of SDL.
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

Surface MakeSurface(int width, int height) {
    return Surface(
        Require(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPixelFormat), "cannot make a picture"));
}

Pixel ToPixel(Color color) {
    const auto byte = [](float value) {
        // Anything not above 0, NaN included, gives 0; 0.5 gives 128, and values over 1 give 255.
        return static_cast<uint8_t>(value > 0 ? std::min(value, 1.f) * 255 + 0.5f : 0);
    };
    return {byte(color.b), byte(color.g), byte(color.r), byte(color.a)};
}

void Premultiply(SDL_Surface& surface) {
    SDL_PremultiplyAlpha(surface.w, surface.h, kPixelFormat, surface.pixels, surface.pitch, kPixelFormat,
                         surface.pixels, surface.pitch);
}

void Unpremultiply(SDL_Surface& surface, Pixel tint) {
    for (int y = 0; y < surface.h; ++y) {
        for (Pixel& pixel : Row(surface, y)) {
            if (pixel.a == 0) continue;
            const auto restore = [alpha = pixel.a](uint8_t value, uint8_t factor) {
                // Capping value at alpha keeps the result from exceeding factor. With alpha 128, a
                // value of 64 and a factor of 255 give 127.
                return static_cast<uint8_t>(std::min(value, alpha) * factor / alpha);
            };
            pixel = {restore(pixel.b, tint.b), restore(pixel.g, tint.g), restore(pixel.r, tint.r),
                     static_cast<uint8_t>((pixel.a * tint.a + 127) / 255)};
        }
    }
}

void Mirror(SDL_Surface& surface, bool leftToRight, bool topToBottom) {
    if (topToBottom) {
        for (int y = 0; y < surface.h / 2; ++y)
            std::ranges::swap_ranges(Row(surface, y), Row(surface, surface.h - 1 - y));
    }
    if (leftToRight) {
        for (int y = 0; y < surface.h; ++y) std::ranges::reverse(Row(surface, y));
    }
}

}  // namespace sdl
