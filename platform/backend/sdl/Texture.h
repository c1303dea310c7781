#pragma once

#include <span>

#include "platform/backend/sdl/Sdl.h"
#include "platform/core/Geometry.h"

// A picture ready for a renderer, made at the size it is shown at. An upright one is then a plain
// copy, which is sharp on a graphics card and the only fast case of SDL's software renderer.
class Texture {
public:
    struct Placement {
        // From the texture's pixels, counted from its centre, to the output's.
        Transform transform;
        uint8_t alpha = 255;
    };

    Texture(SDL_Renderer& renderer, const SDL_Surface& picture);
    // A rectangle of one colour.
    Texture(SDL_Renderer& renderer, int width, int height, sdl::Pixel color);

    Vec2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // Tells textures apart for as long as the program runs, also where one took another's place.
    uint64_t Id() const { return id_; }
    // The output's pixels that drawing with `placement` may change.
    SDL_Rect Bounds(const Placement& placement) const;
    // Those that a whole upright copy, scrolled by `offset` as Draw does, covers with pixels of its
    // own, hiding what lies beneath.
    SDL_Rect OpaquePart(const Placement& placement, float offset = 0) const;

    // The left `fill` of the picture, after scrolling it leftward by `offset` of its width.
    void Draw(const Placement& placement, float fill = 1, float offset = 0) const;
    // A sector clockwise from the top.
    void DrawSector(const Placement& placement, float fill) const;

private:
    void DrawPart(const Placement& placement, SDL_Rect part, int shift) const;
    // A fan of triangles; corners are in the texture's pixels.
    void DrawFan(const Placement& placement, std::span<const Vec2> corners, int shift) const;

    SDL_Renderer* renderer_;
    uint64_t id_;
    int width_;
    int height_;
    // Null for plain colour.
    sdl::Owned<SDL_Texture, SDL_DestroyTexture> texture_;
    sdl::Pixel color_{255, 255, 255, 255};
    // Rows outside `visible_` are clear and skipped; those in `solid_` are copied without blending.
    SDL_Rect visible_;
    SDL_Rect solid_{};
};
