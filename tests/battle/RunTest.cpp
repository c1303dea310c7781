/*
 * Plays the battle scene from the outside: a test writes a save, enters, drives frames, clicks,
 * kills and scripted rolls through LevelHarness, then compares the battle controller, the
 * interface and the stored save. A run ends through GameOver, which empties the scene and notes
 * what to play next, and the following frame builds that run. The hero and monsters are therefore
 * fetched anew after a switch. Progress and Stats are plain arrays, so one comparison covers a
 * whole state.
 */
#include "battle/EnemyPool.h"
#include "battle/StaticTaskItems.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/Equip.h"
#include "services/AccountSave.h"
#include "tests/support/LevelHarness.h"
#include "town/Task.h"

namespace {

using Stats = std::array<int64_t, 3>;
using Progress = std::array<int64_t, 4>;

class Runs : public LevelHarness {
protected:
    static Stats StatsOf(const Enemy& monster) { return {monster.Attack(), monster.Defence(), monster.life}; }
    // The same four places that EnterAt fills, in the same order: region and stage being played,
    // then the furthest region and stage reached. A test can thus state progress as a before and
    // an after.
    static Progress SavedProgress() {
        return {Saved("barrier"), Saved("barrier_num"), Saved("barrier_max"), Saved("barrier_max_num")};
    }
    void EnterAt(const Progress& at) {
        // As the stage picker leaves them: texts.
        Enter({{"barrier", std::to_string(at[0])},
               {"barrier_num", std::to_string(at[1])},
               {"barrier_max", at[2]},
               {"barrier_max_num", at[3]}});
    }
    void Pause() { Controller().gameType = AttRun::kPaused; }
};

TEST_F(Runs, NoRunStartsUnlessEveryTableLoads) {
    for (const std::string table :
         {"Level", "Enemy", "User", "Equip", "Talent", "Speciality", "Task", "Mercenary"}) {
        WriteAsset("data/Json/" + table + ".json", "{broken");
        SaveHero();
        Open("Level");
        Step(5);
        EXPECT_EQ(Controller().isrun, 0) << table;
        ExpectError("/Json/" + table + ".json");
        std::filesystem::remove_all(TempDir() / "data");
    }
}

TEST_F(Runs, TheBuildShowsTheHeroAndLeavesTheFirstRunsOfflineTime) {
    Prefs().SetInt("LevelRun", 1);
    // The gold lies beyond 32 bits (the largest signed value is 2,147,483,647), so its label shows
    // whether the amount survives whole from the save to the screen.
    Enter({{"money", 5000000000},
           {"day_exp", 1},
           {"barrier_max", 2},
           {"ins", {{"a", "2015"}}},
           {"leftdrug1", "1000"},
           {"knapsack", {{"1000", 4}}}});
    EXPECT_TRUE(AttRun::IsRunning() && engine->IsKeptAwake());
    // LevelRun 1 keeps the hero on the stage, and the button names the other choice, going on. The
    // click below flips it, and the text then offers staying.
    EXPECT_EQ(TextAt("Bottom/Gd"), "继续闯关");
    EXPECT_EQ(TextAt("Top"), "森林1 剩余怪物2");
    EXPECT_EQ(TextAt("TopUi/TopMoney/Money/Num"), "5000000000");
    EXPECT_EQ(TextAt("Bottom/Top/Tn"), "耐力：100");
    EXPECT_EQ(TextAt("Left/DrugRed/Num"), "4");
    EXPECT_EQ(Controller().user_ins, (Json{{"2015", 1}}));
    EXPECT_EQ(Saved("vip_gk_level"), 11);
    EXPECT_EQ(Saved("day_exp"), 1);
    EXPECT_EQ(AccountSave::Read()["ln_lv"], 3);

    // Only the server's clock moves it.
    engine->Clock().Set(777);
    Click("Bottom/Gd");
    StartMode(0);
    EXPECT_EQ(TextAt("Bottom/Gd"), "留在此关");
    EXPECT_EQ(Saved("day_exp"), 1);
}

TEST_F(Runs, ASaveThatCannotBePlayedLeadsHomeUntouched) {
    SaveHero({{"barrier", 99}});
    // The list is complete before the first pass, so its first text is still the save with region
    // 99 after the loop has overwritten the preference. The others are a save cut short and an
    // empty one.
    for (const std::string& save : {Prefs().GetString("user"), std::string("{torn"), std::string()}) {
        Prefs().SetString("user", save);
        Open("Level");
        Step(3);
        ExpectError("the run cannot start");
        EXPECT_EQ(engine->SceneName(), "Home");
        EXPECT_EQ(Prefs().GetString("user"), save);
    }
    Enter();
    // An unknown mode is turned down from inside a run. The stage takes over, and a single unit in
    // the list shows that no second hero was left behind.
    StartMode(999);
    ExpectError("the run cannot start");
    Step();
    EXPECT_EQ(Controller().Mode(), RunMode::kStage);
    EXPECT_EQ(User::All().size(), 1u);
}

TEST_F(Runs, StageTwoWaitsForTheFirstMercenary) {
    Enter({{"barrier_max_num", 2}, {"mer", Json::object()}});
    Run(3);
    EXPECT_TRUE(Monsters().empty());
    EXPECT_THAT(TextAt("TopUi/Task/Bottom/Text"), testing::EndsWith("我来带你飞。"));
    Click("TopUi/Task/Bottom/Btns/BoxBtn");
    // A run cut short must not hand its mercenary on to the next.
    StartMode(0);
    // Two units are the hero and one mercenary; a third would be the one ordered in the run that
    // was cut short.
    Run(1.1);
    EXPECT_FALSE(Shown("TopUi/Task"));
    EXPECT_EQ(User::All().size(), 2u);
}

TEST_F(Runs, TheFirstDeathOffersAMercenaryAndLaterOnesEndTheRun) {
    Enter({{"die", 0}, {"mer", Json::object()}});
    Kill(Player());
    EXPECT_FALSE(AttRun::IsRunning());
    Click("TopUi/Task/Bottom/Btns/BoxBtn");
    // The second death happens in a dungeon, so that kStage afterwards proves the run was ended
    // and replaced. Player() then finds the new hero, with 1000 life.
    StartMode(1);
    Kill(Player());
    EXPECT_EQ(Saved("die"), 2);
    EXPECT_EQ(Controller().Mode(), RunMode::kStage);
    EXPECT_EQ(Player().life, 1000);
}

TEST_F(Runs, DailyCountersAreReplacedOnlyByAWholeReply) {
    // Seven numbers make a whole reply, and the second is ad_money. With six, or with x as the
    // seventh, even the numbers that could be read are ignored and ad_money stays at 100.
    for (const auto& [reply, adMoney] :
         {std::pair{"1_2_3_4_5_6_7", 2}, {"1_2_3_4_5_6", 100}, {"1_2_3_4_5_6_x", 100}}) {
        http->replies["/api/kx/daynum"] = reply;
        Enter();
        EXPECT_EQ(Controller().ad_money, adMoney) << reply;
    }
}

// A request lost on its way must not leave every count used up for the whole visit.
TEST_F(Runs, DailyCountersAreAskedAgainUntilTheServerAnswers) {
    Enter();
    EXPECT_EQ(Controller().ad_masonry, DailyCounters::kUsedUp);
    http->replies["/api/kx/daynum"] = "1_2_3_4_5_6_7";
    // The retry comes about 10 s after the unanswered request: 9.9 s is just short of it, 10.1 s
    // just past. The two posts are the one made on entry and the retry; the 30 s after an answer
    // add none.
    Run(9.9);
    EXPECT_EQ(Controller().ad_masonry, DailyCounters::kUsedUp);
    Run(0.2);
    EXPECT_EQ(Controller().ad_masonry, 1);
    EXPECT_EQ(http->PostsTo("/api/kx/daynum").size(), 2u);
    Run(30);
    EXPECT_EQ(http->PostsTo("/api/kx/daynum").size(), 2u);
}

TEST_F(Runs, TimersFireJustPastTheirLimitsEvenWhilePaused) {
    Enter();
    // Steps that floats hold exactly, to land on the limits themselves.
    const auto firesAfter = [this](float limit, const std::function<bool()>& fired) {
        // The first step lands exactly on the limit and must not fire; the quarter second after it
        // must. Pausing belongs inside the helper because a run started in between may be running
        // again.
        Pause();
        engine->Step(limit);
        const bool early = fired();
        engine->Step(0.25f);
        return !early && fired();
    };
    const auto resultClosed = [this] { return !Shown("Panels/GameOver"); };
    Controller().OverRun();
    EXPECT_TRUE(firesAfter(5, resultClosed));
    EXPECT_EQ(Controller().isrun, 1) << "the same frame builds the next run";
    StartMode(1);
    Controller().OverRun();
    EXPECT_TRUE(firesAfter(120, resultClosed));

    // The frames above have already taken 125.5 s, so the timer goes back to zero to measure its
    // 600 s from here. Exactly one upload may result.
    Controller().loadtime = 0;
    EXPECT_TRUE(firesAfter(600, [this] { return http->PostsTo("/api/approve/savekxuser").size() == 1; }));
    Controller().OpenLoad();
    EXPECT_TRUE(firesAfter(4.75f, [this] { return !Shown("TopUi/Load"); }));
    Controller().taskrun = 1;
    EXPECT_TRUE(firesAfter(2.875f, [] { return Controller().taskrun == 0; }));
    // The field-event bar is full on the frame that reaches 3 s: 1.5 s is exactly half of it.
    Controller().tasktra->Require("Num2/Neng").Require<Image>().SetFill(0);
    Controller().taskrun = 1;
    engine->Step(1.5f);
    EXPECT_EQ(Controller().taskrun, 1);
    engine->Step(1.5f);
    EXPECT_EQ(Controller().taskrun, 0);
}

TEST_F(Runs, TheWaveTimerAddsMonstersThatCallNoSuccessor) {
    EnterAt({2, 1, 2, 1});
    Pause();
    // These two paused seconds must not count towards the wave. The second monster comes after one
    // second of running: 0.75 s still shows one, a quarter second more shows two.
    Run(2);
    Controller().gameType = AttRun::kRunning;
    engine->Step(0.75f);
    EXPECT_EQ(Monsters().size(), 1u);
    engine->Step(0.25f);
    ASSERT_EQ(Monsters().size(), 2u);
    Kill(*Monsters()[1]);
    EXPECT_EQ(Monsters().size(), 1u);

    // Keeps the hero alive, so that the waves stop because their number is used up and not because
    // the run ended.
    Player().invincible = 1;
    Run(5);
    EXPECT_EQ(Controller().enemy_num, 4) << "three monsters and the boss, then no more";
}

TEST_F(Runs, AStagePaysItsKillsBringsItsBossAndAdvances) {
    EnterAt({1, 10, 1, 10});
    Player().money_per = 5;
    Player().exp_add = 50;
    EXPECT_EQ(StatsOf(Monster()), (Stats{170, 200, 200}));
    Kill(Monster());
    EXPECT_EQ(Saved("money"), 3 + 1);
    EXPECT_EQ(TextAt("Bottom/Top/ExpLv"), "19");
    Kill(Monster());

    EXPECT_EQ(StatsOf(Monster()), (Stats{170, 200, 1000}));
    EXPECT_EQ(TextAt("DungeonNum/Name"), "领主");
    EXPECT_EQ(TextAt("DungeonNum/Red/Num"), "1000/1000");
    Rolls(1001, {1});
    Kill(Monster());
    // Two ordinary kills give 4 gold and 19 experience each, the boss 10 and 139. The totals are
    // therefore 18 and 177, and the kill count of 3 includes the boss.
    EXPECT_EQ(Saved("money"), 4 + 4 + 10);
    EXPECT_EQ(Saved("exp"), 19 + 19 + 139);
    EXPECT_EQ(TextAt("TopUi/TopMoney/Masonry/Num"), "1");
    EXPECT_EQ(AccountSave::Read()["achieve"]["enemy_num"], 3);

    Click("Panels/GameOver/Btn");
    EXPECT_EQ(TextAt("Top"), "沙漠1 剩余怪物3");
    EXPECT_FALSE(Shown("DungeonNum"));
    EXPECT_TRUE(Shown("BackGround/Layers/Bg2_1"));
}

TEST_F(Runs, OnlyAWonStageMovesProgressOn) {
    const struct {
        const char* name;
        Progress before;
        Progress after;
        // Rows win unless they say otherwise, so a won row whose progress stays put shows that
        // something other than the outcome held it back.
        AttRun::OverType overtype = AttRun::kWon;
        int stay = 0;
        std::array<int, 2> mode{};
        std::array<int, 2> asked{};
        // Starts as a copy of asked, which works because members are initialised in the order of
        // their declaration. One row writes it out: asking for quest 2001 while quest 103 runs
        // leads to {0, 0}, the plain stage. Mode 1007, asked for during the same quest, is
        // granted.
        std::array<int, 2> next = asked;
    } cases[] = {
        {.name = "next stage", .before = {1, 5, 1, 5}, .after = {1, 6, 1, 6}},
        {.name = "next region", .before = {1, 10, 1, 10}, .after = {2, 1, 2, 1}},
        {.name = "the very last stage", .before = {2, 10, 2, 10}, .after = {2, 10, 2, 10}},
        {.name = "replay", .before = {1, 5, 2, 3}, .after = {1, 6, 2, 3}},
        {.name = "staying", .before = {1, 5, 1, 5}, .after = {1, 5, 1, 5}, .stay = 1},
        {.name = "switch",
         .before = {1, 5, 1, 5},
         .after = {1, 5, 1, 5},
         .overtype = AttRun::kSwitched,
         .asked = {1, 0}},
        {.name = "on to a quest", .before = {1, 5, 1, 5}, .after = {1, 5, 1, 5}, .asked = {0, 103}},
        {.name = "won dungeon", .before = {1, 5, 1, 5}, .after = {1, 5, 1, 5}, .mode = {1, 0}},
        {.name = "won quest", .before = {1, 5, 1, 5}, .after = {1, 5, 1, 5}, .mode = {0, 103}},
        {"quest after quest", {1, 5, 1, 5}, {1, 5, 1, 5}, AttRun::kSwitched, 0, {0, 103}, {0, 2001}, {0, 0}},
        {"paid entry during a quest", {1, 5, 1, 5}, {1, 5, 1, 5}, AttRun::kSwitched, 0, {0, 103}, {1007, 0}},
    };
    for (const auto& c : cases) {
        Prefs().SetInt("LevelRun", c.stay);
        EnterAt(c.before);
        StartMode(c.mode[0], c.mode[1]);
        Controller().GameOver(c.overtype, c.asked[0], c.asked[1]);
        // GameOver has to empty the scene at once; whatever stayed would mix with the units that
        // the next frame builds.
        EXPECT_TRUE(Monsters().empty() && User::All().empty() && At("RightBloods").ChildCount() == 0)
            << c.name;
        Step();
        EXPECT_EQ(SavedProgress(), c.after) << c.name;
        EXPECT_EQ((std::array{Controller().dungeons_num, Controller().task_boss_id}), c.next) << c.name;
        EXPECT_EQ(Monsters().size(), 1u) << c.name;
    }
}

TEST_F(Runs, ADungeonChainUsesPotionsDrawsNoTraitsAndUnlocksTheNext) {
    Enter({{"default_drug", {{"1", "1005"}, {"2", "1004"}, {"3", ""}}},
           {"knapsack", {{"1005", 1}, {"1004", 0}}}});
    // At level 60 a secret realm draws traits, so the empty secret_skill below is owed to the mode
    // and not to a low level.
    Controller().secret_realm_lv = 60;
    StartMode(1);
    // The one potion 1005 is used up. Slot 2 names a potion of which none is held, so its count
    // stays 0 instead of falling to -1.
    EXPECT_EQ(HeroSave::Peek()["knapsack"], (Json{{"1005", 0}, {"1004", 0}}));
    EXPECT_EQ(Player().Attack(), 104) << "potion 1005 adds 4 %";
    EXPECT_EQ(Player().Defence(), 100);
    EXPECT_TRUE(Controller().secret_skill.empty());
    EXPECT_FALSE(Shown("Bottom/Btn"));
    EXPECT_EQ(StatsOf(Monster()), (Stats{170, 200, 600}));

    Kill(Monster());
    EXPECT_EQ(Monster().Defence(), 0) << "scaling never goes below nothing";
    EXPECT_EQ(Monster().life, 1);
    EXPECT_EQ(Controller().boss_equips, Json::array({2}));
    Kill(Monster());
    EXPECT_TRUE(Shown("Panels/GameOver"));
    EXPECT_EQ(Saved("dungeons_num"), 2);
}

TEST_F(Runs, ASecretRealmDrawsTraitsListsItsDropsAndRecordsTheClear) {
    Enter({{"secret_realm", {{"1007", 20}}}});
    Controller().secret_realm_lv = 15;
    StartMode(1007);
    EXPECT_EQ(Controller().secret_skill.size(), 1u);
    EXPECT_EQ(Controller().boss_equips, (Json{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Monster().life, 30 * (100 + 10 * 290));
    Kill(Monster());
    EXPECT_EQ(HeroSave::Peek()["secret_realm"]["1007"], 20);
    EXPECT_EQ(AccountSave::Read()["achieve"]["100"], 1);
    EXPECT_EQ(Prefs().GetInt("masonry"), 1);
    EXPECT_EQ(Saved("max_enemy_lv"), 40);

    Controller().secret_realm_lv = 60;
    StartMode(1007);
    EXPECT_EQ(Controller().secret_skill.size(), 2u) << "four are wanted, but the table has only two";
    EXPECT_EQ(Controller().secret_skill["1"]["describe"], "治疗-30%");
    EXPECT_EQ(Player().GetDelJob("die_treatment"), 30);
    StartMode(0);
    EXPECT_TRUE(Controller().secret_skill.empty());
}

TEST_F(Runs, TraitsBeyondTheNinthComeOnlyWithAFullDraw) {
    Enter({{"secret_realm", {{"1007", 20}}}});
    Json& traits = Tool::Instance->levelJob["6"];
    for (int id = 1; id <= 12; ++id) traits[std::to_string(id)] = {{"name", "特性"}, {"describe", "A"}, {"num", 1}};
    // Unscripted, each draw takes the last candidate.
    Controller().secret_realm_lv = 15;
    StartMode(1007);
    // The single draw at level 15 takes the last candidate and gets 9, so 10 to 12 were not among
    // the choices. At level 60 the draws give 12, 11, 10, 9: the pool reaches up to 12, and a
    // trait once drawn does not come up again.
    EXPECT_EQ(json::Keys(Controller().secret_skill), (std::vector<std::string>{"9"}));
    Controller().secret_realm_lv = 60;
    StartMode(1007);
    EXPECT_EQ(json::Keys(Controller().secret_skill), (std::vector<std::string>{"12", "11", "10", "9"}));
}

TEST_F(Runs, OnlyANewRunClearsAPotionSlotsCooldown) {
    Enter({{"knapsack", {{"1000", 3}}}, {"leftdrug1", "1000"}});
    Step();
    Click("Left/DrugRed");
    const float cooling = FillAt("Left/DrugRed/Bk");
    ASSERT_GT(cooling, 0);
    // As a potion made in the forge refreshes the slot.
    Controller().DrugSelect("1000", HeroSave::Peek(), 2);
    // The last argument decides: 2 refreshes the slot and leaves its cooldown alone, 1 stands for
    // a new run and clears it.
    EXPECT_EQ(FillAt("Left/DrugRed/Bk"), cooling);
    Controller().DrugSelect("1000", HeroSave::Peek(), 1);
    EXPECT_EQ(FillAt("Left/DrugRed/Bk"), 0);
}

TEST_F(Runs, AWaveBossKeepsItsRewardsAndTheResultListsTheDrops) {
    Enter({{"max_enemy_lv", 40}});
    Controller().secret_realm_lv = 11;
    StartMode(10001);
    Kill(Monster());
    EXPECT_EQ(Saved("max_enemy_lv"), 40);
    // Seeds the drops before the boss dies. The unknown id 987654 is logged and gets no row, so
    // three of these four and the boss's own three make the six rows counted below.
    Controller().overEquip =
        Json::parse(R"([{"type": 1, "id": 10031, "lv": 3, "qu": 4}, {"type": 2, "id": "6"},
                                             {"type": 2, "id": 987654}, {"type": 3, "id": 1}])");
    Kill(Monster());
    EXPECT_EQ(Saved("money"), 43 + 43 * 5);
    EXPECT_EQ(Saved("max_enemy_lv"), 43);
    EXPECT_EQ(HeroSave::Peek()["secret_realm"]["10001"], 1);

    ExpectError("987654");
    // The boss's own drops follow: an item of the realm's list and two crafting materials.
    const std::vector<Equip*> rows = At("Panels/GameOver/Center").GetAllInChildren<Equip>();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(json::ToText(rows[3]->eqJob["id"]), "1");
    EXPECT_EQ(rows[0]->eqJob["quality"], 4);
    EXPECT_EQ(rows[1]->Object().Require("EquipImg").Require<Image>().sprite.path, "Img/Bg/b1");
    EXPECT_EQ(rows[2]->eqJob["name"],
              "（神器碎片）" + json::Text(Tool::Instance->equipJob["3000"]["1"], "name"));
}

TEST_F(Runs, AWaveBossBeyondTheTopLevelCountsAtTheTopLevel) {
    Enter({{"max_enemy_lv", 40}});
    Controller().secret_realm_lv = 11;
    StartMode(10001);
    // The wave before the boss.
    Kill(Monster());
    // A level above the cap, set just before the kill that records it; the save must then hold
    // 9999 and not 20000.
    Monster().level = 20000;
    Kill(Monster());
    EXPECT_EQ(Saved("max_enemy_lv"), 9999);
}

TEST_F(Runs, AQuestBossHasItsOwnLevelOrTheHerosAndItsDeathEndsTheRun) {
    EnterAt({1, 1, 2, 1});
    StartMode(0, 103);
    EXPECT_EQ(Monster().life, 300);
    // Back to the stage first, because a quest asked for while another quest runs is not started.
    StartMode(0);
    StartMode(0, 2001);
    EXPECT_EQ(Monster().life, 600);
    Kill(Monster());
    EXPECT_EQ(Controller().Mode(), RunMode::kStage);

    // The lowest quest id is a quest too.
    Controller().taskJob["2"]["1"] = Controller().taskJob["2"]["103"];
    StartMode(0, 1);
    EXPECT_EQ(Controller().Mode(), RunMode::kQuestBoss);
}

TEST_F(Runs, QuestItemsDropUntilThereAreEnough) {
    Enter({{"task", {"101", 102, 999}}});
    Controller().lvjob["enemy_level_num"] = 99;
    for (const int roll : {50, 49, 49, 49}) {
        Rolls(101, {roll});
        Monster().GameOver();
    }
    EXPECT_EQ(HeroSave::Peek()["knapsack"], (Json{{"6", 1}, {"66", 2}}));
    EXPECT_EQ(Controller().overEquip.size(), 2u);
}

TEST_F(Runs, AQuestsGoldOrDiamondsAreNoItemsOfTheBag) {
    Enter();
    for (const char* key : {StaticTask::kGold, StaticTask::kDiamonds}) {
        Json user = HeroSave::Read();
        StaticTask::AddTaskEquip(user, {{"num", {{key, 5}}}});
        EXPECT_FALSE(json::Has(json::Get(user, "knapsack"), key)) << key;
    }
    // Nor is there anything to draw from a list that is empty or no list at all.
    for (const Json& goods : {Json::object(), Json::array({1, 2}), Json(7)}) {
        Json user = HeroSave::Read();
        const Json before = user;
        StaticTask::AddTaskEquip(user, {{"num", goods}});
        EXPECT_EQ(user, before) << goods.dump();
    }
    EXPECT_TRUE(Controller().overEquip.empty());
}

TEST_F(Runs, NoticesQueueHalfASecondApart) {
    Enter();
    Pause();
    // Adds 20 % to gold, so 10 become 12. The 2 diamonds are not raised.
    Player().money_per = 20;
    Controller().AddMoneyOrMasonry(10, 2);
    // The steps straddle the marks: nothing at 0.45 s, the first notice by 0.55 s, the second by
    // 1.05 s, all while the battle is paused.
    Run(0.45);
    EXPECT_TRUE(Notices().empty());
    Run(0.1);
    EXPECT_EQ(Notices(), std::vector<std::string>{"金币+12"});
    Run(0.5);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"金币+12", "砖石+2"}));
    // Gold in the first quality's colour, diamonds in the third's.
    const std::vector<Label*> shown = At("TopTexts").GetAllInChildren<Label>();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->color, Tool::GetColor(1));
    EXPECT_EQ(shown[1]->color, Tool::GetColor(3));
}

