/*
 * Draws a picture or a plain colour at a placement, whole, partly filled, scrolled or as a sector,
 * and tells which area that may touch or hide. The constructors work out the visible part and a
 * band of opaque rows once, which later saves drawing clear pixels and blending solid ones.
 * Upright placements become whole-pixel copies or fills in DrawPart; turned or scaled ones, and
 * sectors, become triangles in DrawFan. Parts and corners are in texture pixels from the top left,
 * while a placement's position is the centre.
 */
#include "platform/backend/sdl/Texture.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Halves go up for negative values too, -1.5 to -1 where std::lround gives -2, so rounding does
// not change direction at zero.
int Round(float value) {
    return static_cast<int>(std::floor(value + 0.5f));
}

SDL_Rect VisiblePart(const SDL_Surface& picture) {
    SDL_Rect visible{};
    for (int y = 0; y < picture.h; ++y) {
        const auto row = sdl::Row(picture, y);
        int left = 0;
        int right = picture.w;
        while (left < right && row[left].a == 0) ++left;
        while (left < right && row[right - 1].a == 0) --right;
        const SDL_Rect span{left, y, right - left, 1};
        SDL_UnionRect(&visible, &span, &visible);
    }
    return visible;
}

// The tallest band of rows that are opaque right across `part`.
SDL_Rect SolidBand(const SDL_Surface& picture, SDL_Rect part) {
    SDL_Rect tallest{part.x, part.y, part.w, 0};
    int rows = 0;
    for (int y = part.y; y < part.y + part.h; ++y) {
        const auto row = sdl::Row(picture, y).subspan(part.x, part.w);
        rows = std::ranges::all_of(row, [](sdl::Pixel pixel) { return pixel.a == 255; }) ? rows + 1 : 0;
        // A run of 5 rows ending at row 9 starts at row 5. With no opaque row the height stays 0
        // at the top of part, and DrawPart then blends everything below it.
        if (rows > tallest.h) tallest = {part.x, y + 1 - rows, part.w, rows};
    }
    return tallest;
}

SDL_BlendMode BlendMode(bool opaque) {
    return opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// Numbers are not handed out twice, whereas a new texture may take the address of one that was
// freed.
uint64_t NewId() {
    static uint64_t made = 0;
    return ++made;
}

// Only then do texture pixels fall one to one on output pixels, as DrawPart's copies and
// OpaquePart need. A flip has a negative scale and fails too.
bool IsUpright(const Transform& transform) {
    return transform.rotation == 0 && transform.scale == Vec2{1, 1};
}

}  // namespace

// solid_ is computed from visible_, so visible_ has to be declared before it in the class.
Texture::Texture(SDL_Renderer& renderer, const SDL_Surface& picture)
    : renderer_(&renderer),
      id_(NewId()),
      width_(picture.w),
      height_(picture.h),
      texture_(SDL_CreateTexture(&renderer, sdl::kPixelFormat, SDL_TEXTUREACCESS_STATIC, width_, height_)),
      visible_(VisiblePart(picture)),
      solid_(SolidBand(picture, visible_)) {
    SDL_UpdateTexture(texture_.get(), nullptr, picture.pixels, picture.pitch);
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
}

// No SDL texture is made here; a null texture_ is what makes the drawing methods use color_.
Texture::Texture(SDL_Renderer& renderer, int width, int height, sdl::Pixel color)
    : renderer_(&renderer),
      id_(NewId()),
      width_(width),
      height_(height),
      color_(color),
      visible_{0, 0, width, height},
      solid_(color.a == 255 ? visible_ : SDL_Rect{}) {}

SDL_Rect Texture::Bounds(const Placement& placement) const {
    // A pixel to spare on each side, for filtering and rounding.
    constexpr float kSpare = 1;
    const Vec2 half = Size() * 0.5f;
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const Vec2 corner : {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, half, Vec2{-half.x, half.y}}) {
        const Vec2 at = placement.transform.ToOuter(corner);
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        top = std::min(top, at.y);
        bottom = std::max(bottom, at.y);
    }
    const int x = static_cast<int>(std::floor(left - kSpare));
    const int y = static_cast<int>(std::floor(top - kSpare));
    return {x, y, static_cast<int>(std::ceil(right + kSpare)) - x,
            static_cast<int>(std::ceil(bottom + kSpare)) - y};
}

SDL_Rect Texture::OpaquePart(const Placement& placement, float offset) const {
    // Fill is not taken into account: the result holds for a texture drawn at its full width.
    if (placement.alpha != 255 || !IsUpright(placement.transform)) return {};
    // Scrolled, the picture comes round again in two parts, which leave no gap only when it is
    // as wide as the texture.
    const bool isScrolled = std::isfinite(offset) && Round((offset - std::floor(offset)) * Size().x) != 0;
    if (isScrolled && (visible_.x != 0 || visible_.w != width_)) return {};
    const Vec2 corner = placement.transform.position - Size() * 0.5f;
    return {Round(corner.x) + solid_.x, Round(corner.y) + solid_.y, solid_.w, solid_.h};
}

