/*
 * Covers public skills from both ends: buying them and the talents with diamonds in the "Home"
 * scene, and choosing in a level which of the bought ones the hero carries. Levels bought are kept
 * in the account save, the choice in the hero's save and the diamonds in the preferences, so the
 * tests set up and read all three. Both fixtures write the account before opening a panel, and
 * clicks then drive everything up to the saved result.
 */
#include "battle/Skill.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "progression/AttPublicSkill.h"
#include "services/AccountSave.h"
#include "services/PrefKeys.h"
#include "tests/support/LevelHarness.h"

namespace {

std::string Below(std::string_view base, std::string_view rest) {
    std::string path;
    path.reserve(base.size() + rest.size() + 1);
    path.append(base).append("/").append(rest);
    return path;
}

// Whole top-level keys are replaced: setting `public_skill` forgets all skills owned before, while
// other keys such as `public_talent` stay.
void SetAccount(const Json& changes) {
    Json account = AccountSave::Read();
    account.update(changes);
    AccountSave::Write(account);
}
const Json& Account(std::string_view key) {
    // The static copy keeps the returned reference valid after the call, but the next call
    // overwrites it, so two results can't be held and compared. A key that is absent comes back as
    // null.
    static Json account;
    account = AccountSave::Read();
    return account[std::string(key)];
}

constexpr char kSkills[] = "PublicSkills";
constexpr char kTalents[] = "PublicTalent";
constexpr char kTalent[] = "PublicTalent/Bottom";

// "Home" with public skills 2001 to 2014 of its own, and a grid of three talents.
class PublicSkills : public LevelHarness {
protected:
    void OpenHome(int listed = 14) {
        Open("Home");
        Step(2);
        // The tables are replaced once the scene is up and before a menu button is clicked, so the
        // panels opened afterwards list these skills and talents.
        Json& skills = Tool::Instance->userJob["skill"];
        Json& ids = Tool::Instance->userJob["public_skill"];
        ids = Json::array();
        for (int id = 2001; id < 2001 + listed; ++id) {
            // The `A` in a description stands for `num` plus `num_lv` for each level above the
            // first: 10 at level 1, 15 at level 2. A level costs 300 diamonds.
            skills[std::to_string(id)] = {{"id", id},
                                          {"name", "技能" + std::to_string(id)},
                                          {"describe", "攻击A"},
                                          {"type", 1},
                                          {"ico", 5},
                                          {"num", 10},
                                          {"num_lv", 5},
                                          {"max_lv", 2},
                                          {"masonry", 300}};
            ids.push_back(id);
        }
        // `talent_num` gives the grid's rows, here two talents and then one. `lv_num` is how many
        // talent levels must have been bought in all before a talent opens. A talent's `A` is
        // `num` times its level.
        Tool::Instance->talentJob = Json::parse(R"({
            "talent_num": {"1": [1, 2], "2": [3]},
            "talent": {
                "1": {"name": "力量", "describe": "攻击提高A%", "num": 5, "max_lv": 3, "lv_num": 0, "masonry": 100},
                "2": {"name": "坚韧", "describe": "防御提高A%", "num": 1, "max_lv": 10, "lv_num": 2, "masonry": 100},
                "3": {"name": "专注", "describe": "技能提高A%", "num": 2, "max_lv": 10, "lv_num": 10, "masonry": 100}}})");
    }
    // A range that ends before it starts, such as 2001 to 2000, leaves the account owning nothing.
    static void Own(int first, int last) {
        Json owned = Json::object();
        for (int id = first; id <= last; ++id) owned[std::to_string(id)] = 1;
        SetAccount({{"public_skill", owned}});
    }
    int Rows() const { return At(Below(kSkills, "SkillGrid")).ChildCount(); }
    std::string Page() const { return TextAt(Below(kSkills, "Bottom/Page")); }
    // Empty while the prompt is hidden, so the text of an earlier message isn't taken for a new
    // one.
    std::string Prompt() const { return Shown("Prompt") ? TextAt("Prompt") : ""; }
    static int Diamonds() { return Prefs().GetInt(pref::kMasonry); }
    const GameObject& Cell(int row, int column) const {
        return At(Below(kTalents, "SkillGrid/#" + std::to_string(row) + "/#" + std::to_string(column)));
    }
};

