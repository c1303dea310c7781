/*
 * Drives the town through its buttons on a headless engine and checks the saves, labels and
 * visible panels that result. The fixture enters with a fixed hero, puts small tables in place and
 * opens the city; a test then patches the save, feeds fixed rolls where a draw matters, and clicks
 * objects by scene path. The hero save, the account save, the diamonds in Prefs and the tables are
 * shared with the running game, so a test sets the amounts it depends on before it clicks. Rows
 * have no names of their own and are reached by index, as in "#0".
 */
#include "platform/backend/headless/InputScript.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "services/AccountSave.h"
#include "services/PlotText.h"
#include "tests/support/LevelHarness.h"
#include "town/Box.h"
#include "town/City.h"
#include "town/DayExp.h"
#include "town/StaticTask.h"

namespace {

// A gold and a diamond item in shop 1; levels and two tasks for every profession; one of each blind box.
constexpr char kItems[] = R"({
    "900": {"name": "药草", "describe": "好用", "ico": 1, "money": 100, "pay_type": 1},
    "901": {"name": "宝珠", "describe": "闪亮", "ico": 2, "money": 5, "pay_type": 2}})";
// Section "1" prices levels 2 to 5, where "num" is the strengthening a level asks for: 10 for the
// first three, 2000 for the last. Section "2" holds the tasks in order. The second has no "money",
// which lets a test see the price label hidden.
constexpr char kTeacher[] = R"({
    "1": {"2": {"name": "中级", "money": 100, "num": 10}, "3": {"name": "高级", "money": 100, "num": 10},
          "4": {"name": "专家级", "money": 100, "num": 10}, "5": {"name": "大师级", "money": 100, "num": 2000}},
    "2": {"1": {"describe": "带草药来。", "money": 500, "material": [{"id": 13, "num": 2}, {"id": 16, "num": 1}]},
          "2": {"describe": "再来一次。", "material": [{"id": 13, "num": 1}]}}})";
// The outer key is the tier; inside it "1" lists materials with their counts and "2" lists item
// ids. Every gift has its own id, so a draw from the wrong tier or kind cannot pass for the right
// one.
constexpr char kBlindBoxes[] = R"({
    "1": {"1": [{"id": 1, "num": 5}], "2": [4]}, "2": {"1": [{"id": 2, "num": 6}], "2": [5]},
    "3": {"1": [{"id": 3, "num": 7}], "2": [6]}})";
// The workshop's and the ladder's NPCs, and the ladder's two bosses.
constexpr char kTownQuests[] = R"({
    "2": {"501": {"type": 4, "boss_id": 3, "boss_lv": 20, "boss_map": 4, "role": "100"},
          "502": {"type": 4, "boss_id": 3, "boss_lv": 20, "boss_map": 4, "role": "100"},
          "2001": {"type": 4, "boss_id": 3, "boss_map": 4}, "2002": {"type": 4, "boss_id": 3, "boss_map": 4},
          "2003": {"type": 4, "boss_id": 3, "boss_map": 4}},
    "4": {"2": {"work_equip": 2, "pt1": {"1": "你好"}, "pt2": {"1": "三颗宝石"}},
          "3": {"work_equip": 3, "pt1": {"1": "你好"}, "pt2": {"1": "佣兵们"}},
          "5": {"work_equip": 5, "pt1": {"1": "你好"}, "pt2": {"1": "竞技场"},
                "task": [{"lv": 10, "task_id": 501}, {"lv": 1000, "task_id": 502}]}}})";

