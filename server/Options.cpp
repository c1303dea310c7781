/*
 * Turns the command line and one environment variable into an Options value. A leading add-code
 * takes its two operands first; then one loop reads name and value pairs, sent to the serving or
 * the code setter according to whether newCode is set. Each broken rule throws through Require, so
 * a returned value has passed its checks.
 */
#include "server/Options.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "server/Fields.h"

namespace server {
namespace {

void Require(bool condition, const std::string& complaint) {
    if (!condition) throw std::invalid_argument(complaint);
}

void SetAddress(ListenSettings& listen, std::string_view address) {
    // The last colon splits host from port, so "[::1]:8080" splits at index 5 into port 8080 and,
    // without brackets, host "::1". With no colon, npos + 1 wraps to 0 and both substr calls stay
    // in range until the check below throws.
    const std::size_t colon = address.rfind(':');
    const auto port = ParseInteger<std::uint16_t>(address.substr(colon + 1));
    std::string_view host = address.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    Require(colon != address.npos && !host.empty() && port, "--listen takes HOST:PORT");
    listen.host = host;
    listen.port = *port;
}

void SetServeOption(Options& options, const std::string& name, const std::string& value) {
    if (name == "--listen") {
        SetAddress(options.listen, value);
    } else if (name == "--tls-cert") {
        options.listen.tlsCertificate = value;
    } else if (name == "--tls-key") {
        options.listen.tlsKey = value;
    } else if (name == "--version") {
        Require(value.find('_') == value.npos, "--version cannot contain \"_\"");
        options.api.version = value;
    } else {
        // Last of the known names, so any other name fails here.
        Require(name == "--gate", "unknown option " + name);
        Require(value == "0" || value == "1", "--gate takes 0 or 1");
        options.api.gate = value == "1";
    }
}

void SetCodeOption(NewCode& code, const std::string& name, const std::string& value) {
    Require(name == "--uses", "unknown option " + name);
    // Text that is not a number becomes 0 and fails the same check as 0 itself.
    code.uses = ParseInteger<int>(value).value_or(0);
    Require(code.uses > 0, "--uses takes a positive number");
}

}  // namespace

Options Options::Parse(std::span<const std::string> arguments) {
    Options options;
    if (!arguments.empty() && arguments[0] == "add-code") {
        Require(arguments.size() >= 3, "add-code takes CODE and GRANT");
        Require(IsCode(arguments[1]), "CODE is 1 to 64 printable characters");
        Require(IsGrant(arguments[2]), "GRANT is a type from 1 to 6, \"_\" and a number, such as 1_500");
        options.newCode = NewCode{.code = arguments[1], .grant = arguments[2]};
        // Leaves only pairs for the loop.
        arguments = arguments.subspan(3);
    }
    for (; !arguments.empty(); arguments = arguments.subspan(2)) {
        const std::string& name = arguments[0];
        // Tested before the value check, as it takes none; whatever was parsed so far is
        // discarded.
        if (name == "--help") return {.help = true};
        Require(arguments.size() >= 2 && !arguments[1].empty(), name + " needs a value");
        const std::string& value = arguments[1];
        // Common to both modes, so it is matched before the mode is chosen.
        if (name == "--db") {
            options.database = value;
        } else if (options.newCode) {
            SetCodeOption(*options.newCode, name, value);
        } else {
            SetServeOption(options, name, value);
        }
    }
    // Passes when both are empty or both are set.
    Require(options.listen.tlsCertificate.empty() == options.listen.tlsKey.empty(),
            "--tls-cert and --tls-key go together");
    // Unset or empty leaves the default clock in place.
    if (const char* clock = std::getenv(kClockVariable); clock && *clock) {
        const auto seconds = ParseInteger<std::int64_t>(clock);
        Require(seconds && *seconds >= 0, std::string(kClockVariable) + " takes Unix seconds, 0 or more");
        const std::chrono::system_clock::time_point moment{std::chrono::seconds(*seconds)};
        // The moment is captured by value, so every call returns the same time.
        options.api.clock = [moment] { return moment; };
    }
    return options;
}

}  // namespace server
