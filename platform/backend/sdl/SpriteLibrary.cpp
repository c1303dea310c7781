/*
 * Turns a sprite's path and index into a picture of the exact size asked for. Render gets the
 * decoded sheet from Picture, finds the cell, cuts both cell and target into nine slices and
 * stretches each slice onto its counterpart. Sheets are held premultiplied, so filtering does not
 * bleed colour out of transparent pixels; the result leaves in straight alpha with the tint
 * applied. A missing picture or cell gives a chequered surface instead.
 */
#include "platform/backend/sdl/SpriteLibrary.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/backend/sdl/ResourceFile.h"
#include "platform/io/Log.h"

namespace {

sdl::Surface StandIn(int width, int height) {
    constexpr int kSquare = 8;
    constexpr sdl::Pixel kMagenta{255, 0, 255, 255};
    constexpr sdl::Pixel kDark{48, 0, 48, 255};
    sdl::Surface surface = sdl::MakeSurface(width, height);
    for (int y = 0; y < height; ++y) {
        const auto row = sdl::Row(*surface, y);
        for (int x = 0; x < width; ++x) row[x] = (x / kSquare + y / kSquare) % 2 == 0 ? kMagenta : kDark;
    }
    return surface;
}

// Cells count row by row; a picture that is no sheet is its own only cell.
std::optional<SDL_Rect> Cell(const SDL_Surface& picture, int side, int index) {
    if (index == Sprite::kWhole || (side <= 0 && index == 0)) return SDL_Rect{0, 0, picture.w, picture.h};
    const int columns = side > 0 ? picture.w / side : 0;
    // With a side of 64, a 256 by 128 picture has 4 columns and 2 rows: index 5 is the cell at
    // (64, 64), and 8 is past the end. Testing columns first keeps the divisions after it from
    // dividing by zero.
    if (index < 0 || columns == 0 || index / columns >= picture.h / side) return std::nullopt;
    return SDL_Rect{index % columns * side, index / columns * side, side, side};
}

void Stretch(SDL_Surface& source, SDL_Rect from, SDL_Surface& target, SDL_Rect to) {
    if (SDL_RectEmpty(&from) || SDL_RectEmpty(&to)) return;
    if (from.w < 2 || from.h < 2 || (from.w == to.w && from.h == to.h)) {
        SDL_SoftStretch(&source, &from, &target, &to);
    } else if (from.w > 2 * to.w || from.h > 2 * to.h) {
        // Bilinear filtering skips pixels when it shrinks by more than half, so go in steps.
        const SDL_Rect half{0, 0, std::max(to.w, (from.w + 1) / 2), std::max(to.h, (from.h + 1) / 2)};
        // A side of 100 going to 20 passes through 50 and 25 before the final linear stretch. No
        // step goes below the target size.
        const sdl::Surface step = sdl::MakeSurface(half.w, half.h);
        SDL_SoftStretchLinear(&source, &from, step.get(), &half);
        Stretch(*step, half, target, to);
    } else {
        SDL_SoftStretchLinear(&source, &from, &target, &to);
    }
}

// With no border, only the middle slice has any area.
std::array<SDL_Rect, 9> NineSlices(SDL_Rect whole, int border) {
    // Opposite borders cannot overlap: in a 100 by 40 rectangle a border of 30 becomes 20, and the
    // middle row is left with no height, which Stretch skips.
    border = std::clamp(border, 0, std::min(whole.w, whole.h) / 2);
    const std::array xs{0, border, whole.w - border, whole.w};
    const std::array ys{0, border, whole.h - border, whole.h};
    std::array<SDL_Rect, 9> slices;
    for (size_t i = 0; i < slices.size(); ++i) {
        const size_t column = i % 3;
        const size_t row = i / 3;
        slices[i] = {whole.x + xs[column], whole.y + ys[row], xs[column + 1] - xs[column],
                     ys[row + 1] - ys[row]};
    }
    return slices;
}

}  // namespace

SpriteLibrary::SpriteLibrary(const Assets& assets)
    : assets_(assets), sheets_(assets.ReadJson("img/sheets.json")) {}

sdl::Surface SpriteLibrary::Render(const Sprite& sprite, int width, int height, float zoom, sdl::Pixel tint) {
    SDL_Surface* picture = Picture(sprite.path);
    if (!picture) return StandIn(width, height);
    const Json& sheet = json::Get(sheets_, sprite.path);
    const std::optional<SDL_Rect> cell = Cell(*picture, json::Int(sheet, "cell"), sprite.index);
    if (!cell) {
        Log::ErrorOnce(sprite.path + " has no cell " + std::to_string(sprite.index));
        return StandIn(width, height);
    }

    const int border = json::Int(sheet, "border");
    const auto from = NineSlices(*cell, border);
    const auto to = NineSlices({0, 0, width, height}, static_cast<int>(std::lround(border * zoom)));
    sdl::Surface surface = sdl::MakeSurface(width, height);
    // Both lists run row by row, so equal indices mean the same slice.
    for (size_t i = 0; i < from.size(); ++i) Stretch(*picture, from[i], *surface, to[i]);
    sdl::Unpremultiply(*surface, tint);
    return surface;
}

SDL_Surface* SpriteLibrary::Picture(const std::string& path) {
    // The entry stays even when loading fails, so a null surface is remembered and the file is not
    // tried again.
    const auto [entry, isNew] = pictures_.try_emplace(path);
    sdl::Surface& picture = entry->second;
    if (isNew) {
        const sdl::Surface decoded(LoadResource(assets_, path, ".png", IMG_Load));
        if (decoded) picture.reset(SDL_ConvertSurfaceFormat(decoded.get(), sdl::kPixelFormat, 0));
        if (picture) sdl::Premultiply(*picture);
    }
    return picture.get();
}