// Gives each test an open town plus shortcuts for patching the saves and reading them back.
// Expected values below rely on the small tables above, so a change to one of those numbers
// changes the tests too.
class Town : public LevelHarness {
protected:
    // The tables are filled after entering and before the click that opens the city, so the town's
    // panels are opened with these rows in place. All four professions receive the same levels and
    // tasks.
    void SetUp() override {
        Enter({{"role", {{"2", 1}, {"3", 1}, {"5", 1}}}, {"work_equip", 100}});
        Json& table = Tool::Instance->equipJob;
        table["20000"].update(Json::parse(kItems));
        table["10001"]["1"]["1"] = {900, 901};
        for (const char* profession : {"1", "2", "3", "5"}) table["10002"][profession] = Json::parse(kTeacher);
        table["4000"] = Json::parse(kBlindBoxes);
        Controller().taskJob = Json::parse(kTownQuests);
        Click("Bottom/City");
    }
    // Applies a JSON merge patch: nested objects merge key by key, null removes a key, and arrays
    // are replaced whole. Patching {"knapsack": {"16": 1}} therefore keeps the other materials,
    // and emptying the bag takes a null.
    static void Change(const Json& changes) {
        HeroSave::Change([&](Json& user) { user.merge_patch(changes); });
    }
    // The talent is kept in the account save, not in the hero's, so Change cannot set it.
    static void Talent(int level) {
        AccountSave::Change([level](Json& account) { account["public_talent"]["12"] = level; });
    }
    static const Json& Hero() { return HeroSave::Peek(); }
    static int64_t Count(std::string_view item) { return json::Long(Hero()["knapsack"], item); }
    static int Level(std::string_view profession) { return json::Int(Hero()["sideline"][profession], "lv"); }
    // Achievements also belong to the account.
    static int Flag(std::string_view achievement) {
        return json::Int(json::Get(AccountSave::Read(), "achieve"), achievement);
    }
    // A hidden prompt reads as empty, so text left in it from an earlier message does not count.
    std::string Prompt() const { return Shown("AttPrompt/Prompt") ? TextAt("AttPrompt/Prompt") : ""; }
    // Reads the line from the PlotText component's own field, not from a displayed label.
    std::string Said() const { return At("TopUi/Task/Bottom/Text").Require<PlotText>().spe_text; }

    void OpenShop() {
        Click("City/Center/Teacher1");
        Click("City/PayGo/Pay");
    }
    // The row of the item or material with that id in a list of City or Box rows.
    template <class Row>
    std::string RowOf(std::string_view list, std::string_view id) const {
        // Hidden rows are searched as well, since they remain children of the list.
        const GameObject& rows = At(list);
        for (int row = 0; row < rows.ChildCount(); ++row) {
            std::string path(list);
            path.append("/#").append(std::to_string(row));
            const Row& button = At(path).Require<Row>();
            // A City row carries its table row in "pay", with the id inside it, while a Box row
            // holds the id directly.
            if constexpr (std::is_same_v<Row, City>) {
                if (json::Text(button.pay, "id") == id) return path;
            } else {
                if (button.id == id) return path;
            }
        }
        // The failure is recorded but does not stop the test; the empty path goes back to the
        // caller.
        ADD_FAILURE() << id << " is not in " << list;
        return "";
    }
    // Returned paths keep the row's index among all children. With three rows hidden, the one left
    // is still "#3", not "#0".
    std::vector<std::string> ShownRows(std::string_view list) const {
        std::vector<std::string> rows;
        for (int row = 0; row < At(list).ChildCount(); ++row) {
            std::string path(list);
            path.append("/#").append(std::to_string(row));
            if (Shown(path)) rows.push_back(path);
        }
        return rows;
    }
    // The workshop is reached through the dialogue of its NPC, whose button opens the panel and
    // closes the dialogue.
    void OpenWorkshop() {
        Click("City/Center/Npcs/Npc2");
        Click("TopUi/Task/Bottom/Btns/BoxBtn");
    }
};

// The price is rounded to a whole number: 10 at level 1 would be 9.7 and stays 10. At level 33 the
// discount is 99 percent, leaving 1 of 100; level 34 would take 102 percent, and the price stops
// at 0.
TEST_F(Town, TheTradingTalentTakesThreePercentALevelAndNeverGoesBelowNothing) {
    const struct {
        int money;
        int talent;
        int64_t price;
    } cases[] = {{100, 0, 100}, {100, 1, 97}, {10, 1, 10}, {1000, 2, 940}, {100, 33, 1}, {100, 34, 0}};
    for (const auto& c : cases) {
        Talent(c.talent);
        EXPECT_EQ(StaticTask::ShopPrice(c.money), c.price) << c.money << " at " << c.talent;
    }
}

