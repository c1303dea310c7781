/*
 * Turns Unix seconds, fixed or from the system, into calendar dates through the C library.
 */
#include "platform/io/WallClock.h"

#include <ctime>

namespace {

Date ToDate(int64_t unixSeconds, std::tm* (*convert)(const std::time_t*, std::tm*)) {
    const std::time_t time = unixSeconds;
    std::tm parts{};
    if (!convert(&time, &parts)) return {1970, 1, 1};
    // tm counts years from 1900 and months from 0.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
}

}  // namespace

int64_t WallClock::UnixSeconds() const {
    return fixed_ ? *fixed_ : std::time(nullptr);
}

Date WallClock::LocalDate() const {
    // Shifting the time and reading it as UTC gives the date in that zone.
    if (zone_) return UtcDate(UnixSeconds() + *zone_);
    return ToDate(UnixSeconds(), localtime_r);
}

Date WallClock::UtcDate(int64_t unixSeconds) {
    return ToDate(unixSeconds, gmtime_r);
}
