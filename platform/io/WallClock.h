#pragma once

#include <cstdint>
#include <optional>

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
};

// Calendar time, as opposed to the frame time that the engine counts.
class WallClock {
public:
    int64_t UnixSeconds() const;
    Date LocalDate() const;
    static Date UtcDate(int64_t unixSeconds);

    // Stops the clock at a chosen moment, for tests.
    void Set(int64_t unixSeconds) { fixed_ = unixSeconds; }
    // Reads local dates this many seconds east of UTC instead of in the system's time zone, for tests.
    void SetZone(int32_t utcOffsetSeconds) { zone_ = utcOffsetSeconds; }

private:
    std::optional<int64_t> fixed_;
    std::optional<int32_t> zone_;
};
