/*
 * Checks the two places where a hero's own skills grow: the skill panel, which raises levels for
 * stones or, when those run short, for diamonds, and the career page, which teaches skills and
 * leads on to new careers. The fixtures put their own skills and career into the game's tables,
 * start the run again and open the panel by clicks. A level gained has to appear in the save, in
 * the live battle skill and in the text shown, so tests compare these with each other.
 */
#include "battle/Skill.h"
#include "platform/ui/Image.h"
#include "progression/SkillText.h"
#include "services/PrefKeys.h"
#include "tests/support/LevelHarness.h"

namespace {

constexpr char kPanel[] = "Panels/SkillPanel";
constexpr char kDetail[] = "Panels/SkillPanel/Bottom";
constexpr char kOffer[] = "Panels/SkillPanel/MasonrySkill";
constexpr char kCareer[] = "Panels/Equip/Work";

std::string Below(std::string_view base, std::string_view rest) {
    std::string path;
    path.reserve(base.size() + rest.size() + 1);
    path.append(base).append("/").append(rest);
    return path;
}

// Skills of its own: 901 active without `up_num`, 902 passive, 903 a career skill; and career 1,
// which the hero holds, with its thresholds and the careers after it.
class SkillPanel : public LevelHarness {
protected:
    // `stones` is the count of item 6 in the knapsack, which pays for levels.
    void Open(const Json& changes = Json::object(), int stones = 0) {
        Json save = {{"skill", {{"901", 1}, {"902", 1}}}, {"knapsack", {{"6", stones}}}};
        // A call such as `Open({}, 3)` passes null and not an empty object, and `update` throws on
        // null; hence the test.
        if (changes.is_object()) save.update(changes);
        Enter(save);
        Json& skills = Tool::Instance->userJob["skill"];
        // Level n does `num + num_lv * (n - 1)`: 10, 15, 20 and so on. Without `up_num` a level
        // costs 2 stones.
        skills["901"] = {{"id", 901},         {"name", "火球"}, {"describe", "造成A点伤害"},
                         {"type", 1},         {"ico", 3},       {"num", 10},
                         {"num_lv", 5},       {"max_lv", 5},    {"neng", 10},
                         {"cooling_time", 5}, {"target", 1}};
        skills["902"] = {{"id", 902},   {"name", "坚韧"}, {"describe", "生命提高A%"},
                         {"type", 2},   {"ico", 4},       {"num", 1},
                         {"num_lv", 1}, {"max_lv", 3},    {"up_num", 1}};
        // A copy, so that renaming it leaves 901 untouched.
        Json career = skills["901"];
        career.update({{"id", 903}, {"name", "专精"}});
        skills["903"] = std::move(career);
        // Each skill's `lv` is the strengthening level from which it can be learned, and
        // `next_level` the one from which the career can be changed. `special_work` adds careers
        // by the hero's id: hero 2 is offered 4 besides 2 and 3, hero 3 is offered 13.
        Tool::Instance->userJob["work"]["1"] = {
            {"name", "冒险者"},
            {"skills", {{{"id", 901}, {"lv", 0}}, {{"id", 902}, {"lv", 150}}, {{"id", 903}, {"lv", 200}}}},
            {"next_level", 150},
            {"next_work", {2, 3}},
            {"special_work", {{"2", {4}}, {"3", {13}}}}};
        // The run again, now with these skills.
        StartMode(0);
        Click("Bottom/Skill");
    }
    void ShowRow(int index) { Click(Below(kPanel, "Center/#") + std::to_string(index)); }
    // The ids in the order shown, so a comparison checks the sorting into tabs and the sequence
    // together.
    std::vector<std::string> Rows() const {
        std::vector<std::string> ids;
        for (const GameObject* row : At(Below(kPanel, "Center")).Children()) {
            ids.push_back(row->Require<SkillText>().id);
        }
        return ids;
    }
    static int64_t Stones() { return json::Long(HeroSave::Peek()["knapsack"], "6"); }
    static int Level(const char* id) { return json::Int(HeroSave::Peek()["skill"], id); }
    static int Diamonds() { return Prefs().GetInt(pref::kMasonry); }
    std::string Prompt() const { return Shown("AttPrompt/Prompt") ? TextAt("AttPrompt/Prompt") : ""; }
    int SwitchShown() const { return At(Below(kDetail, "RightBtn")).Require<Image>().sprite.index; }
};

TEST_F(SkillPanel, OpensOnTheActiveTabAndPausesTheBattle) {
    Open({{"career_skill", {{"903", 2}}}});
    EXPECT_TRUE(Shown(kPanel));
    EXPECT_FALSE(Shown(kDetail));
    EXPECT_EQ(Controller().gameType, AttRun::kPaused);
    // The career skill comes from a section of its own in the save, yet is listed with the hero's
    // other active ones.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"901", "903"}));
    EXPECT_EQ(At(Below(kPanel, "Center/#0")).Require<Image>().sprite.index, 3);
    Click(Below(kPanel, "Passive"));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"902"}));
    Click(Below(kPanel, "Active"));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"901", "903"}));
    Click(Below(kPanel, "Close"));
    EXPECT_EQ(Controller().gameType, AttRun::kRunning);
}

