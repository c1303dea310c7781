#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/io/Json.h"
#include "platform/io/Log.h"

// What every fuzz target shares: the input as text, a quiet engine on a folder of its own, and
// the forgiving readers run over a whole document.
namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The part before the first "\n--\n", and the rest.
inline std::pair<std::string_view, std::string_view> Halves(std::string_view text) {
    const size_t cut = text.find("\n--\n");
    if (cut == std::string_view::npos) return {text, {}};
    return {text.substr(0, cut), text.substr(cut + 4)};
}

// A folder of this process, in front of the game's assets, for the files that a target writes.
inline const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("game-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        std::atexit([] { std::filesystem::remove_all(Folder()); });
        return path;
    }();
    return folder;
}

inline void WriteFile(const std::string& name, std::string_view content) {
    const std::filesystem::path path = Folder() / name;
    std::filesystem::create_directories(path.parent_path());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return;
    if (!content.empty()) std::fwrite(content.data(), 1, content.size(), file);
    std::fclose(file);
}

// Logs go nowhere: a broken input is expected to be reported, and printing would only slow it.
inline Engine::Setup QuietSetup() {
    Log::SetSink([](Log::Level, const std::string&) {});
    return {.assetFolders = {Folder(), GAME_ASSET_DIR}};
}

// Every value through every reader, as the game's rules read documents of unknown shape.
inline void ReadAll(const Json& value, int depth = 0) {
    json::ToLong(value);
    json::ToInt(value);
    json::ToFloat(value);
    json::ToText(value);
    if (depth > 64 || !value.is_structured()) return;
    if (value.is_object()) {
        for (const std::string& key : json::Keys(value)) {
            json::Get(value, key);
            ReadAll(value[key], depth + 1);
        }
        json::Get(value, 1);
    } else {
        for (const Json& element : value) ReadAll(element, depth + 1);
        json::At(value, 0);
        json::At(value, -1);
    }
}

}  // namespace fuzz