void Texture::Draw(const Placement& placement, float fill, float offset) const {
    const int shown = Round(fill * Size().x);
    const int scroll = std::isfinite(offset) ? Round((offset - std::floor(offset)) * Size().x) : 0;
    // The picture is drawn as two copies side by side, and window is the filled strip in each
    // copy's own pixels. At a width of 100, offset 0.25 and fill 1, columns 25 to 99 land at 0 and
    // columns 0 to 24 at 75. A fill of 0.5 shows columns 25 to 74 alone.
    for (const int shift : {-scroll, width_ - scroll}) {
        const SDL_Rect window{-shift, 0, shown, height_};
        SDL_Rect part;
        if (SDL_IntersectRect(&window, &visible_, &part)) DrawPart(placement, part, shift);
    }
}

void Texture::DrawSector(const Placement& placement, float fill) const {
    const Vec2 centre = Size() * 0.5f;
    const auto rim = [&](float degrees) {
        const Vec2 way = Vec2{0, -1}.Rotated(degrees);
        // Dividing by the larger component stretches the direction to the edge of a square, and
        // centre scales that to the texture. Odd multiples of 45 degrees thus hit the texture's
        // corners.
        return centre + way * centre * (1 / std::max(std::fabs(way.x), std::fabs(way.y)));
    };
    std::vector<Vec2> corners{centre, rim(0)};
    // Each corner passed needs a point of its own, or a straight edge would cut it off. A fill of
    // 0.5 gives rim points at 0, 45, 135 and 180 degrees.
    for (float degrees = 45; degrees < fill * 360; degrees += 90) corners.push_back(rim(degrees));
    corners.push_back(rim(fill * 360));
    DrawFan(placement, corners, 0);
}

void Texture::DrawPart(const Placement& placement, SDL_Rect part, int shift) const {
    const auto& [transform, alpha] = placement;
    if (!IsUpright(transform)) {
        const auto at = [&](int x, int y) {
            return Vec2{static_cast<float>(part.x + x), static_cast<float>(part.y + y)};
        };
        return DrawFan(placement, std::array{at(0, 0), at(part.w, 0), at(part.w, part.h), at(0, part.h)},
                       shift);
    }

    const Vec2 corner = transform.position - Size() * 0.5f;
    const auto target = [&](SDL_Rect from) {
        // The corner is rounded by itself and whole pixels are added to it, so bands and scrolled
        // copies meet without gaps or overlap.
        return SDL_Rect{Round(corner.x) + shift + from.x, Round(corner.y) + from.y, from.w, from.h};
    };
    if (!texture_) {
        const SDL_Rect to = target(part);
        SDL_SetRenderDrawBlendMode(renderer_, BlendMode(alpha == 255));
        SDL_SetRenderDrawColor(renderer_, color_.r, color_.g, color_.b, alpha);
        SDL_RenderFillRect(renderer_, &to);
        return;
    }

    const auto copyRows = [&](int top, int bottom, bool opaque) {
        if (top == bottom) return;
        const SDL_Rect from{part.x, top, part.w, bottom - top};
        const SDL_Rect to = target(from);
        SDL_SetTextureBlendMode(texture_.get(), BlendMode(opaque));
        SDL_RenderCopy(renderer_, texture_.get(), &from, &to);
    };
    SDL_SetTextureAlphaMod(texture_.get(), alpha);
    // Draw narrows part only sideways, so solid_'s rows lie within it and are opaque right across.
    // The three bands cover part exactly once, and the solid one goes unblended unless the
    // placement fades it.
    copyRows(part.y, solid_.y, false);
    copyRows(solid_.y + solid_.h, part.y + part.h, false);
    copyRows(solid_.y, solid_.y + solid_.h, alpha == 255);
}

void Texture::DrawFan(const Placement& placement, std::span<const Vec2> corners, int shift) const {
    const auto vertex = [&](Vec2 corner) {
        // The shift moves only the position; the texture coordinates below come from the unshifted
        // corner.
        const Vec2 at =
            placement.transform.ToOuter(corner + Vec2{static_cast<float>(shift), 0} - Size() * 0.5f);
        return SDL_Vertex{
            {at.x, at.y},
            {color_.r, color_.g, color_.b, placement.alpha},
            {std::clamp(corner.x / Size().x, 0.f, 1.f), std::clamp(corner.y / Size().y, 0.f, 1.f)}};
    };
    std::vector<SDL_Vertex> vertices;
    for (size_t i = 2; i < corners.size(); ++i) {
        vertices.insert(vertices.end(), {vertex(corners[0]), vertex(corners[i - 1]), vertex(corners[i])});
    }
    if (texture_) {
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
        // The fade travels in the vertices, so the alpha that DrawPart may have left on the
        // texture is set back to full.
        SDL_SetTextureAlphaMod(texture_.get(), 255);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer_, texture_.get(), vertices.data(), static_cast<int>(vertices.size()), nullptr,
                       0);
}
