#include "tests/support/LevelHarness.h"
#include "town/DayExp.h"

namespace {

constexpr char kTime[] = "/api/approve/gettime";
constexpr int64_t kHour = 3600;

constexpr int64_t UtcNoon(int year, unsigned month, unsigned day) {
    using namespace std::chrono;
    return sys_seconds{sys_days{std::chrono::year{year} / month / day} + hours{12}}.time_since_epoch().count();
}

// A new hero's date is the device's, without leading zeros; the daily reset compares it as text with
// the server's UTC date, so the first settlement resets on most days of the year.
class DateRules : public LevelHarness {};

TEST_F(DateRules, ANewHerosFirstSettlementResetsUnlessBothDateTextsAgree) {
    const struct {
        const char* when;
        int64_t time;
        int32_t zone;
        const char* created;  // the hero's date, as the device wrote it
        const char* settled;  // the date after the first settlement
        bool reset;
    } cases[] = {
        {"a one-digit day", UtcNoon(2026, 11, 4), 0, "2026-11-4", "2026-11-04", true},
        {"a one-digit month", UtcNoon(2026, 7, 14), 0, "2026-7-14", "2026-07-14", true},
        {"two-digit month and day", UtcNoon(2026, 11, 20), 0, "2026-11-20", "2026-11-20", false},
        {"29 February", UtcNoon(2028, 2, 29), 0, "2028-2-29", "2028-02-29", true},
        {"the last second of a UTC day", UtcNoon(2026, 11, 20) + 12 * kHour - 1, 0, "2026-11-20", "2026-11-20",
         false},
        {"a zone whose date is ahead", UtcNoon(2026, 11, 20) + 11 * kHour, 14 * kHour, "2026-11-21", "2026-11-20",
         true},
        {"a zone whose date is behind", UtcNoon(2026, 11, 20) - 11 * kHour, -10 * kHour, "2026-11-19",
         "2026-11-20", true},
    };
    for (const auto& c : cases) {
        Reinstall();
        engine->Clock().Set(c.time);
        engine->Clock().SetZone(c.zone);
        SaveHero();
        EXPECT_EQ(HeroSave::Peek()["qh_day"], c.created) << c.when;
        // The first run settles against the same moment.
        http->replies[kTime] = std::to_string(c.time);
        Enter();
        Step();
        EXPECT_EQ(HeroSave::Peek()["qh_day"], c.settled) << c.when;
        EXPECT_EQ(Shown("Panels/DayExp"), c.reset) << c.when;
        EXPECT_EQ(Controller().gameType, c.reset ? AttRun::kPaused : AttRun::kRunning) << c.when;
        EXPECT_EQ(HeroSave::Peek().contains("day_skill"), c.reset) << c.when;
        if (c.reset) {
            EXPECT_THAT(TextAt("Panels/DayExp/Title"), testing::HasSubstr(DayExp::ItemName("6"))) << c.when;
            Click("Panels/DayExp/Close");
            EXPECT_EQ(Controller().gameType, AttRun::kRunning) << c.when;
        }
    }
}

TEST_F(DateRules, TheResetFollowsTheServersUtcDateAcrossMidnightAndLeapDay) {
    const struct {
        int64_t time;
        const char* today;
    } days[] = {
        {UtcNoon(2028, 2, 28) + 12 * kHour - 1, "2028-02-28"},
        {UtcNoon(2028, 2, 28) + 12 * kHour, "2028-02-29"},
        {UtcNoon(2028, 2, 29) + 12 * kHour - 1, "2028-02-29"},
        {UtcNoon(2028, 2, 29) + 12 * kHour, "2028-03-01"},
    };
    // Reset on the 28th, then settled at each moment in turn, each the first run of a visit.
    Enter();
    Json user = HeroSave::Peek();
    user["qh_day"] = "2028-02-28";
    user["day_exp"] = user["task_time"] = days[0].time;
    std::string reset_on = "2028-02-28";
    for (const auto& day : days) {
        const bool new_day = reset_on != day.today;
        user["knapsack"] = Json::object();
        DayExp::Settle(user, day.time, 0);
        EXPECT_EQ(user["qh_day"], day.today) << day.time;
        EXPECT_EQ(json::Long(user["knapsack"], "6") > 0, new_day) << day.time;
        reset_on = day.today;
    }
}

}  // namespace
