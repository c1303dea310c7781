#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

struct TextRun {
    std::string text;
    Color color;
};

// Splits a label's text at its colour tags, which may nest. Anything that is not a well-formed tag
// stays as text. Tagged colours take on the alpha of `base`.
std::vector<TextRun> ParseRichText(std::string_view text, Color base);
