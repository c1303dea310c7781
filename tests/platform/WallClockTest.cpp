/*
 * Checks that WallClock turns Unix seconds into the right calendar date, in UTC or in a chosen
 * zone, by trying the seconds on both sides of midnight around a leap day.
 */
#include "platform/io/WallClock.h"

#include <gtest/gtest.h>

namespace {

// Found by the plain == inside EXPECT_TRUE; EXPECT_EQ compares within gtest's templates, which do
// not look into this unnamed namespace.
bool operator==(const Date& a, const Date& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

// 2028-02-29 00:00:00 UTC, a leap day.
constexpr int64_t kLeapDay = 1835395200;

TEST(WallClock, DatesFollowUtcOrTheChosenZoneAcrossMidnight) {
    const struct {
        int64_t time;
        // Offset in seconds, positive to the east.
        int32_t zone;
        Date local;
    } cases[] = {
        {kLeapDay - 1, 0, {2028, 2, 28}},
        {kLeapDay, 0, {2028, 2, 29}},
        {kLeapDay + 86399, 0, {2028, 2, 29}},
        {kLeapDay + 86400, 0, {2028, 3, 1}},
        // Ten hours east of UTC it is already the next day; ten west, still the one before.
        {kLeapDay - 10 * 3600, 10 * 3600, {2028, 2, 29}},
        {kLeapDay - 10 * 3600 - 1, 10 * 3600, {2028, 2, 28}},
        {kLeapDay + 10 * 3600 - 1, -10 * 3600, {2028, 2, 28}},
        {kLeapDay + 10 * 3600, -10 * 3600, {2028, 2, 29}},
    };
    for (const auto& c : cases) {
        WallClock clock;
        clock.Set(c.time);
        clock.SetZone(c.zone);
        // A zone shifts the local date only, not the stored seconds.
        EXPECT_EQ(clock.UnixSeconds(), c.time);
        EXPECT_TRUE(clock.LocalDate() == c.local) << c.time << " at " << c.zone;
    }
    EXPECT_TRUE(WallClock::UtcDate(kLeapDay - 1) == (Date{2028, 2, 28}));
    EXPECT_TRUE(WallClock::UtcDate(kLeapDay + 86400) == (Date{2028, 3, 1}));
}

}  // namespace
