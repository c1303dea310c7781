/*
 * Eats the text from the front, a whole tag or one byte at a time. Opening tags push a colour,
 * closing tags pop it, and the top of the stack colours the next byte.
 */
#include "platform/ui/RichText.h"

std::vector<TextRun> ParseRichText(std::string_view text, Color base) {
    constexpr std::string_view kOpen = "<color=";
    constexpr std::string_view kClose = "</color>";

    std::vector<TextRun> runs;
    std::vector<Color> colors{base};
    while (!text.empty()) {
        if (text.starts_with(kOpen)) {
            const size_t end = text.find('>');
            const auto color = end == std::string_view::npos
                                   ? std::nullopt
                                   : Color::FromHex(text.substr(kOpen.size(), end - kOpen.size()));
            if (color) {
                // A tag alpha of 1 over a base alpha of 0.5 gives 0.5.
                colors.push_back({color->r, color->g, color->b, color->a * base.a});
                text.remove_prefix(end + 1);
                continue;
            }
        } else if (text.starts_with(kClose) && colors.size() > 1) {
            // The base colour is never popped; a stray closing tag falls through and is kept as
            // text.
            colors.pop_back();
            text.remove_prefix(kClose.size());
            continue;
        }
        // Runs start at a byte, not at a tag, so an empty pair of tags neither adds a run nor
        // splits one.
        if (runs.empty() || runs.back().color != colors.back()) runs.push_back({"", colors.back()});
        runs.back().text += text.front();
        text.remove_prefix(1);
    }
    return runs;
}
