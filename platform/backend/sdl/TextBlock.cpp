/*
 * Lays out rich text and draws it into a new surface. The text is split into letters, each with
 * its glyph and colour; the letters are broken into lines, and the lines are measured to size the
 * surface before any glyph is stamped. Lines are spans into one vector of letters, which must
 * outlive them unchanged. Drawing works in premultiplied alpha, and the finished surface is
 * converted to straight alpha.
 */
#include "platform/backend/sdl/TextBlock.h"

#include <algorithm>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/io/Text.h"
#include "platform/ui/RichText.h"

namespace {

constexpr sdl::Pixel kOutlineColor{24, 16, 16, 255};

struct Letter {
    std::string character;
    const Font::Glyph* glyph;
    sdl::Pixel color;
};
using Line = std::span<const Letter>;

std::vector<Letter> Letters(const TextBlock& block, Font& font) {
    std::vector<Letter> letters;
    for (const TextRun& run : ParseRichText(block.text, block.color)) {
        for (const std::string& character : text::Characters(run.text)) {
            if (character == "\r") continue;
            // Where char is signed, the high bytes that start a Chinese character would be
            // negative without the cast and pass for control characters. A newline takes the
            // space's glyph but keeps its own character, which FirstLineLength looks for.
            const bool isControl = static_cast<uint8_t>(character.front()) < ' ';
            letters.push_back(
                {character, &font.Get(isControl ? " " : character, block.fontSize), sdl::ToPixel(run.color)});
        }
    }
    return letters;
}

// Chinese breaks anywhere, except before closing punctuation; Latin words and numbers stay whole.
bool CanBreakBetween(const std::string& before, const std::string& after) {
    constexpr std::string_view kClosing = "，。、：；！？）】》”…,.:;!?)%";
    const auto inWord = [](const std::string& character) {
        // One byte means ASCII in UTF-8, so "a" and "7" belong to a word, while a Chinese
        // character takes several bytes and does not.
        return character.size() == 1 && character != " ";
    };
    return !(inWord(before) && inWord(after)) && kClosing.find(after) == std::string_view::npos;
}

// How many letters go on the first line.
size_t FirstLineLength(Line letters, int wrapWidth) {
    size_t lastBreak = 0;
    int width = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].character == "\n") return i;
        if (i > 0 && CanBreakBetween(letters[i - 1].character, letters[i].character)) lastBreak = i;
        width += letters[i].glyph->advance;
        // At least one letter is taken however narrow the line, or BreakLines would never end.
        // With letters 10 wide and a wrap width of 25, "ab cd" gives 2, the break before the
        // space, and "abcd" also gives 2, cut inside the word.
        if (i > 0 && wrapWidth > 0 && width > wrapWidth) return lastBreak > 0 ? lastBreak : i;
    }
    return letters.size();
}

std::vector<Line> BreakLines(Line letters, int wrapWidth) {
    std::vector<Line> lines;
    while (!letters.empty()) {
        lines.push_back(letters.first(FirstLineLength(letters, wrapWidth)));
        letters = letters.subspan(lines.back().size());
        const bool atSeparator =
            !letters.empty() && (letters[0].character == "\n" || letters[0].character == " ");
        // Only one separator is dropped per line, so two newlines in a row leave an empty line
        // between. It also moves past a leading newline, for which the line's length is 0.
        if (atSeparator) letters = letters.subspan(1);
    }
    return lines;
}

int Width(Line line) {
    int width = 0;
    for (const Letter& letter : line) width = std::min(width + letter.glyph->advance, sdl::kMaxSide);
    return width;
}

// Lays a shape over a premultiplied picture.
void Stamp(const SDL_Surface& shape, sdl::Pixel color, SDL_Surface& target, int left, int top) {
    for (int y = std::max(0, -top); y < std::min(shape.h, target.h - top); ++y) {
        const auto from = sdl::Row(shape, y);
        const auto to = sdl::Row(target, top + y);
        for (int x = std::max(0, -left); x < std::min(shape.w, target.w - left); ++x) {
            if (from[x].a == 0) continue;
            // A colour value of 200 at a cover of 128 on a clear pixel gives 100 with alpha 128,
            // which is premultiplied.
            const auto mix = [cover = from[x].a * color.a / 255](uint8_t over, uint8_t under) {
                return static_cast<uint8_t>((over * cover + under * (255 - cover)) / 255);
            };
            sdl::Pixel& pixel = to[left + x];
            pixel = {mix(color.b, pixel.b), mix(color.g, pixel.g), mix(color.r, pixel.r), mix(255, pixel.a)};
        }
    }
}

sdl::Surface OutlineOf(const SDL_Surface& text, int thickness) {
    sdl::Surface result = sdl::MakeSurface(text.w, text.h);
    for (int degrees = 0; degrees < 360; degrees += 45) {
        const Vec2 offset = Vec2{static_cast<float>(thickness), 0}.Rotated(static_cast<float>(degrees));
        Stamp(text, kOutlineColor, *result, static_cast<int>(std::lround(offset.x)),
              static_cast<int>(std::lround(offset.y)));
    }
    return result;
}

}  // namespace

sdl::Surface TextBlock::Render(Font& font) const {
    // The letters keep glyph pointers until the last write, so trimming comes before any is taken.
    font.Trim();
    const std::vector<Letter> letters = Letters(*this, font);
    std::vector<Line> lines = BreakLines(letters, wrapWidth);
    const int lineHeight = Font::LineHeight(fontSize);
    const int room = sdl::kMaxSide - 2 * Margin();
    lines.resize(std::min<size_t>(lines.size(), room / lineHeight));
    int width = 0;
    // Keeps the widest line so far, capped at room: at font size 28, widths of 100, 250 and 5000
    // end at 4090.
    for (const Line line : lines) width = std::clamp(Width(line), width, room);

    const int height = static_cast<int>(lines.size()) * lineHeight;
    sdl::Surface surface = sdl::MakeSurface(width + 2 * Margin(), height + 2 * Margin());
    const auto write = [&] {
        int y = Margin();
        for (const Line line : lines) {
            int x = Margin() + static_cast<int>(static_cast<float>(width - Width(line)) * LeftShare(align));
            for (const auto& [character, glyph, ink] : line) {
                if (x >= surface->w) break;
                if (glyph->shape) Stamp(*glyph->shape, ink, *surface, x + glyph->left, y);
                x += glyph->advance;
            }
            y += lineHeight;
        }
    };
    write();
    if (outline) {
        // The first pass only supplies the silhouette. OutlineOf returns a new surface, and write,
        // which holds surface by reference, then lays the letters over it.
        surface = OutlineOf(*surface, Margin());
        write();
    }
    sdl::Unpremultiply(*surface);
    return surface;
}