TEST_F(SkillPanel, TheDetailShowsThisLevelAndTheNext) {
    Open({{"skill", {{"901", 3}, {"902", 3}}}, {"career_skill", {{"903", 2}}}});
    ShowRow(0);
    EXPECT_EQ(TextAt(Below(kDetail, "Name")), "火球 等级3/5");
    // Level 3 gives 10 + 5 x 2 = 20, level 4 gives 25.
    EXPECT_EQ(TextAt(Below(kDetail, "Center")),
              "当前等级 造成20点伤害\r\n下一级  <color=#2DAA44>造成25点伤害</color>");
    EXPECT_EQ(TextAt(Below(kDetail, "UpText")), "升级需要 技能石 2");
    EXPECT_TRUE(Shown(Below(kDetail, "UpBtn")));
    EXPECT_TRUE(Shown(Below(kDetail, "RightBtn")));

    // A career skill is levelled elsewhere: no price and no next level.
    ShowRow(1);
    // The career skill is at level 2: 10 + 5 = 15.
    EXPECT_EQ(TextAt(Below(kDetail, "Center")), "当前等级 造成15点伤害");
    EXPECT_FALSE(Shown(Below(kDetail, "UpBtn")));
    EXPECT_FALSE(Shown(Below(kDetail, "UpText")));

    // The next level is shown at the top too; a passive skill has no switch.
    Click(Below(kPanel, "Passive"));
    ShowRow(0);
    EXPECT_EQ(TextAt(Below(kDetail, "Center")),
              "当前等级 生命提高3%\r\n下一级  <color=#2DAA44>生命提高4%</color>");
    // This skill sets `up_num` to 1, which replaces the usual 2.
    EXPECT_EQ(TextAt(Below(kDetail, "UpText")), "升级需要 技能石 1");
    EXPECT_FALSE(Shown(Below(kDetail, "RightBtn")));
    EXPECT_FALSE(Shown(Below(kDetail, "RightText")));
    // There are no stones either, but the top level is checked first, so no diamonds are offered.
    Click(Below(kDetail, "UpBtn"));
    EXPECT_EQ(Prompt(), "技能已满");
    EXPECT_FALSE(Shown(kOffer));
}

TEST_F(SkillPanel, StonesPayForALevelAndRaiseTheLiveSkill) {
    Open({}, 3);
    ShowRow(0);
    Click(Below(kDetail, "UpBtn"));
    // Three stones less the price of 2.
    EXPECT_EQ(Stones(), 1);
    EXPECT_EQ(Level("901"), 2);
    EXPECT_EQ(Skill::Find(901)->level, 2);
    EXPECT_EQ(TextAt(Below(kDetail, "Name")), "火球 等级2/5");
    EXPECT_FALSE(Shown(kOffer));
}

