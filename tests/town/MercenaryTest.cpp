/*
 * Checks mercenaries from the saved record to the unit on the field. Entering a level turns the
 * first deployed record into a unit; panels opened from the battle or the town read that unit and
 * the save, and learning, raising, deploying and hiring write to the save. A change to the
 * deployed mercenary must also reach its unit at once, which is why some tests look at both sides.
 * Deployment is checked on bare save objects too, as it moves points and items between records and
 * must lose none.
 */
#include "battle/Remote.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/Equip.h"
#include "progression/UserPanel.h"
#include "tests/support/LevelHarness.h"
#include "town/Mercenary.h"
#include "town/StaticMercenary.h"

namespace {

class Mercenaries : public LevelHarness {
protected:
    // A war of 1 marks the record as deployed, 0 keeps it back.
    static Json Record(int war, const Json& skill = {{"1016", 1}}) {
        return {{"att", 10}, {"def", 0}, {"life", 500}, {"skill", skill}, {"war", war}};
    }
    // Enters with these records and waits for the deployed one.
    void EnterWith(const Json& mer) {
        Enter({{"mer", mer}});
        Run(1.1);
    }
    // Enters with mercenary 1 deployed, as `record` changes it, and opens its panel.
    User& OpenPanel(const Json& record = Json::object(), int64_t money = 100'000) {
        Json mer = Record(1);
        // update replaces top-level keys whole: a test that passes a skill object loses the
        // default 1016 instead of adding to it.
        mer.update(record);
        EnterWith({{"1", mer}});
        HeroSave::Change([&](Json& user) { user["money"] = money; });
        Click("Bottom/Btn/Mercenary");
        return At("Users/mer1").Require<User>();
    }
    // Opens the skill panel and chooses the skill.
    void ChooseSkill(const std::string& skill) {
        Click("Panels/Mercenary/Btn/Skill");
        Click("Panels/Mercenary/Skills/Center/skill" + skill);
    }
    // This hides the harness's Saved, so tests that want a plain value of the hero write
    // LevelHarness::Saved. The result is a copy and does not follow later changes of the save.
    static Json Saved(const std::string& id) { return HeroSave::Peek()["mer"][id]; }
    std::string Prompt() const { return TextAt("AttPrompt/Prompt"); }

    std::vector<std::string> OnField() const {
        std::vector<std::string> names;
        for (const User* unit : User::All()) {
            if (unit->mercenary_id > 0) names.push_back(unit->Object().name);
        }
        return names;
    }
};

// The hero, id 0, pays 40 for each started step of 15 points: 3734 points are 248 full steps, so
// 249 times 40 is 9960, and 3735 reach the limit of 10000. A mercenary pays 20 a step and has half
// the limit. The huge count checks that the limit holds for values far beyond 32 bits.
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
    // Two of the three records are deployed: 1 is held back, so 2 comes first and 3 must not
    // follow it.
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
    // Drawn apart from the hero, while its sensor stays where the unit stands.
    const Vec2 body = At("Users/mer1").Position();
    // The bar stands 0.6 to the left of the unit's position and 1.08 above it, while the sensor
    // has no offset.
    const Vec2 bar = At("Users/mer1/Red").Position();
    const Vec2 sensor = At("Users/mer1/Remote").Position();
    EXPECT_NEAR(bar.x - body.x, -0.6f, 1e-5f);
    EXPECT_NEAR(bar.y - body.y, 1.33f - 0.25f, 1e-5f);
    EXPECT_NEAR(sensor.x - body.x, 0, 1e-5f);
    EXPECT_NEAR(sensor.y - body.y, 0, 1e-5f);
}

