/*
 * Checks how items change a unit's stats and what they sell for. The main path is that NewEquip
 * makes a record, View merges it with the table row, and AddHeroAttribute puts the view on the
 * player with kAdd or takes it off with kRemove. Smaller tests call the steps on that path
 * directly with numbers of their own. The player is shared within a test, so where items pile up,
 * results are compared with values read beforehand.
 */
#include <random>

#include "battle/StaticEquip.h"
#include "tests/support/LevelHarness.h"

namespace {

class EquipStats : public LevelHarness {
protected:
    // What an item leaves on a unit once it is off again: what the rules keep on purpose, an
    // element entry at 0 and the mark that enchant 2038 sets to 2, is left out.
    static std::pair<RefreshedStats, LastingStats> Stats(const User& unit) {
        // This copies the unit's stats, so the cleanup below does not touch the unit itself.
        RefreshedStats refreshed = unit;
        for (const std::string& key : json::Keys(refreshed.ordinary_attribute)) {
            if (json::Float(refreshed.ordinary_attribute, key) == 0) refreshed.ordinary_attribute.erase(key);
        }
        if (json::Int(refreshed.ordinary_rand, "2038") == kRemove) refreshed.ordinary_rand.erase("2038");
        return {refreshed, unit};
    }
    // Builds a view by hand, without the tables, so that a test chooses each number. The row may
    // be null where GetEqnum gets its line directly, or an empty array where only specials matter.
    static Json Item(const Json& row, int quality, int qhlv = 0, int lv = 1) {
        return {{"attribute", row}, {"lv", lv}, {"quality", quality}, {"qhlv", qhlv}};
    }
};

TEST_F(EquipStats, AnAttributeLineGrowsWithLevelEnhancementAndQuality) {
    Enter();
    // By quality 1 to 6: 15 % of the base per step, but at least one point per step.
    const struct {
        int base;
        std::array<int, 6> bonus;
    } cases[] = {
        {3, {0, 1, 2, 3, 4, 5}},
        {21, {0, 3, 6, 9, 12, 15}},
        {100, {0, 15, 30, 45, 60, 75}},
    };
    for (const auto& c : cases) {
        for (int quality = 1; quality <= 6; ++quality) {
            Json view = Item(nullptr, quality);
            // At level 1 the lv_num of 7 adds nothing, so the base stays as given. Fractions are
            // dropped: 21 at quality 6 has five steps of 3.15, or 15.75, and gains 15. A base of 3
            // has steps of 0.45, each raised to one point, and gains 5.
            const auto [base, bonus] = StaticEquip::GetEqnum({{"num", c.base}, {"lv_num", 7}}, view);
            EXPECT_EQ(base, c.base);
            EXPECT_EQ(bonus, c.bonus[quality - 1]) << c.base << " at quality " << quality;
        }
    }

    // The base is 10 + 4 levels x 2 + 3 enhancements = 21. Quality 4 means three steps of 15 % of
    // that 21, or 9.45, hence 9; taken from the 18 before enhancement it would be 8 at most.
    Json view = Item(nullptr, 4, 3, 5);
    EXPECT_EQ(StaticEquip::GetEqnum({{"type", 1}, {"num", 10}, {"lv_num", 2}}, view), (std::array{21, 9}));
    // kVipLevel is a marker, not a level: the item takes its level from vip_gk_level, so 10 + 7 x
    // 2 = 24. GetEqnum also writes the 8 into the view it is given.
    HeroSave::Change([](Json& user) { user["vip_gk_level"] = 8; });
    Json gift = Item(nullptr, 1, 0, StaticEquip::kVipLevel);
    EXPECT_EQ(StaticEquip::GetEqnum({{"num", 10}, {"lv_num", 2}}, gift)[0], 24);
    EXPECT_EQ(gift["lv"], 8);
}

TEST_F(EquipStats, SpecialsGrowWithQualityAndEveryTenEnhancements) {
    Enter();
    // Quality 4 gives 1 + 3 x 0.5 = 2.5. Enhancement 9 adds nothing yet, while 10 adds one more
    // step of 0.5 and makes 3.
    for (const auto& [qhlv, critical] : {std::pair{9, 2.5f}, {10, 3.f}}) {
        User& hero = Player();
        const float before = hero.cri;
        Json view = Item(Json::array(), 4, qhlv);
        view["special"] = {{{"type", 5}, {"num", 1}, {"lv_num", 0.5}}};
        StaticEquip::AddHeroAttribute(hero, view, kAdd);
        EXPECT_EQ(hero.cri - before, critical) << qhlv;
        StaticEquip::AddHeroAttribute(hero, view, kRemove);
        EXPECT_EQ(hero.cri, before);
    }
    // In 32-bit float: nine steps of 0.1 on 1 make 1.9000001, where double would make 1.8999999.
    EXPECT_EQ(StaticEquip::SpecialValue({{"num", 1}, {"lv_num", 0.1}}, {{"quality", 10}}), 1.9000001f);
}

TEST_F(EquipStats, AViewIsTheRowWithTheRecordMergedIn) {
    Enter();
    Json view = StaticEquip::GetEquipAttr("10011");
    StaticEquip::GetEquipJob(view, StaticEquip::NewEquip(10011, 7, 6));
    // The comparison is by position, so it pins the order of the keys as well as their names.
    std::vector<std::string> keys;
    for (const auto& [key, value] : view.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"name", "attribute", "special", "quality", "max_quality", "ico",
                                              "type", "money", "id", "lv", "qhlv", "fm", "bs", "lock"}));
    EXPECT_EQ(view["name"], "夜行者护手");
    // The id went in as a number and comes out as text, the form in which the tables are keyed.
    EXPECT_EQ(view["id"], "10011");
    EXPECT_EQ(view["quality"], 6);

    const Json plain = StaticEquip::GetEquipAttr("1");
    // Specials read as null on an item that has none, and an unknown id gives a null name instead
    // of failing.
    EXPECT_TRUE(plain["special"].is_null());
    EXPECT_FALSE(plain.contains("describe"));
    EXPECT_TRUE(StaticEquip::GetEquipAttr("999999")["name"].is_null());
}

