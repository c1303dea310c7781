#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/core/Color.h"

// Owning handles and small helpers over SDL's C interface.
namespace sdl {

template <auto Free>
struct Deleter {
    void operator()(auto* resource) const { Free(resource); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Deleter<Free>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

// A failed call, with SDL's reason.
struct Error : std::runtime_error {
    explicit Error(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

// Passes on what SDL has just made, or throws Error when it could not.
template <class T>
T* Require(T* resource, const char* failure) {
    if (!resource) throw Error(failure);
    return resource;
}

// Keeps one of SDL's subsystems running. Throws Error when it does not start.
class Subsystem {
public:
    Subsystem(Uint32 flag, const std::string& name);
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem();

private:
    Uint32 flag_;
};

// Every picture is kept in this one format, and is no larger than any graphics card can hold.
inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;
inline constexpr int kMaxSide = 4096;
struct Pixel {
    uint8_t b, g, r, a;

    bool operator==(const Pixel&) const = default;
};
static_assert(kPixelFormat == SDL_PIXELFORMAT_BGRA32, "Pixel is laid out for little-endian machines");

// Transparent. Throws Error when memory runs out.
Surface MakeSurface(int width, int height);
inline std::span<Pixel> Row(const SDL_Surface& surface, int y) {
    auto* start = static_cast<std::byte*>(surface.pixels) + y * surface.pitch;
    return {reinterpret_cast<Pixel*>(start), static_cast<size_t>(surface.w)};
}
Pixel ToPixel(Color color);

// Pictures are filtered and layered with premultiplied alpha, which keeps their edges clean; SDL's
// renderers want straight alpha. The tint's alpha fades the picture.
void Premultiply(SDL_Surface& surface);
void Unpremultiply(SDL_Surface& surface, Pixel tint = {255, 255, 255, 255});
void Mirror(SDL_Surface& surface, bool leftToRight, bool topToBottom);

}  // namespace sdl