// Frame lengths are given by hand here, because the test is about the exact moment at which the
// repeat of 0.05 s is passed. The gold of 250 covers two herbs at 100 and leaves the third
// unaffordable.
TEST_F(Town, AHeldButtonBuysOnceEachTimeMoreThanTheRepeatHasPassed) {
    Change({{"money", 250}, {"knapsack", Json::object()}});
    Talent(0);
    OpenShop();
    Click(RowOf<City>("City/Shop/CenterLeft/Center", "900"));
    EXPECT_EQ(TextAt("City/Shop/Bottom/Num"), "100");
    EXPECT_EQ(TextAt("City/Shop/Bottom/UserNum"), "拥有:0");
    EXPECT_TRUE(Shown("City/Shop/Bottom/Money"));
    // A click, and a press let go within the repeat, buy nothing.
    Click("City/Shop/Bottom/Btn1");
    Vec2 point = InputScript::Press(*engine, "City/Shop/Bottom/Btn1");
    // Two default frames are short enough to stay within the repeat.
    Step(2);
    InputScript::Release(*engine, point);
    Step(2);
    EXPECT_EQ(Count("900"), 0);

    // Held, it buys on the frame that passes 0.05 s, not on the one that reaches it, then starts counting again;
    // the battle stays paused all the while.
    point = InputScript::Press(*engine, "City/Shop/Bottom/Btn1");
    // Advances one frame of the given length with the button still down and returns how many herbs
    // the bag then holds.
    const auto held = [&](float dt) {
        engine->Step(dt);
        return Count("900");
    };
    // The held time goes 0.025, 0.05, 0.075: the second frame only equals the repeat, and the
    // third passes it and buys.
    EXPECT_EQ(held(0.025f), 0);
    EXPECT_EQ(held(0.025f), 0);
    EXPECT_EQ(held(0.025f), 1);
    // The count began again at the purchase, so one frame of exactly 0.05 s is not enough.
    EXPECT_EQ(held(0.05f), 1);
    // However long a frame, it buys once.
    EXPECT_EQ(held(1.f), 2);
    EXPECT_EQ(TextAt("City/Shop/Bottom/UserNum"), "拥有:2");
    // Two herbs at 100 are paid from 250.
    EXPECT_EQ(Saved("money"), 50);
    EXPECT_EQ(Controller().gameType, AttRun::kPaused);
    // Short of gold it says so and tries again at the next repeat.
    EXPECT_EQ(held(0.06f), 2);
    EXPECT_EQ(Prompt(), "金币不足");
    Change({{"money", 100}});
    // The button was not let go in between, so the same press goes on buying once there is gold.
    EXPECT_EQ(held(0.06f), 3);
    InputScript::Release(*engine, point);
    Step(6);
    EXPECT_EQ(Count("900"), 3);
    EXPECT_EQ(Saved("money"), 0);
}

