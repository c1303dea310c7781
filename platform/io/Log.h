#pragma once

#include <functional>
#include <string>
#include <string_view>

// The debug log: one line per call, on standard error unless a sink is set.
namespace Log {

enum class Level { kInfo, kError };
using Sink = std::function<void(Level, const std::string&)>;

void Info(std::string_view line);
void Error(std::string_view line);
// For faults that would otherwise repeat every frame.
void ErrorOnce(const std::string& line);

// From now on the secret is masked wherever it turns up in a line.
void Redact(std::string secret);

// Sends lines elsewhere (an empty sink restores standard error) and forgets what was said once.
void SetSink(Sink sink);

}  // namespace Log
