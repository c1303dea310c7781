/*
 * Pins the stored form of the hero and account saves, and how each copes with text that is damaged
 * or lacks members. A damaged hero stays as it is and the change throws, while the account falls
 * back to its defaults and sets the damaged text aside under another key. Achievements are tested
 * through Tool::AchieveInc, which edits the account save.
 */
#include "platform/io/Text.h"
#include "services/AccountSave.h"
#include "services/DateText.h"
#include "services/HeroSave.h"
#include "services/Tool.h"
#include "tests/support/Harness.h"

namespace {

using Saves = Harness;

// 2024-03-05 12:00 UTC.
constexpr int64_t kNoon = 1709640000;

TEST_F(Saves, ANewHeroHasTheStoredLayout) {
    // The hero's qh_day is a local date, so the zone is fixed before the hero is created; tzset
    // makes the C library take up the new TZ.
    setenv("TZ", "UTC", 1);
    tzset();
    engine->Clock().Set(kNoon);
    HeroSave::Write(
        HeroSave::Create({.heroClass = 2, .att = "20", .def = "15", .life = "100", .stunt = "4"}));

    const std::string profession = R"({"lv":1,"task":1,"skill":[]})";
    // P marks the four places of the same profession object. The template must hold no other
    // capital P, since ReplaceAll would change that too.
    const std::string expected = text::ReplaceAll(
        R"({"id":2,"exp":0,"str_att":0,"str_def":0,"str_life":0,"drug_att":0,"drug_def":0,"drug_life":0,)"
        R"("drug_cri":0,"drug_crs":0,"drug_block":0,"drug_tenacity":0,"drug_dodge":0,"att":"20","def":"15",)"
        R"("life":"100","barrier":1,"barrier_num":1,"barrier_max":1,"barrier_max_num":1,"equips":{},)"
        R"("knapsack_equips":[],"knapsack":{},"money":0,"work":1,"work_all":"1","work_equip":100,"skill":{},)"
        R"("sideline":{"1":P,"2":P,"3":P,"5":P},"default_drug":{},"secret_realm":{},)"
        R"("public_skill":{"1001":1,"1016":1},"dungeons_num":1,"type":1,"stamina":100,"task_time":1709640000,)"
        R"("day_exp":1709640000,"vip_gk_level":1,"ln":0,"task":[100],"old_task":[],"art_task":{},"stunt":["4"],)"
        R"("ins":{},"city":{"1":1,"2":1,"3":1,"3_1":1,"4":1,"5":1,"6":1,"6_1":1},"day_task":0,"contribute":0,)"
        R"("day_ref":0,"role":{},"career_skill":{},"max_enemy_lv":0,"qh_day":"2024-3-5"})",
        "P", profession);
    EXPECT_EQ(Prefs().GetString("user"), expected);
    EXPECT_EQ(HeroSave::Peek().size(), 52u);
    // This date pads month and day with zeros, unlike the 2024-3-5 of qh_day.
    EXPECT_EQ(ServerDateText(kNoon), "2024-03-05");
}

TEST_F(Saves, ADamagedHeroIsNeverWrittenOver) {
    Prefs().SetString("user", R"({"money": 99)");
    // Without its closing brace the text does not parse, so Change throws and the handler's zero
    // is never stored.
    EXPECT_THROW(HeroSave::Change([](Json& user) { user["money"] = 0; }), ContentError);
    EXPECT_EQ(Prefs().GetString("user"), R"({"money": 99)");
}

TEST_F(Saves, AnAccountSaveWithGapsReadsAsTheDefaultAndKeepsWhatItHas) {
    EXPECT_EQ(json::Dump(AccountSave::Read()),
              R"({"public_skill":{"1001":1,"1016":1},"public_talent":{},"vip":0,)"
              R"("achieve":{},"amulet":{},"ln_lv":0,"ln_exp":0,"equip":{}})");
    for (const char* stored : {"", "{}", R"({"achieve": 5})", "{torn", R"({"vip": "2"})"}) {
        Prefs().SetString("user_system", stored);
        Tool::AchieveInc("enemy_num", 1);
        EXPECT_EQ(AccountSave::Read()["achieve"]["enemy_num"], 1) << stored;
    }
    // The last text of the loop is still in place: its vip "2" came through the change and pays
    // 100.
    EXPECT_EQ(Tool::GetSignMasonry(), 100);
    ExpectError("the account save is damaged");
    EXPECT_EQ(Prefs().GetString("user_system_damaged"), "{torn");
}

TEST_F(Saves, AchievementsAreEarnedExactlyAtTheirCounts) {
    const struct {
        const char* counter;
        int before;
        const char* earned;
    } cases[] = {{"enemy_num", 1999, "12"}, {"enemy_num", 2000, ""}, {"enemy_num", 49999, "15"},
                 {"enemy_num", 99, ""},     {"ad", 99, "16"},        {"ad", 999, "19"}};
    for (const auto& c : cases) {
        // Each case starts with nothing earned, so going from 2000 to 2001 shows that being past a
        // count is not enough: 12 is earned on reaching 2000.
        AccountSave::Write({{"achieve", {{c.counter, c.before}}}});
        Tool::AchieveInc(c.counter, 1);
        Json expected = {{c.counter, c.before + 1}};
        if (*c.earned) expected[c.earned] = 1;
        EXPECT_EQ(AccountSave::Read()["achieve"], expected);
    }
}

}  // namespace