TEST_F(SkillPanel, MissingStonesAreOfferedForDiamonds) {
    const struct {
        int stones;
        const char* offer;
    } cases[] = {{1, "强化石不足，升级需要额外砖石80"},
                 {0, "强化石不足，升级需要额外砖石160"},
                 {-4, "强化石不足，升级需要额外砖石160"}};
    Open();
    ShowRow(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stones);
        HeroSave::Change([&](Json& user) { user["knapsack"]["6"] = c.stones; });
        Click(Below(kDetail, "UpBtn"));
        EXPECT_TRUE(Shown(kOffer));
        EXPECT_EQ(TextAt(Below(kOffer, "Text")), c.offer);
        EXPECT_EQ(Level("901"), 1);
        // Closes the offer, so that the next pass has to make it afresh with its own price.
        Click(Below(kOffer, "Cancel"));
    }
}

TEST_F(SkillPanel, DiamondsPayForTheMissingStones) {
    Open({}, 1);
    // One short of the 80 for the single missing stone. The refusal leaves the offer open, and the
    // second attempt clicks it again without asking anew.
    Prefs().SetInt(pref::kMasonry, 79);
    ShowRow(0);
    Click(Below(kDetail, "UpBtn"));
    Click(Below(kOffer, "Btn"));
    EXPECT_EQ(Prompt(), "砖石不足");
    EXPECT_EQ(Level("901"), 1);

    Prefs().SetInt(pref::kMasonry, 80);
    Click(Below(kOffer, "Btn"));
    EXPECT_EQ(Diamonds(), 0);
    // The stone already owned is spent along with the diamonds.
    EXPECT_EQ(Stones(), 0);
    EXPECT_EQ(Level("901"), 2);
    EXPECT_EQ(Skill::Find(901)->level, 2);
    EXPECT_EQ(TextAt("TopUi/TopMoney/Masonry/Num"), "0");
    EXPECT_EQ(TextAt(Below(kDetail, "Name")), "火球 等级2/5");
    EXPECT_FALSE(Shown(kOffer));
}

TEST_F(SkillPanel, DiamondsBuyUpToTheTopLevelOnly) {
    // One level below the top of 5 and no stones, so the next level is bought entirely with
    // diamonds.
    Open({{"skill", {{"901", 4}, {"902", 1}}}});
    Prefs().SetInt(pref::kMasonry, 10000);
    ShowRow(0);
    Click(Below(kDetail, "UpBtn"));
    Click(Below(kOffer, "Btn"));
    ASSERT_EQ(Level("901"), 5);
    const int left = Diamonds();
    Click(Below(kDetail, "UpBtn"));
    EXPECT_FALSE(Shown(kOffer));
    EXPECT_EQ(Prompt(), "技能已满");
    // Nor does the offer, were it shown again for the full skill.
    At(kOffer).SetActive(true);
    // Hides the earlier message, so that the one checked below must come from this click.
    At("AttPrompt/Prompt").SetActive(false);
    Click(Below(kOffer, "Btn"));
    EXPECT_EQ(Prompt(), "技能已满");
    EXPECT_EQ(Level("901"), 5);
    EXPECT_EQ(Diamonds(), left);
}

TEST_F(SkillPanel, StonesGainedSinceTheOfferPayInstead) {
    Open({}, 1);
    Prefs().SetInt(pref::kMasonry, 500);
    ShowRow(0);
    Click(Below(kDetail, "UpBtn"));
    // The offer was made for one missing stone. Its button counts again when clicked, finds 5,
    // takes 2 and leaves the diamonds alone.
    HeroSave::Change([](Json& user) { user["knapsack"]["6"] = 5; });
    Click(Below(kOffer, "Btn"));
    EXPECT_EQ(Diamonds(), 500);
    EXPECT_EQ(Stones(), 3);
    EXPECT_EQ(Level("901"), 2);
    EXPECT_FALSE(Shown(kOffer));
}

