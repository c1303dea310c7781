#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The game's command line.
struct Options {
    static const char* const kUsage;
    // Stops the wall clock at these Unix seconds, so that a test's game and its server share one
    // moment. The server reads the same variable; players never need it, so --help keeps quiet.
    static constexpr char kClockVariable[] = "IDLE_RPG_CLOCK";

    // Throws std::invalid_argument saying what is wrong.
    static Options Parse(std::span<char* const> arguments);

    bool help = false;
    bool headless = false;
    std::filesystem::path dataDir;
    std::filesystem::path assetDir = GAME_ASSET_DIR;
    std::string server = GAME_SERVER_URL;
    std::string scene = "boot";
    std::optional<uint32_t> seed;
    std::optional<double> seconds;
    // Played one after the other.
    std::vector<std::filesystem::path> scripts;
    // Seeds a random player beside the scripts.
    std::optional<uint32_t> monkey;
    // Paths the monkey leaves alone, with all below them.
    std::vector<std::string> monkeySkips;
    std::optional<std::filesystem::path> screenshot;
    std::optional<int64_t> clock;
};
