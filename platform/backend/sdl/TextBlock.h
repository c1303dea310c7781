#pragma once

#include <string>

#include "platform/backend/sdl/Font.h"
#include "platform/ui/Label.h"

// Everything that decides how a label's text looks, in pixels. Its alpha is left out, so that text
// can fade without being drawn anew.
struct TextBlock {
    // The clear border round a rendered block, which leaves room for the outline.
    int Margin() const { return 1 + fontSize / 14; }
    sdl::Surface Render(Font& font) const;

    bool operator==(const TextBlock&) const = default;

    std::string text;
    int fontSize = 0;
    // 0 for no wrapping.
    int wrapWidth = 0;
    Color color;
    Label::Align align = Label::Align::kCenter;
    bool outline = false;
};

// How much of a line's spare room goes to its left.
constexpr float LeftShare(Label::Align align) {
    return align == Label::Align::kLeft ? 0 : align == Label::Align::kCenter ? 0.5f : 1;
}
