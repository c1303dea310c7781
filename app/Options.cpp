/*
 * Turns the environment and the command line into one Options value, or throws with the reason.
 * Parse starts from the defaults, takes the data folder and the clock from the environment, then
 * walks the arguments from left to right, with options and their values read through one shared
 * iterator. A repeated single-valued option replaces the earlier one, while scripts and monkey
 * skips collect in order. The server address is checked last, so the built-in default has to pass
 * the same test as a typed one.
 */
#include "app/Options.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "platform/io/Numbers.h"
#include "platform/net/CurlTransport.h"

// The raw string closes and reopens around GAME_SERVER_URL, so that macro must expand to a string
// literal.
const char* const Options::kUsage = R"(Usage: game [options]
  --data-dir DIR     where progress is kept (default $XDG_DATA_HOME/idle-rpg)
  --assets DIR       the game's assets (default: those it was built with)
  --server URL       the game server (default )" GAME_SERVER_URL R"()
  --scene NAME       the first scene: boot (default), Home or Level
  --seed N           makes chance repeatable
  --headless         no window; steps of 1/60 s as fast as possible
  --seconds S        stops after S seconds of game time (without a window the
                     default is 3 s past the script's last line)
  --script FILE      timed input: "SECONDS click PATH" and "SECONDS type PATH TEXT";
                     a further --script starts where the one before ends
  --monkey N         clicks what a player could reach at random, from seed N, and
                     now and then types into the field that has the keyboard
  --monkey-skip PATH what the monkey never clicks, with all below it (may repeat)
  --screenshot FILE  runs without a window and writes the last frame as a PNG
)";

namespace {

std::filesystem::path DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset. Without HOME as well, progress goes below the current
    // directory.
    if (xdg && *xdg) return std::filesystem::path(xdg) / "idle-rpg";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/idle-rpg";
}

template <class T>
T NonNegative(const std::string& option, const std::string& text) {
    const std::optional<T> number = ParseNumber<T>(text);
    // For a double, isfinite turns away infinity and NaN, and signbit also catches a negative
    // zero, which a test for less than 0 would let through.
    if (!number || !std::isfinite(*number) || std::signbit(*number)) {
        throw std::invalid_argument(option + " needs a number, 0 or more");
    }
    return *number;
}

}  // namespace

Options Options::Parse(std::span<char* const> arguments) {
    Options options{.dataDir = DefaultDataDir()};
    if (const char* clock = std::getenv(kClockVariable); clock && *clock) {
        options.clock = NonNegative<int64_t>(kClockVariable, clock);
    }
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string option = *next++;
        // Advances the loop's own iterator, so the value is never read as an option. It takes
        // whatever word comes next: "--scene --headless" asks for a scene called "--headless" and
        // leaves the window on.
        const auto value = [&]() -> std::string {
            if (next == arguments.end()) throw std::invalid_argument(option + " needs a value");
            return *next++;
        };
        if (option == "--help" || option == "-h") {
            // Parsing goes on after this, so a bad argument elsewhere on the line still throws
            // instead of showing the help.
            options.help = true;
        } else if (option == "--headless") {
            options.headless = true;
        } else if (option == "--data-dir") {
            options.dataDir = value();
        } else if (option == "--assets") {
            options.assetDir = value();
        } else if (option == "--server") {
            options.server = value();
        } else if (option == "--scene") {
            options.scene = value();
        } else if (option == "--seed") {
            options.seed = NonNegative<uint32_t>(option, value());
        } else if (option == "--seconds") {
            options.seconds = NonNegative<double>(option, value());
        } else if (option == "--monkey") {
            options.monkey = NonNegative<uint32_t>(option, value());
        } else if (option == "--monkey-skip") {
            options.monkeySkips.push_back(value());
        } else if (option == "--script") {
            options.scripts.emplace_back(value());
        } else if (option == "--screenshot") {
            options.screenshot = value();
            // Needed because RunHeadless is where the picture gets written.
            options.headless = true;
        } else {
            // A word without dashes ends here too, as there are no positional arguments.
            throw std::invalid_argument("unknown option " + option);
        }
    }
    if (!CurlTransport::IsAllowed(options.server)) {
        throw std::invalid_argument("--server needs an https:// address, or http:// for this machine");
    }
    return options;
}