// Diamonds are kept in Prefs under "masonry", not in the hero save. Out of 7 one purchase at 5
// leaves 2, and the next repeat of the same press is refused with the diamond message, which shows
// that the price is checked each time.
TEST_F(Town, ADiamondItemShowsAndChargesItsTablePrice) {
    Prefs().SetInt("masonry", 7);
    Talent(2);
    OpenShop();
    const std::string row = RowOf<City>("City/Shop/CenterLeft/Center", "901");
    Click(row);
    EXPECT_EQ(TextAt("City/Shop/Bottom/Num"), "5");
    EXPECT_TRUE(Shown("City/Shop/Bottom/Masonry"));
    EXPECT_FALSE(Shown("City/Shop/Bottom/Money"));
    EXPECT_EQ(At(row).Require<Image>().color, (Color{1, 0, 0, 1}));
    // Choosing another row marks only that one.
    const std::string other = RowOf<City>("City/Shop/CenterLeft/Center", "900");
    Click(other);
    EXPECT_EQ(At(row).Require<Image>().color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(At(other).Require<Image>().color, (Color{1, 0, 0, 1}));
    Click(row);
    // The press is made on the component directly and held for eight frames, long enough for one
    // purchase and one refused attempt.
    At("City/Shop/Bottom/Btn1").Require<City>().OnPointerDown();
    Step(8);
    At("City/Shop/Bottom/Btn1").Require<City>().OnPointerUp();
    EXPECT_EQ(Count("901"), 1);
    EXPECT_EQ(Prefs().GetInt("masonry"), 2);
    EXPECT_EQ(Prompt(), "砖石不足");
}

// Covers the order of levels, their price and strengthening, and the account flag set on reaching
// level 5 in each profession.
TEST_F(Town, LevelsAreLearnedInTurnAndTheMastersSetTheirAchievements) {
    Change({{"str_att", 1000}, {"money", 1000}});
    Click("City/Center/Teacher1");
    Click("City/PayGo/Skill");
    // Level 5 needs more strengthening than the hero has.
    const GameObject& list = At("City/Skills/Center");
    // The rows stand for levels 2 to 5, so row "#n" teaches level n + 2.
    ASSERT_EQ(list.ChildCount(), 4);
    EXPECT_FALSE(Shown("City/Skills/Center/#3/Btn"));
    EXPECT_EQ(TextAt("City/Skills/Center/#3/Lv"), "需要强化等级2000");
    Change({{"sideline", {{"1", {{"lv", 2}}}}}});
    // Row "#2" teaches level 4 while the hero is at 2, so level 3 is missing and nothing is
    // learned.
    Click("City/Skills/Center/#2/Btn");
    EXPECT_EQ(Prompt(), "请先学习上级技能");
    EXPECT_EQ(Level("1"), 2);
    // Row "#1" teaches level 3, the next in turn, for 100 of the 1000 gold.
    Click("City/Skills/Center/#1/Btn");
    EXPECT_EQ(Level("1"), 3);
    EXPECT_EQ(Saved("money"), 900);
    EXPECT_FALSE(Shown("City/Skills/Center/#1"));
    // Level 3 is not yet a master's, so the achievement stays unset.
    EXPECT_EQ(Flag("7"), 0);

    Click("City/Skills/Back");
    const struct {
        const char* profession;
        const char* achievement;
    } masters[] = {{"1", "7"}, {"2", "8"}, {"3", "9"}, {"5", "11"}};
    for (const auto& master : masters) {
        SCOPED_TRACE(master.profession);
        // Gold is topped up for each profession, and strengthening of 2000 just meets what level 5
        // asks. The patch names one profession and leaves the levels of the others alone.
        Change({{"sideline", {{master.profession, {{"lv", 4}}}}}, {"str_att", 2000}, {"money", 1000}});
        Click(std::string("City/Center/Teacher") + master.profession);
        Click("City/PayGo/Skill");
        // A learned row is hidden, not removed, so only the master's level shows.
        const std::vector<std::string> rows = ShownRows("City/Skills/Center");
        ASSERT_EQ(rows.size(), 1u);
        Click(rows[0] + "/Btn");
        EXPECT_EQ(Level(master.profession), 5);
        EXPECT_EQ(Flag(master.achievement), 1);
        Click("City/Skills/Back");
    }
    Change({{"money", 0}, {"sideline", {{"1", {{"lv", 2}}}}}});
    Click("City/Center/Teacher1");
    Click("City/PayGo/Skill");
    // At level 2 the first visible row is level 3, whose other conditions are met, so the gold
    // alone refuses it.
    Click(ShownRows("City/Skills/Center").at(0) + "/Btn");
    EXPECT_EQ(Prompt(), "金币不足");
    EXPECT_EQ(Level("1"), 2);
}

// The task button needs both a strengthening of 600 and level 4; the cases miss each by one.
// Handing in takes the gold and all materials together, or leaves everything as it was when a
// single material is short.
TEST_F(Town, TheTeachersTaskNeedsAMasterInTheMakingAndTakesAllOrNothing) {
    const struct {
        int total;
        int lv;
        bool shown;
    } gates[] = {{599, 4, false}, {600, 3, false}, {600, 4, true}};
    for (const auto& gate : gates) {
        Change({{"str_att", gate.total}, {"sideline", {{"1", {{"lv", gate.lv}, {"task", 1}}}}}});
        Click("City/Center/Teacher1");
        EXPECT_EQ(Shown("City/PayGo/Task"), gate.shown) << gate.total << ", " << gate.lv;
        Click("City/PayGo/Back");
    }

    // The last gate left the hero at 600 and level 4 with task 1 open. Two of material 13 are
    // enough, but 16 is missing, so neither the gold nor the 13 may be taken.
    Change({{"money", 600}, {"knapsack", {{"13", 2}}}});
    Click("City/Center/Teacher1");
    Click("City/PayGo/Task");
    EXPECT_EQ(TextAt("City/TeacherTask/Describe"), "带草药来。");
    EXPECT_EQ(TextAt("City/TeacherTask/Money"), "500");
    EXPECT_EQ(TextAt("City/TeacherTask/Material"), DayExp::ItemName("13") + ":2 " + DayExp::ItemName("16") + ":1 ");
    Click("City/TeacherTask/Btn");
    EXPECT_EQ(Prompt(), "材料不足");
    EXPECT_EQ(Saved("money"), 600);
    EXPECT_EQ(Count("13"), 2);

    // The patch adds 16 beside the two pieces of 13, which completes the list. The price of 500
    // then leaves 100 of the 600 gold.
    Change({{"knapsack", {{"16", 1}}}});
    Click("City/TeacherTask/Btn");
    EXPECT_EQ(Prompt(), "任务完成");
    EXPECT_EQ(Saved("money"), 100);
    EXPECT_EQ(Count("13"), 0);
    EXPECT_EQ(Level("1"), 5);
    EXPECT_EQ(Hero()["sideline"]["1"]["task"], 2);
    EXPECT_EQ(Flag("7"), 1);
    EXPECT_TRUE(Shown("City/Center"));

    // Later tasks leave the level, and after the last the teacher has nothing more.
    Change({{"knapsack", {{"13", 1}}}, {"sideline", {{"1", {{"lv", 6}}}}}});
    // Task 2 asks for one piece of 13 and no gold. Starting from level 6 shows that finishing it
    // does not put the level back to 5.
    Click("City/Center/Teacher1");
    Click("City/PayGo/Task");
    EXPECT_FALSE(Shown("City/TeacherTask/Money"));
    Click("City/TeacherTask/Btn");
    EXPECT_EQ(Level("1"), 6);
    // The task number has now gone past the last entry of the table.
    Click("City/Center/Teacher1");
    Click("City/PayGo/Task");
    EXPECT_EQ(TextAt("City/TeacherTask/Describe"), "我这里已经没有什么可学的了");
    EXPECT_FALSE(Shown("City/TeacherTask/Btn"));
}

// Teacher 5 is opened twice with teacher 1 between, so the button must be hidden for another
// teacher and also come back for its own.
TEST_F(Town, AButtonOfOneTeacherShowsOnlyInThatTeachersMenu) {
    At("City/PayGo").AddChild("Only5");
    for (const char* profession : {"5", "1", "5"}) {
        Click(std::string("City/Center/Teacher") + profession);
        EXPECT_EQ(Shown("City/PayGo/Only5"), profession == std::string("5")) << profession;
        Click("City/PayGo/Back");
    }
}

TEST_F(Town, TheForgingTeacherOpensTheTownsForgingPanel) {
    Change({{"sideline", {{"5", {{"lv", 2}}}}}});
    Click("City/Center/Teacher5");
    Click("City/PayGo/Only5/ForgeOpener");
    EXPECT_TRUE(Shown("City/Forge"));
    EXPECT_EQ(ShownRows("City/Forge/Left").size(), 2u);
    Click("City/Forge/Close");
    EXPECT_TRUE(Shown("City/PayGo"));
}

// Follows one material through both crafts: three of 21 become one of 22, and one of 22 becomes
// two of 21. The labels are read after each choice, as they are worked out from the bag at that
// moment.
TEST_F(Town, TheWorkshopCombinesThreeAndSplitsOne) {
    // A material the bag has none of is not listed.
    Change({{"knapsack", {{"21", 3}, {"22", 2}, {"23", 0}}}});
    OpenWorkshop();
    EXPECT_EQ(At("City/TaskTs/Bottom/Image").ChildCount(), 2);
    EXPECT_FALSE(Shown("TopUi/Task"));
    EXPECT_TRUE(Shown("City/TaskTs"));
    EXPECT_EQ(TextAt("City/TaskTs/Top/Btn"), "合成");
    Click(RowOf<Box>("City/TaskTs/Bottom/Image", "21"));
    EXPECT_EQ(TextAt("City/TaskTs/Top/Left"), DayExp::ItemName("21") + "3/3");
    EXPECT_EQ(TextAt("City/TaskTs/Top/Right"), DayExp::ItemName("22") + "+1");
    Click("City/TaskTs/Top/Btn");
    EXPECT_EQ(Count("21"), 0);
    EXPECT_EQ(Count("22"), 3);
    // The chosen material stays in the slot after the craft, with its new count.
    EXPECT_EQ(TextAt("City/TaskTs/Top/Left"), DayExp::ItemName("21") + "0/3");

    Change({{"knapsack", {{"22", 2}}}});
    // The button still stands for 21, of which none are left, so this press crafts nothing. After
    // 22 is chosen, its two pieces fall short of the three a combination takes.
    Click("City/TaskTs/Top/Btn");
    Click(RowOf<Box>("City/TaskTs/Bottom/Image", "22"));
    Click("City/TaskTs/Top/Btn");
    EXPECT_EQ(Prompt(), "合成材料不足");
    EXPECT_EQ(Count("22"), 2);

    Change({{"knapsack", {{"22", 1}}}});
    Click("City/TaskTs/Tabs/Split");
    EXPECT_EQ(TextAt("City/TaskTs/Top/Btn"), "分解");
    Click(RowOf<Box>("City/TaskTs/Bottom/Image", "22"));
    EXPECT_EQ(TextAt("City/TaskTs/Top/Right"), DayExp::ItemName("21") + "+2");
    Click("City/TaskTs/Top/Btn");
    EXPECT_EQ(Count("22"), 0);
    EXPECT_EQ(Count("21"), 2);
}

// A choice outlives a change of tab: the action button keeps its id and only its mode changes.
// Choosing 47 under "Split" and then switching to "Combine" thus asks to combine a material absent
// from that list. The craft must refuse it and leave the bag untouched, although three pieces
// would be enough.
TEST_F(Town, TheWorkshopWorksOnlyOnTheMaterialsOfEachList) {
    const struct {
        const char* id;
        const char* chosenIn;
        const char* prompt;
        bool result;
    } cases[] = {
        {"47", "Split", "该材料已是合成上限", true},
        {"44", "Combine", "初级材料无法分解", false},
        {"25", "Split", "该材料已是合成上限", false},
        {"53", "Split", "该材料已是合成上限", true},
        {"21", "Combine", "初级材料无法分解", true},
    };
    OpenWorkshop();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The bag is removed first, as the next patch would otherwise merge into the materials of
        // the previous case.
        Change({{"knapsack", nullptr}});
        Change({{"knapsack", {{c.id, 3}}}});
        Click(std::string("City/TaskTs/Tabs/") + c.chosenIn);
        Click(RowOf<Box>("City/TaskTs/Bottom/Image", c.id));
        // Switches to the mode opposite to the one the material was chosen in.
        Click(std::string("City/TaskTs/Tabs/") + (c.chosenIn == std::string("Split") ? "Combine" : "Split"));
        Click("City/TaskTs/Top/Btn");
        EXPECT_EQ(Prompt(), c.prompt);
        EXPECT_EQ(Hero()["knapsack"], Json({{c.id, 3}}));
        // An id past its chain's end has no result to show.
        EXPECT_EQ(TextAt("City/TaskTs/Top/Right").empty(), !c.result);
    }
}