TEST_F(PublicSkills, SevenSkillsMakeAPage) {
    OpenHome(9);
    Own(2001, 2000);
    Click("Home/Menu/PublicSkills");
    EXPECT_EQ(Rows(), 7);
    EXPECT_EQ(Page(), "1/2");
    // On the first page this must do nothing, as the right button must on the last.
    Click(Below(kSkills, "Bottom/Left"));
    EXPECT_EQ(Page(), "1/2");
    Click(Below(kSkills, "Bottom/Right"));
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(Page(), "2/2");
    // Row 0 of the second page is the eighth skill, which shows that paging moves on by seven.
    EXPECT_EQ(TextAt(Below(kSkills, "SkillGrid/#0/Name")), "技能2008");
    Click(Below(kSkills, "Bottom/Right"));
    EXPECT_EQ(Page(), "2/2");
    EXPECT_EQ(TextAt(Below(kSkills, "SkillGrid/#1/Name")), "技能2009");

    // Owning all nine leaves an empty first tab, and pages the second.
    Own(2001, 2009);
    Click(Below(kSkills, "NotOwned"));
    EXPECT_EQ(Rows(), 0);
    // An empty list still counts as one page, not "1/0".
    EXPECT_EQ(Page(), "1/1");
    Click(Below(kSkills, "Bottom/Right"));
    EXPECT_EQ(Page(), "1/1");
    Click(Below(kSkills, "Owned"));
    EXPECT_EQ(Page(), "1/2");
    Click(Below(kSkills, "Bottom/Right"));
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(Page(), "2/2");
}

TEST_F(PublicSkills, FourteenSkillsMakeTwoFullPages) {
    // An exact multiple of seven must not add an empty third page.
    OpenHome(14);
    Own(2001, 2000);
    Click("Home/Menu/PublicSkills");
    EXPECT_EQ(Page(), "1/2");
    Click(Below(kSkills, "Bottom/Right"));
    EXPECT_EQ(Rows(), 7);
    EXPECT_EQ(Page(), "2/2");
}

TEST_F(PublicSkills, ThePagerStepsOnePageEitherWay) {
    // Three pages are needed here: with two, a button that jumped to the first or last page would
    // look the same as one that steps.
    OpenHome(15);
    Own(2001, 2000);
    Click("Home/Menu/PublicSkills");
    EXPECT_EQ(Page(), "1/3");
    Click(Below(kSkills, "Bottom/Right"));
    Click(Below(kSkills, "Bottom/Right"));
    EXPECT_EQ(Page(), "3/3");
    EXPECT_EQ(Rows(), 1);
    Click(Below(kSkills, "Bottom/Left"));
    EXPECT_EQ(Page(), "2/3");
    Click(Below(kSkills, "Bottom/Right"));
    EXPECT_EQ(Page(), "3/3");
}

TEST_F(PublicSkills, DiamondsBuyLevelsUpToTheTop) {
    OpenHome(1);
    Own(2001, 2000);
    // One diamond short of the price; the refusal must leave the account as it was.
    Prefs().SetInt(pref::kMasonry, 299);
    Click("Home/Menu/PublicSkills");
    EXPECT_EQ(TextAt(Below(kSkills, "SkillGrid/#0/Lv")), " 等级:0/2");
    // At level 0 the row describes level 1, without the line for a next level.
    EXPECT_EQ(TextAt(Below(kSkills, "SkillGrid/#0/Describe")), "攻击10");
    EXPECT_EQ(TextAt(Below(kSkills, "SkillGrid/#0/Masonry")), "300");
    Click(Below(kSkills, "SkillGrid/#0/Btn"));
    EXPECT_EQ(Prompt(), "砖石不足");
    EXPECT_EQ(Account("public_skill"), Json::object());

    Prefs().SetInt(pref::kMasonry, 300);
    Click(Below(kSkills, "SkillGrid/#0/Btn"));
    EXPECT_EQ(Diamonds(), 0);
    // The row stays in this list after the first level is bought, which is why the second can be
    // bought from the same place.
    EXPECT_EQ(Account("public_skill"), Json({{"2001", 1}}));
    EXPECT_EQ(TextAt("TopBtn/Masonry/Num"), "0");
    EXPECT_EQ(TextAt(Below(kSkills, "SkillGrid/#0/Lv")), " 等级:1/2");
    EXPECT_EQ(TextAt(Below(kSkills, "SkillGrid/#0/Describe")),
              "当前等级 攻击10\r\n下一级  <color=#2DAA44>攻击15</color>");

    Prefs().SetInt(pref::kMasonry, 1000);
    Click(Below(kSkills, "SkillGrid/#0/Btn"));
    EXPECT_EQ(Account("public_skill"), Json({{"2001", 2}}));
    // At the top level there is no next one to describe, and the price and the button go.
    EXPECT_EQ(TextAt(Below(kSkills, "SkillGrid/#0/Describe")), "攻击15");
    for (const char* name : {"Btn", "Masonry", "Image"})
        EXPECT_FALSE(Shown(Below(kSkills, std::string("SkillGrid/#0/") + name)));
    Click(Below(kSkills, "Owned"));
    EXPECT_EQ(TextAt(Below(kSkills, "SkillGrid/#0/Lv")), " 等级:2/2") << "the owned list shows the level bought";
}