TEST_F(EquipStats, TakingItemsOffRestoresTheUnitExactly) {
    Enter();
    const Json& table = Tool::Instance->equipJob;
    // Plain items are the keys of group 1. Set pieces lie deeper, under "equip" of each set in
    // group 2.
    std::vector<std::string> ids = json::Keys(table["1"]);
    for (const auto& [set, pieces] : table["2"].items()) {
        for (const std::string& id : json::Keys(pieces["equip"])) ids.push_back(id);
    }
    // A fixed seed repeats the same draws in each run of a build, so a failure can be reproduced.
    std::mt19937 random(7);
    const auto any = [&random](int low, int high) {
        return std::uniform_int_distribution(low, high)(random);
    };
    std::vector<Json> records;
    for (int i = 0; i < 60; ++i) {
        Json record =
            StaticEquip::NewEquip(ids[any(0, static_cast<int>(ids.size()) - 1)], any(1, 80), any(1, 6));
        // Records 0, 7, ... 56 carry the marker, so their level has to resolve alike when they go
        // on and when they come off.
        if (i % 7 == 0) record["lv"] = StaticEquip::kVipLevel;
        record["qhlv"] = any(0, 25);
        // Now and then an id that names no enchant or gem, as an old save may hold.
        const int enchant = any(1998, 2040);
        record["fm"] = enchant == 1998 ? "" : std::to_string(enchant);
        const int sockets = any(0, 3);
        for (int socket = 1; socket <= sockets; ++socket)
            record["bs"][std::to_string(socket)] = std::to_string(any(2999, 3036));
        records.push_back(record);
    }

    User& hero = Player();
    const auto before = Stats(hero);
    for (const Json& record : records) {
        // Views are built afresh here and again for the removal, so both passes must reach the
        // same amounts from the record alone.
        Json view = StaticEquip::View(record);
        StaticEquip::AddHeroAttribute(hero, view, kAdd);
    }
    EXPECT_NE(Stats(hero), before);
    // Items come off in a different order than they went on. The comparison below has no
    // tolerance, so even a rounding rest in a float stat would fail it.
    std::shuffle(records.begin(), records.end(), random);
    for (const Json& record : records) {
        Json view = StaticEquip::View(record);
        StaticEquip::AddHeroAttribute(hero, view, kRemove);
    }
    EXPECT_EQ(Stats(hero), before);
}

