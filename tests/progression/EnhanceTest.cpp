/*
 * Checks how an item's level is raised, reset and broken through: first the plain formulas for
 * chance, cost and refund, then the panel's buttons with scripted random rolls. The fixture builds
 * records at a given level and computes the attack such a record gives. Tests of worn items
 * compare the change of the live stats with the difference between two of these attacks, then with
 * a hero built anew from the save. Rolls have to be set before the click that uses them.
 */
#include "services/AccountSave.h"
#include "tests/progression/EquipFixtures.h"

namespace {

constexpr char kTranslate[] = "Panels/Equip/EquipContent/Translate";
constexpr char kOvershoot[] = "Panels/Equip/EquipContent/Overshoot";

// Builds on the mercenary fixture, because one test raises an item of the mercenary and one of the
// hero in the same run and checks that neither touches the other.
class Enhance : public MercenaryPanel {
protected:
    static Json Record(int id, int qu, int qhlv, int lv = 1) {
        Json item = Item(id, qu, lv);
        item["qhlv"] = qhlv;
        return item;
    }
    // Only the profession under "5" is given, at the wanted level. The cap on raising an item
    // depends on it, so a test that raises an item must pass a level high enough.
    static Json Forging(int lv) { return {{"5", {{"lv", lv}, {"task", 1}, {"skill", Json::array()}}}}; }
    static const Json& Materials() { return HeroSave::Peek()["knapsack"]; }
    std::string Prompt() const { return TextAt("AttPrompt/Prompt"); }
    // The attack an item of this record gives, by its view.
    static int64_t AttackOf(const Json& record) {
        Json view = StaticEquip::View(record);
        int64_t attack = 0;
        for (const Json& line : view["attribute"]) {
            const auto [base, bonus] = StaticEquip::GetEqnum(line, view);
            if (line["type"] == 1) attack += base + bonus;
        }
        return attack;
    }
};

// Without the artifact the chance is 100 less the number, never below 10: 49 gives 51 and 95 gives
// 10. The artifact at level 0 adds 50 before the limits apply: 51 gives 99, 40 stays at 100, and
// 140 gives 100 - 140 + 50 = 10. Applying the floor first would give 60 there.
TEST_F(Enhance, TheChanceFallsWithTheLevelAndTheArtifactRaisesIt) {
    Enter();
    const struct {
        int num;
        bool artifact;
        int chance;
    } cases[] = {{0, false, 100}, {49, false, 51}, {85 + 10, false, 10},
                 {90, false, 10}, {89, false, 11}, {30 + 10, true, 100},
                 {50, true, 100}, {51, true, 99},  {140, true, 10}};
    for (const auto& c : cases) {
        AccountSave::Change([&](Json& account) {
            // The amulet entry is replaced as a whole each time, so the artifact of one case does
            // not carry over to the next.
            account["amulet"] = c.artifact ? Json{{"103", {{"lv", 0}}}} : Json::object();
        });
        EXPECT_EQ(Equip::RandEq(c.num), c.chance) << c.num << (c.artifact ? " with the artifact" : "");
    }
}

// The band of ten decides the materials: level 9 needs one kind, level 10 two. At 50 the list is
// empty, since no further step exists.
TEST_F(Enhance, CostsAndRefundsFollowTheTensOfTheLevel) {
    Enter();
    EXPECT_EQ(Equip::StrMaterial(9), (Json{{"1", 5}}));
    EXPECT_EQ(Equip::StrMaterial(10), (Json{{"1", 5}, {"2", 3}}));
    EXPECT_EQ(json::Keys(Equip::StrMaterial(49)), (std::vector<std::string>{"4", "5"}));
    EXPECT_EQ(Equip::StrMaterial(50), Json::object());
    EXPECT_EQ(json::Keys(Equip::OverMaterial()), (std::vector<std::string>{"5", "4", "25", "32", "39"}));
    EXPECT_EQ(Equip::StrXh(Equip::StrMaterial(10)), "铁矿X5 银矿X3 ");

    // The refund is a table of its own. At 25 it gives 25 x 5 = 125 of the first material and, for
    // the 15 levels from 10 on, 15 x 3 = 45 of the second. Level 0 still yields an entry of 0,
    // while 60 lies beyond the table and yields nothing.
    const struct {
        int qhlv;
        Json refund;
    } cases[] = {
        {0, {{"1", 0}}},
        {9, {{"1", 45}}},
        {10, {{"1", 50}}},
        {20, {{"1", 100}, {"2", 30}}},
        {25, {{"1", 125}, {"2", 45}}},
        {59, {{"1", 100}, {"2", 80}, {"3", 80}, {"4", 125}, {"5", 57}}},
        {60, Json::object()},
    };
    for (const auto& c : cases) EXPECT_EQ(Equip::StrRefund(c.qhlv), c.refund) << c.qhlv;
}

// Forging level 1 stops at 10 and level 4 at 40. At 50 the message changes, because a higher
// forging level no longer helps. The last case lies just below the cap, so it gets as far as the
// roll.
TEST_F(Enhance, TheCapIsTenLevelsAForgingLevel) {
    const struct {
        int forging, qhlv;
        const char* prompt;
    } cases[] = {{1, 10, "强化已到上限,需要提升锻造等级才能继续强化"},
                 {4, 40, "强化已到上限,需要提升锻造等级才能继续强化"},
                 {5, 50, "强化已到上限"},
                 {1, 9, "强化失败"}};
    for (const auto& c : cases) {
        Open(Json::array({Record(1, 1, c.qhlv)}), Json::object(),
             {{"sideline", Forging(c.forging)}, {"knapsack", {{"1", 5}, {"5", 3}}}});
        Click("Panels/Equip/Knapsacks/1");
        Click("Panels/Equip/EquipContent/Bottom/Qh");
        const std::string before = HeroSave::Peek().dump();
        // A roll of 100 is above the chance of 91 at level 9, so the one case that passes the cap
        // fails and spends its five pieces. The capped cases must leave the save exactly as it
        // was.
        Rolls(101, {100});
        Click(std::string(kTranslate) + "/Qh");
        EXPECT_EQ(Prompt(), c.prompt) << c.forging << " " << c.qhlv;
        if (c.qhlv == 9) {
            EXPECT_EQ(Materials()["1"], 0) << "a failure spends its materials";
            EXPECT_EQ(Bag()[0]["qhlv"], 9);
        } else {
            EXPECT_EQ(HeroSave::Peek().dump(), before);
        }
    }
}

// The first material is enough and the second is 2 of 3, so nothing may be taken from either. The
// scripted roll of 1 would succeed, which rules out bad luck as the reason for the unchanged save.
TEST_F(Enhance, AShortfallInTheSecondMaterialWritesNothing) {
    Open(Json::array({Record(1, 1, 10)}), Json::object(),
         {{"sideline", Forging(2)}, {"knapsack", {{"1", 5}, {"2", 2}}}});
    Click("Panels/Equip/Knapsacks/1");
    Click("Panels/Equip/EquipContent/Bottom/Qh");
    const std::string before = HeroSave::Peek().dump();
    Rolls(101, {1});
    Click(std::string(kTranslate) + "/Qh");
    EXPECT_EQ(Prompt(), "材料不足");
    EXPECT_EQ(HeroSave::Peek().dump(), before);
}

// The bag holds materials for exactly two attempts, 10 and 6 at 5 and 3 each. The failure uses the
// first half and the success the second.
TEST_F(Enhance, ABagItemChangesOnlyItsRecord) {
    Open(Json::array({Record(10, 3, 49)}), {{"1", Record(19, 2, 0)}},
         {{"sideline", Forging(5)}, {"knapsack", {{"4", 10}, {"5", 6}}}});
    const Block worn = Equipment();
    Click("Panels/Equip/Knapsacks/1");
    Click("Panels/Equip/EquipContent/Bottom/Qh");
    EXPECT_TRUE(Shown(kTranslate));
    EXPECT_EQ(TextAt(std::string(kTranslate) + "/EqStr"), "强化等级49");
    EXPECT_EQ(TextAt(std::string(kTranslate) + "/Cgl"), "成功率：51%");
    EXPECT_EQ(TextAt(std::string(kTranslate) + "/EqStrNum"), "材料消耗：秘银矿X5 精金矿X3 ");
    // A roll above the chance fails, one equal to it succeeds.
    Rolls(101, {52, 51});
    Click(std::string(kTranslate) + "/Qh");
    EXPECT_EQ(Prompt(), "强化失败");
    EXPECT_EQ(Bag()[0]["qhlv"], 49);
    EXPECT_EQ(Materials(), (Json{{"4", 5}, {"5", 3}}));
    Click(std::string(kTranslate) + "/Qh");
    EXPECT_EQ(Bag()[0], Record(10, 3, 50));
    EXPECT_EQ(Materials(), (Json{{"4", 0}, {"5", 0}}));
    EXPECT_EQ(TextAt(std::string(kTranslate) + "/EqStr"), "强化等级50");
    // At 50 the cost is an empty object, so the label keeps its heading and lists nothing after
    // it.
    EXPECT_EQ(TextAt(std::string(kTranslate) + "/EqStrNum"), "材料消耗：");
    EXPECT_EQ(Equipment(), worn);
}

// Hero and mercenary wear different gloves in the same slot, both at level 9. A mix-up of owner
// would therefore show in the wrong record or in the wrong stats.
TEST_F(Enhance, AWornItemChangesItsOwnersStatsByTheItemsDifference) {
    EnterWithMercenary(Json::array(), {{"1", Record(10, 3, 9)}}, {{"1", Record(19, 2, 9)}});
    HeroSave::Change([](Json& user) {
        user["sideline"] = Forging(2);
        user["knapsack"] = {{"1", 10}};
    });
    const Block hero = Equipment();
    const Block mercenary = MercenaryEquipment();

    Click("Panels/Mercenary/HeroEquip/Eq1");
    Click("Panels/Mercenary/EquipContent/Bottom/Qh");
    EXPECT_TRUE(Shown("Panels/Mercenary/EquipContent/Translate"));
    EXPECT_EQ(TextAt("Panels/Mercenary/EquipContent/Translate/EqStr"), "强化等级9");
    // At level 9 the chance is 91, so a roll of 91 is the highest that still succeeds.
    Rolls(101, {91});
    Click("Panels/Mercenary/EquipContent/Translate/Qh");
    EXPECT_EQ(MercenaryWorn()["1"]["qhlv"], 10);
    // The expected gain is taken from two bare records, so it does not depend on whatever else
    // adds to the mercenary's attack.
    EXPECT_EQ(MercenaryEquipment().att - mercenary.att,
              AttackOf(Record(19, 2, 10)) - AttackOf(Record(19, 2, 9)));
    EXPECT_TRUE(Shown("Panels/Mercenary/EquipContent"));
    EXPECT_THAT(TextAt("Panels/Mercenary/Text1"),
                testing::StartsWith("攻击:" + std::to_string(Mercenary().Attack())));
    EXPECT_EQ(Worn()["1"]["qhlv"], 9);
    EXPECT_EQ(Equipment(), hero);

    At(kMercenary).SetActive(false);
    Click("Bottom/Character");
    Click("Panels/Equip/HeroEquip/Eq1");
    Click("Panels/Equip/EquipContent/Bottom/Qh");
    Rolls(101, {91});
    Click(std::string(kTranslate) + "/Qh");
    EXPECT_EQ(Worn()["1"]["qhlv"], 10);
    EXPECT_EQ(At("Panels/Equip/HeroEquip/Eq1").Require<Equip>().eqJob["qhlv"], 10);
    EXPECT_EQ(Equipment().att - hero.att, AttackOf(Record(10, 3, 10)) - AttackOf(Record(10, 3, 9)));
    EXPECT_EQ(Equipment().def, hero.def);
    EXPECT_EQ(MercenaryWorn()["1"]["qhlv"], 10);
    EXPECT_THAT(TextAt("Panels/Equip/EquipContent/Center/#0"), testing::HasSubstr("攻击"));

    // Both match what a new run builds from the save.
    const Block heroNow = Equipment();
    const Block mercenaryNow = MercenaryEquipment();
    // The blocks above were stored first, because ending the run replaces the live stats. The
    // longer run brings the mercenary back as well.
    Controller().GameOver(AttRun::kSwitched, 0, 0);
    Run(1.1);
    EXPECT_EQ(Equipment(), heroNow);
    EXPECT_EQ(MercenaryEquipment(), mercenaryNow);
}

// The gold is a condition and not a price: 999 is refused, and with 1000 the reset works and
// leaves 1000.
TEST_F(Enhance, AResetNeedsAThousandGoldKeepsItAndGivesBackPartOfTheCost) {
    Open(Json::array({Record(1, 1, 25)}), {{"1", Record(10, 3, 20)}},
         {{"money", 999}, {"knapsack", {{"2", 1}}}});
    // Before any item's panel was opened its button has nothing to act on.
    At(std::string(kTranslate) + "/Reset").Require<Equip>().OnClick();
    EXPECT_EQ(Bag()[0]["qhlv"], 25);

    Click("Panels/Equip/Knapsacks/1");
    Click("Panels/Equip/EquipContent/Bottom/Qh");
    const std::string before = HeroSave::Peek().dump();
    Click(std::string(kTranslate) + "/Reset");
    EXPECT_EQ(Prompt(), "重置需要1000金币");
    EXPECT_EQ(HeroSave::Peek().dump(), before);

    HeroSave::Change([](Json& user) { user["money"] = 1000; });
    Click(std::string(kTranslate) + "/Reset");
    EXPECT_EQ(Bag()[0], Record(1, 1, 0));
    // The refund for 25 is added to what the bag holds: 1 + 45 of "2", and a new entry of 125 for
    // "1", which comes after it.
    EXPECT_EQ(Materials(), (Json{{"2", 46}, {"1", 125}}));
    EXPECT_EQ(Saved("money"), 1000);
    EXPECT_EQ(TextAt(std::string(kTranslate) + "/EqStr"), "强化等级0");
    EXPECT_EQ(TextAt(std::string(kTranslate) + "/Cgl"), "成功率：100%");

    // A worn item's stats fall back to those of level 0.
    const Block worn = Equipment();
    Click("Panels/Equip/EquipContent/Close");
    Click("Panels/Equip/HeroEquip/Eq1");
    Click("Panels/Equip/EquipContent/Bottom/Qh");
    Click(std::string(kTranslate) + "/Reset");
    EXPECT_EQ(Worn()["1"], Record(10, 3, 0));
    EXPECT_EQ(worn.att - Equipment().att, AttackOf(Record(10, 3, 20)) - AttackOf(Record(10, 3, 0)));
    EXPECT_EQ(Rebuilt(), Equipment());

    // At level 0 nothing comes back, but the entry is made.
    HeroSave::Change([](Json& user) { user["knapsack"] = Json::object(); });
    Click(std::string(kTranslate) + "/Reset");
    EXPECT_EQ(Materials(), (Json{{"1", 0}}));
    EXPECT_EQ(Worn()["1"], Record(10, 3, 0));
}

// The level counts ten higher in the chance: at 29 it is 100 - 39 = 61, so the roll of 61 just
// succeeds. The limit of 30 comes from the deepest abyss level in the save.
TEST_F(Enhance, BreakthroughRaisesTheLevelUpToTheDeepestAbyss) {
    // Enough for exactly two breakthroughs, at 15, 50 and one of each gem. The refused click at
    // 30/30 must cost nothing, or the worn item's attempt would fall short.
    const Json materials = {{"5", 30}, {"4", 100}, {"25", 2}, {"32", 2}, {"39", 2}};
    Open(Json::array({Record(10011, 6, 0, 29)}), {{"1", Record(19, 6, 0, 5)}},
         {{"max_enemy_lv", 30}, {"knapsack", materials}});
    Click("Panels/Equip/Knapsacks/1");
    EXPECT_TRUE(Shown("Panels/Equip/EquipContent/Bottom/Tp"));
    Click("Panels/Equip/EquipContent/Bottom/Tp");
    EXPECT_TRUE(Shown(kOvershoot));
    EXPECT_EQ(TextAt(std::string(kOvershoot) + "/EqStr"), "强化等级29/30");
    EXPECT_EQ(TextAt(std::string(kOvershoot) + "/Cgl"), "成功率：61%");
    EXPECT_EQ(TextAt(std::string(kOvershoot) + "/EqStrNum"),
              "材料消耗：精金矿X15 秘银矿X50 完美的红宝石X1 完美的绿宝石X1 完美的蓝宝石X1 ");
    Rolls(101, {61});
    Click(std::string(kOvershoot) + "/Qh");
    EXPECT_EQ(Bag()[0]["lv"], 30);
    EXPECT_EQ(TextAt(std::string(kOvershoot) + "/EqStr"), "强化等级30/30");
    EXPECT_EQ(Materials()["5"], 15);
    const std::string before = HeroSave::Peek().dump();
    Click(std::string(kOvershoot) + "/Qh");
    EXPECT_EQ(Prompt(), "突破已到上限，提升黑暗深渊等级后可继续突破");
    EXPECT_EQ(HeroSave::Peek().dump(), before);

    // A worn item.
    const Block worn = Equipment();
    Click("Panels/Equip/EquipContent/Close");
    Click("Panels/Equip/HeroEquip/Eq1");
    Click("Panels/Equip/EquipContent/Bottom/Tp");
    Rolls(101, {75, 76});
    Click(std::string(kOvershoot) + "/Qh");
    EXPECT_EQ(Worn()["1"]["lv"], 6);
    // The records compared here differ in the item's own level, 5 and 6, and both keep the
    // enhancement at 0.
    EXPECT_EQ(Equipment().att - worn.att, AttackOf(Record(19, 6, 0, 6)) - AttackOf(Record(19, 6, 0, 5)));
    EXPECT_EQ(Rebuilt(), Equipment());
}

}  // namespace