TEST_F(Runs, AtMostSixFieldEventsWait) {
    Enter();
    Rolls(6, {1, 1, 1, 1, 4});
    Rolls(101, {6, 7, 12, 13});
    for (int i = 0; i < 8; ++i) Controller().GetTast();
    std::vector<int> types;
    for (const Task* marker : At("Bottom/Tasks").GetAllInChildren<Task>()) types.push_back(marker->type);
    EXPECT_EQ(types, (std::vector{22, 4, 4, 1, 19, 20}));
    EXPECT_EQ(TextAt("Bottom/Tasks/#0"), "次元之地");
}

TEST_F(Runs, BarsAndLookupsHandleTheirEdges) {
    Enter();
    // The maximum drops below the current life, and refreshing the bar pulls life down to 400 with
    // it. Losing 100 then leaves 300 / 400 = 0.75.
    Player().max_life = 400;
    // With a maximum of 0 there is nothing to divide by; the bar must simply come out empty.
    Player().neng = Player().max_neng = 0;
    Controller().SelectLife();
    Controller().SelectNeng();
    EXPECT_EQ(Player().life, 400);
    EXPECT_EQ(FillAt("Bottom/Top/Neng/Image"), 0);
    Player().LifeDel(100);
    EXPECT_EQ(FillAt("Bottom/Top/Life/Image"), 0.75f);

    EXPECT_EQ(AttRun::GetLvnum(100, 3, 1), 25);
    EXPECT_EQ(AttRun::GetLvnum(100, 3, 2), 49);
    EXPECT_TRUE(Controller().GetFm("1030", "1").is_object());
    EXPECT_TRUE(Controller().GetFm("1036", "1").is_object());
}

