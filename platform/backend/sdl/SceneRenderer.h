#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/backend/sdl/Letterbox.h"
#include "platform/backend/sdl/SpriteLibrary.h"
#include "platform/backend/sdl/TextBlock.h"
#include "platform/backend/sdl/Texture.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

// Draws a scene tree through an SDL renderer, letterboxed and at the output's own resolution.
// Sprites and texts are rendered once, as they appear on screen, and kept while they are in use.
// Each frame is compared with the one before, and only where they differ is it drawn again: a
// still screen costs a walk over the tree.
class SceneRenderer {
public:
    enum class Output {
        // What was drawn stays until it is drawn over, as on a surface.
        kKept,
        // Presenting leaves the output undefined, as in a window: frames are made on a texture.
        kPresented,
    };

    SceneRenderer(SDL_Renderer& renderer, const Assets& assets, Output output = Output::kKept);

    // Brings the output up to date with the tree; presenting it is up to the caller. False when it
    // already was, and nothing was drawn.
    bool Draw(const GameObject& root);
    // The next Draw draws everything: for when the output has lost what it showed.
    void Invalidate() { isValid_ = false; }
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
        // The same look with `alpha` built in.
        SpriteLook Faded(uint8_t alpha) const {
            SpriteLook faded = *this;
            faded.tint.a = alpha;
            return faded;
        }
        bool operator==(const SpriteLook&) const = default;

        Sprite sprite;
        int width;
        int height;
        sdl::Pixel tint;
        bool isMirrored = false;
        bool isUpsideDown = false;
    };
    struct SpriteLookHash {
        size_t operator()(const SpriteLook& look) const;
    };
    struct TextBlockHash {
        size_t operator()(const TextBlock& block) const;
    };
    struct Cached {
        std::optional<Texture> texture;
        uint64_t lastDrawn = 0;
        // What a sprite was last drawn at.
        uint8_t alpha = 255;
    };
    // One texture drawn once; everything that decides its pixels takes part in comparisons.
    struct Command {
        bool operator==(const Command& other) const;
        size_t Hash() const;

        const Texture* texture;
        uint64_t textureId;
        Texture::Placement placement;
        float fill;
        float offset;
        bool isSector;
        SDL_Rect clip;
        // Derived: what it may change, and what it hides.
        SDL_Rect bounds;
        SDL_Rect opaque;
    };

    void DrawTree(const GameObject& object, const Transform& parent);
    void DrawImage(const Image& image, const Box& box);
    void DrawLabel(const Label& label, const Box& box);
    // Rendered on first use.
    Cached& SpriteTexture(const SpriteLook& look);
    void Add(const Texture& texture, const Texture::Placement& placement, float fill = 1, float offset = 0,
             bool isSector = false);
    // Where this frame's commands differ from the last frame's.
    std::vector<SDL_Rect> Changes() const;
    // Adds to `areas` what of the command at `index` the frame shows.
    static void AddShown(std::vector<SDL_Rect>& areas, std::span<const Command> frame, size_t index);
    // Draws what lies in the area, splitting it at most `splits` times.
    void Paint(const SDL_Rect& area, int& splits);
    // From one past the command that hides `area`, or from black when that is 0.
    void PaintFrom(size_t start, const SDL_Rect& area);
    void SetClip(const SDL_Rect& clip);
    // The texture that frames are made on, when the output does not keep them; null when the
    // renderer cannot draw on textures, and every changed frame is then drawn whole.
    SDL_Texture* Target(int width, int height);

    SDL_Renderer& renderer_;
    SpriteLibrary library_;
    Font font_;
    Output output_;
    Letterbox view_{kScreenWidth, kScreenHeight};
    SDL_Rect outputArea_{};
    // Whether the output still shows the last frame's commands.
    bool isValid_ = false;
    // Of the tree walk, and of the commands being drawn.
    SDL_Rect clip_{};
    SDL_Rect drawnClip_{};
    uint64_t frame_ = 0;
    std::vector<Command> commands_;
    std::vector<Command> lastCommands_;
    std::unordered_map<SpriteLook, Cached, SpriteLookHash> sprites_;
    std::unordered_map<TextBlock, Cached, TextBlockHash> texts_;
    sdl::Owned<SDL_Texture, SDL_DestroyTexture> target_;
};