TEST_F(SkillPanel, AnOfferEndsWithTheListItWasMadeIn) {
    Open({}, 0);
    Prefs().SetInt(pref::kMasonry, 500);
    ShowRow(0);
    Click(Below(kDetail, "UpBtn"));
    // Kept from before the tab changes, so that the button can be called directly once it is
    // hidden.
    SkillText& offer = At(Below(kOffer, "Btn")).Require<SkillText>();
    Click(Below(kPanel, "Passive"));
    EXPECT_FALSE(Shown(kOffer));
    // Without the link to a skill the button has nothing left to raise.
    EXPECT_FALSE(offer.skillTextClass);
    // Even if it could still be clicked, it would level nothing.
    offer.OnClick();
    EXPECT_EQ(Diamonds(), 500);
    EXPECT_EQ(Level("901"), 1);
    // The passive skill is the one listed now, so it too must not have received the level.
    EXPECT_EQ(Level("902"), 1);
}

TEST_F(SkillPanel, TheAutoCastSwitchStartsOffOnTheFirstClick) {
    Open();
    ShowRow(0);
    EXPECT_EQ(Prefs().GetString(pref::kAutomatic), "{}");
    EXPECT_EQ(SwitchShown(), 0);
    const std::string toggle = Below(kDetail, "RightBtn");
    // An unset switch is drawn as 0 and the first click stores 0, so only the second click changes
    // what is seen.
    for (const int stored : {0, 1, 0}) {
        Click(toggle);
        EXPECT_EQ(Prefs().GetString(pref::kAutomatic), R"({"901":)" + std::to_string(stored) + "}");
        EXPECT_EQ(SwitchShown(), stored);
    }
    Click(toggle);
    ShowRow(0);
    EXPECT_EQ(SwitchShown(), 1);
}

class CareerPage : public SkillPanel {
protected:
    void OpenPage(const Json& changes) {
        Open(changes);
        // Open leaves the skill panel showing; it is closed first, and the career page is then
        // reached through the character's equipment.
        Click(Below(kPanel, "Close"));
        Click("Bottom/Character");
        Click("Panels/Equip/Career");
    }
    // "learn" when the row offers its button, otherwise the text in its place: either already
    // learned or the level it waits for.
    std::string Study(int row) const {
        const std::string path = Below(kCareer, "SkillUp/Center/#") + std::to_string(row);
        return Shown(path + "/StudyBtn") ? "learn" : TextAt(path + "/StudyText");
    }
    // Joins the career a row leads to with its picture, so one comparison catches a row that shows
    // one career and leads to another.
    std::vector<std::string> Careers() const {
        std::vector<std::string> names;
        for (const GameObject* row : At(Below(kCareer, "WorkGo/Transfers")).Children()) {
            names.push_back(row->Require("TransferGo").Require<SkillText>().id + ":" +
                            row->Require("Img").Require<Image>().sprite.path);
        }
        return names;
    }
};

TEST_F(CareerPage, SkillsOpenAtTheirStrengtheningLevel) {
    // The strengthening level is the sum of the three: 100 + 40 + 9 = 149, one short of the 150
    // asked by skill 902 and by the next careers.
    OpenPage({{"skill", Json::object()}, {"str_att", 100}, {"str_def", 40}, {"str_life", 9}});
    EXPECT_TRUE(Shown(kCareer));
    EXPECT_EQ(Study(0), "learn");
    EXPECT_EQ(Study(1), "强化等级150级后可学习");
    EXPECT_EQ(TextAt(Below(kCareer, "SkillUp/Center/#1/Describe")), "生命提高1%");
    EXPECT_EQ(TextAt(Below(kCareer, "SkillUp/LevelText")), "强化等级150级后可转职新职业");
    EXPECT_FALSE(Shown(Below(kCareer, "SkillUp/Image")));

    Click(Below(kCareer, "SkillUp/Center/#0/StudyBtn"));
    EXPECT_EQ(Study(0), "已学习");
    // Learning starts a skill at level 1, in the save and in the running battle alike.
    EXPECT_EQ(HeroSave::Peek()["skill"], Json({{"901", 1}}));
    EXPECT_EQ(Skill::Find(901)->level, 1);

    // Makes the sum 150. The page is closed and opened again, as it is drawn on opening.
    HeroSave::Change([](Json& user) { user["str_life"] = 10; });
    Click(Below(kCareer, "Close"));
    Click("Panels/Equip/Career");
    EXPECT_EQ(Study(0), "已学习");
    EXPECT_EQ(Study(1), "learn");
    EXPECT_EQ(Study(2), "强化等级200级后可学习");
    EXPECT_FALSE(Shown(Below(kCareer, "SkillUp/LevelText")));
    EXPECT_TRUE(Shown(Below(kCareer, "SkillUp/Image")));
}