TEST_F(EquipStats, AnEnchantOrGemThatNamesNothingAddsNothingElse) {
    Enter();
    // Recipe 3000 is missing from the tables, and later 2038; 2039 and 2999 are outside the ranges.
    Json& gems = Controller().specialityJob["3"]["lv"]["1"]["data"];
    gems.erase("3000");
    User& hero = Player();
    // Puts item 1 on with the given enchant and gems and returns the gain in attack and critical.
    // The item stays on, so each call measures from the values at its own start. Item 1 by itself
    // gives 2 attack.
    const auto worn = [&hero](const char* fm, Json bs) {
        const auto before = std::pair{hero.equip_append_att, hero.cri};
        Json record = StaticEquip::NewEquip(1, 1, 1);
        record["fm"] = fm;
        record["bs"] = std::move(bs);
        Json view = StaticEquip::View(record);
        StaticEquip::AddHeroAttribute(hero, view, kAdd);
        return std::pair{hero.equip_append_att - before.first, hero.cri - before.second};
    };
    EXPECT_EQ(worn("", Json::object()), (std::pair<int64_t, float>{2, 0}));
    // An id out of range, an id without a recipe and a text that is no number are passed over,
    // which leaves the item's own 2.
    EXPECT_EQ(worn("2039", {{"1", "2999"}, {"2", "3000"}, {"3", "abc"}}), (std::pair<int64_t, float>{2, 0}));
    EXPECT_EQ(worn("2000", {{"1", "3003"}}), (std::pair<int64_t, float>{2 + 5, 0.25f}));
    // Takes the expected amount from the tables, so these checks follow a change of the numbers
    // there. Enchants are in group 2 and gems in group 3, told apart by the first digit of the id.
    const auto value = [](const char* id) {
        return json::Float(Controller().GetFm(id, id[0] == '2' ? "2" : "3"), "num");
    };
    EXPECT_EQ(worn("2003", Json::object()).second, value("2003"));
    const float holy = hero.magic1;
    // Emptied first so that the whole object can be compared: 2034 must leave the entry "3" and
    // nothing else.
    hero.ordinary_attribute = Json::object();
    worn("2034", {{"1", "3030"}});
    EXPECT_EQ(hero.ordinary_attribute, (Json{{"3", value("2034")}}));
    EXPECT_EQ(hero.magic1 - holy, value("3030"));

    hero.ordinary_rand = Json::object();
    worn("2038", Json::object());
    EXPECT_EQ(hero.ordinary_rand, (Json{{"2038", 1}}));
    // Cleared so that the mark of the call before cannot be taken for a new one. Without its
    // recipe, 2038 must not set the mark either.
    hero.ordinary_rand = Json::object();
    Controller().specialityJob["2"]["lv"]["5"]["data"].erase("2038");
    worn("2038", Json::object());
    EXPECT_EQ(hero.ordinary_rand, Json::object());
}

TEST_F(EquipStats, EachEnchantAndGemAddsWhatItsIdStandsFor) {
    Enter();
    // Flat points of a kind (1 attack, 2 defence, 3 life), or a special code, with the recipe's value.
    struct Row {
        std::vector<int> ids;
        int flat = 0;
        int special = 0;
    };
    // 2038 has no row, because it sets a mark and adds no amount.
    const Row rows[] = {
        {.ids = {2000, 2006, 2012, 2018}, .flat = 1},
        {.ids = {2001, 2007, 2013, 2019}, .flat = 3},
        {.ids = {2002, 2008, 2014, 2020}, .flat = 2},
        {.ids = {2003, 2009, 2015, 2021, 2028}, .special = 5},
        {.ids = {2004, 2010, 2016, 2022, 2029}, .special = 24},
        {.ids = {2005, 2011, 2017, 2023, 2030}, .special = 4},
        {.ids = {2024, 2031}, .special = 6},
        {.ids = {2025}, .special = 8},
        {.ids = {2026}, .special = 10},
        {.ids = {2027}, .special = 9},
        {.ids = {2032}, .special = 18},
        {.ids = {2033}, .special = 19},
        {.ids = {2034}, .special = 20},
        {.ids = {2035}, .special = 21},
        {.ids = {2036}, .special = 22},
        {.ids = {2037}, .special = 23},
        {.ids = {3000, 3006, 3012, 3018}, .flat = 1},
        {.ids = {3001, 3007, 3013, 3019}, .flat = 3},
        {.ids = {3002, 3008, 3014, 3020}, .flat = 2},
        {.ids = {3003, 3009, 3015, 3021, 3027}, .special = 5},
        {.ids = {3004, 3010, 3016, 3022, 3028}, .special = 6},
        {.ids = {3005, 3011, 3017, 3023, 3029}, .special = 4},
        {.ids = {3024}, .special = 8},
        {.ids = {3025}, .special = 10},
        {.ids = {3026}, .special = 9},
        {.ids = {3030}, .special = 12},
        {.ids = {3031}, .special = 13},
        {.ids = {3032}, .special = 14},
        {.ids = {3033}, .special = 15},
        {.ids = {3034}, .special = 16},
        {.ids = {3035}, .special = 17},
    };
    User& hero = Player();
    int checked = 0;
    for (const Row& row : rows) {
        for (const int id : row.ids) {
            const std::string key = std::to_string(id);
            const bool gem = id >= 3000;
            const Json& recipe = Controller().GetFm(key, gem ? "3" : "2");
            // Ids without a recipe are skipped, so the count at the end keeps the test from
            // passing on empty tables: of the 74 ids listed, at least 61 must have one.
            if (!recipe.is_object()) continue;
            ++checked;
            Json record = StaticEquip::NewEquip(1, 1, 1);
            if (gem) {
                record["bs"] = {{"1", key}};
            } else {
                record["fm"] = key;
            }
            Json view = StaticEquip::View(record);
            StaticEquip::AddHeroAttribute(hero, view, kAdd);
            // Read while the item is on. It comes off right after, so that the version made by
            // hand starts from the same stats.
            const auto worn = Stats(hero);
            StaticEquip::AddHeroAttribute(hero, view, kRemove);

            // The item's own attack is part of the snapshot, so the same item without enchant or
            // gem has to be worn here too.
            Json plain = StaticEquip::View(StaticEquip::NewEquip(1, 1, 1));
            StaticEquip::AddHeroAttribute(hero, plain, kAdd);
            // The same effect put on by hand.
            const auto direct = [&](AddType type) {
                if (row.flat) return hero.AddEquipAttribute(json::Long(recipe, "num"), row.flat, type);
                hero.AddSpecial(json::Float(recipe, "num"), row.special, type);
            };
            direct(kAdd);
            EXPECT_EQ(Stats(hero), worn) << id;
            // Both parts come off again, or the next id would be measured on top of this one.
            direct(kRemove);
            StaticEquip::AddHeroAttribute(hero, plain, kRemove);
        }
    }
    EXPECT_GT(checked, 60) << "the tables hold the recipes";
}

