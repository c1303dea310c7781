#include "battle/Remote.h"
#include "platform/ui/Label.h"
#include "tests/support/LevelHarness.h"
#include "town/StaticMercenary.h"

namespace {

class Mercenaries : public LevelHarness {
protected:
    static Json Record(int war, const Json& skill = {{"1016", 1}}) {
        return {{"att", 10}, {"def", 0}, {"life", 500}, {"skill", skill}, {"war", war}};
    }
    // Enters with these records and waits for the deployed one.
    void EnterWith(const Json& mer) {
        Enter({{"mer", mer}});
        Run(1.1);
    }
    std::vector<std::string> OnField() const {
        std::vector<std::string> names;
        for (const User* unit : User::All()) {
            if (unit->mercenary_id > 0) names.push_back(unit->Object().name);
        }
        return names;
    }
};

TEST(MercenaryCosts, StrengtheningCostsRiseEveryFifteenPointsUpToALimit) {
    const struct {
        int64_t num;
        int mer_id;
        int64_t cost;
    } cases[] = {{0, 0, 40},      {14, 0, 40},      {15, 0, 80},
                 {3734, 0, 9960}, {3735, 0, 10000}, {1'000'000'000'000'000'000, 0, 10000},
                 {15, 1, 40},     {3735, 1, 5000},  {14, 2, 20}};
    for (const auto& c : cases) EXPECT_EQ(StaticMercenary::GetExpNum(c.num, c.mer_id), c.cost) << c.num;
}

TEST_F(Mercenaries, OnlyTheFirstDeployedEntersWithItsActiveSkillsCharged) {
    EnterWith({{"1", Record(0)}, {"2", Record(1, {{"250", 3}})}, {"3", Record(1)}});
    ASSERT_EQ(OnField(), std::vector<std::string>{"mer2"});
    User& ranged = At("Users/mer2").Require<User>();
    EXPECT_TRUE(ranged.remote_user);
    EXPECT_EQ(ranged.att_status, AttType::kHoly);
    ASSERT_TRUE(json::Has(ranged.mercenarySkill, "250"));
    const Json& skill = ranged.mercenarySkill["250"];
    EXPECT_EQ(json::Int(skill, "lv"), 3);
    EXPECT_TRUE(AttRun::IsCharged(skill));
}

TEST_F(Mercenaries, AMeleeMercenaryKeepsItsSensorOff) {
    EnterWith({{"1", Record(1)}});
    User& melee = At("Users/mer1").Require<User>();
    EXPECT_FALSE(melee.remote_user);
    EXPECT_FALSE(At("Users/mer1/Remote").IsActiveSelf());
    EXPECT_EQ(json::Int(melee.mercenarySkill["1016"], "lv"), 1);
}

TEST_F(Mercenaries, UnknownMercenariesAndSkillsAreLeftOut) {
    EnterWith({{"99", Record(1)}, {"1", Record(1, {{"77777", 1}, {"1016", 2}})}});
    EXPECT_EQ(OnField(), std::vector<std::string>{"mer1"});
    User& unit = At("Users/mer1").Require<User>();
    EXPECT_FALSE(json::Has(unit.mercenarySkill, "77777"));
    EXPECT_EQ(json::Int(unit.mercenarySkill["1016"], "lv"), 2);
    EXPECT_THAT(log, testing::HasSubstr("the mercenary 99 is unknown"));
    EXPECT_THAT(log, testing::HasSubstr("the mercenary skill 77777 is unknown"));
}

TEST_F(Mercenaries, TheAttributeSheetShowsWholeNumbersAndDecimalsWithTheirSigns) {
    Enter();
    User& hero = Player();
    hero.cri = 5.5f;
    hero.crs = 150;
    hero.tenacity = 12.25f;
    hero.att_treatment = 30;
    hero.dodge = 0.3333333f;
    using Stat = float User::*;
    for (const Stat stat : std::initializer_list<Stat>{
             &User::damage_att_per, &User::magic_att1, &User::magic_att2, &User::magic_att3,
             &User::magic_att4, &User::magic_att5, &User::magic_att6, &User::magic_att7, &User::block,
             &User::att_life, &User::reduction0, &User::reduction1, &User::reduction2, &User::reduction3,
             &User::reduction4, &User::reduction5, &User::reduction6, &User::reduction7})
        hero.*stat = 0;
    GameObject& sheet = Root().AddChild("Sheet");
    for (const char* name : {"Text1", "Text2"}) sheet.AddChild(name).Add<Label>();
    StaticMercenary::DisAttribute(hero, sheet);
    const std::string attack = std::to_string(hero.Attack());
    EXPECT_EQ(sheet.Require("Text1").Require<Label>().text,
              "攻击:" + attack + "\r\n防御:" + std::to_string(hero.Defence()) +
                  "\r\n生命:" + std::to_string(hero.MaxLife()) +
                  "\r\n暴击:5.5%\r\n暴伤:150%\r\n增伤:0%\r\n物理增伤:0%\r\n神圣增伤:0%\r\n黑暗增伤:0%\r\n"
                  "火焰增伤:0%\r\n闪电增伤:0%\r\n冰霜增伤:0%\r\n毒素增伤:0%");
    EXPECT_EQ(sheet.Require("Text2").Require<Label>().text,
              "格挡:0%\r\n韧性:12.25\r\n吸血:0%\r\n治疗效果:30%\r\n减伤:0%\r\n物理减伤:0%\r\n光明减伤:0%\r\n"
              "黑暗减伤:0%\r\n火焰减伤:0%\r\n闪电减伤:0%\r\n冰霜减伤:0%\r\n毒素减伤:0%\r\n闪避:0.3333333%");
}

}  // namespace