// The tier rolls sit on both sides of each limit: up to 3 gives tier 3, 4 to 100 gives tier 2, and
// the rest tier 1. The second roll gives an item up to 10 and materials from 11.
TEST_F(Town, ABlindBoxGivesItsTiersMaterialsOrAnItemForAllTheGold) {
    const struct {
        int tier;
        int kind;
        const char* gift;
        int64_t num;
    } cases[] = {{1, 11, "3", 7}, {3, 11, "3", 7}, {4, 11, "2", 6}, {100, 11, "2", 6}, {101, 11, "1", 5},
                 {1000, 100, "1", 5}, {3, 10, "6", 0}, {101, 10, "4", 0}, {101, 1, "4", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "rolls " << c.tier << " and " << c.kind);
        // A count of 0 in a case marks an item, for which no number is expected.
        const bool item = c.num == 0;
        Change({{"knapsack", nullptr}});
        // The bag starts with one piece of the gift, so a material must be added to what is held:
        // 1 + 7 for tier 3.
        Change({{"money", 3000}, {"knapsack", {{c.gift, 1}}}, {"knapsack_equips", Json::array()}});
        // Rolls are fed by the upper bound of the draw they answer: 1001 for the tier, 101 for the
        // kind. Each gift list has one entry, so the draw within it needs no fixed roll.
        Rolls(1001, {c.tier});
        Rolls(101, {c.kind});
        Click("City/Center/BlindBox");
        EXPECT_TRUE(Shown("TopUi/BlindBox"));
        EXPECT_EQ(Saved("money"), 0);
        EXPECT_EQ(Shown("TopUi/BlindBox/EquipContent"), item);
        EXPECT_EQ(Shown("TopUi/BlindBox/Knapsack"), !item);
        if (item) {
            ASSERT_EQ(Hero()["knapsack_equips"].size(), 1u);
            EXPECT_EQ(json::Text(Hero()["knapsack_equips"][0], "id"), c.gift);
        } else {
            EXPECT_EQ(Count(c.gift), 1 + c.num);
            EXPECT_EQ(TextAt("TopUi/BlindBox/Knapsack/Name"), DayExp::ItemName(c.gift) + "+" + std::to_string(c.num));
        }
        Click("TopUi/BlindBox/Close");
        EXPECT_FALSE(Shown("TopUi/BlindBox"));
    }

    Change({{"money", 2999}});
    Click("City/Center/BlindBox");
    EXPECT_EQ(Prompt(), "金币不足3000");
    // A tier with nothing in it is not sold.
    Tool::Instance->equipJob["4000"]["1"]["1"] = Json::array();
    Change({{"money", 3000}});
    // These rolls lead to the materials of tier 1, the list just emptied. The gold must stay and
    // the panel must not open.
    Rolls(1001, {500});
    Rolls(101, {50});
    Click("City/Center/BlindBox");
    EXPECT_EQ(Saved("money"), 3000);
    EXPECT_FALSE(Shown("TopUi/BlindBox"));
}

