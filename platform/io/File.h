#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
