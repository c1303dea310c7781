/*
 * Finds the app's files in a list of folders and parses them as JSON, reporting failures in the
 * log instead of throwing them. Scene and template requests go through LoadTree, which keeps each
 * outcome in trees_, while direct ReadJson calls parse the file anew.
 */
#include "platform/core/Assets.h"

#include <algorithm>

#include "platform/io/File.h"
#include "platform/io/Log.h"

std::optional<std::filesystem::path> Assets::Locate(std::string_view name) const {
    const std::filesystem::path relative(name);
    // Compares whole path components, so "img/../x" is refused while "img/a..b.png" is allowed.
    const bool escapes =
        relative.is_absolute() || std::find(relative.begin(), relative.end(), "..") != relative.end();
    if (escapes || name.find('\0') != std::string_view::npos) return std::nullopt;
    for (const std::filesystem::path& folder : folders_) {
        // With the error code, a folder that cannot be examined counts as not having the file, and
        // the search goes on.
        std::error_code error;
        if (std::filesystem::is_regular_file(folder / relative, error)) return folder / relative;
    }
    return std::nullopt;
}

Json Assets::ReadJson(const std::string& name) const {
    const auto file = Locate(name);
    const std::optional<std::string> text = file ? ReadFile(*file) : std::nullopt;
    std::string why = file ? "the file cannot be read" : "no such file";
    if (std::optional<Json> object = text ? json::ParseObject(*text, &why) : std::nullopt)
        return std::move(*object);
    Log::Error(name + ": " + why);
    return nullptr;
}

bool Assets::HasTemplate(std::string_view name) const {
    const std::string file = TemplateFile(name);
    const auto known = trees_.find(file);
    // A tree already asked for answers from its parse result; otherwise the file's existence is
    // enough, so a malformed template counts as present until it is first loaded.
    return known != trees_.end() ? known->second.has_value() : Locate(file).has_value();
}

const Assets::Tree* Assets::LoadTree(const std::string& file) {
    // The entry is made before reading and stays empty on failure, so a bad file is read and
    // logged once. Map nodes do not move, so returned pointers survive later loads.
    const auto [entry, isNew] = trees_.try_emplace(file);
    if (isNew) {
        if (Json root = ReadJson(file); !root.is_null()) entry->second = Tree{file, std::move(root)};
    }
    return entry->second ? &*entry->second : nullptr;
}
