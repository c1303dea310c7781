#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/Json.h"

// The app's read-only files: scenes/, templates/, data/, img/ and audio/.
class Assets {
public:
    // An object tree as its file describes it.
    struct Tree {
        std::string file;
        Json root;
    };

    // Earlier folders hide the files of later ones.
    explicit Assets(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

    // Where a file such as "img/Bg/ico.png" is. Names are partly built from saves and server
    // replies, so one that would lead out of the folders is not found.
    std::optional<std::filesystem::path> Locate(std::string_view name) const;
    // The JSON object in such a file. Null, with a log line, when it is missing or malformed.
    Json ReadJson(const std::string& name) const;

    // Parsed once. Null, with a log line, when the file is missing or malformed.
    const Tree* Scene(std::string_view name) { return LoadTree("scenes/" + std::string(name) + ".json"); }
    const Tree* Template(std::string_view name) { return LoadTree(TemplateFile(name)); }
    bool HasTemplate(std::string_view name) const;

private:
    static std::string TemplateFile(std::string_view name) {
        return "templates/" + std::string(name) + ".json";
    }
    const Tree* LoadTree(const std::string& file);

    std::vector<std::filesystem::path> folders_;
    std::map<std::string, std::optional<Tree>> trees_;
};
