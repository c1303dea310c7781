#include "server/SaveDocument.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace server {
namespace {

constexpr int kMaxDepth = 64;
constexpr std::string_view kWhitespace = " \t\r\n";
constexpr std::string_view kHeroIdKey = R"("user_id")";

std::string_view Trim(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kWhitespace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhitespace) + 1);
}

// Calls visit(position, depth) for each bracket, colon and comma outside the strings of valid JSON.
// The outermost value's own marks are at depth 1.
void ForEachMark(std::string_view json, auto visit) {
    int depth = 0;
    for (std::size_t i = 0; i < json.size(); ++i) {
        switch (json[i]) {
            case '"':
                for (++i; json[i] != '"'; ++i) i += json[i] == '\\';
                break;
            case '{':
            case '[': visit(i, ++depth); break;
            case '}':
            case ']': visit(i, depth--); break;
            case ':':
            case ',': visit(i, depth); break;
        }
    }
}

}  // namespace

bool IsSaveDocument(std::string_view text) {
    if (text.size() > kMaxSaveBytes || !Trim(text).starts_with('{')) return false;
    // The parser does not recurse, but it takes a zero byte for the end of the text.
    if (text.find('\0') != text.npos || !nlohmann::json::accept(text)) return false;
    int deepest = 0;
    ForEachMark(text, [&](std::size_t, int depth) { deepest = std::max(deepest, depth); });
    return deepest <= kMaxDepth;
}

std::string WithHeroId(std::string save, HeroId id) {
    const std::string_view json = save;
    std::string_view key;
    std::string_view oldValue;
    std::size_t pieceStart = 0;
    ForEachMark(json, [&](std::size_t mark, int depth) {
        if (depth != 1) return;
        const std::string_view piece = Trim(json.substr(pieceStart, mark - pieceStart));
        pieceStart = mark + 1;
        if (json[mark] == ':') {
            key = piece;
        } else if (key == kHeroIdKey) {
            oldValue = piece;
        }
    });

    const std::string value = '"' + std::to_string(id) + '"';
    if (oldValue.empty()) {
        save.insert(json.rfind('}'), (key.empty() ? "" : ",") + std::string(kHeroIdKey) + ':' + value);
    } else {
        save.replace(oldValue.data() - json.data(), oldValue.size(), value);
    }
    return save;
}

}  // namespace server
