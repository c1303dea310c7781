#pragma once

#include <chrono>

// The moment that every test's game and server start from, unless the test picks its own: noon UTC,
// so that the local date is the same in most time zones, on a day whose month and day both have two
// digits, so that a new hero's local date text is the server's date and no daily reset runs.
inline constexpr std::chrono::sys_seconds kTestMoment =
    std::chrono::sys_days{std::chrono::year{2026} / 11 / 20} + std::chrono::hours{12};

inline constexpr int64_t kTestUnixSeconds = kTestMoment.time_since_epoch().count();
