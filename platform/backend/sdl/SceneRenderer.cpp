#include "platform/backend/sdl/SceneRenderer.h"

#include <bit>

#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"

namespace {

// Long enough for the cells of a looping animation to come round again.
constexpr uint64_t kFramesKept = 120;
constexpr float kPressedBrightness = 0.75f;
constexpr float kLargestFont = 512;
// Anything further out than this many pixels has a broken transform.
constexpr float kFarthest = 1e6f;

bool IsSane(Vec2 pixels) {
    return std::fabs(pixels.x) < kFarthest && std::fabs(pixels.y) < kFarthest;
}

// Rounds up, so that neighbours meet at any zoom, but not for mere float noise.
int WholePixels(float length) {
    return static_cast<int>(std::ceil(length - 0.01f));
}

SDL_Rect RectAround(Vec2 centre, Vec2 size) {
    const int width = WholePixels(size.x);
    const int height = WholePixels(size.y);
    return {static_cast<int>(std::floor(centre.x - width / 2.f + 0.5f)),
            static_cast<int>(std::floor(centre.y - height / 2.f + 0.5f)), width, height};
}

Color Tint(const Image& image) {
    const Button* button = image.Object().Get<Button>();
    const float brightness = button && button->IsPressed() ? kPressedBrightness : 1;
    return {image.color.r * brightness, image.color.g * brightness, image.color.b * brightness, 1};
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer& renderer, const Assets& assets)
    : renderer_(renderer), library_(assets), font_(assets) {}

void SceneRenderer::Draw(const GameObject& root) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    const Letterbox view(width, height);
    if (view.Zoom() != view_.Zoom()) sprites_.clear();
    view_ = view;
    ++frame_;

    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderClear(&renderer_);
    SetClip(RectAround(view.Centre(), view.Size()));
    DrawTree(root, {});

    const auto isStale = [this](const auto& entry) { return frame_ - entry.second.lastDrawn > kFramesKept; };
    std::erase_if(sprites_, isStale);
    std::erase_if(texts_, [&](const auto& entry) { return !entry.second.label || isStale(entry); });
}

size_t SceneRenderer::SpriteLookHash::operator()(const SpriteLook& look) const {
    size_t hash = std::hash<std::string>()(look.sprite.path);
    for (const int part : {look.sprite.index, look.width, look.height, std::bit_cast<int>(look.tint)}) {
        hash = hash * 1000003 + static_cast<size_t>(part);
    }
    return hash;
}

void SceneRenderer::DrawTree(const GameObject& object, const Transform& parent) {
    if (!object.IsActive()) return;
    const Transform world = parent.Then(object.local);
    const Vec2 scale = world.scale * (kPixelsPerUnit * view_.Zoom());
    const Box box{view_.FromWorld(world.position),
                  {std::fabs(object.size.x * scale.x), std::fabs(object.size.y * scale.y)},
                  scale,
                  -world.rotation};
    if (!IsSane(box.centre) || !IsSane(box.size) || !std::isfinite(box.rotation)) return;

    if (const Image* image = object.Get<Image>()) DrawImage(*image, box);
    if (Label* label = object.Get<Label>()) DrawLabel(*label, box);

    const SDL_Rect outerClip = clip_;
    const Layout* layout = object.Get<Layout>();
    const bool clips = layout && layout->scrolls;
    if (clips) {
        SDL_Rect window = RectAround(box.centre, box.size);
        if (!SDL_IntersectRect(&window, &outerClip, &window)) return;
        SetClip(window);
    }
    object.ForEachChild([&](const GameObject& child) { DrawTree(child, world); });
    if (clips) SetClip(outerClip);
}

void SceneRenderer::DrawImage(const Image& image, const Box& box) {
    // What is too large for a texture is rendered smaller and stretched.
    const Vec2 stretch{std::max(1.f, box.size.x / sdl::kMaxSide), std::max(1.f, box.size.y / sdl::kMaxSide)};
    const int width = WholePixels(box.size.x / stretch.x);
    const int height = WholePixels(box.size.y / stretch.y);
    const Texture::Placement placement{
        {box.centre,
         {std::copysign(stretch.x, box.scale.x), std::copysign(stretch.y, box.scale.y)},
         box.rotation},
        sdl::ToPixel(image.color).a};
    const bool isEmpty = width == 0 || height == 0 || placement.alpha == 0 || image.Fill() == 0;
    if (isEmpty || !IsInView(box.centre, box.size, box.rotation)) return;

    const auto draw = [&](const Texture& texture) {
        if (image.fillMethod == Image::FillMethod::kRadial && image.Fill() < 1) {
            texture.DrawSector(placement, image.Fill());
        } else {
            texture.Draw(placement, image.Fill(), image.offsetX);
        }
    };
    const sdl::Pixel tint = sdl::ToPixel(Tint(image));
    if (image.sprite.path.empty()) return draw(Texture(renderer_, width, height, tint));

    CachedSprite& cached = sprites_[{image.sprite, width, height, tint}];
    if (!cached.texture) {
        cached.texture.emplace(renderer_, *library_.Render(image.sprite, width, height, view_.Zoom(), tint));
    }
    cached.lastDrawn = frame_;
    draw(*cached.texture);
}

void SceneRenderer::DrawLabel(Label& label, const Box& box) {
    const float fontSize = std::min(std::round(label.fontSize * std::fabs(box.scale.y)), kLargestFont);
    const uint8_t alpha = sdl::ToPixel(label.color).a;
    if (label.text.empty() || alpha == 0 || !(fontSize >= 1)) return;

    // Glyphs come in whole pixels, so the width follows the rounded size: a line that fits at one
    // zoom then fits at every zoom.
    const float rounding = fontSize / (label.fontSize * std::fabs(box.scale.y));
    TextBlock block{.text = label.text,
                    .fontSize = static_cast<int>(fontSize),
                    .wrapWidth = WholePixels(box.size.x * rounding),
                    .color = {label.color.r, label.color.g, label.color.b, 1},
                    .align = label.align,
                    .outline = label.outline};
    CachedText& cached = texts_[&label];
    if (cached.label != &label || cached.block != block) {
        cached.texture.emplace(renderer_, *block.Render(font_));
        cached.label = &label;
        cached.block = std::move(block);
    }
    cached.lastDrawn = frame_;

    // Text moves with a flipped object but is never mirrored.
    const Vec2 size = cached.texture->Size();
    const Vec2 spare = box.size - size + Vec2{2, 2} * static_cast<float>(cached.block.Margin());
    const float topShare = label.verticalAlign == Label::VerticalAlign::kTop ? 0 : 0.5f;
    const Vec2 offset = spare * Vec2{LeftShare(label.align) - 0.5f, topShare - 0.5f};
    const Vec2 centre = Transform{box.centre, {1, 1}, box.rotation}.ToOuter(offset);
    if (IsInView(centre, size, box.rotation)) cached.texture->Draw({{centre, {1, 1}, box.rotation}, alpha});
}

bool SceneRenderer::IsInView(Vec2 centre, Vec2 size, float rotation) const {
    const SDL_Rect bounds = RectAround(centre, rotation == 0 ? size : Vec2{1, 1} * size.Length());
    return SDL_HasIntersection(&bounds, &clip_);
}

void SceneRenderer::SetClip(SDL_Rect clip) {
    clip_ = clip;
    SDL_RenderSetClipRect(&renderer_, &clip_);
}
