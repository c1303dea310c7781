#include "platform/backend/sdl/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"

namespace {

// Long enough for the cells of a looping animation to come round again.
constexpr uint64_t kFramesKept = 120;
// Beyond this many separate changed areas, one around them all is drawn.
constexpr size_t kMostAreas = 8;
// Of a command's rectangle, what later ones leave showing is kept in at most this many parts.
constexpr size_t kMostParts = 16;
// A changed area is drawn in parts round what hides at least this share of it, up to this many
// times, since each part draws again whatever spans it.
constexpr int64_t kLeastHiddenShare = 8;
constexpr int kMostSplits = 16;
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

size_t Mix(size_t hash, uint64_t part) {
    return hash * 1000003 ^ static_cast<size_t>(part);
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    return SDL_IntersectRect(&a, &b, &both) ? both : SDL_Rect{};
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Adds `area` to `areas`, which stay apart: overlapping ones become the rectangle round them.
void AddArea(std::vector<SDL_Rect>& areas, SDL_Rect area) {
    if (SDL_RectEmpty(&area)) return;
    for (auto it = areas.begin(); it != areas.end();) {
        if (SDL_HasIntersection(&*it, &area)) {
            SDL_UnionRect(&*it, &area, &area);
            areas.erase(it);
            it = areas.begin();
        } else {
            ++it;
        }
    }
    areas.push_back(area);
    if (areas.size() > kMostAreas) {
        for (const SDL_Rect& other : areas) SDL_UnionRect(&other, &area, &area);
        areas = {area};
    }
}

int64_t Pixels(const SDL_Rect& rect) {
    return int64_t{rect.w} * rect.h;
}

// What is left of each part once `hole` is taken out, in at most four pieces a part. A part that
// loses less than a good share, or would make too many parts, is kept whole: that leaves more to
// draw but nothing out.
void Subtract(std::vector<SDL_Rect>& parts, const SDL_Rect& hole) {
    std::vector<SDL_Rect> left;
    for (const SDL_Rect& part : parts) {
        const SDL_Rect cut = Intersection(part, hole);
        if (SDL_RectEquals(&cut, &part)) continue;
        if (Pixels(cut) * kLeastHiddenShare < Pixels(part) || left.size() + 4 > kMostParts) {
            left.push_back(part);
            continue;
        }
        const int right = part.x + part.w;
        const int bottom = part.y + part.h;
        for (const SDL_Rect& piece : {SDL_Rect{part.x, part.y, part.w, cut.y - part.y},
                                      SDL_Rect{part.x, cut.y + cut.h, part.w, bottom - cut.y - cut.h},
                                      SDL_Rect{part.x, cut.y, cut.x - part.x, cut.h},
                                      SDL_Rect{cut.x + cut.w, cut.y, right - cut.x - cut.w, cut.h}}) {
            if (!SDL_RectEmpty(&piece)) left.push_back(piece);
        }
    }
    parts = std::move(left);
}

Color Tint(const Image& image) {
    const Button* button = image.Object().Get<Button>();
    const float brightness = button && button->IsPressed() ? kPressedBrightness : 1;
    return {image.color.r * brightness, image.color.g * brightness, image.color.b * brightness, 1};
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer& renderer, const Assets& assets, Output output)
    : renderer_(renderer), library_(assets), font_(assets), output_(output) {}

bool SceneRenderer::Draw(const GameObject& root) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    const Letterbox view(width, height);
    if (view.Zoom() != view_.Zoom()) sprites_.clear();
    const SDL_Rect whole{0, 0, width, height};
    if (!SDL_RectEquals(&whole, &outputArea_)) isValid_ = false;
    view_ = view;
    outputArea_ = whole;
    ++frame_;

    commands_.clear();
    clip_ = Intersection(RectAround(view.Centre(), view.Size()), whole);
    DrawTree(root, {});

    SDL_Texture* target = output_ == Output::kPresented ? Target(width, height) : nullptr;
    std::vector<SDL_Rect> changes = isValid_ ? Changes() : std::vector{whole};
    if (output_ == Output::kPresented && !target && !changes.empty()) changes = {whole};
    if (!changes.empty()) {
        if (target) SDL_SetRenderTarget(&renderer_, target);
        drawnClip_ = {};
        for (const SDL_Rect& area : changes) {
            int splits = kMostSplits;
            Paint(area, splits);
        }
        if (target) {
            SDL_SetRenderTarget(&renderer_, nullptr);
            SDL_RenderSetClipRect(&renderer_, nullptr);
            SDL_RenderCopy(&renderer_, target, nullptr, nullptr);
        }
    }
    isValid_ = true;
    std::swap(lastCommands_, commands_);

    const auto isStale = [this](const auto& entry) { return frame_ - entry.second.lastDrawn > kFramesKept; };
    std::erase_if(sprites_, isStale);
    std::erase_if(texts_, isStale);
    return !changes.empty();
}

size_t SceneRenderer::SpriteLookHash::operator()(const SpriteLook& look) const {
    size_t hash = std::hash<std::string>()(look.sprite.path);
    for (const int part : {look.sprite.index, look.width, look.height, std::bit_cast<int>(look.tint),
                           look.isMirrored * 2 + look.isUpsideDown}) {
        hash = Mix(hash, static_cast<uint64_t>(part));
    }
    return hash;
}

size_t SceneRenderer::TextBlockHash::operator()(const TextBlock& block) const {
    // By the colour's bytes, so that colours equal within rounding mostly meet.
    size_t hash = std::hash<std::string>()(block.text);
    for (const int part : {block.fontSize, block.wrapWidth, std::bit_cast<int>(sdl::ToPixel(block.color)),
                           static_cast<int>(block.align), static_cast<int>(block.outline)}) {
        hash = Mix(hash, static_cast<uint64_t>(part));
    }
    return hash;
}

namespace {

uint32_t Bits(float value) {
    return std::bit_cast<uint32_t>(value);
}

}  // namespace

bool SceneRenderer::Command::operator==(const Command& other) const {
    const auto floats = [](const Command& command) {
        const Transform& at = command.placement.transform;
        return std::array{Bits(at.position.x), Bits(at.position.y), Bits(at.scale.x),    Bits(at.scale.y),
                          Bits(at.rotation),   Bits(command.fill),  Bits(command.offset)};
    };
    return textureId == other.textureId && placement.alpha == other.placement.alpha &&
           isSector == other.isSector && SDL_RectEquals(&clip, &other.clip) && floats(*this) == floats(other);
}

size_t SceneRenderer::Command::Hash() const {
    const Transform& at = placement.transform;
    size_t hash = textureId;
    for (const uint32_t part :
         {Bits(at.position.x), Bits(at.position.y), Bits(at.scale.x), Bits(at.scale.y), Bits(at.rotation),
          Bits(fill), Bits(offset), uint32_t{placement.alpha}, uint32_t{isSector},
          static_cast<uint32_t>(clip.x), static_cast<uint32_t>(clip.y), static_cast<uint32_t>(clip.w),
          static_cast<uint32_t>(clip.h)}) {
        hash = Mix(hash, part);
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
    if (const Label* label = object.Get<Label>()) DrawLabel(*label, box);

    const SDL_Rect outerClip = clip_;
    const Layout* layout = object.Get<Layout>();
    if (layout && layout->scrolls) {
        clip_ = Intersection(RectAround(box.centre, box.size), outerClip);
        if (SDL_RectEmpty(&clip_)) {
            clip_ = outerClip;
            return;
        }
    }
    object.ForEachChild([&](const GameObject& child) { DrawTree(child, world); });
    clip_ = outerClip;
}

void SceneRenderer::DrawImage(const Image& image, const Box& box) {
    // What is too large for a texture is rendered smaller and stretched.
    const Vec2 stretch{std::max(1.f, box.size.x / sdl::kMaxSide), std::max(1.f, box.size.y / sdl::kMaxSide)};
    const int width = WholePixels(box.size.x / stretch.x);
    const int height = WholePixels(box.size.y / stretch.y);
    const uint8_t alpha = sdl::ToPixel(image.color).a;
    if (width == 0 || height == 0 || alpha == 0 || image.Fill() == 0) return;

    // A whole flipped picture is rendered mirrored, so that it is copied upright, which is far
    // cheaper. A part of one is cut from the picture as it is, before the flip.
    const bool isSector = image.fillMethod == Image::FillMethod::kRadial && image.Fill() < 1;
    const bool isWhole = image.Fill() >= 1 && !isSector && image.offsetX == std::floor(image.offsetX);
    const Vec2 flip{box.scale.x < 0 ? -1.f : 1.f, box.scale.y < 0 ? -1.f : 1.f};
    SpriteLook look{.sprite = image.sprite,
                    .width = width,
                    .height = height,
                    .tint = sdl::ToPixel(Tint(image)),
                    .isMirrored = isWhole && flip.x < 0,
                    .isUpsideDown = isWhole && flip.y < 0};
    Texture::Placement placement{{box.centre, isWhole ? stretch : stretch * flip, box.rotation}, alpha};
    // Copying at a lower alpha is much slower without a graphics card than copying a picture with
    // that alpha built in; a picture that keeps its alpha from one frame to the next gets one.
    const bool isCopied = !isSector && box.rotation == 0 && (isWhole || flip == Vec2{1, 1});
    const bool mayFade = alpha < 255 && isCopied;
    const auto faded = mayFade ? sprites_.find(look.Faded(alpha)) : sprites_.end();
    Cached* cached = faded != sprites_.end() ? &faded->second : nullptr;
    if (cached) {
        placement.alpha = 255;
    } else {
        cached = &SpriteTexture(look);
        const bool keepsAlpha =
            std::exchange(cached->alpha, alpha) == alpha && cached->lastDrawn + 1 == frame_;
        if (mayFade && keepsAlpha) {
            cached->lastDrawn = frame_;
            cached = &SpriteTexture(look.Faded(alpha));
            placement.alpha = 255;
        }
    }
    cached->lastDrawn = frame_;
    Add(*cached->texture, placement, image.Fill(), isSector ? 0 : image.offsetX, isSector);
}

SceneRenderer::Cached& SceneRenderer::SpriteTexture(const SpriteLook& look) {
    Cached& cached = sprites_[look];
    if (cached.texture) return cached;
    if (look.sprite.path.empty() && look.tint.a == 255) {
        cached.texture.emplace(renderer_, look.width, look.height, look.tint);
        return cached;
    }
    sdl::Surface picture = sdl::MakeSurface(look.width, look.height);
    if (look.sprite.path.empty()) {
        SDL_FillRect(picture.get(), nullptr, std::bit_cast<Uint32>(look.tint));
    } else {
        picture = library_.Render(look.sprite, look.width, look.height, view_.Zoom(), look.tint);
    }
    sdl::Mirror(*picture, look.isMirrored, look.isUpsideDown);
    cached.texture.emplace(renderer_, *picture);
    return cached;
}

void SceneRenderer::DrawLabel(const Label& label, const Box& box) {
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
    const int margin = block.Margin();
    auto [entry, isNew] = texts_.try_emplace(std::move(block));
    Cached& cached = entry->second;
    if (isNew) cached.texture.emplace(renderer_, *entry->first.Render(font_));
    cached.lastDrawn = frame_;

    // Text moves with a flipped object but is never mirrored.
    const Vec2 size = cached.texture->Size();
    const Vec2 spare = box.size - size + Vec2{2, 2} * static_cast<float>(margin);
    const float topShare = label.verticalAlign == Label::VerticalAlign::kTop ? 0 : 0.5f;
    const Vec2 offset = spare * Vec2{LeftShare(label.align) - 0.5f, topShare - 0.5f};
    const Vec2 centre = Transform{box.centre, {1, 1}, box.rotation}.ToOuter(offset);
    Add(*cached.texture, {{centre, {1, 1}, box.rotation}, alpha});
}

void SceneRenderer::Add(const Texture& texture, const Texture::Placement& placement, float fill, float offset,
                        bool isSector) {
    const SDL_Rect bounds = Intersection(texture.Bounds(placement), clip_);
    if (SDL_RectEmpty(&bounds)) return;
    // A copy cut short leaves what is beneath showing.
    const bool isWhole = !isSector && fill >= 1;
    const SDL_Rect opaque = isWhole ? Intersection(texture.OpaquePart(placement, offset), clip_) : SDL_Rect{};
    commands_.push_back({.texture = &texture,
                         .textureId = texture.Id(),
                         .placement = placement,
                         .fill = fill,
                         .offset = offset,
                         .isSector = isSector,
                         .clip = clip_,
                         .bounds = bounds,
                         .opaque = opaque});
}

std::vector<SDL_Rect> SceneRenderer::Changes() const {
    // Most of a frame is as it was: the same commands at its start and at its end.
    const std::span<const Command> was = lastCommands_;
    const std::span<const Command> now = commands_;
    size_t same = 0;
    while (same < was.size() && same < now.size() && was[same] == now[same]) ++same;
    size_t sameAtEnd = 0;
    while (sameAtEnd < was.size() - same && sameAtEnd < now.size() - same &&
           was[was.size() - 1 - sameAtEnd] == now[now.size() - 1 - sameAtEnd]) {
        ++sameAtEnd;
    }
    const std::span<const Command> wasBetween = was.subspan(same, was.size() - same - sameAtEnd);
    const std::span<const Command> nowBetween = now.subspan(same, now.size() - same - sameAtEnd);

    // Between them, a command drawn in both frames changes nothing, as long as the order of such
    // commands is kept.
    const auto hash = [](const Command* command) { return command->Hash(); };
    const auto equal = [](const Command* a, const Command* b) { return *a == *b; };
    std::unordered_map<const Command*, std::vector<size_t>, decltype(hash), decltype(equal)> places(
        wasBetween.size(), hash, equal);
    for (size_t i = wasBetween.size(); i-- > 0;) places[&wasBetween[i]].push_back(i);
    std::vector<bool> kept(wasBetween.size());
    std::vector<SDL_Rect> areas;
    std::optional<size_t> lastKept;
    bool isInOrder = true;
    for (const Command& command : nowBetween) {
        const auto found = places.find(&command);
        if (found == places.end() || found->second.empty()) {
            AddShown(areas, now, static_cast<size_t>(&command - now.data()));
            continue;
        }
        const size_t place = found->second.back();
        found->second.pop_back();
        isInOrder = isInOrder && (!lastKept || place > *lastKept);
        lastKept = place;
        kept[place] = true;
    }
    if (!isInOrder) return {outputArea_};
    for (size_t i = 0; i < wasBetween.size(); ++i) {
        if (!kept[i]) AddShown(areas, was, same + i);
    }
    return areas;
}

void SceneRenderer::AddShown(std::vector<SDL_Rect>& areas, std::span<const Command> frame, size_t index) {
    // What a later command hides is the same in both frames if that command is, and if it is not,
    // it adds its own area. The topmost go first: panels, which hide the most.
    std::vector<SDL_Rect> parts{frame[index].bounds};
    for (size_t later = frame.size(); later-- > index + 1 && !parts.empty();) {
        if (!SDL_RectEmpty(&frame[later].opaque)) Subtract(parts, frame[later].opaque);
    }
    for (const SDL_Rect& part : parts) AddArea(areas, part);
}

void SceneRenderer::Paint(const SDL_Rect& area, int& splits) {
    // Below the last command that hides all of the area nothing needs drawing.
    size_t start = commands_.size();
    while (start > 0 && !Contains(commands_[start - 1].opaque, area)) --start;
    // Where a later one hides a good part of it, that part is drawn from there and the rest apart.
    for (size_t i = commands_.size(); splits > 0 && i-- > start;) {
        const SDL_Rect hidden = Intersection(commands_[i].opaque, area);
        if (Pixels(hidden) * kLeastHiddenShare < Pixels(area)) continue;
        --splits;
        PaintFrom(i + 1, hidden);
        const int right = area.x + area.w;
        const int bottom = area.y + area.h;
        const int hiddenRight = hidden.x + hidden.w;
        const int hiddenBottom = hidden.y + hidden.h;
        for (const SDL_Rect& rest : {SDL_Rect{area.x, area.y, area.w, hidden.y - area.y},
                                     SDL_Rect{area.x, hiddenBottom, area.w, bottom - hiddenBottom},
                                     SDL_Rect{area.x, hidden.y, hidden.x - area.x, hidden.h},
                                     SDL_Rect{hiddenRight, hidden.y, right - hiddenRight, hidden.h}}) {
            if (!SDL_RectEmpty(&rest)) Paint(rest, splits);
        }
        return;
    }
    PaintFrom(start, area);
}

void SceneRenderer::PaintFrom(size_t start, const SDL_Rect& area) {
    if (start == 0) {
        SetClip(area);
        SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
        SDL_RenderFillRect(&renderer_, &area);
    } else {
        --start;
    }
    for (size_t i = start; i < commands_.size(); ++i) {
        const Command& command = commands_[i];
        if (!SDL_HasIntersection(&command.bounds, &area)) continue;
        SetClip(Intersection(command.clip, area));
        if (command.isSector) {
            command.texture->DrawSector(command.placement, command.fill);
        } else {
            command.texture->Draw(command.placement, command.fill, command.offset);
        }
    }
}

void SceneRenderer::SetClip(const SDL_Rect& clip) {
    if (SDL_RectEquals(&clip, &drawnClip_)) return;
    drawnClip_ = clip;
    SDL_RenderSetClipRect(&renderer_, &drawnClip_);
}

SDL_Texture* SceneRenderer::Target(int width, int height) {
    int targetWidth = 0;
    int targetHeight = 0;
    if (target_ && SDL_QueryTexture(target_.get(), nullptr, nullptr, &targetWidth, &targetHeight) == 0 &&
        targetWidth == width && targetHeight == height) {
        return target_.get();
    }
    isValid_ = false;
    target_.reset();
    if (SDL_RenderTargetSupported(&renderer_)) {
        target_.reset(
            SDL_CreateTexture(&renderer_, sdl::kPixelFormat, SDL_TEXTUREACCESS_TARGET, width, height));
    }
    if (target_) SDL_SetTextureBlendMode(target_.get(), SDL_BLENDMODE_NONE);
    return target_.get();
}
