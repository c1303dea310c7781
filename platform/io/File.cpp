/*
 * Reads a whole file in one go, sized beforehand.
 */
#include "platform/io/File.h"

#include <fstream>

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string text(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // Fails if fewer bytes arrive than the size promised; an empty file gives empty text.
    if (!stream.read(text.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return text;
}