TEST_F(PublicSkills, TalentsOpenByTheLevelsBoughtAndAreBoughtEitherWay) {
    OpenHome();
    // Two levels in all, enough for talent 2, which asks for 2, but not for talent 3, which asks
    // for 10.
    SetAccount({{"public_talent", {{"1", 2}}}});
    Click("Home/Menu/Talents");
    EXPECT_TRUE(Shown(kTalents));
    EXPECT_FALSE(Shown(kTalent));
    EXPECT_EQ(At(Below(kTalents, "SkillGrid")).ChildCount(), 2);
    EXPECT_EQ(TextAt(Below(kTalents, "SkillGrid/#0/#0/Lv")), "2/3");
    // Two levels bought: talents 1 and 2 are open, 3 is not.
    EXPECT_EQ(Cell(0, 1).Require("Image").Require<Image>().color, kWhite);
    EXPECT_NE(Cell(1, 0).Require("Image").Require<Image>().color, kWhite);

    Click(Below(kTalents, "SkillGrid/#0/#0"));
    EXPECT_EQ(TextAt(Below(kTalent, "Name")), "力量(等级:2)");
    // Level 2 gives 5 x 2 = 10 and level 3 gives 15.
    EXPECT_EQ(TextAt(Below(kTalent, "Describe")),
              "当前等级 攻击提高10%\r\n下一级  <color=#2DAA44>攻击提高15%</color>");
    EXPECT_EQ(TextAt(Below(kTalent, "Image")), "100");
    Prefs().SetInt(pref::kMasonry, 99);
    Click(Below(kTalent, "Btn"));
    EXPECT_EQ(Prompt(), "砖石不足");
    Prefs().SetInt(pref::kMasonry, 500);
    Click(Below(kTalent, "Btn"));
    EXPECT_EQ(Diamonds(), 400);
    EXPECT_EQ(TextAt(Below(kTalent, "Describe")), "攻击提高15%");
    EXPECT_EQ(TextAt(Below(kTalents, "SkillGrid/#0/#0/Lv")), "3/3");
    Click(Below(kTalent, "Btn"));
    // A full talent answers with this message and takes no diamonds, which the 200 at the end
    // confirms.
    EXPECT_EQ(Prompt(), "等级已满");
    EXPECT_EQ(Account("public_talent"), Json({{"1", 3}}));

    // Not open yet, and bought twice in a row although the grid is drawn anew after each.
    Click(Below(kTalents, "SkillGrid/#1/#0"));
    // At level 0 the text shows what level 1 gives, 2 x 1.
    EXPECT_EQ(TextAt(Below(kTalent, "Describe")), "技能提高2%");
    Click(Below(kTalent, "Btn"));
    Click(Below(kTalent, "Btn"));
    EXPECT_EQ(Account("public_talent"), Json({{"1", 3}, {"3", 2}}));
    EXPECT_EQ(TextAt(Below(kTalent, "Name")), "专注(等级:2)");
    // Three levels at 100 each came out of the 500.
    EXPECT_EQ(Diamonds(), 200);
}