// The refusals leave the run number unchanged, which shows that no new run was begun. The rungs
// ask for 10 and 1000, so a strengthening of 9 misses the first by one.
TEST_F(Town, TheLadderStartsItsNextBossForAStrongEnoughHero) {
    const int run = Controller().RunNumber();
    Change({{"str_att", 9}});
    Click("City/Center/Npcs/Npc5");
    ASSERT_EQ(TextAt("TopUi/Task/Bottom/Btns/BoxBtn"), "挑战");
    Click("TopUi/Task/Bottom/Btns/BoxBtn");
    EXPECT_EQ(Said(), "你等级达到10再来挑战吧");
    EXPECT_TRUE(Shown("TopUi/Task"));
    EXPECT_TRUE(Shown("City"));
    EXPECT_EQ(Controller().RunNumber(), run);

    // Two wins are the whole ladder.
    Change({{"str_att", 5000}, {"role", {{"100", 2}}}});
    Click("TopUi/Task/Bottom/Btns/BoxBtn");
    EXPECT_EQ(Said(), "已经没有可以挑战的对手了");
    EXPECT_EQ(Controller().RunNumber(), run);
    // A damaged count below zero has no rung either.
    Change({{"role", {{"100", -1}}}});
    Click("TopUi/Task/Bottom/Btns/BoxBtn");
    EXPECT_EQ(Said(), "已经没有可以挑战的对手了");
    EXPECT_EQ(Controller().RunNumber(), run);

    // Removing the count means no wins, so the first rung applies, and a strengthening of exactly
    // 10 is enough for it.
    Change({{"str_att", 10}, {"role", {{"100", nullptr}}}});
    Click("TopUi/Task/Bottom/Btns/BoxBtn");
    EXPECT_FALSE(Shown("City"));
    EXPECT_FALSE(Shown("TopUi/Task"));
    // The boss is checked one frame later, once the switch has taken effect.
    Step();
    EXPECT_EQ(Controller().task_boss_id, 501);
}

