/*
 * Each line passes through Write, which masks the registered secrets before the sink or standard
 * error receives it.
 */
#include "platform/io/Log.h"

#include <cstdio>
#include <set>

#include "platform/io/Text.h"

namespace Log {
namespace {

// Masking anything shorter would garble ordinary lines.
constexpr size_t kShortestSecret = 4;

Sink currentSink;
std::set<std::string> secrets;
std::set<std::string> saidOnce;

void Write(Level level, std::string line) {
    for (const std::string& secret : secrets) line = text::ReplaceAll(line, secret, "***");
    if (currentSink) {
        currentSink(level, line);
    } else {
        std::fprintf(stderr, "%s%s\n", level == Level::kError ? "error: " : "", line.c_str());
    }
}

}  // namespace

void Info(std::string_view line) {
    Write(Level::kInfo, std::string(line));
}

void Error(std::string_view line) {
    Write(Level::kError, std::string(line));
}

void ErrorOnce(const std::string& line) {
    // The insert succeeds only for a text not yet in the set, so a line that differs by one digit
    // is logged again.
    if (saidOnce.insert(line).second) Error(line);
}

void Redact(std::string secret) {
    if (secret.size() >= kShortestSecret) secrets.insert(std::move(secret));
}

void SetSink(Sink sink) {
    currentSink = std::move(sink);
    // A new sink has not received the earlier errors, so each may be logged once more.
    saidOnce.clear();
}

}  // namespace Log
