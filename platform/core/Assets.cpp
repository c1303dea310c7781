#include "platform/core/Assets.h"

#include <algorithm>

#include "platform/io/File.h"
#include "platform/io/Log.h"

std::optional<std::filesystem::path> Assets::Locate(std::string_view name) const {
    const std::filesystem::path relative(name);
    const bool escapes =
        relative.is_absolute() || std::find(relative.begin(), relative.end(), "..") != relative.end();
    if (escapes || name.find('\0') != std::string_view::npos) return std::nullopt;
    for (const std::filesystem::path& folder : folders_) {
        std::error_code error;
        if (std::filesystem::is_regular_file(folder / relative, error)) return folder / relative;
    }
    return std::nullopt;
}

std::optional<std::string> Assets::ReadData(std::string_view path) const {
    return Read("data" + std::string(path));
}

bool Assets::HasTemplate(std::string_view name) const {
    const std::string file = TemplateFile(name);
    const auto known = trees_.find(file);
    return known != trees_.end() ? known->second.has_value() : Locate(file).has_value();
}

std::optional<std::string> Assets::Read(std::string_view name) const {
    const auto file = Locate(name);
    return file ? ReadFile(*file) : std::nullopt;
}

const Assets::Tree* Assets::LoadTree(const std::string& file) {
    const auto [entry, isNew] = trees_.try_emplace(file);
    if (isNew) {
        std::string why = "no such file";
        const std::optional<std::string> text = Read(file);
        if (std::optional<Json> root = text ? json::ParseObject(*text, &why) : std::nullopt) {
            entry->second = Tree{file, std::move(*root)};
        } else {
            Log::Error(file + ": " + why);
        }
    }
    return entry->second ? &*entry->second : nullptr;
}
