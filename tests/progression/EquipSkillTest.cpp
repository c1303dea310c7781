/*
 * Checks the skills that worn items give the player: what EquipSkill adds and removes, and which
 * skills RefreshEquipSkill picks for a set of worn items. The tests act on the shared player and
 * compare snapshots of its stats, or the keys held in equip_skill_id. The last test goes through
 * the buttons of the panel instead. Within a test the order of calls matters, since a refresh
 * starts from the skills that the one before it left on.
 */
#include "tests/progression/EquipFixtures.h"

namespace {

class EquipSkills : public EquipPanel {
protected:
    // Both groups are held by value, so a snapshot stays as it was while the player changes.
    struct Block {
        RefreshedStats refreshed;
        LastingStats lasting;
        bool operator==(const Block&) const = default;
    };
    // An entry of ordinary attacks that came off again stays at 0, which is no bonus.
    static Block Stats() {
        Block block{Player(), Player()};
        Json& entries = block.refreshed.ordinary_attribute;
        // The loop walks a list of keys, not the entries, so erasing inside it is fine. Only the
        // copy loses the entry; the player keeps it.
        for (const std::string& key : json::Keys(entries)) {
            if (json::Float(entries, key) == 0) entries.erase(key);
        }
        return block;
    }
    // Worn items of these ids, in slots 1, 2, ...
    static Json Wearing(const std::vector<int>& ids) {
        Json worn = Json::object();
        // Slots count from 1, so {10011, 10017} fills "1" and "2". An empty list gives an empty
        // object, which means nothing is worn.
        for (size_t n = 0; n < ids.size(); ++n) worn[std::to_string(n + 1)] = Item(ids[n]);
        return worn;
    }
    static std::vector<std::string> Refreshed(const std::vector<int>& ids) {
        StaticEquip::RefreshEquipSkill(Player(), Wearing(ids));
        return json::Keys(Player().equip_skill_id);
    }
    using Ids = std::vector<std::string>;
};

TEST_F(EquipSkills, EverySkillComesOffAsItWentOn) {
    Enter();
    // Before each, since a bonus of ordinary attacks leaves its entry behind at 0.
    Block before = Stats();
    for (const char* id :
         {"100",   "101",   "102",   "103",   "104",   "105",   "106",   "107",   "108",   "109",
          "110",   "111",   "112",   "113",   "114",   "117",   "119",   "20001", "20002", "20003",
          "20004", "20005", "20006", "20007", "20009", "20011", "20015", "20018", "20021", "20022",
          "20023", "20024", "20026", "20027", "20028", "20031", "20033", "20034"}) {
        before = Stats();
        StaticEquip::EquipSkill(Player(), id, kAdd);
        // Without this check, an id that does nothing would pass the one after the removal.
        EXPECT_NE(Stats(), before) << id;
        StaticEquip::EquipSkill(Player(), id, kRemove);
        EXPECT_EQ(Stats(), before) << id;
    }
    // These change no stat, so nothing has to come off and the snapshot of the last round still
    // holds.
    for (const char* id : {"115", "116", "1", ""}) {
        StaticEquip::EquipSkill(Player(), id, kAdd);
        EXPECT_EQ(Stats(), before) << id;
    }

    // The two that add two codes.
    struct Bonus {
        int code;
        float amount;
    };
    const struct {
        const char* id;
        Bonus first, second;
    } pairs[] = {
        {"20006", {SpecialCode::kFireResistance, 60}, {SpecialCode::kLifePercent, 10}},
        {"20028", {SpecialCode::kDarkDamage, 35}, {SpecialCode::kPoisonDamage, 35}},
    };
    // The bonus comes off by hand, one code at a time. For 20006, once the 60 of fire resistance
    // is gone the 10 of life must still show, and removing that too brings the snapshot back. This
    // pins both codes and both amounts.
    for (const auto& pair : pairs) {
        before = Stats();
        StaticEquip::EquipSkill(Player(), pair.id, kAdd);
        Player().AddSpecial(pair.first.amount, pair.first.code, kRemove);
        EXPECT_NE(Stats(), before) << pair.id;
        Player().AddSpecial(pair.second.amount, pair.second.code, kRemove);
        EXPECT_EQ(Stats(), before) << pair.id;
    }
}

TEST_F(EquipSkills, SetTiersAreReachedByThePiecesOfTheirOwnSet) {
    Enter();
    // The first set's tiers need 2 and 3 pieces; 10022 belongs to the second.
    EXPECT_EQ(Refreshed({10011}), Ids{});
    EXPECT_EQ(Refreshed({10011, 10017}), Ids{"20001"});
    EXPECT_EQ(Refreshed({10011, 10017, 10018}), (Ids{"20001", "20002"}));
    EXPECT_EQ(Refreshed({10011, 10022}), Ids{});
    // Pieces of the two sets alternate here, so the count cannot rely on pieces of one set
    // standing next to each other.
    EXPECT_EQ(Refreshed({10011, 10022, 10017, 10023}), (Ids{"20001", "20003"}));
    // A piece that no set names, and the last plain id, count toward none.
    EXPECT_EQ(Refreshed({10011, 10099, 10000}), Ids{});
    // 10000 is the last plain id and 10001 would be the first piece.
    Json& table = Tool::Instance->equipJob;
    // The row of 100 is marked as a skill, so its copy makes 10000 give its own id. 10001 takes
    // the entry of 10011 and counts as the second piece beside it.
    table["1"]["10000"] = table["1"]["100"];
    table["10000"]["10001"] = table["10000"]["10011"];
    EXPECT_EQ(Refreshed({10000}), Ids{"10000"});
    EXPECT_EQ(Refreshed({10011, 10001}), Ids{"20001"});
}

TEST_F(EquipSkills, PlainItemsGiveTheirOwnSkillOnlyWhenMarked) {
    Enter();
    const Block before = Stats();
    EXPECT_EQ(Refreshed({1, 19}), Ids{});
    EXPECT_EQ(Stats(), before);
    EXPECT_EQ(Refreshed({100, 115}), (Ids{"100", "115"}));
    // A skill without a timer is stored as a plain 1, one with a timer as an object whose time
    // starts at 0.
    EXPECT_EQ(Player().equip_skill_id["100"], 1);
    EXPECT_EQ(Player().equip_skill_id["115"], (Json{{"run_time", 10}, {"time", 0}}));

    // The refresh finds no mark now and gives nothing, but it still has to take off the bonus that
    // 100 gave before.
    Tool::Instance->equipJob["1"]["100"].erase("is_skill");
    EXPECT_EQ(Refreshed({100}), Ids{});
    EXPECT_EQ(Stats(), before);
}

TEST_F(EquipSkills, ARefreshTakesTheOldSkillsAway) {
    Enter();
    const Block before = Stats();
    Refreshed({100, 10011, 10017});
    const Block once = Stats();
    EXPECT_NE(once, before);
    // Wearing the same items again must not add up: the stats equal those after a single refresh.
    Refreshed({100, 10011, 10017});
    EXPECT_EQ(Stats(), once);
    // The timer starts again at each refresh.
    Player().equip_skill_id["115"] = {{"run_time", 10}, {"time", 7}};
    Refreshed({115});
    EXPECT_EQ(Player().equip_skill_id["115"]["time"], 0);
    Refreshed({});
    EXPECT_EQ(Stats(), before);
}

TEST_F(EquipSkills, TheyFollowWearingTakingOffAndTheRunsStart) {
    Open(Json::array({Item(10017)}), Wearing({10011}));
    // One piece is below the first tier of 2. Putting on 10017 from the knapsack adds the second.
    EXPECT_EQ(json::Keys(Player().equip_skill_id), Ids{});
    Click("Panels/Equip/knapsackBtn/Img7");
    Click("Panels/Equip/Knapsacks/1");
    Click("Panels/Equip/EquipContent/Bottom/Hero");
    EXPECT_EQ(json::Keys(Player().equip_skill_id), Ids{"20001"});
    Controller().GameOver(AttRun::kSwitched, 0, 0);
    Step();
    EXPECT_EQ(json::Keys(Player().equip_skill_id), Ids{"20001"});

    // Slot 1 was filled with 10011. With one of the two pieces off, the tier is lost again.
    Click("Panels/Equip/HeroEquip/Eq1");
    Click("Panels/Equip/EquipContent/Bottom/He");
    EXPECT_EQ(json::Keys(Player().equip_skill_id), Ids{});
}

}  // namespace
