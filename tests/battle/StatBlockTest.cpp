/*
 * Checks how a unit's stats are gathered from a record, class bonuses, equipment and special
 * attributes, and how the damage rules turn them into whole numbers. The fixture enters a level
 * and strips the hero before a test sets its own stats, so the expected values can be worked out
 * by hand. Many rows sit on a limit or where 32-bit float rounds, so a change in the precision or
 * order of the arithmetic makes them fail.
 */
#include "battle/Halo.h"
#include "tests/support/LevelHarness.h"

namespace {

class StatBlock : public LevelHarness {
protected:
    // The hero without any bonus of its class.
    User& Plain(const Json& record) {
        // The hero comes with the level, and the record goes last, onto emptied stats. Dodge
        // belongs to the LastingStats and is cleared by hand.
        Enter();
        Player().RefreshAttribute();
        Player().dodge = 0;
        Player().Initialization(record);
        return Player();
    }
};

TEST_F(StatBlock, ARecordsKeysAddUp) {
    const User& unit =
        Plain(Json::parse(R"({"att": "10", "def": 20, "life": "100", "str_att": 1, "drug_def": 2,
        "str_life": 3, "drug_life": 2, "drug_cri": 0.5, "magic": [10, "20", 30.9, 0, 0, 60, 70]})"));
    // Numbers may come as text, and 30.9 is cut to 30. Codes 7 and 8 are 20 + 2 and 10 + 1, while
    // code 9 gives 125, which fits 100 + 5 × (3 + 2).
    std::vector<int64_t> byCode;
    for (int code = 0; code <= 10; ++code) byCode.push_back(unit.GetMaxAttOrDef(code));
    // Six elements read their resistances in order, the last (poison) too; a seventh entry is no element's.
    EXPECT_EQ(byCode, (std::vector<int64_t>{0, 10, 20, 30, 0, 0, 60, 22, 11, 125, 0}));
    EXPECT_EQ(unit.cri, 5.5f);
}

TEST_F(StatBlock, EachClassAddsItsOwnBonus) {
    const struct {
        int id;
        void (*add)(RefreshedStats&, LastingStats&);
    } cases[] = {
        {1,
         [](RefreshedStats& r, LastingStats& l) {
             r.block += 5;
             l.exp_add += 5;
             r.ordinary_rand["thump"] = 10;
         }},
        {2,
         [](RefreshedStats& r, LastingStats&) {
             r.att_life += 3;
             r.magic_att2 += 20;
             r.reduction1 -= 30;
             r.reduction3 -= 15;
             r.reduction5 += 15;
         }},
        {3,
         [](RefreshedStats& r, LastingStats& l) {
             l.dodge += 5;
             r.cri += 2;
             r.magic_att6 += 10;
         }},
        {4,
         [](RefreshedStats& r, LastingStats& l) {
             r.magic6 += 200;
             r.magic_att2 += 20;
             l.reduction7 -= 7;
             r.reduction1 -= 30;
             r.skill_att_per += 5;
         }},
        {5, [](RefreshedStats&, LastingStats&) {}},
    };
    for (const auto& c : cases) {
        User& unit = Plain({{"att", 1}, {"def", 1}, {"life", 1}});
        // Copies from before the bonus take the expected change by hand. Comparing both halves
        // whole also catches a bonus that touches a further field.
        RefreshedStats refreshed = unit;
        LastingStats lasting = unit;
        c.add(refreshed, lasting);
        unit.HeroExclusive(c.id);
        EXPECT_EQ(static_cast<const RefreshedStats&>(unit), refreshed) << c.id;
        EXPECT_EQ(static_cast<const LastingStats&>(unit), lasting) << c.id;
    }
}

TEST_F(StatBlock, PercentagesApplyInTheirOrder) {
    User& unit = Plain({{"att", 100}, {"def", 100}, {"life", 100}});
    unit.AddEquipAttribute(50, 1, kAdd);
    unit.AddSpecial(10, SpecialCode::kAttackPercent, kAdd);
    unit.append_att = 20;
    unit.skill_att_per = 10;
    // (100 + 50) × 1.1 = 165, plus 20 is 185, × 1.1 = 203.5, cut to 203. Adding the 20 last would
    // give 201.
    EXPECT_EQ(unit.Attack(), 203);

    unit.DelJobRun("negative_def", 30, kAdd);
    EXPECT_EQ(unit.Defence(), 70);
    unit.DelJobRun("negative_def", 30, kRemove);
    EXPECT_EQ(unit.Defence(), 100);
    unit.AddEquipAttribute(4, 3, kAdd);
    EXPECT_EQ(unit.MaxLife(), 120);
}

TEST_F(StatBlock, EverySpecialAttributeComesOffAsItWentOn) {
    User& unit = Plain({{"att", 100}, {"def", 100}, {"life", 100}});
    const auto total = [&unit] {
        float sum = unit.block + unit.cri + unit.crs + unit.att_life + unit.tenacity + unit.dodge +
                    unit.reduction0 + unit.five_shield;
        int64_t whole = unit.max_neng + unit.neng_num + unit.five_life + unit.att_treatment;
        for (int code = 1; code <= 9; ++code) whole += unit.GetMaxAttOrDef(code) + unit.MagicAtt(code, 100);
        for (const Json& element : unit.ordinary_attribute) sum += json::ToFloat(element);
        return sum + static_cast<float>(whole);
    };
    const float before = total();
    for (int code = 3; code <= 38; ++code) {
        unit.AddSpecial(10, code, kAdd);
        // The sum shows that something rose, not which field. Codes outside the range must leave
        // it alone, and after the removal it must match exactly, so nothing carries over to the
        // next code.
        EXPECT_EQ(total() > before, code >= SpecialCode::kBlock && code <= SpecialCode::kShieldRegen) << code;
        unit.AddSpecial(10, code, kRemove);
        EXPECT_EQ(total(), before) << code;
    }
}

TEST_F(StatBlock, CriticalHitsAreRolledIn32BitFloat) {
    User& unit = Plain({{"att", 101}, {"def", 0}, {"life", 1}});
    // A roll below 100 × the chance is critical and gives 101 × 1.5, cut to 151. 5.3f × 100 rounds
    // to exactly 530 in float, so a roll of 530 misses. The aura is subtracted before the cap of
    // 90: 95 + 20 - 10 still passes at 8999.
    const struct {
        float cri;
        int extra;
        int aura;
        int roll;
        int64_t damage;
    } cases[] = {{5, 0, 0, 499, 151},    {5, 0, 0, 500, 101},    {5.3f, 0, 0, 529, 151},
                 {5.3f, 0, 0, 530, 101}, {95, 20, 0, 8999, 151}, {95, 20, 0, 9000, 101},
                 {5, 0, 10, 1, 101},     {95, 20, 10, 8999, 151}};
    for (const auto& c : cases) {
        unit.cri = c.cri;
        Halo::Instance->haloSkills["enemy_cri"] = c.aura;
        Rolls(10001, {c.roll});
        EXPECT_EQ(unit.GetCirt(100, 0, c.extra, 0).damage, c.damage) << c.cri << " against " << c.roll;
    }
    unit.cri = 50;
    Rolls(10001, {1});
    // In float 123456789 becomes 123456792, × 150 becomes 18518519808, and a hundredth of that
    // rounds to 185185200.
    EXPECT_EQ(unit.GetCirt(0, 0, 0, 123456789).damage, 185185200) << "integers would give 185185183";
}

// The last row is where 32-bit float and double part: double would give 749, 838861 and 12582914.
TEST(DamageRules, DefenceAndResistance) {
    // Defence takes off half its own size, at most 80 % of the damage: 1500 takes 750 from 1000,
    // 4000 is held at 800. Resistance takes half a percent a point up to 160, then a twentieth, up
    // to 95 %: 165 gives 80.25 %, and the 802.5 is cut to 802, leaving 198. Damage of zero or less
    // passes unchanged.
    const struct {
        int64_t damage, defence, resistance, left;
    } cases[] = {
        {1000, 1000, 0, 500}, {1000, 1500, 0, 250},       {1000, 500, 0, 750},
        {1000, 4000, 0, 200}, {1000, 0, 160, 200},        {1000, 0, 165, 198},
        {1000, 0, 460, 50},   {1000, 0, 1000, 50},        {1000, 0, -100, 1500},
        {0, 0, 0, 0},         {-5, 100, 100, -5},         {1LL << 40, 0, 100, 1LL << 39},
        {1000, 502, 0, 750},  {16777217, 0, 460, 838862}, {33554435, 16777217, 100, 12582912},
        // Just past full resistance, a point counts a tenth.
        {10000, 0, 161, 1995},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AttRun::DefAtt(c.damage, c.defence, c.resistance, 0.8f), c.left)
            << c.damage << "/" << c.defence << "/" << c.resistance;
    }
}