// One click asks what will be lost, and changes nothing; a second click where it landed meets the
// question's shade, not its confirmation. Taken back, the question goes and everything stays.
TEST_F(PublicSkills, DeletingEverythingAsksFirstAndOnlyItsConfirmationDeletes) {
    OpenHome();
    // Puts a hero into the preferences; otherwise the checks that the key is still there would
    // have nothing to find.
    SaveHero();
    Prefs().SetInt(pref::kMasonry, 500);
    Click("Home/Menu/PublicSkills");
    // Taken before the question is shown, as the place a double click would hit again.
    const Vec2 firstClick = At(Below(kSkills, "DeleteAll")).Position();
    const std::string question = Below(kSkills, "DeleteAsk");
    // The checks run before each answer, so the second pass also proves that cancelling deleted
    // nothing.
    for (const char* answer : {"Cancel", "Confirm"}) {
        Click(Below(kSkills, "DeleteAll"));
        EXPECT_EQ(engine->SceneName(), "Home");
        EXPECT_TRUE(Prefs().HasKey(pref::kUser));
        EXPECT_EQ(Diamonds(), 500);
        EXPECT_THAT(TextAt(Below(question, "Text")),
                    testing::HasSubstr("英雄、账号名、砖石和所有设置都将被删除"));
        // The topmost object at that place must be the question itself and not one of its buttons.
        EXPECT_EQ(Input::HitTest(engine->Root(), firstClick), &At(question));
        Click(Below(question, answer));
    }
    EXPECT_EQ(engine->SceneName(), "boot");
    EXPECT_FALSE(Prefs().HasKey(pref::kUser));
    EXPECT_EQ(Diamonds(), 0);
}

// "Level": the account owns five public skills, the hero carries two.
class CarriedSkills : public LevelHarness {
protected:
    // The rows of the list are, from 0 on: 1001, 1016, 1002, 1003 and 1004. The hero carries the
    // first two. The account is written before Enter, so the level starts with it.
    void OpenList(const Json& account = Json::object()) {
        SetAccount({{"public_skill", {{"1001", 1}, {"1016", 2}, {"1002", 1}, {"1003", 1}, {"1004", 3}}}});
        if (account.is_object()) SetAccount(account);
        Enter();
        Click("Bottom/Public");
        Click("Panels/PublicUser/Image/Skills");
    }
    // Selects the row and presses its switch, so for a skill already carried this drops it.
    void Carry(int row) {
        Click("Panels/PublicSkill/Skills/#" + std::to_string(row));
        Click("Panels/PublicSkill/Bottom/LeftBtn");
    }
    // Returns a copy, which later clicks don't change.
    static Json Carried() { return HeroSave::Peek()["public_skill"]; }
    Color RowColor(int row) const {
        return At("Panels/PublicSkill/Skills/#" + std::to_string(row)).Require<Image>().color;
    }
    // The picture's index tells the state: 1 for on, 0 for off. The left switch is for carrying,
    // the right one for casting by itself.
    int Switch(const char* name) const {
        return At(Below("Panels/PublicSkill/Bottom", name)).Require<Image>().sprite.index;
    }
    std::string Prompt() const { return Shown("AttPrompt/Prompt") ? TextAt("AttPrompt/Prompt") : ""; }
};

constexpr Color kLeftBehind{245.f / 255, 245.f / 255, 245.f / 255, 84.f / 255};

TEST_F(CarriedSkills, TheListShowsWhatTheHeroCarries) {
    OpenList();
    EXPECT_FALSE(Shown("Panels/PublicUser"));
    EXPECT_TRUE(Shown("Panels/PublicSkill"));
    EXPECT_EQ(Controller().gameType, AttRun::kPaused);
    EXPECT_EQ(At("Panels/PublicSkill/Skills").ChildCount(), 5);
    EXPECT_EQ(RowColor(0), kWhite);
    EXPECT_EQ(RowColor(2), kLeftBehind);
    Click("Panels/PublicSkill/Skills/#1");
    // The level shown is the account's 2; the hero's own entry for 1016 holds only 1.
    EXPECT_EQ(TextAt("Panels/PublicSkill/Bottom/Name"),
              json::Text(Tool::Instance->userJob["skill"]["1016"], "name") + " Lv2");
    EXPECT_EQ(Switch("LeftBtn"), 1);
    EXPECT_EQ(Switch("RightBtn"), 0);
    EXPECT_FALSE(Shown("Panels/PublicUser/Image/Cjb"));
}

TEST_F(CarriedSkills, ThreeAreCarriedAndATalentAddsOne) {
    OpenList();
    Carry(2);
    EXPECT_EQ(Carried(), Json({{"1001", 1}, {"1016", 1}, {"1002", 1}}));
    EXPECT_EQ(RowColor(2), kWhite);
    EXPECT_EQ(Switch("LeftBtn"), 1);
    // Carrying adds the skill to the battle at once, without a new run.
    ASSERT_TRUE(Skill::Find(1002));
    EXPECT_EQ(Skill::Find(1002)->level, 1);
    Carry(3);
    EXPECT_EQ(Prompt(), "你最多只能选择3个公共技能");
    // A refused skill must reach neither the save nor the battle.
    EXPECT_EQ(Carried().size(), 3u);
    EXPECT_FALSE(Skill::Find(1003));

    // Set while the panel is open: the limit is worked out at each attempt, 3 plus the level of
    // talent 14.
    SetAccount({{"public_talent", {{"14", 1}}}});
    Carry(3);
    EXPECT_EQ(Carried().size(), 4u);
    Carry(4);
    EXPECT_EQ(Prompt(), "你最多只能选择4个公共技能");
    EXPECT_FALSE(json::Has(Carried(), "1004"));
}

