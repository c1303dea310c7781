#pragma once

#include <filesystem>

class Engine;

// Writes the current scene as a PNG the size of the virtual screen, with or without a display or a
// window. False, with a log line, when that fails.
bool SaveScreenshot(Engine& engine, const std::filesystem::path& png);
