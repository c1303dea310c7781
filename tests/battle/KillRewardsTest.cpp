/*
 * Kills monsters with scripted dice and checks what reaches the save, the list of drops and the
 * notices. Rolls queues results for the die with the given bound, to be drawn in order, so a queue
 * must be filled before the kill and list its rolls in the order the reward code asks for them.
 * Kills go through EnemyOver on the hero or GameOver on a monster, and equipment is drawn by
 * calling StaticSkill::GetEquip directly. Tests share the fixture's running level and reset the
 * bag or drop list themselves where an earlier kill would blur the result.
 */
#include <map>

#include "battle/StaticEquip.h"
#include "battle/StaticSkill.h"
#include "services/AccountSave.h"
#include "services/PrefKeys.h"
#include "tests/support/LevelHarness.h"

namespace {

class KillRewards : public LevelHarness {
protected:
    void SetUp() override {
        Enter();
        // Nothing of the run itself gets in the way.
        Controller().gameType = AttRun::kPaused;
        // Several tests count the drops, so the list has to start out as an empty array.
        Controller().overEquip = Json::array();
    }
    static void Change(std::string_view key, Json value) {
        // The callback moves `value` out of the parameter, so it must not run more than once for a
        // call.
        HeroSave::Change([&](Json& user) { user[std::string(key)] = std::move(value); });
    }
    // This is a reference into the save, so read it again after a change and don't hold on to it.
    static const Json& Bag() { return HeroSave::Peek()["knapsack"]; }
    static const Json& Drops() { return Controller().overEquip; }
    static Json Amulet() { return AccountSave::Read()["amulet"]; }
    static const Json& EquipTable(const std::string& section) { return Tool::Instance->equipJob[section]; }
    static std::string ItemName(int id) {
        return json::Text(EquipTable("20000")[std::to_string(id)], "name");
    }
    // Needs at least one item in the bag, as back() on an empty array is undefined.
    static const Json& NewestItem() { return HeroSave::Peek()["knapsack_equips"].back(); }
    // Every notice that appears meanwhile, in order.
    std::vector<std::string> NoticesOver(double seconds) {
        std::vector<std::string> seen;
        // Remembers for each label its activation count and text. The count tells a label that is
        // shown again with the same words from one that is merely still showing.
        std::map<const Label*, std::pair<uint32_t, std::string>> showing;
        // Relies on a Step being a sixtieth of a second, so 2 seconds take about 120 steps.
        for (double time = 0; time < seconds; time += 1.0 / 60) {
            Step();
            for (const Label* label : At("TopTexts").GetAllInChildren<Label>()) {
                const std::pair shown{label->Object().Activation(), label->text};
                // The exchange stores the new state and returns the old one, so a notice is noted
                // once when it appears and not again on the frames that follow.
                if (std::exchange(showing[label], shown) != shown) seen.push_back(label->text);
            }
        }
        return seen;
    }
};

TEST_F(KillRewards, AStageKillMayGiveAGemOfItsRegionsGrade) {
    // The first roll gives a gem up to 24. Region 1 then goes straight to quality; higher regions
    // first roll for the grade, where 69 or less means one below the region and 70 or more the
    // region itself, capped at 5. Region 5 with 69 gives grade 4, and region 6 gives 5 either way.
    // The last roll sets the quality: 3 up to 10, 2 up to 25, else 1.
    const struct {
        int region;
        std::deque<int> rolls;
        int grade;
        int quality;
    } cases[] = {
        {1, {24, 10}, 1, 3},    {3, {24, 70, 10}, 3, 3}, {3, {1, 70, 11}, 3, 2},
        {3, {1, 70, 25}, 3, 2}, {3, {1, 70, 26}, 3, 1},  {5, {1, 69, 10}, 4, 3},
        {5, {1, 70, 10}, 5, 3}, {6, {1, 1, 1}, 5, 3},    {6, {1, 100, 100}, 5, 1},
        {2, {1, 69, 10}, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "region " << c.region << ", rolls " << c.rolls[1]);
        Change("knapsack", Json::object());
        Change("barrier", c.region);
        Rolls(101, c.rolls);
        // Picks index 2 of the list for that grade and quality, which is the gem expected below.
        Rolls(5, {2});
        Player().EnemyOver(1, EnemyType::kStageMonster, 0);
        const Json& gems = EquipTable("10003")[std::to_string(c.grade)][std::to_string(c.quality)];
        EXPECT_EQ(Bag(), (Json{{json::ToText(gems[2]), 1}}));
    }

    Change("knapsack", Json::object());
    // Both rolls just miss: 24 would still give a gem, and 39 a material.
    Rolls(101, {25, 40});
    Player().EnemyOver(1, EnemyType::kStageMonster, 0);
    EXPECT_EQ(Bag(), Json::object());
}

TEST_F(KillRewards, OneKillInTwentyPlacesAFieldEvent) {
    // The rolls are for an item, a gem, a material and then the field event.
    for (const auto& [roll, placed] : {std::pair{6, 0}, std::pair{5, 1}}) {
        Enemy& monster = Monster();
        // The panel may already hold tasks, so the count is compared with the one before the kill.
        const int before = At("Bottom/Tasks").ChildCount();
        Rolls(101, {100, 100, 100, roll});
        // GameOver is the monster's whole death, which includes the roll for a field event. A 5
        // still places one and a 6 does not, and 5 in 100 is one in twenty.
        monster.GameOver();
        EXPECT_EQ(At("Bottom/Tasks").ChildCount(), before + placed) << roll;
    }
}

TEST_F(KillRewards, OneKillInFiveHundredBringsADiamond) {
    // A 1 pays and a 2 no longer does. The balance is read anew for each kill, so the second
    // expectation doesn't depend on the first.
    for (const auto& [roll, diamonds] : {std::pair{2, 0}, std::pair{1, 1}}) {
        const int before = Prefs().GetInt(pref::kMasonry);
        Rolls(1001, {roll});
        Monster().GameOver();
        EXPECT_EQ(Prefs().GetInt(pref::kMasonry), before + diamonds) << roll;
    }
}

TEST_F(KillRewards, AnEmptyGemListGivesNoGem) {
    // The rolls below win a gem (24) of quality 1 (26) in the first region, which leads to exactly
    // this emptied list.
    Tool::Instance->equipJob["10003"]["1"]["1"] = Json::array();
    Rolls(101, {24, 26});
    Player().EnemyOver(1, EnemyType::kStageMonster, 0);
    EXPECT_EQ(Bag(), Json::object());
}

TEST_F(KillRewards, ArtifactOneHundredAndOneTriplesWhatAKillGives) {
    AccountSave::Change([](Json& account) { account["amulet"]["101"] = {{"lv", 1}, {"exp", 0}}; });
    // In order: 24 wins a gem, 26 makes it quality 1, and 39 wins a material.
    Rolls(101, {24, 26, 39});
    Rolls(5, {0});
    Rolls(2, {1});
    Player().EnemyOver(1, EnemyType::kStageMonster, 10);
    const int gem = EquipTable("10003")["1"]["1"][0];
    EXPECT_EQ(Bag(), (Json{{std::to_string(gem), 3}, {"67", 3}}));
    // The item counts are tripled but the experience is not: its notice reads 11, for the 1 and
    // the 10 passed in.
    EXPECT_EQ(NoticesOver(2),
              (std::vector<std::string>{"经验+11", ItemName(gem) + "+3", ItemName(67) + "+3"}));
}

TEST_F(KillRewards, ExperienceGetsAtLeastOnePointOfItsBonus) {
    // One percent of 50 is half a point, which is raised to 1, so the boss gives 51. The second
    // kill is worth 0 with no bonus and must leave the total there.
    Player().exp_add = 1;
    const int64_t before = Saved("exp");
    // A stage boss gives experience only, and so does a stage monster of another mode.
    Rolls(101, {1, 1, 1});
    // The queued ones would win any of the usual rolls, so the empty bag shows that these kills
    // hand out no items.
    Player().EnemyOver(50, EnemyType::kStageBoss, 0);
    Player().exp_add = 0;
    Controller().dungeons_num = 3;
    Player().EnemyOver(0, EnemyType::kStageMonster, 0);
    EXPECT_EQ(Saved("exp") - before, 51);
    EXPECT_EQ(Bag(), Json::object());
}

TEST_F(KillRewards, ADungeonBossMayGiveArtifactFragments) {
    Controller().dungeons_num = 5;
    // A fragment adds 1 to `exp`, and an artifact not yet owned starts at level 0. At level 1, 13
    // becomes 14, but 14 + 1 reaches the 15 needed, so the level rises to 2 and `exp` starts over
    // at 0.
    const struct {
        int artifact;
        Json before;
        Json after;
    } cases[] = {
        {4, nullptr, {{"lv", 0}, {"exp", 1}}},
        {4, {{"lv", 1}, {"exp", 13}}, {{"lv", 1}, {"exp", 14}}},
        {4, {{"lv", 1}, {"exp", 14}}, {{"lv", 2}, {"exp", 0}}},
        // At its highest level it takes nothing, and nothing is listed.
        {9, {{"lv", 3}, {"exp", 0}}, {{"lv", 3}, {"exp", 0}}},
    };
    for (const auto& c : cases) {
        const std::string key = std::to_string(c.artifact);
        AccountSave::Change([&](Json& account) {
            // A null `before` stands for an account without artifacts, so that the entry has to be
            // created.
            account["amulet"] = c.before.is_null() ? Json::object() : Json{{key, c.before}};
        });
        Controller().overEquip = Json::array();
        Rolls(101, {2});
        Rolls(12, {c.artifact});
        Player().EnemyOver(1, EnemyType::kDungeonBoss, 0);
        EXPECT_EQ(Amulet()[key], c.after) << c.before;
        EXPECT_EQ(Drops().size(), c.artifact == 9 ? 0u : 1u);
    }
    // A 3 just misses where the 2 above won. The drop list is still empty from the case at the
    // highest level, so it needs no reset.
    Rolls(101, {3});
    Player().EnemyOver(1, EnemyType::kDungeonBoss, 0);
    EXPECT_EQ(Drops().size(), 0u);
}

TEST_F(KillRewards, ARealmBossGivesMaterialsAndTheCareerItemOnce) {
    Controller().dungeons_num = 1001;
    Controller().taskJob["3"] = {{"1", {{"id", 81}, {"lv", 3}}}};
    Change("str_att", 3);
    // Each kill starts with a fresh drop list and its own queues, so leftovers of one can't feed
    // the next. Rolls on the 13 die choose within the common materials.
    const auto kill = [this](std::deque<int> rolls, std::deque<int> materials = {}) {
        Controller().overEquip = Json::array();
        Rolls(101, std::move(rolls));
        Rolls(13, std::move(materials));
        Player().EnemyOver(1, EnemyType::kWaveBoss, 0);
    };
    // No artifact, two common materials, then the career item.
    kill({11, 11, 3, 11, 3, 5}, {0, 1});
    EXPECT_EQ(Bag(), (Json{{"47", 1}, {"46", 1}, {"81", 1}}));
    EXPECT_EQ(HeroSave::Peek()["art_task"], (Json{{"81", 1}}));
    EXPECT_EQ(Drops(),
              Json::parse(R"([{"type": 2, "id": 47}, {"type": 2, "id": 46}, {"type": 2, "id": 81}])"));
    // These are the rolls that gave the career item before. With 81 now in art_task, they don't
    // give it again.
    kill({11, 11, 3, 11, 3, 5});
    EXPECT_EQ(Bag()["81"], 1);

    // The rarer pool, the rarest material, and item 54 when no career item is due.
    Change("knapsack", Json::object());
    Rolls(9, {0});
    // In order: 11 misses the artifact, 10 opens the rarer pool, whose first entry the 9 die
    // takes, 100 and 2 lead to the rarest material, 6 brings no career item and 3 wins item 54.
    kill({11, 10, 3, 100, 2, 6, 3});
    EXPECT_EQ(Bag(), (Json{{"48", 1}, {"61", 1}, {"54", 1}}));
    Change("knapsack", Json::object());
    // Here 10 wins the artifact fragment and the closing 4 just misses item 54.
    kill({10, 100, 100, 100, 100, 6, 4});
    EXPECT_EQ(Drops().size(), 3u) << "an artifact fragment and two materials";
    // The fragment goes to the account and not to the bag, and both materials are of one id, so
    // they share an entry.
    EXPECT_EQ(Bag().size(), 1u);
}

TEST_F(KillRewards, TheQualityRollKeepsWithinItsBounds) {
    // Each pair of rolls sits on the two sides of a step: quality 6 up to 5, 5 up to 20, 4 up to
    // 50, 3 up to 400, 2 up to 1000, and 1 above that.
    const std::pair<int, int> rolls[] = {{1, 6},  {5, 6},   {6, 5},   {20, 5},   {21, 4},   {50, 4},
                                         {51, 3}, {400, 3}, {401, 2}, {1000, 2}, {1001, 1}, {10000, 1}};
    for (const auto& [roll, quality] : rolls) {
        // With bounds 4 and 2, a roll of 1 falls from 6 to 4 and a roll of 10000 rises from 1 to
        // 2. When the bounds cross, as in 2 and 3, the lower bound wins; std::clamp is undefined
        // for that, so the expected 3 is written out.
        for (const auto& [most, least, expected] :
             {std::tuple{6, 1, quality}, {3, 3, 3}, {2, 3, 3}, {4, 2, std::clamp(quality, 2, 4)}}) {
            Rolls(10001, {roll});
            EXPECT_EQ(StaticSkill::GetQuality(most, least), expected)
                << roll << " within " << least << ".." << most;
        }
    }
}

TEST_F(KillRewards, ADropTakesTheListItsRollChooses) {
    // Ids 1 to 4 stand for the common, uncommon, family and rare lists.
    Tool::Instance->levelJob["1"]["1"]["equip"] = Json::parse(R"({"1": [1], "2": [2], "3": [4]})");
    // After the hero's first death the mode reads as a stage, but the run's own boss table holds.
    Controller().dungeons_num = 0;
    Controller().lvjob =
        Json::parse(R"({"boss": [{"equip": {"1": [1], "2": {"0": [2], "100": [3]}, "3": [4]}}]})");
    Controller().enemy_num = 1;
    // Type 3 draws from the boss table and type 1 from the stage table; the family id 3 stands in
    // the boss table alone, so it tells them apart. The rare list is chosen below 10 for type 3
    // but below 50 for type 1, the middle one below 3000, and the common one from there on.
    const struct {
        int type;
        int roll;
        int id;
    } cases[] = {
        {3, 9, 4}, {3, 10, 3}, {3, 2999, 3}, {3, 3000, 1}, {1, 49, 4}, {1, 50, 2}, {1, 2999, 2}, {1, 3000, 1},
    };
    for (const auto& c : cases) {
        // The second roll is for quality: 1001 is the lowest that gives 1, which keeps the
        // expected item simple.
        Rolls(10001, {c.roll, 1001});
        StaticSkill::GetEquip(7, c.type);
        EXPECT_EQ(NewestItem(), StaticEquip::NewEquip(c.id, 7, 1)) << c.type << " with " << c.roll;
        // Equipment is listed as type 1, while the materials of a realm boss are type 2.
        EXPECT_EQ(Drops().back(), (Json{{"id", c.id}, {"lv", 7}, {"qu", 1}, {"type", 1}}));
    }
    EXPECT_EQ(HeroSave::Peek()["knapsack_equips"].size(), std::size(cases));

    // A family without a list of its own draws from the shared one alone.
    Change("work_equip", 7);
    // The same 10 gave id 3 above. With family 7, which the table has no list for, it falls to the
    // shared id 2.
    Rolls(10001, {10, 1001});
    StaticSkill::GetEquip(7, 3);
    EXPECT_EQ(NewestItem()["id"], 2);
    // Six seconds leave time for the notices of the earlier drops too; the one for this drop comes
    // last.
    EXPECT_EQ(NoticesOver(6).back(), "+" + json::Text(StaticEquip::Row("2"), "name"));
}

TEST_F(KillRewards, ARealmAddsTheExtrasOfTheLevelsBelowItsOwn) {
    const Json table = Json::parse(R"({"1": [1], "2": {"0": [2]}, "secret_lv": {
        "10": {"1": [5]}, "20": {"2": [6], "3": [7]}, "25": {"1": [8]}}})");
    Controller().dungeons_num = 1001;
    Controller().lvjob = {{"equip", table}};
    Controller().secret_realm_lv = 25;
    // At level 25 the extras under 10 and 20 count and those under 25 itself do not. The common
    // list becomes [1, 5] and the second entry is rolled; 9 finds the rare 7, and 10 the second of
    // [2, 6]. The first roll is repeated at the end to show that extras don't pile up from one
    // draw to the next.
    const struct {
        int roll;
        int id;
    } cases[] = {{10000, 5}, {9, 7}, {10, 6}, {10000, 5}};
    for (const auto& c : cases) {
        Rolls(10001, {c.roll, 1001});
        Rolls(2, {1});
        StaticSkill::GetEquip(7, 3);
        EXPECT_EQ(NewestItem()["id"], c.id) << c.roll;
    }
    EXPECT_EQ(Controller().lvjob["equip"], table) << "the table itself stays as it is";

    Controller().secret_realm_lv = 10;
    // The rare 7 belongs to level 20, so at level 10 there is no rare list, and a roll of 9 falls
    // through to the middle one.
    Rolls(10001, {9, 1001});
    StaticSkill::GetEquip(7, 3);
    EXPECT_EQ(NewestItem()["id"], 2);

    // Up to level 10 a realm has no extras, whatever its table holds below that.
    Controller().lvjob = {{"equip", Json::parse(R"({"1": [1], "secret_lv": {"9": {"1": [5]}}})")}};
    Rolls(10001, {10000, 1001});
    Rolls(2, {1});
    StaticSkill::GetEquip(7, 3);
    EXPECT_EQ(NewestItem()["id"], 1);
    Controller().lvjob = {{"equip", table}};

    // Out of a realm, a level left from the last one adds nothing.
    Controller().secret_realm_lv = 25;
    Controller().dungeons_num = 0;
    // The stage table now has secret_lv as well, so it is the mode alone that keeps its extras
    // out.
    Tool::Instance->levelJob["1"]["1"]["equip"] = table;
    Rolls(10001, {10000, 1001});
    StaticSkill::GetEquip(7, 1);
    EXPECT_EQ(NewestItem()["id"], 1);
}

TEST_F(KillRewards, ATableWithoutItemsDropsNothing) {
    Controller().dungeons_num = 1001;
    // The roll of 9 asks for a rare item, and with that list empty the draw falls back to the
    // common one, whose id may be text. If that is empty too, or the table is null, nothing drops.
    // An id without a row reports an error and adds no item.
    const struct {
        const char* table;
        Json id;
    } cases[] = {
        {R"({"1": ["5"], "3": []})", "5"},
        {R"({"1": [], "3": []})", nullptr},
        {"null", nullptr},
        {R"({"1": [424242]})", nullptr},
    };
    for (const auto& c : cases) {
        Controller().lvjob = {{"equip", Json::parse(c.table)}};
        Change("knapsack_equips", Json::array());
        Rolls(10001, {9, 1001});
        StaticSkill::GetEquip(7, 3);
        const Json& bag = HeroSave::Peek()["knapsack_equips"];
        EXPECT_EQ(bag.empty() ? Json() : bag.back()["id"], c.id) << c.table;
    }
    ExpectError("no item 424242");
    // The drop list isn't cleared between the cases, so the 1 counts over them all: the first case
    // alone lists something.
    EXPECT_EQ(Drops().size(), 1u);
}

}  // namespace
