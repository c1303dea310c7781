/*
 * Drives the dungeon panel from the button that opens it to the start of a run, with its daily
 * count, ad, realm pages, potion slot and the lists of boss skills and traits. The tests set the
 * save, the level tables and the used counts, press controls by path, then check the panel, the
 * controller, the stored entry id and the posts to the counting address. A free entry goes through
 * that post, and http->hold keeps its answer back so that the state in between can be checked.
 * Tables and counts are set before the panel or tab that shows them is opened.
 */
#include "platform/ui/Image.h"
#include "progression/Drug.h"
#include "services/PrefKeys.h"
#include "services/PublicText.h"
#include "tests/support/LevelHarness.h"
#include "town/Dungeons.h"
#include "town/SecretRealm.h"

namespace {

constexpr char kCount[] = "/api/kx/savenum";
constexpr char kPanel[] = "Panels/DungeonPanel";

class DungeonPanel : public LevelHarness {
protected:
    // Strong enough for dungeons, with the first two open, and the potions of the slot in the bag.
    void SetUp() override {
        Enter({{"str_att", 150}, {"dungeons_num", 2}, {"knapsack", {{"1037", 1}, {"1002", 2}, {"1033", 1}}}});
        // Three dungeons against a dungeons_num of 2, so the third is listed but closed. The
        // entries hold names only, which is enough for the list; the tests that start a run bring
        // in kLevels first.
        Tool::Instance->levelJob["2"] =
            Json::parse(R"({"1": {"name": "矿洞"}, "2": {"name": "沼泽"}, "3": {"name": "炎洞"}})");
    }
    // Replaces the whole realm table with ids from 1001 up, so 13 gives 1001 to 1013.
    static void Realms(int count) {
        Json realms = Json::object();
        for (int n = 0; n < count; ++n)
            realms[std::to_string(1001 + n)] = {{"name", "秘境" + std::to_string(n + 1)}};
        Tool::Instance->levelJob["3"] = realms;
    }
    // Takes the entries used, not those left: Counters(1, 3) shows 4 left for dungeons and 2 for
    // realms. Both are set at once, so a call also replaces the count it is not about.
    static void Counters(int dungeons, int mystic) {
        DailyCounters counters;
        counters.dungeons = dungeons;
        counters.mystic = mystic;
        Controller().SetCounters(counters);
    }
    int Rows(std::string_view list) const {
        return At(std::string(kPanel) + "/" + std::string(list)).ChildCount();
    }
    // The kind of the last use the server was asked to count.
    std::string CountedType() const {
        // At least one such post must have been made, since back() on an empty vector is
        // undefined. A post without a type gives an empty text.
        const std::vector<HttpPost> posts = http->PostsTo(kCount);
        for (const auto& [key, value] : posts.back().form) {
            if (key == "type") return value;
        }
        return "";
    }
    // Rows are reached by position, counted from 0: row 0 is dungeon 1 or, on the first page of
    // realms, 1001.
    static std::string Row(std::string_view list, int row) {
        return std::string(kPanel) + "/" + std::string(list) + "/#" + std::to_string(row);
    }
};

TEST_F(DungeonPanel, TheStrengtheningGateRefusesWithoutPausing) {
    HeroSave::Change([](Json& user) { user["str_att"] = 149; });
    Click("Bottom/Dungeon");
    EXPECT_EQ(TextAt("AttPrompt/Prompt"), "强化等级150级后开启");
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_EQ(Controller().gameType, AttRun::kRunning);
    HeroSave::Change([](Json& user) {
        // The gate adds the strengthening levels together: 140 and 10 make 150, though neither is
        // enough alone.
        user["str_att"] = 140;
        user["str_life"] = 10;
    });
    Click("Bottom/Dungeon");
    EXPECT_TRUE(Shown(kPanel));
    EXPECT_EQ(Controller().gameType, AttRun::kPaused);
}

TEST_F(DungeonPanel, BeforeTheFirstCountEveryEntryGoesToTheAd) {
    Click("Bottom/Dungeon");
    // The label is 5 less the entries used, so -95 means that 100 stand as used until a count is
    // set. From 5 used on, an entry goes to the ad and posts nothing.
    EXPECT_EQ(TextAt("Panels/DungeonPanel/SyNum"), "今日剩余次数:-95");
    ASSERT_EQ(Rows("Dungeons"), 3);
    EXPECT_EQ(TextAt(Row("Dungeons", 2)), "<color=#4A4A4A>炎洞</color>");
    EXPECT_EQ(At(Row("Dungeons", 2)).Require<Dungeons>().type, 0);
    Click(Row("Dungeons", 1));
    EXPECT_TRUE(Shown("Panels/DungeonPanel/AdDungeons"));
    // The chosen dungeon is stored even when the ad comes first.
    EXPECT_EQ(Prefs().GetInt(pref::kAdMysticNum), 2);
    EXPECT_TRUE(http->PostsTo(kCount).empty());
}

TEST_F(DungeonPanel, TheFifthEntryIsFreeAndTheSixthNeedsTheAd) {
    http->hold = true;
    Click("Bottom/Dungeon");
    // 5 comes first and leaves the ad panel open, so the round with 4 also shows that a free entry
    // does not keep it on screen.
    for (const int used : {5, 4}) {
        Counters(used, 0);
        // The tab is pressed again so that the label and rows follow the new count.
        Click("Panels/DungeonPanel/Tabs/Dungeon");
        EXPECT_EQ(TextAt("Panels/DungeonPanel/SyNum"), "今日剩余次数:" + std::to_string(5 - used));
        Click(Row("Dungeons", 0));
        EXPECT_EQ(http->PostsTo(kCount).size(), used == 4 ? 1 : 0) << used;
        EXPECT_EQ(Shown("Panels/DungeonPanel/AdDungeons"), used == 5);
        EXPECT_EQ(Prefs().GetInt(pref::kAdMysticNum), 1);
    }
    EXPECT_EQ(CountedType(), "4");
}

TEST_F(DungeonPanel, AnEntryPressedAgainBeforeItsCountIsAnsweredIsIgnored) {
    HeroSave::Change([](Json& user) {
        // The tests that use the Realm or Waves tab raise dungeons_num to 7 first; SetUp leaves it
        // at 2.
        user["dungeons_num"] = 7;
        user["secret_realm"] = {{"1001", 4}};
    });
    Realms(2);
    Counters(0, 0);
    http->hold = true;
    Click("Bottom/Dungeon");
    Click(Row("Dungeons", 0));
    // The overlay is gone after 5 s, well before the request times out.
    Run(5.1);
    ASSERT_FALSE(Shown("TopUi/Load"));
    // No overlay covers the row now, so it is the unanswered request that turns this press away.
    // The stored id stays 1 as well.
    Click(Row("Dungeons", 1));
    EXPECT_EQ(http->PostsTo(kCount).size(), 1);
    EXPECT_EQ(Prefs().GetInt(pref::kAdMysticNum), 1);

    Click("Panels/DungeonPanel/Tabs/Realm");
    // Level 4 is cleared, so the row shows 5 and Left brings it to 4, the level expected once the
    // entry is let through.
    Click(Row("Dungeons2", 0) + "/Left");
    Click(Row("Dungeons2", 0) + "/Btn");
    EXPECT_EQ(http->PostsTo(kCount).size(), 1);
    EXPECT_EQ(Controller().secret_realm_lv, 0) << "the level waits for no answer";

    // Once the answer is in, even a failed one, entries count again.
    http->hold = false;
    Step();
    Click(Row("Dungeons2", 0) + "/Btn");
    EXPECT_EQ(http->PostsTo(kCount).size(), 2);
    EXPECT_EQ(Controller().secret_realm_lv, 4);
}

TEST_F(DungeonPanel, RealmsComeSixToAPageAndEachOpensWhenTheOneBeforeIsCleared) {
    HeroSave::Change([](Json& user) {
        user["dungeons_num"] = 7;
        user["secret_realm"] = {{"1001", 4}};
    });
    // Pages round up: 13 realms need a third page for the last one. The panel opens on page 1
    // again, whatever page it was closed on.
    for (const auto& [count, pages] : {std::pair{6, 1}, {12, 2}, {13, 3}}) {
        Realms(count);
        Click("Bottom/Dungeon");
        Click("Panels/DungeonPanel/Tabs/Realm");
        EXPECT_TRUE(Shown("Panels/DungeonPanel/Dungeons2"));
        EXPECT_FALSE(Shown("Panels/DungeonPanel/Dungeons"));
        EXPECT_EQ(TextAt("Panels/DungeonPanel/Page/Num"), "1/" + std::to_string(pages)) << count;
        EXPECT_EQ(Rows("Dungeons2"), 6);
        // The last page is as far as the arrow goes.
        for (int turn = 0; turn < pages; ++turn) Click("Panels/DungeonPanel/Page/Right");
        EXPECT_EQ(TextAt("Panels/DungeonPanel/Page/Num"), std::to_string(pages) + "/" + std::to_string(pages))
            << count;
        Click("Panels/DungeonPanel/Close");
    }
    // Dungeons and realms count their entries apart.
    Counters(1, 3);
    Click("Bottom/Dungeon");
    EXPECT_EQ(TextAt("Panels/DungeonPanel/SyNum"), "今日剩余次数:4");
    Click("Panels/DungeonPanel/Tabs/Realm");
    EXPECT_EQ(TextAt("Panels/DungeonPanel/SyNum"), "今日剩余次数:2");
    // Realm 1001 was cleared at level 4, so 1002 opens; 1003 waits for 1002.
    EXPECT_EQ(TextAt(Row("Dungeons2", 0) + "/Num"), "5");
    EXPECT_EQ(At(Row("Dungeons2", 1) + "/Btn").Require<SecretRealm>().type, SecretRealm::kEnter);
    EXPECT_EQ(At(Row("Dungeons2", 2) + "/Btn").Require<SecretRealm>().type, SecretRealm::kLocked);
    // A locked realm's button does nothing.
    Click(Row("Dungeons2", 2) + "/Btn");
    EXPECT_TRUE(http->PostsTo(kCount).empty());
    EXPECT_EQ(Controller().secret_realm_lv, 0);
    // The level shown starts one above the level cleared, and that is also its top, so Right
    // leaves 5 as it is.
    Click(Row("Dungeons2", 0) + "/Right");
    EXPECT_EQ(TextAt(Row("Dungeons2", 0) + "/Num"), "5");
    Click(Row("Dungeons2", 0) + "/Left");
    EXPECT_EQ(TextAt(Row("Dungeons2", 0) + "/Num"), "4");
    // A level that does not read as a number counts as the first, and none goes below it.
    for (const auto& [arrow, shown] : {std::pair{"/Right", "2"}, {"/Left", "1"}}) {
        // The arrows work from the text of the label, so spoiling that text is enough to test
        // them.
        PublicText::In(At(Row("Dungeons2", 0) + "/Num")).text = "?";
        Click(Row("Dungeons2", 0) + arrow);
        EXPECT_EQ(TextAt(Row("Dungeons2", 0) + "/Num"), shown) << arrow;
    }
    // A page a press, up to the last and back to the first.
    for (const char* shown : {"2/3", "3/3", "3/3"}) {
        Click("Panels/DungeonPanel/Page/Right");
        EXPECT_EQ(TextAt("Panels/DungeonPanel/Page/Num"), shown);
    }
    // Two full pages take twelve of the 13 realms.
    EXPECT_EQ(Rows("Dungeons2"), 1);

    // The level shown is the one entered.
    for (const char* shown : {"2/3", "1/3", "1/3"}) {
        Click("Panels/DungeonPanel/Page/Left");
        EXPECT_EQ(TextAt("Panels/DungeonPanel/Page/Num"), shown);
    }
    // A page number that does not read as one counts as the first.
    PublicText::In(At("Panels/DungeonPanel/Page/Num")).text = "?";
    Click("Panels/DungeonPanel/Page/Right");
    EXPECT_EQ(TextAt("Panels/DungeonPanel/Page/Num"), "2/3");
    Click("Panels/DungeonPanel/Page/Left");
    // The row stood at 1 before the pages were turned. Coming back rebuilt it at 5, so one press
    // gives 4.
    Click(Row("Dungeons2", 0) + "/Left");
    Counters(0, 0);
    http->hold = true;
    Click(Row("Dungeons2", 0) + "/Btn");
    EXPECT_EQ(Controller().secret_realm_lv, 4);
    EXPECT_EQ(Prefs().GetInt(pref::kAdMysticNum), 1001);
    EXPECT_EQ(CountedType(), "5");

    // Ids up to 10000 are single-boss realms, and counted as those; the wave realms follow.
    for (const auto& [id, type] : {std::pair{"10000", "5"}, {"10001", "7"}}) {
        // hold is still on, so the entry before is pending and would block this one. Its answer
        // has to be released, and a step taken, before the next press.
        http->ReleaseOldest();
        Step();
        SecretRealm& entry = At(Row("Dungeons2", 0) + "/Btn").Require<SecretRealm>();
        // The id on the button decides how the use is counted, so one row can serve both sides of
        // the limit.
        entry.id = id;
        // Behind the loading overlay of the entry before.
        entry.OnClick();
        EXPECT_EQ(Prefs().GetInt(pref::kAdMysticNum), std::stoi(id));
        EXPECT_EQ(CountedType(), type) << id;
    }
}

TEST_F(DungeonPanel, OnlySingleBossRealmsWaitForTheOneBefore) {
    Realms(2);
    Tool::Instance->levelJob["5"] = Json::parse(R"({"10001": {"name": "深渊一"}, "10002": {"name": "深渊二"}})");
    // 1007 is in neither table, so it clears nothing that is listed: the second wave realm is open
    // with the first uncleared, while 1002 needs 1001 cleared.
    const struct {
        Json cleared;
        const char* tab;
        int second;
    } cases[] = {
        {Json::object(), "Realm", SecretRealm::kLocked},
        {{{"1001", 1}}, "Realm", SecretRealm::kEnter},
        {{{"1007", 1}}, "Waves", SecretRealm::kEnter},
    };
    for (const auto& c : cases) {
        HeroSave::Change([&](Json& user) {
            user["dungeons_num"] = 7;
            user["secret_realm"] = c.cleared;
        });
        Click("Bottom/Dungeon");
        Click(std::string("Panels/DungeonPanel/Tabs/") + c.tab);
        ASSERT_EQ(Rows("Dungeons2"), 2) << c.cleared;
        EXPECT_EQ(At(Row("Dungeons2", 0) + "/Btn").Require<SecretRealm>().type, SecretRealm::kEnter) << c.cleared;
        EXPECT_EQ(At(Row("Dungeons2", 1) + "/Btn").Require<SecretRealm>().type, c.second) << c.cleared;
        const Color grey{0.47058824f, 0.47058824f, 0.47058824f, 1};
        // Comparing the two conditions checks both ways: a locked button must be grey, and an open
        // one must not be.
        EXPECT_EQ(At(Row("Dungeons2", 1) + "/Btn").RequireInChildren<Label>().color == grey,
                  c.second == SecretRealm::kLocked)
            << c.cleared;
        Click("Panels/DungeonPanel/Close");
    }
}

TEST_F(DungeonPanel, TheBossAndTraitChipsListWhatTheRunFaces) {
    // Full levels take the place of the bare names from SetUp before a run is started.
    Tool::Instance->levelJob["2"] = Json::parse(kLevels)["2"];
    StartMode(1);
    Tool::Instance->enemyJob["enemy_skill"] =
        Json::parse(R"({"4": {"name": "火球", "describe": "喷火"}, "9": {"name": "冰封", "describe": "冻住"}})");
    // The rows follow the enemy's own list, 9 before 4, not the order of the table. The ids here
    // are numbers, while the table's keys are text.
    Controller().myEnemyJob["skill"] = Json::array({9, 4});
    Controller().secret_skill = Json::parse(R"({"1": {"name": "衰败", "describe": "治疗-5%"}})");
    const std::string rows = "Panels/EnemySkill/Skills";
    Click("DungeonNum/BossSkill");
    EXPECT_EQ(Controller().gameType, AttRun::kPaused);
    ASSERT_EQ(At(rows).ChildCount(), 2);
    EXPECT_EQ(TextAt(rows + "/#0/Name"), "冰封");
    EXPECT_EQ(TextAt(rows + "/#1/Describe"), "喷火");
    Click("Panels/EnemySkill/Close");
    EXPECT_EQ(Controller().gameType, AttRun::kRunning);

    // The list is emptied before the traits fill it.
    At("DungeonNum/SecretTrait").SetActive(true);
    Click("DungeonNum/SecretTrait");
    ASSERT_EQ(At(rows).ChildCount(), 1);
    EXPECT_EQ(TextAt(rows + "/#0/Name"), "衰败");
    EXPECT_EQ(TextAt(rows + "/#0/Describe"), "治疗-5%");
}

TEST_F(DungeonPanel, ThePotionSlotTakesADungeonPotionFromTheBagAndShowsItsIcon) {
    Click("Bottom/Dungeon");
    const std::string slot = "Panels/DungeonPanel/Drug/Du1";
    ASSERT_TRUE(Shown(slot + "/Btn"));
    EXPECT_FALSE(Shown(slot + "/Kuang/Bg"));
    Click(slot + "/Btn");
    ASSERT_TRUE(Shown("Panels/DrugKnapsack"));
    // In slot mode the bag lists the dungeon potions only.
    EXPECT_EQ(At("Panels/DrugKnapsack/Center").ChildCount(), 2);
    // Whatever else the save keeps there stays.
    HeroSave::Change([](Json& user) { user["default_drug"] = {{"9", "1002"}}; });
    Click("Panels/DrugKnapsack/Center/#0");
    // In default_drug the key is the slot and the value the potion. This press writes slot 1 and
    // must leave slot 9 alone.
    Click("Panels/DrugKnapsack/Bottom/BtnBot/Btn2");
    EXPECT_FALSE(Shown("Panels/DrugKnapsack"));
    EXPECT_EQ(HeroSave::Peek()["default_drug"], (Json{{"9", "1002"}, {"1", "1037"}}));
    // Slot 9 is taken out so that emptying slot 1 can be checked against an empty object.
    HeroSave::Change([](Json& user) { user["default_drug"].erase("9"); });
    EXPECT_TRUE(Shown(slot + "/Kuang/Bg"));
    EXPECT_EQ(At(slot + "/Kuang/Bg").Require<Image>().sprite.index,
              json::Int(Controller().GetFm("1037", "1"), "ico"));

    Click(slot + "/Btn1");
    // The key is erased, not set to an empty text, and the button for choosing a potion comes back
    // with its slot number in zbId.
    EXPECT_EQ(HeroSave::Peek()["default_drug"], Json::object());
    EXPECT_TRUE(Shown(slot + "/Btn"));
    EXPECT_EQ(At(slot + "/Btn").Require<Drug>().zbId, 1);

    // A slot whose potion is used up shows as empty.
    HeroSave::Change([](Json& user) {
        // The save still names 1037 for the slot, but a count of 0 in the bag outweighs it.
        // ShowSlot is called directly because no button is pressed after this change.
        user["default_drug"] = {{"1", "1037"}};
        user["knapsack"]["1037"] = 0;
    });
    Dungeons::ShowSlot(At(slot), "1");
    EXPECT_TRUE(Shown(slot + "/Btn"));
    EXPECT_FALSE(Shown(slot + "/Kuang/Bg"));
}

TEST_F(DungeonPanel, TheSlotIsBuiltOnceAndLaterChangesGoThroughItsButtons) {
    Click("Bottom/Dungeon");
    // This change goes past the slot's buttons, so the reopened panel still shows an empty slot.
    // Code that changes default_drug in some other way has to call Dungeons::ShowSlot for the slot
    // to follow.
    HeroSave::Change([](Json& user) { user["default_drug"] = {{"1", "1037"}}; });
    Click("Panels/DungeonPanel/Close");
    Click("Bottom/Dungeon");
    EXPECT_EQ(At("Panels/DungeonPanel/Drug").ChildCount(), 1);
    EXPECT_TRUE(Shown("Panels/DungeonPanel/Drug/Du1/Btn"));
}

TEST_F(DungeonPanel, GoingStraightToADungeonHidesItsPanelsAndStartsIt) {
    // update merges the level's data into the entry, and keys that kLevels does not have are kept.
    Tool::Instance->levelJob["2"]["1"].update(Json::parse(kLevels)["2"]["1"]);
    // The panel is added here so that there is one to hide.
    At("Panels").AddChild("PublicUser");
    Click("Bottom/Dungeon");
    // Called directly, without the daily count and the ad that a press on the row goes through.
    At(Row("Dungeons", 0)).Require<Dungeons>().GoDungeons();
    Step(2);
    EXPECT_FALSE(Shown(kPanel) || Shown("Panels/PublicUser"));
    EXPECT_EQ(Controller().dungeons_num, 1);
    EXPECT_EQ(Controller().Mode(), RunMode::kDungeonChain);
}

TEST_F(DungeonPanel, APermanentPotionIsDrunkOnceAndThenIsGone) {
    const int64_t life = Player().max_life;
    // Life is read apart from its maximum, since the potion must raise both by 5 and not fill life
    // up.
    const int64_t left = Player().life;
    Click("Bottom/Potions");
    // Opened from here the bag has a third row, which slot mode, with its two dungeon potions,
    // does not. It holds a single potion.
    Click("Panels/DrugKnapsack/Center/#2");
    Click("Panels/DrugKnapsack/Bottom/BtnBot/Btn3");
    EXPECT_EQ(Saved("drug_life"), 1);
    EXPECT_EQ(Player().max_life, life + 5);
    // The life potion heals what it adds.
    EXPECT_EQ(Player().life, left + 5);
    EXPECT_EQ(TextAt("Panels/DrugKnapsack/Center/#2/Num"), "0");
    // The row stays at a count of 0, so the button can be pressed again. The refusal must leave
    // drug_life, the number drunk, unchanged.
    Click("Panels/DrugKnapsack/Bottom/BtnBot/Btn3");
    EXPECT_EQ(TextAt("AttPrompt/Prompt"), "药剂已用完");
    EXPECT_EQ(Saved("drug_life"), 1);
}

}  // namespace
