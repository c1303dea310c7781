/*
 * Checks what DayExp::Settle credits to a hero for elapsed time, and how a level build calls it
 * with the server's clock. Settle changes the Json it is given and returns the text of the gains,
 * empty if there are none. Its last argument separates the first run of a visit, 0, which pays
 * time away and resets a new day, from later ones, which settle stamina and move the start of the
 * next absence. The last two tests go through the saved hero and the clock request instead, where
 * the reply is handled during a Step.
 */
#include "services/AccountSave.h"
#include "tests/support/LevelHarness.h"
#include "town/DayExp.h"

namespace {

constexpr char kTime[] = "/api/approve/gettime";
// 2024-03-05 00:00:00 UTC.
constexpr int64_t kDay = 1709596800;
// The day of kDay in the zero-padded form that Settle stores. The comparison is by text:
// "2024-3-5" counts as a different day.
constexpr char kToday[] = "2024-03-05";

class Settlement : public LevelHarness {
protected:
    // A hero at region 1, stage 1, settled up to `kDay` and reset today, plus `changes`.
    static Json Hero(const Json& changes = Json::object()) {
        // Works on a copy, so the saved hero stays as it is until a test writes the result back.
        Json user = HeroSave::Peek();
        user.update({{"stamina", 50},
                     {"task_time", kDay},
                     {"day_exp", kDay},
                     {"qh_day", kToday},
                     {"barrier_max", 1},
                     {"barrier_max_num", 1},
                     {"exp", 0},
                     {"money", 0},
                     {"knapsack", Json::object()},
                     {"day_ref", 40000},
                     {"day_task", 3}});
        // update replaces top-level members whole, so a test that passes "city" gets exactly the
        // buildings it lists.
        user.update(changes);
        return user;
    }
    void SetUp() override { Enter(); }
    // The next run's build settles against this server time.
    void Rebuild(int64_t serverTime) {
        // The reply has to be in place before StartMode sends the request that the Step then
        // answers.
        http->replies[kTime] = std::to_string(serverTime);
        StartMode(0);
        Step();
    }
};

// Exactly 300 seconds credit nothing and 301 credit one point, moving task_time by 300 so that the
// odd second still counts later. At the cap the time is used up all the same: from 99, 3000
// seconds give one point and credit all 3000.
TEST_F(Settlement, StaminaGrowsAPointEveryFiveMinutesUpToAHundredAndKeepsTheRest) {
    const struct {
        int64_t since;
        int stamina;
        int64_t stamina_after, credited;
    } cases[] = {{299, 50, 50, 0},   {300, 50, 50, 0},      {301, 50, 51, 300},
                 {900, 50, 53, 900}, {3000, 99, 100, 3000}, {3000, 100, 100, 3000}};
    for (const auto& c : cases) {
        Json user = Hero({{"stamina", c.stamina}});
        EXPECT_EQ(DayExp::Settle(user, kDay + c.since, 1), "");
        EXPECT_EQ(json::Long(user, "stamina"), c.stamina_after) << c.since;
        EXPECT_EQ(json::Long(user, "task_time"), kDay + c.credited) << c.since;
    }
}

// Exactly half an hour pays nothing, one second more pays one period. Thirty hours would be 60
// periods, but the cap is 24 plus 10 for each level of talent "22", hence 24, 34 and 44.
TEST_F(Settlement, TimeAwayPaysWholeHalfHoursUpToTheCap) {
    const struct {
        int64_t away;
        int talent;
        int64_t periods;
    } cases[] = {{1800, 0, 0}, {1801, 0, 1}, {30 * 3600, 0, 24}, {30 * 3600, 1, 34}, {30 * 3600, 2, 44}};
    for (const auto& c : cases) {
        AccountSave::Change([&](Json& account) { account["public_talent"]["22"] = c.talent; });
        Json user = Hero({{"day_exp", kDay - c.away}});
        const std::string text = DayExp::Settle(user, kDay, 0);
        // Ten experience and sixty gold a period at stage 1 with a level-1 main city.
        EXPECT_EQ(json::Long(user, "exp"), 10 * c.periods) << c.away;
        EXPECT_EQ(json::Long(user, "money"), 60 * c.periods) << c.away;
        // A payment moves day_exp right up to now, so time beyond the cap is lost; without one it
        // stays, and the wait goes on adding up.
        EXPECT_EQ(json::Long(user, "day_exp"), c.periods == 0 ? kDay - c.away : kDay) << c.away;
        if (c.periods == 0) {
            EXPECT_EQ(text, "");
        } else {
            EXPECT_THAT(text, testing::StartsWith(" 你获得了经验" + std::to_string(10 * c.periods) + " " +
                                                  std::to_string(60 * c.periods) + "金币 "));
        }
    }
}

TEST_F(Settlement, TheTownPaysHalfItsOutputAPeriodAndHerbsAndOreDecayApartByTier) {
    // Ten periods: half of each building's output per period, level times its row.
    Json user = Hero({{"day_exp", kDay - 10 * 1800 - 5},
                      {"city", {{"1", 2}, {"3", 4}, {"3_1", 2}, {"4", 1}, {"5", 2}, {"6", 4}, {"6_1", 2}}}});
    // A save that has never held gold or items gains the members as it is paid.
    user.erase("money");
    user.erase("knapsack");
    const std::string text = DayExp::Settle(user, kDay, 0);
    // Sixty gold times main city level 2 times ten periods.
    EXPECT_EQ(json::Long(user, "money"), 1200);
    // 40 herbs lose 30 % at the second tier, 80 ore half.
    EXPECT_EQ(user["knapsack"], (Json{{"8", 28}, {"66", 40}, {"67", 80}, {"2", 40}}));
    EXPECT_EQ(text, " 你获得了经验100 1200金币 28" + DayExp::ItemName("8") + "40" + DayExp::ItemName("66") + "80" +
                        DayExp::ItemName("67") + "40" + DayExp::ItemName("2"));
}

TEST_F(Settlement, ANewServerDayResetsAndTheChurchPaysItsStonesEvenWithNoGains) {
    Controller().taskJob["5"] = {{"1", {{"9", {16, 17, 18}}}}};
    Rolls(3, {0, 1, 2});
    // day_exp is left at kDay, so there is no time away to pay. The three of item 6 match the
    // level of building "2" and come from the day reset alone.
    Json user = Hero({{"qh_day", "2024-3-5"}, {"city", {{"1", 1}, {"2", 3}}}, {"day_skill", {{"999", 1}}}});
    const std::string text = DayExp::Settle(user, kDay, 0);
    EXPECT_EQ(user["qh_day"], kToday);
    EXPECT_EQ(user["day_task"], 0);
    EXPECT_EQ(user["day_ref"], 0);
    EXPECT_EQ(json::Long(user["knapsack"], "6"), 3);
    EXPECT_EQ(text, "3" + DayExp::ItemName("6"));
    EXPECT_FALSE(json::Has(user["day_skill"], "999"));
    EXPECT_EQ(user["day_skill"].size(), 3);

    // Later runs of the visit never reset, even past midnight.
    Json later = Hero({{"qh_day", "2024-03-04"}, {"day_exp", kDay - 7200}});
    // The two hours away earn nothing in a later run, yet day_exp still moves to now, so they
    // cannot be paid afterwards either.
    EXPECT_EQ(DayExp::Settle(later, kDay, 1), "");
    EXPECT_EQ(later["qh_day"], "2024-03-04");
    EXPECT_EQ(later["day_ref"], 40000);
    EXPECT_EQ(later["exp"], 0);
    EXPECT_EQ(later["day_exp"], kDay);
}

TEST_F(Settlement, AFailedClockReplyChangesNothingAndTheNextBuildStillPays) {
    HeroSave::Write(Hero({{"day_exp", kDay - 3600}, {"task_time", kDay - 600}}));
    StartMode(0);
    EXPECT_EQ(Saved("stamina"), 50);
    EXPECT_EQ(Saved("day_exp"), kDay - 3600);
    // day stays 0 after the failed reply, which is why the next build still counts as the first of
    // the visit and pays.
    EXPECT_EQ(Controller().day, 0);

    Rebuild(kDay);
    // 600 seconds since task_time give two points, and the hour since day_exp gives two periods of
    // 10 experience.
    EXPECT_EQ(Saved("stamina"), 52);
    EXPECT_EQ(Saved("exp"), 20);
    EXPECT_EQ(Saved("day_exp"), kDay);
    EXPECT_EQ(TextAt("Bottom/Top/Tn"), "耐力：52");
    EXPECT_TRUE(Shown("Panels/DayExp"));
    EXPECT_THAT(TextAt("Panels/DayExp/Title"), testing::StartsWith(" 你获得了经验20 "));
    EXPECT_EQ(Controller().gameType, AttRun::kPaused);
    EXPECT_EQ(Controller().day, 1);
    Click("Panels/DayExp/Close");
    EXPECT_EQ(Controller().gameType, AttRun::kRunning);

    // From now on a build only settles stamina and where the next visit's time away starts.
    Rebuild(kDay + 4 * 3600);
    EXPECT_EQ(Saved("exp"), 20);
    EXPECT_EQ(Saved("day_exp"), kDay + 4 * 3600);
    EXPECT_FALSE(Shown("Panels/DayExp"));
}

TEST_F(Settlement, RepliesArrivingInReverseOrderCreditStaminaOnce) {
    HeroSave::Write(Hero());
    // The first build's request is answered before the next two are held.
    Step();
    http->hold = true;
    StartMode(0);
    // Two builds in a row leave two requests waiting, both from the same starting save.
    StartMode(0);
    http->replies[kTime] = std::to_string(kDay + 900);
    http->ReleaseOldest();
    Step();
    // This reply is older than the time already settled. It must add no points and must not move
    // task_time back from kDay + 900, or the same minutes would be credited again.
    http->replies[kTime] = std::to_string(kDay + 600);
    http->ReleaseOldest();
    Step();
    EXPECT_EQ(Saved("stamina"), 53);
    EXPECT_EQ(Saved("task_time"), kDay + 900);
}

}  // namespace