// With the shipped tables and real chance.
TEST_F(Runs, EveryClassPlaysStageAfterStageWithoutPilingUpObjects) {
    for (int heroClass = 1; heroClass <= 4; ++heroClass) {
        Reinstall();
        engine->Chance().SetSource({});
        HeroSave::Write(HeroSave::Create(
            {.heroClass = heroClass, .att = "20", .def = "15", .life = "100", .stunt = "1"}));
        Open("Level");
        ASSERT_TRUE(RunUntil([this] { return Shown("TopUi/Task"); }, 200));
        Click("TopUi/Task/Bottom/Btns/BoxBtn");

        const auto objectsAtNextRun = [this] {
            // Waits for a later run that has been built, so that both counts are taken at the same
            // point of a run and differ by what was left behind.
            const int run = Controller().RunNumber();
            EXPECT_TRUE(
                RunUntil([run] { return Controller().RunNumber() > run && Controller().isrun == 1; }, 300));
            return Root().GetAllInChildren<Component>(Search::kIncludeInactive).size();
        };
        const size_t early = objectsAtNextRun();
        Run(600);
        EXPECT_LE(objectsAtNextRun(), early + 20) << "field events and floating numbers vary a little";
        // Shows that the hero really moved on: a battle that stood still would pile up nothing
        // either.
        EXPECT_GE(Saved("barrier_num"), 8);
    }
}

}  // namespace
