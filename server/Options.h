#pragma once

#include <optional>
#include <span>
#include <string>

#include "server/GameApi.h"
#include "server/HttpServer.h"

namespace server {

constexpr char kUsage[] =
    "usage: game-server [--listen HOST:PORT] [--db FILE] [--tls-cert FILE --tls-key FILE]\n"
    "                   [--version TEXT] [--gate 0|1]\n"
    "       game-server add-code CODE GRANT [--uses N] [--db FILE]\n";

struct NewCode {
    std::string code;
    std::string grant;
    int uses = 1;
};

// What the command line asks for.
struct Options {
    // Stops the clock at these Unix seconds, so that a test's server and its game share one moment.
    // The game reads the same variable; --help keeps quiet about it.
    static constexpr char kClockVariable[] = "IDLE_RPG_CLOCK";

    // Takes the arguments after the program's name, and the clock variable from the environment;
    // throws std::invalid_argument saying what is wrong.
    static Options Parse(std::span<const std::string> arguments);

    bool help = false;
    std::optional<NewCode> newCode;  // add this code instead of serving
    std::string database = "game-server.sqlite";
    ListenSettings listen;
    ApiSettings api;
};

}  // namespace server
