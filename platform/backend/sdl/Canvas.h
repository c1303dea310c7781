#pragma once

#include "platform/backend/sdl/SceneRenderer.h"

// A picture in memory that scenes are drawn on by software; it needs no display.
class Canvas {
public:
    // Throws sdl::Error.
    explicit Canvas(const Assets& assets, int width = kScreenWidth, int height = kScreenHeight);

    // Opaque, and good until the next call, which draws only where the tree has changed.
    SDL_Surface& Draw(const GameObject& root);
    // Whether the last Draw changed anything.
    bool HasChanged() const { return hasChanged_; }
    const SceneRenderer& Renderer() const { return scene_; }

private:
    sdl::Surface surface_;
    sdl::Renderer renderer_;
    SceneRenderer scene_;
    bool hasChanged_ = false;
};