TEST_F(Town, TheRiftDrawsOneOfItsChallengesAndStuntsStayOnTheNewHeroScreen) {
    for (const int roll : {0, 1, 2}) {
        SCOPED_TRACE(roll);
        // Each draw from a plain run: a boss run would take the press as its own end.
        Controller().task_boss_id = 0;
        Controller().toptra->Require("Dimension").SetActive(true);
        // The draw is an index into three challenges, so rolls 0, 1 and 2 give 2001, 2002 and
        // 2003.
        Rolls(3, {roll});
        Click("TopUi/Dimension/Window/Challenge");
        EXPECT_FALSE(Shown("TopUi/Dimension"));
        Step();
        EXPECT_EQ(Controller().task_boss_id, 2001 + roll);
    }

    // Outside "Home" the stunt list has no place: its button does nothing.
    At("TopUi/Task").SetActive(true);
    GameObject& button = At("TopUi/Task/Bottom/Btns/BoxBtn");
    button.SetActive(true);
    // The dialogue's own button is given the stunt role, so no further scene object is needed.
    button.Require<Box>().type = Box::kStunts;
    Click("TopUi/Task/Bottom/Btns/BoxBtn");
    EXPECT_TRUE(Shown("TopUi/Task"));
}

TEST_F(Town, TheMercenaryNpcOpensTheRosterInPlaceOfItsDialogue) {
    Click("City/Center/Npcs/Npc3");
    ASSERT_EQ(TextAt("TopUi/Task/Bottom/Btns/BoxBtn"), "佣兵");
    Click("TopUi/Task/Bottom/Btns/BoxBtn");
    EXPECT_FALSE(Shown("TopUi/Task"));
    EXPECT_TRUE(Shown("City/MerLists"));
    EXPECT_EQ(At("City/MerLists/Center").ChildCount(), 1);
}

// Closing the guild panel must leave the town open, since the leave button is pressed right after
// it. A changed run number shows that the old battle is not simply resumed.
TEST_F(Town, LeavingTheTownStartsANewRun) {
    Click("City/Center/Guild");
    EXPECT_TRUE(Shown("City/Guild"));
    Click("City/Guild/Close");
    const int run = Controller().RunNumber();
    Click("City/Center/Leave");
    EXPECT_FALSE(Shown("City"));
    EXPECT_NE(Controller().RunNumber(), run);
    EXPECT_TRUE(RunUntil([] { return AttRun::IsRunning(); }));
}

}  // namespace