TEST_F(StatBlock, BonusesAndReductionsGoByTheHitsType) {
    User& unit = Plain({{"att", 1}, {"def", 0}, {"life", 100}});
    unit.magic_att7 = 10;
    unit.damage_att_per = 5;
    // The two bonuses add up to 15 %; multiplied they would give 1155.
    EXPECT_EQ(unit.MagicAtt(AttType::kTrue, 1000), 1150);
    EXPECT_EQ(unit.MagicAtt(AttType::kFire, 1000), 1050);

    unit.reduction1 = -30;
    EXPECT_EQ(unit.Reduction(1000, AttType::kHoly), 1300);
    unit.reduction0 = 50;
    unit.reduction3 = 60;
    // 50 + 60 would pass 100 %, so the cut stops at 90 %.
    EXPECT_EQ(unit.Reduction(1000, AttType::kFire), 100);
    unit.alone_skill["46"] = 20;
    unit.life = 31;
    EXPECT_EQ(unit.Reduction(1000, AttType::kTrue), 500);
    // At 30 % of life "46" joins in: 50 + 20 = 70 % off. At 31 % it did not.
    unit.life = 30;
    EXPECT_EQ(unit.Reduction(1000, AttType::kTrue), 300);
}

// 16777217 is the first integer that a 32-bit float cannot hold; double would keep it.
TEST_F(StatBlock, StatRulesComputeIn32BitFloat) {
    User& unit = Plain({{"att", 16777217}, {"def", 16777217}, {"life", 16777217}});
    for (const int code : {StatCode::kDefence, StatCode::kAttack, StatCode::kMaxLife}) {
        EXPECT_EQ(unit.GetMaxAttOrDef(code), 16777216) << code;
    }
    unit.damage_att_per = 100;
    // The bonus is rounded to 16777216 in float but added to the exact integer.
    EXPECT_EQ(unit.MagicAtt(AttType::kFire, 16777217), 33554433) << "double gives 33554434";
    unit.reduction0 = 90;
    EXPECT_EQ(unit.Reduction(16777217, AttType::kTrue), 1677723) << "double gives 1677722";
}

}  // namespace