TEST_F(CareerPage, TheLockNamesTheNextCareersLevelFromOne) {
    const struct {
        int next;
        int strength;
        bool locked;
        const char* text;
    } cases[] = {{0, 0, true, ""}, {0, 1, true, ""}, {1, 0, true, "强化等级1级后可转职新职业"}, {1, 1, false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.next << " at " << c.strength);
        OpenPage({{"str_att", c.strength}, {"str_def", 0}, {"str_life", 0}});
        // Open has just put 150 back, so the case's value is written after it and the page opened
        // anew.
        Tool::Instance->userJob["work"]["1"]["next_level"] = c.next;
        Click(Below(kCareer, "Close"));
        Click("Panels/Equip/Career");
        EXPECT_EQ(Shown(Below(kCareer, "SkillUp/LevelText")), c.locked);
        EXPECT_EQ(Shown(Below(kCareer, "SkillUp/Image")), !c.locked);
        if (c.locked) {
            EXPECT_EQ(TextAt(Below(kCareer, "SkillUp/LevelText")), c.text);
        }
    }
}

TEST_F(CareerPage, TheNextCareersWaitForEverySkill) {
    // 150 is enough for a new career, but 903 isn't learned, and that alone holds the change back.
    OpenPage({{"id", 2}, {"str_att", 150}, {"skill", {{"901", 1}, {"902", 1}}}});
    Click(Below(kCareer, "SkillUp/Image"));
    EXPECT_EQ(Prompt(), "请先学习完所有技能，然后再转职");
    EXPECT_FALSE(Shown(Below(kCareer, "WorkGo")));

    // Written straight into the save, since 903 could be learned only from 200. The click reads
    // the save itself, so the page needn't be opened again.
    HeroSave::Change([](Json& user) { user["skill"]["903"] = 1; });
    Click(Below(kCareer, "SkillUp/Image"));
    EXPECT_FALSE(Shown(Below(kCareer, "SkillUp")));
    EXPECT_TRUE(Shown(Below(kCareer, "WorkGo")));
    // 2 and 3 come from `next_work`, 4 from `special_work` under the hero's id; 13, listed for id
    // 3, is left out. The pictures are named by the hero's id and then the career.
    EXPECT_EQ(Careers(), (std::vector<std::string>{"2:Img/User/2_2", "3:Img/User/2_3", "4:Img/User/2_4"}));
    EXPECT_EQ(At(Below(kCareer, "WorkGo/Transfers/#0/Img")).Require<Image>().sprite.index, 8);
    EXPECT_EQ(TextAt(Below(kCareer, "WorkGo/Transfers/#2/Name")),
              json::Text(Tool::Instance->userJob["work"]["4"], "name"));

    Click(Below(kCareer, "WorkGo/Transfers/#1/TransferSkill"));
    EXPECT_TRUE(Shown(Below(kCareer, "Sc")));
    // Career 3 isn't among the test's own entries, so the expected number of rows is read from the
    // game's table.
    const Json& warrior = Tool::Instance->userJob["work"]["3"]["skills"];
    EXPECT_EQ(At(Below(kCareer, "Sc/Center")).ChildCount(), static_cast<int>(warrior.size()));
    Click(Below(kCareer, "Sc/Close"));

    Click(Below(kCareer, "WorkGo/Transfers/#1/TransferGo"));
    // The career is saved as text, not as a number, and the whole page closes with the change.
    EXPECT_EQ(HeroSave::Peek()["work"], "3");
    EXPECT_FALSE(Shown(kCareer));
}

}  // namespace