TEST_F(CarriedSkills, ADropHidesTheBattleButtonThatACarryShowsAgain) {
    OpenList();
    Skill* button = Skill::Find(1001);
    ASSERT_TRUE(button);
    // Counted so that carrying the skill again can be told from making a second button: the same
    // object is hidden and shown, and the number stays.
    const size_t buttons = Skill::All().size();
    Carry(0);
    EXPECT_EQ(Carried(), Json({{"1016", 1}}));
    EXPECT_FALSE(button->Object().IsActiveSelf());
    EXPECT_EQ(RowColor(0), kLeftBehind);
    EXPECT_EQ(Switch("LeftBtn"), 0);
    // The row is still selected after the drop, so the switch alone carries it again.
    Click("Panels/PublicSkill/Bottom/LeftBtn");
    EXPECT_EQ(Skill::Find(1001), button);
    EXPECT_TRUE(button->Object().IsActiveSelf());
    EXPECT_EQ(Skill::All().size(), buttons);
    EXPECT_EQ(Carried(), Json({{"1016", 1}, {"1001", 1}}));
}

TEST_F(CarriedSkills, APassiveOneTakesEffectOnceARun) {
    OpenList();
    Tool::Instance->userJob["skill"]["1004"]["type"] = 2;
    // With `num_lv` at 0 the effect is 5 whatever the level, so a second application would show as
    // 10.
    Tool::Instance->userJob["skill"]["1004"]["num"] = 5;
    Tool::Instance->userJob["skill"]["1004"]["num_lv"] = 0;
    Carry(0);
    Carry(4);
    // Dropped here and carried again by the next click; the effect must stay as the first carry
    // left it.
    Click("Panels/PublicSkill/Bottom/LeftBtn");
    Click("Panels/PublicSkill/Bottom/LeftBtn");
    EXPECT_TRUE(json::Has(Carried(), "1004"));
    EXPECT_EQ(json::Int(Player().alone_skill, "1004"), 5);
}

TEST_F(CarriedSkills, NothingChangesInADungeon) {
    OpenList();
    Controller().dungeons_num = 1;
    // Would drop 1001 outside a dungeon. Here the save and the battle button must both stay as
    // they were.
    Carry(0);
    EXPECT_EQ(Prompt(), "地下城内不能设置公共技能");
    EXPECT_EQ(Carried(), Json({{"1001", 1}, {"1016", 1}}));
    EXPECT_TRUE(Skill::Find(1001)->Object().IsActiveSelf());
}

TEST_F(CarriedSkills, TheAutoCastSwitchStartsOffOnTheFirstClick) {
    OpenList();
    Click("Panels/PublicSkill/Skills/#1");
    // With no entry stored the switch shows 0, and the first click writes 0. The picture therefore
    // changes only from the second click on.
    for (const int stored : {0, 1, 0}) {
        Click("Panels/PublicSkill/Bottom/RightBtn");
        EXPECT_EQ(Prefs().GetString(pref::kAutomatic), R"({"1016":)" + std::to_string(stored) + "}");
        EXPECT_EQ(Switch("RightBtn"), stored);
    }
    Click("Panels/PublicSkill/Bottom/RightBtn");
    // Selecting the row again draws the switch from the stored value, not from the last click.
    Click("Panels/PublicSkill/Skills/#1");
    EXPECT_EQ(Switch("RightBtn"), 1) << "shown again as stored";
}

TEST_F(CarriedSkills, VipAccountsSeeTheirMark) {
    // Written before Enter, so that the level and its panel start with the mark already in the
    // account.
    SetAccount({{"vip", 1}});
    Enter();
    Click("Bottom/Public");
    EXPECT_TRUE(Shown("Panels/PublicUser"));
    EXPECT_TRUE(Shown("Panels/PublicUser/Image/Cjb"));
}

}  // namespace
