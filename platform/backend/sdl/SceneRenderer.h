#pragma once

#include <optional>
#include <unordered_map>

#include "platform/backend/sdl/Letterbox.h"
#include "platform/backend/sdl/SpriteLibrary.h"
#include "platform/backend/sdl/TextBlock.h"
#include "platform/backend/sdl/Texture.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

// Draws a scene tree through an SDL renderer, letterboxed and at the output's own resolution.
// Sprites and texts are rendered once, as they appear on screen, and kept while they are in use.
class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer& renderer, const Assets& assets);

    // Replaces the output's content; presenting it is up to the caller.
    void Draw(const GameObject& root);
    size_t CachedTextures() const { return sprites_.size() + texts_.size(); }

private:
    // An object's rectangle in the output's pixels.
    struct Box {
        Vec2 centre;
        Vec2 size;
        // Pixels per unit of the object, negative when flipped.
        Vec2 scale;
        // Clockwise.
        float rotation;
    };
    struct SpriteLook {
        Sprite sprite;
        int width;
        int height;
        sdl::Pixel tint;

        bool operator==(const SpriteLook&) const = default;
    };
    struct SpriteLookHash {
        size_t operator()(const SpriteLook& look) const;
    };
    struct CachedSprite {
        std::optional<Texture> texture;
        uint64_t lastDrawn = 0;
    };
    struct CachedText {
        Ref<Label> label;
        TextBlock block;
        std::optional<Texture> texture;
        uint64_t lastDrawn = 0;
    };

    void DrawTree(const GameObject& object, const Transform& parent);
    void DrawImage(const Image& image, const Box& box);
    void DrawLabel(Label& label, const Box& box);
    bool IsInView(Vec2 centre, Vec2 size, float rotation) const;
    void SetClip(SDL_Rect clip);

    SDL_Renderer& renderer_;
    SpriteLibrary library_;
    Font font_;
    Letterbox view_{kScreenWidth, kScreenHeight};
    SDL_Rect clip_{};
    uint64_t frame_ = 0;
    std::unordered_map<SpriteLook, CachedSprite, SpriteLookHash> sprites_;
    std::unordered_map<const Label*, CachedText> texts_;
};
