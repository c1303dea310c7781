#include "platform/backend/sdl/Canvas.h"

Canvas::Canvas(const Assets& assets, int width, int height)
    // In the textures' own format, which makes their opaque parts plain copies.
    : surface_(sdl::Require(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, sdl::kPixelFormat),
                            "cannot make a canvas")),
      renderer_(sdl::Require(SDL_CreateSoftwareRenderer(surface_.get()), "cannot draw on a canvas")),
      scene_(*renderer_, assets) {}

SDL_Surface& Canvas::Draw(const GameObject& root) {
    hasChanged_ = scene_.Draw(root);
    SDL_RenderFlush(renderer_.get());
    return *surface_;
}