TEST_F(Mercenaries, UnknownMercenariesAndSkillsAreLeftOut) {
    // Both unknown entries sit beside valid data. Mercenary 99 is skipped although it is deployed,
    // and skill 77777 is dropped without costing the unit its level 2 of 1016; each leaves a line
    // in the log.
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
    // The values cover the number formats: 5.5 and 12.25 keep their decimals, 150 and 30 are
    // printed without a point, and 0.3333333 shows seven digits. Of these five, tenacity is the
    // one without a percent sign.
    hero.cri = 5.5f;
    hero.crs = 150;
    hero.tenacity = 12.25f;
    hero.att_treatment = 30;
    hero.dodge = 0.3333333f;
    using Stat = float User::*;
    // Pointers to members let one loop clear the remaining percentages, so the expected text does
    // not depend on what the hero wears or has learned.
    for (const Stat stat : std::initializer_list<Stat>{
             &User::damage_att_per, &User::magic_att1, &User::magic_att2, &User::magic_att3,
             &User::magic_att4, &User::magic_att5, &User::magic_att6, &User::magic_att7, &User::block,
             &User::att_life, &User::reduction0, &User::reduction1, &User::reduction2, &User::reduction3,
             &User::reduction4, &User::reduction5, &User::reduction6, &User::reduction7})
        hero.*stat = 0;
    // DisAttribute needs no more than an object with the labels Text1 and Text2, so the sheet can
    // be checked without opening a panel.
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

TEST_F(Mercenaries, TheBattleButtonOpensThePanelOfTheUnitWithItsSlotsAndSheet) {
    const Json item = {{"id", "1"}, {"lv", 1}, {"qu", 2}, {"qhlv", 0}, {"fm", ""}, {"bs", ""}, {"lock", 0}};
    User& unit = OpenPanel({{"equips", {{"1", item}}}});
    EXPECT_FALSE(AttRun::IsRunning());
    EXPECT_EQ(At("Panels/Mercenary/Image").Require<Image>().sprite.path, "Img/Bg/Mercenary/1");
    EXPECT_THAT(TextAt("Panels/Mercenary/Text1"),
                testing::StartsWith("攻击:" + std::to_string(unit.Attack())));
    EXPECT_FALSE(TextAt("Panels/Mercenary/Text3").empty());

    // A filled slot shows its item and points to EquipContent; an empty one keeps its own slot
    // number, 9, and points to the bag list under Equips. Both must name the mercenary's unit as
    // their user.
    const Equip& worn = At("Panels/Mercenary/HeroEquip/Eq1").Require<Equip>();
    EXPECT_EQ(worn.type, Equip::kShow);
    EXPECT_EQ(worn.is_hreo_equip, 1);
    EXPECT_EQ(worn.user.Get(), &unit);
    EXPECT_EQ(worn.eqtr.Get(), &At("Panels/Mercenary/EquipContent"));
    const Equip& empty = At("Panels/Mercenary/HeroEquip/Eq9").Require<Equip>();
    EXPECT_EQ(empty.type, 17);
    EXPECT_EQ(empty.eqnum, 9);
    EXPECT_EQ(empty.user.Get(), &unit);
    EXPECT_EQ(empty.eqtr.Get(), &At("Panels/Mercenary/Equips/Knapsacks"));
    EXPECT_EQ(At("Panels/Mercenary/HeroEquip/Eq9/Equip").Require<Image>().sprite.path, "Img/Bg/Equip/9");
}

TEST_F(Mercenaries, AMercenarysStrengtheningShowsTheHerosExperienceAndSavesNothing) {
    // The total is 15 + 2 + 4 = 21. Each cost follows from its own attribute, not from the total:
    // 15 attack points are in the second step and cost 2 times 20, while 2 defence points are
    // still in the first at 20. Four life points are shown as 20.
    OpenPanel({{"str_att", 15}, {"str_def", 2}, {"str_life", 4}});
    HeroSave::Change([](Json& user) { user["exp"] = 1234; });
    // A copy of the whole save, so even a key added by opening the panel would be noticed.
    const Json before = HeroSave::Peek();
    Click("Panels/Mercenary/Btn/Attribute");
    ASSERT_TRUE(Shown("Panels/AddMb"));
    EXPECT_EQ(TextAt("Panels/AddMb/Exp"), "剩余经验：1234");
    EXPECT_EQ(TextAt("Panels/AddMb/Num"), "21");
    EXPECT_EQ(TextAt("Panels/AddMb/Center/Nu1/Num"), "攻击+15");
    EXPECT_EQ(TextAt("Panels/AddMb/Center/Nu3/Num"), "生命20");
    EXPECT_EQ(TextAt("Panels/AddMb/Center/Nu1/Exp"), "经验消耗+40");
    EXPECT_EQ(TextAt("Panels/AddMb/Center/Nu2/Exp"), "经验消耗+20");
    EXPECT_EQ(At("Panels/AddMb/Center/Nu3/Image").Require<UserPanel>().mer_id, 1);
    EXPECT_EQ(HeroSave::Peek(), before);
}

TEST_F(Mercenaries, AnUnlockableSkillShowsItsControlsFromItsThresholdOn) {
    // Skill 2 unlocks at a strengthening total of 30.
    for (const auto& [total, shown] : {std::pair{29, false}, {30, true}}) {
        // The points are split between attack and life to show that the threshold counts their
        // sum: 19 + 10 is 29, one short, and 20 + 10 reaches 30.
        OpenPanel({{"str_att", total - 10}, {"str_life", 10}});
        ChooseSkill("2");
        EXPECT_EQ(Shown("Panels/Mercenary/Skills/Btn"), shown) << total;
        EXPECT_EQ(Shown("Panels/Mercenary/Skills/Money"), shown) << total;
        EXPECT_EQ(TextAt("Panels/Mercenary/Skills/Name"), "强身（强化等级30级可解锁）");
        // Red marks a skill that has not been learned, so it stays red at 30 as well; the
        // threshold brings up the button and the price.
        EXPECT_EQ(At("Panels/Mercenary/Skills/Center/skill2").Require<Image>().color, (Color{1, 0, 0, 1}));
        EXPECT_EQ(At("Panels/Mercenary/Skills/Center/skill1016").Require<Image>().color, kWhite);
    }
    EXPECT_EQ(TextAt("Panels/Mercenary/Skills/Btn"), "学习");
    EXPECT_EQ(TextAt("Panels/Mercenary/Skills/Money/Text"), "500");

    // Only the unlockable list is marked, even where a save lacks a skill of the first.
    OpenPanel({{"skill", Json::object()}});
    Click("Panels/Mercenary/Btn/Skill");
    EXPECT_EQ(At("Panels/Mercenary/Skills/Center/skill1016").Require<Image>().color, kWhite);
}

TEST_F(Mercenaries, ASavedPassiveSkillEntersWithItsWholeLevel) {
    EnterWith({{"1", Record(1)}});
    const float base = At("Users/mer1").Require<User>().skill_life_per;
    // Level 3 of 强身: 5 and two steps of 1.
    EnterWith({{"1", Record(1, {{"1016", 1}, {"2", 3}})}});
    EXPECT_EQ(At("Users/mer1").Require<User>().skill_life_per, base + 7);
}

TEST_F(Mercenaries, LearningAndRaisingChargeGoldAndReachTheUnitAtOnce) {
    // The 30 defence points alone meet the threshold, and 1000 gold pays for exactly two steps at
    // 500 each.
    User& unit = OpenPanel({{"str_def", 30}}, 1000);
    const float life_per = unit.skill_life_per;
    ChooseSkill("2");
    Click("Panels/Mercenary/Skills/Btn");
    EXPECT_EQ(json::Int(Saved("1")["skill"], "2"), 1);
    EXPECT_EQ(LevelHarness::Saved("money"), 500);
    // Learned: the whole first level; raised: one step more.
    EXPECT_EQ(unit.skill_life_per, life_per + 5);
    EXPECT_EQ(At("Panels/Mercenary/Skills/Center/skill2").Require<Image>().color, kWhite);
    EXPECT_EQ(TextAt("Panels/Mercenary/Skills/Btn"), "升级");
    Click("Panels/Mercenary/Skills/Btn");
    EXPECT_EQ(json::Int(Saved("1")["skill"], "2"), 2);
    EXPECT_EQ(LevelHarness::Saved("money"), 0);
    EXPECT_EQ(unit.skill_life_per, life_per + 6);
    EXPECT_EQ(TextAt("Panels/Mercenary/Skills/Name"), "强身2/10");

    // With no gold left the third press is refused before anything changes: neither the saved
    // level nor the unit moves.
    Click("Panels/Mercenary/Skills/Btn");
    EXPECT_EQ(Prompt(), "金币不足");
    EXPECT_EQ(json::Int(Saved("1")["skill"], "2"), 2);
    EXPECT_EQ(unit.skill_life_per, life_per + 6);
}

TEST_F(Mercenaries, ARaisedActiveSkillIsCastAtItsNewLevelWithAFullTimer) {
    User& unit = OpenPanel();
    ChooseSkill("1016");
    EXPECT_EQ(TextAt("Panels/Mercenary/Skills/Name"), "猛击1/10");
    // The level is read from the unit, not from the save, and the skill must count as charged
    // right after the change.
    Click("Panels/Mercenary/Skills/Btn");
    EXPECT_EQ(json::Int(unit.mercenarySkill["1016"], "lv"), 2);
    EXPECT_TRUE(AttRun::IsCharged(unit.mercenarySkill["1016"]));
}

TEST_F(Mercenaries, TheDescriptionShowsThisLevelAndTheNext) {
    OpenPanel({{"skill", {{"1016", 2}}}});
    // The table is changed after the panel has opened, because the text is built when a skill is
    // chosen. A value is num plus num_lv for each level above the first: 10 + 5 = 15 at level 2
    // and 20 at level 3. The letter A appears twice so that both places must be filled.
    Json& skill = Controller().mercenaryJob["skill"]["1016"];
    skill["num"] = 10;
    skill["num_lv"] = 5;
    skill["describe"] = "造成A%攻击，A次";
    ChooseSkill("1016");
    EXPECT_EQ(TextAt("Panels/Mercenary/Skills/Des"),
              "当前等级 造成15%攻击，15次\r\n下一级  <color=#2DAA44>造成20%攻击，20次</color>");
}

TEST_F(Mercenaries, AtTheTopLevelNothingIsOfferedAndAStalePressChangesNothing) {
    OpenPanel({{"skill", {{"1016", 10}}}}, 300);
    ChooseSkill("1016");
    EXPECT_FALSE(Shown("Panels/Mercenary/Skills/Btn"));
    // The button is hidden but still reachable by its path. Its id and num are set by hand and
    // Learn is called directly, since a hidden button cannot be clicked.
    Mercenary& stale = At("Panels/Mercenary/Skills/Btn").Require<Mercenary>();
    stale.id = 1;
    stale.num = 1016;
    // 300 is exactly the price at this level, so gold is no obstacle and the level limit answers;
    // with 299 the gold check, which comes first, answers instead.
    stale.Learn();
    EXPECT_EQ(Prompt(), "技能等级已满");
    EXPECT_EQ(LevelHarness::Saved("money"), 300);

    // Short of gold, that is said first.
    HeroSave::Change([](Json& user) { user["money"] = 299; });
    stale.Learn();
    EXPECT_EQ(Prompt(), "金币不足");

    // A locked skill: strengthening total 0, skill 2 needs 30.
    HeroSave::Change([](Json& user) { user["money"] = 10'000; });
    // 10000 covers the price of 500, so it is the lock that refuses, and it must leave both the
    // skills and the gold alone.
    stale.num = 2;
    stale.Learn();
    EXPECT_FALSE(json::Has(Saved("1")["skill"], "2"));
    EXPECT_EQ(LevelHarness::Saved("money"), 10'000);
}

TEST_F(Mercenaries, LearningForAMercenaryOutOfTheBattleOnlyChangesTheSave) {
    OpenPanel();
    // Mercenary 2 is added after the level has begun and is not deployed, so it has no unit to
    // update. Learning must charge its 3000 and save the level without touching mercenary 1, the
    // one on the field.
    HeroSave::Change([](Json& user) {
        user["mer"]["2"] = {{"att", 1}, {"def", 1}, {"life", 1}, {"str_att", 100}, {"skill", {{"250", 1}}},
                            {"war", 0}};
    });
    Mercenary& button = At("Panels/Mercenary/Skills/Btn").Require<Mercenary>();
    button.id = 2;
    button.num = 251;
    button.Learn();
    EXPECT_EQ(json::Int(Saved("2")["skill"], "251"), 1);
    EXPECT_EQ(LevelHarness::Saved("money"), 100'000 - 3000);
    EXPECT_FALSE(json::Has(At("Users/mer1").Require<User>().mercenarySkill, "251"));
}

// The three items differ in id, lv and qu, so a comparison shows which of them moved where.
const Json kItemA = {{"id", "1"}, {"lv", 1}, {"qu", 1}, {"qhlv", 0}, {"fm", ""}, {"bs", ""}, {"lock", 0}};
const Json kItemB = {{"id", "2"}, {"lv", 3}, {"qu", 2}, {"qhlv", 0}, {"fm", ""}, {"bs", ""}, {"lock", 0}};
const Json kItemC = {{"id", "3"}, {"lv", 5}, {"qu", 3}, {"qhlv", 0}, {"fm", ""}, {"bs", ""}, {"lock", 0}};

// The strengthening counts are points, twice and three times that, so a mix-up between the
// attributes would show.
Json Member(int war, int points, const Json& equips = Json::object()) {
    return {{"att", 1},
            {"def", 1},
            {"life", 1},
            {"str_att", points},
            {"str_def", points * 2},
            {"str_life", points * 3},
            {"skill", Json::object()},
            {"equips", equips},
            {"war", war}};
}

// In the second case mercenary 2 takes over 7, 14 and 21 points and item A; its own item B goes to
// the end of the bag, and mercenary 1 is left with zeros and no equipment. With two deployed, the
// one that is not first in key order keeps its points and items and loses just its war mark.
TEST(MercenaryDeployment, PointsAndItemsMoveToTheDeployedOneAndNothingIsLost) {
    const struct {
        const char* what;
        Json mer;
        const char* chosen;
        Json expected;
        Json bag;
    } cases[] = {
        {"none deployed",
         {{"1", Member(0, 0, {{"1", kItemA}})}, {"2", Member(0, 0)}},
         "1",
         {{"1", Member(1, 0, {{"1", kItemA}})}, {"2", Member(0, 0)}},
         {kItemC}},
        {"one deployed, the chosen one wearing an item",
         {{"1", Member(1, 7, {{"1", kItemA}})}, {"2", Member(0, 0, {{"2", kItemB}})}},
         "2",
         {{"1", Member(0, 0)}, {"2", Member(1, 7, {{"1", kItemA}})}},
         {kItemC, kItemB}},
        {"the chosen one already deployed",
         {{"1", Member(1, 7, {{"1", kItemA}})}, {"2", Member(0, 0)}},
         "1",
         {{"1", Member(1, 7, {{"1", kItemA}})}, {"2", Member(0, 0)}},
         {kItemC}},
        {"two deployed: the first in key order moves, the other stays back",
         {{"1", Member(1, 7, {{"1", kItemA}})}, {"2", Member(1, 3, {{"2", kItemB}})}, {"3", Member(0, 0)}},
         "3",
         {{"1", Member(0, 0)}, {"2", Member(0, 3, {{"2", kItemB}})}, {"3", Member(1, 7, {{"1", kItemA}})}},
         {kItemC}},
        {"two deployed, the chosen one first: the other stays back",
         {{"1", Member(1, 7, {{"1", kItemA}})}, {"2", Member(1, 3, {{"2", kItemB}})}},
         "1",
         {{"1", Member(1, 7, {{"1", kItemA}})}, {"2", Member(0, 3, {{"2", kItemB}})}},
         {kItemC}},
    };
    for (const auto& c : cases) {
        Json user = {{"mer", c.mer}, {"knapsack_equips", {kItemC}}};
        StaticMercenary::Deploy(user, c.chosen);
        EXPECT_EQ(user["mer"], c.expected) << c.what;
        EXPECT_EQ(user["knapsack_equips"], c.bag) << c.what;
    }
    // Nothing to give back leaves a save without a bag as it is.
    Json user = {{"mer", {{"1", Member(1, 7)}, {"2", Member(0, 0)}}}};
    StaticMercenary::Deploy(user, "2");
    EXPECT_FALSE(user.contains("knapsack_equips"));
}

TEST_F(Mercenaries, NoRoleActsForAMercenaryTheTableLacks) {
    EnterWith({{"1", Record(1)}});
    Mercenary& button = Root().AddChild("Stray").Add<Mercenary>();
    button.id = 99;
    const std::string before = HeroSave::Peek().dump();
    // A role that is none of the mercenary's does not even look the id up.
    for (const int role : {Mercenary::kOpenPanel - 1, Mercenary::kDeploy + 1}) {
        // This loop runs before the valid roles: a lookup by one of them would leave its message
        // in the log and spoil the check.
        button.type = role;
        button.OnClick();
        EXPECT_THAT(log, testing::Not(testing::HasSubstr("the mercenary 99 is unknown"))) << role;
    }
    // The loop relies on the roles being consecutive numbers from kOpenPanel to kDeploy. An opened
    // panel would pause the battle, so a running one shows that nothing opened.
    for (int role = Mercenary::kOpenPanel; role <= Mercenary::kDeploy; ++role) {
        button.type = role;
        button.OnClick();
        Step();
        EXPECT_EQ(Controller().gameType, AttRun::kRunning) << role;
    }
    EXPECT_EQ(HeroSave::Peek().dump(), before);
}

TEST_F(Mercenaries, TheTownRosterDeploysAnyButTheDeployedOne) {
    EnterWith({{"99", Member(0, 0)}, {"1", Member(1, 4)}, {"2", Member(0, 0, {{"2", kItemB}})}});
    Click("Bottom/City");
    StaticMercenary::MerList();
    Step();
    const GameObject& rows = At("City/MerLists/Center");
    ASSERT_EQ(rows.ChildCount(), 2);
    EXPECT_THAT(log, testing::HasSubstr("the mercenary 99 is unknown"));
    EXPECT_EQ(TextAt("City/MerLists/Center/#0/Name"), "克罗");
    // The deployed row has no deploy image but a colour of its own, and its Attribute button is
    // tied to the unit on the field.
    EXPECT_FALSE(Shown("City/MerLists/Center/#0/Image"));
    EXPECT_EQ(At("City/MerLists/Center/#0").Require<Image>().color,
              (Color{0.9529412f, 0.94509804f, 0.3019608f, 0.18039216f}));
    EXPECT_EQ(At("City/MerLists/Center/#0/Attribute").Require<Mercenary>().user.Get(),
              &At("Users/mer1").Require<User>());

    // Deploying from a row follows the same rule as on a bare save: the 4 attack points go to
    // mercenary 2, and item B, which it wore, ends up last in the bag.
    Click("City/MerLists/Center/#1/Image");
    EXPECT_EQ(json::Int(Saved("2"), "war"), 1);
    EXPECT_EQ(json::Int(Saved("2"), "str_att"), 4);
    EXPECT_EQ(json::Int(Saved("1"), "war"), 0);
    EXPECT_EQ(HeroSave::Peek()["knapsack_equips"].back(), kItemB);
    // The roster was rebuilt: now the second row is the deployed one.
    EXPECT_FALSE(Shown("City/MerLists/Center/#1/Image"));
    EXPECT_TRUE(Shown("City/MerLists/Center/#0/Image"));

    Click("City/MerLists/Center/#1/Attribute");
    EXPECT_EQ(At("City/MerLists/Skills/Center").ChildCount(), 6);
    Click("City/MerLists/Skills/Center/skill251");
    EXPECT_EQ(TextAt("City/MerLists/Skills/Name"), "真言盾");
    EXPECT_EQ(TextAt("City/MerLists/Skills/Des"), "为受伤的队友施加其10%生命的护盾");
}

TEST_F(Mercenaries, TheBattleSideRosterListsEveryOneWithoutDeploying) {
    EnterWith({{"1", Member(1, 0)}, {"2", Member(0, 0)}});
    At("Bottom/Btn/Mercenary").Require<Mercenary>().MerList();
    Step();
    EXPECT_FALSE(Shown("Panels/Mercenary"));
    ASSERT_EQ(At("Panels/MerLists/Center").ChildCount(), 2);
    // Here even the row of the undeployed mercenary lacks the deploy image. The Attribute button
    // opens the panel instead, and the roster closes as it does so.
    EXPECT_FALSE(Shown("Panels/MerLists/Center/#1/Image"));
    const Mercenary& opens = At("Panels/MerLists/Center/#0/Attribute").Require<Mercenary>();
    EXPECT_EQ(opens.type, Mercenary::kOpenFromRoster);
    EXPECT_EQ(opens.user.Get(), &At("Users/mer1").Require<User>());
    Click("Panels/MerLists/Center/#0/Attribute");
    EXPECT_TRUE(Shown("Panels/Mercenary"));
    EXPECT_FALSE(Shown("Panels/MerLists"));
}

TEST_F(Mercenaries, HiringTheFirstMercenaryDeploysItByTheDeployRule) {
    // Mercenary 2 is deployed with 5 points and item A when the hero dies, so hiring has something
    // to take over. The new mercenary 1 must receive both, and 2 is left as an undeployed one
    // without points or items.
    Enter({{"die", 0}, {"mer", {{"2", Member(1, 5, {{"1", kItemA}})}}}});
    Kill(Player());
    // The offer is his, with his portrait and no way out but hiring.
    EXPECT_TRUE(Shown("TopUi/Task/Right"));
    EXPECT_FALSE(Shown("TopUi/Task/Right2"));
    EXPECT_EQ(At("TopUi/Task/Right").Require<Image>().sprite.path, "Img/Bg/Mercenary/1");
    EXPECT_FALSE(Shown("TopUi/Task/Bottom/Btns/Image"));
    EXPECT_EQ(TextAt("TopUi/Task/Bottom/Btns/BoxBtn"), "雇佣");
    Click("TopUi/Task/Bottom/Btns/BoxBtn");
    EXPECT_EQ(json::Int(Saved("1"), "war"), 1);
    EXPECT_EQ(json::Int(Saved("1"), "str_att"), 5);
    EXPECT_EQ(Saved("1")["equips"], Json({{"1", kItemA}}));
    EXPECT_EQ(Saved("2"), Member(0, 0));
}

}  // namespace
