/*
 * Renders single characters as white shapes and caches them by size and text, falling back to
 * plain boxes when no face could be opened. Get fills the cache and hands out references into it,
 * which further calls to Get leave valid; Trim empties the whole cache at once.
 */
#include "platform/backend/sdl/Font.h"

#include <algorithm>
#include <bit>

#include "platform/io/Log.h"

namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr size_t kMostGlyphs = 8192;

// Malformed UTF-8 gives the replacement character.
Uint32 CodePoint(const std::string& character) {
    const auto lead = static_cast<uint8_t>(character.front());
    const size_t leadingOnes = std::countl_one(lead);
    if (leadingOnes == 0) return lead;
    if (leadingOnes == 1 || leadingOnes > 4 || leadingOnes != character.size()) return 0xFFFD;
    // The mask drops the length bits: for C3 A9, C3 & 1F is 3, and 3 << 6 | 29 gives E9.
    Uint32 value = lead & 0x7F >> leadingOnes;
    for (const char byte : character.substr(1)) value = value << 6 | (byte & 0x3F);
    return value;
}

Font::Glyph Box(int size) {
    const int margin = size / 8;
    const int side = size - 2 * margin;
    const SDL_Rect box{0, 2 * margin, side, side};
    sdl::Surface shape = sdl::MakeSurface(side, Font::LineHeight(size));
    SDL_FillRect(shape.get(), &box, 0xFFFFFFFF);
    return {std::move(shape), margin, size};
}

}  // namespace

Font::Font(const Assets& assets) {
    const std::filesystem::path file = assets.Locate("fonts/ui.ttf").value_or(kSystemFont);
    if (TTF_Init() == 0) face_.reset(TTF_OpenFont(file.c_str(), faceSize_));
    if (face_) {
        TTF_SetFontHinting(face_.get(), TTF_HINTING_LIGHT);
    } else {
        Log::ErrorOnce(file.string() + ": " + SDL_GetError());
    }
}

Font::~Font() {
    // The face has to be closed before TTF_Quit, and members are destroyed only after this body.
    face_.reset();
    TTF_Quit();
}

const Font::Glyph& Font::Get(const std::string& character, int size) {
    const auto [entry, isNew] = glyphs_.try_emplace({size, character});
    if (isNew) entry->second = face_ ? Render(character, size) : Box(size);
    return entry->second;
}

void Font::Trim() {
    if (glyphs_.size() > kMostGlyphs) glyphs_.clear();
}

Font::Glyph Font::Render(const std::string& character, int size) {
    if (std::exchange(faceSize_, size) != size) TTF_SetFontSize(face_.get(), size);
    const Uint32 codePoint = CodePoint(character);
    int left = 0;
    int advance = 0;
    TTF_GlyphMetrics32(face_.get(), codePoint, &left, nullptr, nullptr, nullptr, &advance);
    sdl::Surface shape(TTF_RenderGlyph32_Blended(face_.get(), codePoint, {255, 255, 255, 255}));
    // Only a negative left bearing moves the shape: -2 stays -2, while 3 becomes 0.
    return {std::move(shape), std::min(left, 0), advance};
}