TEST_F(EquipStats, ASetUpWearsEveryItemItKnows) {
    // Slots may have gaps and ids may be numbers or text. The unknown item in slot 2 is reported,
    // and the other two still count.
    Enter({{"equips",
            {{"1", StaticEquip::NewEquip(1, 3, 2)},
             {"7", StaticEquip::NewEquip("10017", 1, 4)},
             {"2", StaticEquip::NewEquip(424242, 1, 1)}}}});
    ExpectError("no item 424242");
    // Line 2 + 1 x 2 = 4, plus one point of quality; the belt's life of 8 at quality 4, 11 points.
    EXPECT_EQ(Player().equip_append_att, 5);
    // 15 % of 8 is 1.2, so three quality steps add one point each and make 11. A point of life
    // counts as 5, which gives 55.
    EXPECT_EQ(Player().equip_append_life, 11 * 5);
    // The belt's special starts at 0.5 and gains 0.5 for each of three quality steps, 2 in all.
    EXPECT_EQ(Player().att_life, 0.5f + 0.5f * 3);
}

// Wrong, but the same in every build, and no crash.
TEST_F(EquipStats, AbsurdRecordsOverflowNothing) {
    Enter();
    // Signed overflow is undefined in C++, so level and enhancement are tried at both ends of the
    // 64-bit range, together with the largest 32-bit quality.
    for (const int64_t extreme : {INT64_MAX, INT64_MIN}) {
        Json record = StaticEquip::NewEquip("10017", 1, INT32_MAX);
        record["lv"] = extreme;
        record["qhlv"] = extreme;
        Json view = StaticEquip::View(record);
        StaticEquip::AddHeroAttribute(Player(), view, kAdd);
        StaticEquip::AddHeroAttribute(Player(), view, kRemove);
        // Nothing was worn before, so whatever amount went on has to come off in full.
        EXPECT_EQ(Player().equip_append_life, 0);
        EXPECT_GE(StaticEquip::SalePrice(view, 8), INT32_MIN);
    }
}

TEST_F(EquipStats, AnItemSellsForItsLevel) {
    Enter();
    const Json view = {{"money", 100}, {"lv", StaticEquip::kVipLevel}};
    // The price rises by 1 % for each level above the first. The marker takes the level passed in,
    // 8, so 100 gains 7 %. A real level is used instead of that argument: 150 at level 11 gains 10
    // % and makes 165. At level 1 the price stays as it is.
    EXPECT_EQ(StaticEquip::SalePrice(view, 8), 107);
    EXPECT_EQ(StaticEquip::SalePrice({{"money", 150}, {"lv", 11}}, 8), 165);
    EXPECT_EQ(StaticEquip::SalePrice({{"money", 20}, {"lv", 1}}, 8), 20);
}

}  // namespace
