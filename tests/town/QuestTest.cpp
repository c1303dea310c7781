/*
 * Plays NPC conversations, the quest panel, church donations and quest payouts, then checks the
 * saved hero, the prefs and the texts on screen. A test first patches the hero save into the state
 * it needs, then either clicks through the UI by object path or calls StaticTask directly. Quest
 * and NPC data come from kTable, which the fixture puts on the controller, so a changed row there
 * changes what the tests must expect. A conversation or quest page reflects the save at the time
 * it is opened, so the tests open it again after changing the save.
 */
#include "battle/StaticEquip.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "services/AccountSave.h"
#include "services/PlotText.h"
#include "tests/support/LevelHarness.h"
#include "town/Box.h"
#include "town/DayExp.h"
#include "town/StaticTask.h"
#include "town/Task.h"
#include "town/TaskRole.h"

namespace {

// Quests of every kind, two NPCs of each family and the NPCs that offer a service.
constexpr char kTable[] = R"({
    "2": {
        "100": {"name": "初出茅庐", "type": 3, "num": 5, "reward": "剑", "reward_type": 1, "reward_id": 4,
                "lv": 1, "qu": 2, "money": 100, "exp": 100, "next_id": 101},
        "101": {"name": "狼患", "type": 2, "num": {"money": 500, "masonry": 5, "7": 3}, "reward": "药",
                "reward_type": 2, "reward_id": 6, "reward_num": 2, "next_id": 102},
        "102": {"name": "磨砺", "type": 3, "num": 50},
        "103": {"name": "狼王", "type": 2, "num": {}, "boss_id": 3, "boss_lv": 20, "boss_map": 4},
        "300": {"name": "试炼", "type": 3, "num": 0, "reward_type": 3, "reward_id": 2, "task_img": "1",
                "task_text": "从今天起，你就是守卫了。", "money": 50, "exp": 100, "next_id": 101},
        "341": {"name": "终极试炼", "type": 3, "num": 0},
        "401": {"name": "遗物", "type": 2, "num": {}, "reward": "传说装备", "reward_branch": {
            "1": {"reward": "剑", "reward_equip_id": 4, "lv": 3, "qu": 2},
            "11": {"reward": "甲", "reward_equip_id": 5, "lv": 3, "qu": 2}}},
        "501": {"name": "竞技场", "type": 4, "drug_type": 1, "drug_num": 0.1, "role": "100", "task_img": "5",
                "task_text": "打得漂亮！", "equips": [4]}},
    "3": {"1": {"id": 81}},
    "4": {
        "1": {"work_equip": 1, "pt1": {"1": "你好"}, "pt2": {"1": "闲聊一", "2": "闲聊二"}, "pt3": {"1": "建议"},
              "pt4": {"1": "提示"}, "zy": {"1": {"describe": "接受最后的试炼吧。", "id": 341}},
              "sq": {"describe": "唤醒英灵吧。", "id": 401}, "sqid": 81},
        "2": {"work_equip": 2, "pt1": {"1": "你好"}, "pt2": {"1": "三颗宝石"}, "pt3": {}, "pt4": {}, "zy": {},
              "sq": {"describe": "", "id": 402}, "sqid": 82},
        "3": {"work_equip": 3, "pt1": {"1": "你好"}, "pt2": {"1": "佣兵"}, "zy": {}, "sq": {"id": 403}},
        "5": {"work_equip": 5, "pt1": {"1": "你好"}, "pt2": {"1": "竞技场"}, "pt3": {"1": "赢下挑战"},
              "pt4": {"1": "宠物"}, "zy": {}, "sq": {"describe": "猎人的秘密。", "id": 405}, "sqid": 85},
        "6": {"work_equip": 6, "pt1": {"1": "……"}, "pt2": {}, "zy": {}, "sq": {"id": 406}},
        "7": {"work_equip": 7, "pt1": {"1": "你好"}, "pt2": {"1": "技能"}, "zy": {}, "sq": {"id": 407}}}})";

class Quests : public LevelHarness {
protected:
    void SetUp() override {
        Enter();
        // Assigned after Enter(), so it replaces whatever entering the level left in taskJob.
        // Group "2" holds quests by id and group "4" holds NPCs by number: pt1 is the greeting,
        // pt2 to pt4 the topics, zy the career quest, sq the special quest and sqid the item that
        // quest takes.
        Controller().taskJob = Json::parse(kTable);
    }
    // merge_patch merges objects member by member, replaces arrays whole and deletes a member
    // patched with null. An empty object therefore clears nothing: patching role with {} keeps the
    // entries it has, and a test that needs them gone must patch null first.
    static void Change(const Json& changes) {
        HeroSave::Change([&](Json& user) { user.merge_patch(changes); });
    }
    // Returns a reference, so a test that compares the save before and after an action has to
    // store a copy, as `const Json before = Hero()` does.
    static const Json& Hero() { return HeroSave::Peek(); }
    static int64_t Count(std::string_view item) { return json::Long(Hero()["knapsack"], item); }

    std::string Said() const { return At("TopUi/Task/Bottom/Text").Require<PlotText>().spe_text; }
    // A hidden prompt reads as "", so comparing with "" checks that no message is up.
    std::string Prompt() const { return Shown("AttPrompt/Prompt") ? TextAt("AttPrompt/Prompt") : ""; }
    TaskRole& Accept() const { return At("TopUi/Task/Bottom/Btns/Task").Require<TaskRole>(); }
    void Leave() { Click("TopUi/Task/Bottom/Btns/Image"); }
    // Can be called at any point of a test: it goes to the city if another page is open and ends a
    // running conversation, so the click starts a new one that sees the present save.
    void TalkTo(int npc) {
        if (!Shown("City")) Click("Bottom/City");
        if (Shown("TopUi/Task")) Leave();
        Click("City/Center/Npcs/Npc" + std::to_string(npc));
    }
    // Rows are found by the quest id on their Task component, because the position in the list
    // depends on the hero's quests. An open quest page is left through Back first, so calling this
    // twice for one id shows the page anew. FAIL ends this helper but not the test that called it.
    void OpenQuest(int id) {
        if (!Shown("Panels/Quests")) Click("Bottom/Quest");
        if (Shown("Panels/Quests/Content")) Click("Panels/Quests/Content/Back");
        const GameObject& list = At("Panels/Quests/List");
        for (int row = 0; row < list.ChildCount(); ++row) {
            const std::string path = "Panels/Quests/List/#" + std::to_string(row);
            if (At(path + "/Image").Require<Task>().id == id) return Click(path + "/Image");
        }
        FAIL() << "quest " << id << " is not listed";
    }
};

// role["1"] is how far the hero has got with NPC 1: absent before the greeting, 1 after it and 2
// once the career quest is taken. The total has to be strictly above 1200, so 1200 brings small
// talk and 1201 the quest.
TEST_F(Quests, AnNpcGreetsFirstAndOffersItsCareerQuestOnlyAboveTheTotal) {
    Change({{"str_att", 1200}, {"work", 1}, {"work_equip", 1}, {"role", Json::object()}});
    TalkTo(1);
    EXPECT_EQ(Said(), "你好");
    // Opening the conversation is enough to record the greeting, with no button clicked, so the
    // next talk moves on to the topics.
    EXPECT_EQ(Hero()["role"]["1"], 1);
    EXPECT_FALSE(Shown("TopUi/Task/Bottom/Btns/Task"));
    EXPECT_EQ(At("TopUi/Task/Right").Require<Image>().sprite.path, "Img/Bg/Task/1");

    // At 1200 the NPC talks of its own family's topics, which are the second to the fourth, any line of each.
    Rolls(5, {2, 3, 4});
    // The 2, 3 and 4 scripted above lead to pt2, pt3 and pt4 in turn. pt2 has two lines, and this
    // 1 settles on the first of them, 闲聊一.
    Rolls(3, {1});
    const std::string topics[] = {"闲聊一", "建议", "提示"};
    for (const std::string& topic : topics) {
        TalkTo(1);
        EXPECT_EQ(Said(), topic);
        EXPECT_FALSE(Shown("TopUi/Task/Bottom/Btns/Task"));
    }

    // No rolls are scripted for this talk: above the threshold the quest's own text takes the
    // place of a topic.
    Change({{"str_att", 1201}});
    TalkTo(1);
    EXPECT_EQ(Said(), "接受最后的试炼吧。");
    ASSERT_TRUE(Shown("TopUi/Task/Bottom/Btns/Task"));
    EXPECT_EQ(TextAt("TopUi/Task/Bottom/Btns/Task"), "接受任务");
    EXPECT_EQ(Accept().num, TaskRole::kTakeCareerQuest);
    Click("TopUi/Task/Bottom/Btns/Task");
    EXPECT_FALSE(Shown("TopUi/Task"));
    EXPECT_EQ(Hero()["role"]["1"], 2);
    // 341 is the id under zy "1" of this NPC. It goes behind 100, the quest the hero already had.
    EXPECT_EQ(Hero()["task"], Json::parse("[100, 341]"));
    // Taken, the quest is offered no more, and the first stage's topic goes with it.
    Rolls(4, {3});
    TalkTo(1);
    EXPECT_FALSE(Shown("TopUi/Task/Bottom/Btns/Task"));
    // 3 still stands for pt3 after the quest is taken, while 提示 from pt4 is the topic that is
    // gone.
    EXPECT_EQ(Said(), "建议");
}

// Item 81 is the sqid of NPC 1. The offer appears with one of them, but the quest is accepted here
// with two, and both are taken.
TEST_F(Quests, ASpecialQuestTakesTheCareerItemAndIsListedOnce) {
    // One career item is enough to be offered it.
    Change({{"role", {{"1", 1}, {"5", 1}}}, {"work", 1}, {"knapsack", {{"81", 1}}}});
    TalkTo(1);
    EXPECT_EQ(Accept().num, TaskRole::kTakeSpecialQuest);
    Change({{"knapsack", {{"81", 2}}}});
    TalkTo(1);
    EXPECT_EQ(Said(), "唤醒英灵吧。");
    EXPECT_EQ(Accept().num, TaskRole::kTakeSpecialQuest);
    Click("TopUi/Task/Bottom/Btns/Task");
    EXPECT_EQ(Count("81"), 0);
    EXPECT_EQ(Hero()["task"], Json::parse("[100, 401]"));

    // The hunters' quest needs no item and is offered again and again past 2000.
    Change({{"work_equip", 5}, {"str_att", 2000}});
    // 2000 is still too little and 2001 is enough. The knapsack holds none of item 85, this NPC's
    // sqid, so the offer cannot depend on it.
    TalkTo(5);
    EXPECT_FALSE(Shown("TopUi/Task/Bottom/Btns/Task"));
    Change({{"str_att", 2001}});
    // The second pass accepts a quest that is already in the list. The offer and the click both
    // work again, yet 405 must appear once in the result.
    for (int time = 0; time < 2; ++time) {
        TalkTo(5);
        EXPECT_EQ(Said(), "猎人的秘密。");
        Click("TopUi/Task/Bottom/Btns/Task");
    }
    EXPECT_EQ(Hero()["task"], Json::parse("[100, 401, 405]"));
}

// Each row gives one NPC a hero and names the service button expected in the conversation. The
// pairs of rows sit on either side of a limit: NPC 5 offers the ladder while role "100" is 5 but
// not at 6, and NPC 7 teaches from a total of 1001 but not at 1000.
TEST_F(Quests, SmallTalkSetsUpTheNpcsService) {
    const struct {
        int npc;
        Json role;
        int total;
        int service;
        // Null means that no service button may appear; `service` is not looked at in that case.
        const char* label;
    } cases[] = {
        {2, Json::object(), 0, Box::kWorkshop, "宝石合成"},
        {3, Json::object(), 0, Box::kMercenaryList, "佣兵"},
        {5, {{"100", 5}}, 0, Box::kLadder, "挑战"},
        {5, {{"100", 6}}, 0, 0, nullptr},
        {7, Json::object(), 1000, 0, nullptr},
        {7, Json::object(), 1001, Box::kCareerSkills, "学习技能"},
        {6, Json::object(), 5000, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "NPC " << c.npc << ", total " << c.total);
        Json role = c.role;
        // Marks the NPC as already greeted, so the talk goes straight to small talk, where the
        // service is set up.
        role[std::to_string(c.npc)] = 1;
        // Deletes the whole role first, since the next patch would merge into it. Without this,
        // the "100": 6 of one row would still be there for the rows after it.
        Change({{"role", nullptr}});
        // No NPC in the table has work_equip 100, so the hero is outside the family of whichever
        // NPC is spoken to.
        Change({{"role", role}, {"str_att", c.total}, {"work_equip", 100}});
        TalkTo(c.npc);
        // Fatal, because the checks below read components of the button and need it to be there.
        ASSERT_EQ(Shown("TopUi/Task/Bottom/Btns/BoxBtn"), c.label != nullptr);
        if (!c.label) continue;
        EXPECT_EQ(TextAt("TopUi/Task/Bottom/Btns/BoxBtn"), c.label);
        // Another family's hero hears the second topic only.
        if (c.npc == 2) {
            EXPECT_EQ(Said(), "三颗宝石");
        }
        const Box& box = At("TopUi/Task/Bottom/Btns/BoxBtn").Require<Box>();
        EXPECT_EQ(box.type, c.service);
        EXPECT_EQ(box.status, 1);
    }
    // The shadow's portrait is the panel's own, and an NPC with nothing to say says nothing.
    EXPECT_FALSE(Shown("TopUi/Task/Right"));
    // The conversation still open belongs to the last row, NPC 6, so that row has to stay at the
    // end of the table.
    EXPECT_TRUE(Shown("TopUi/Task/Right2"));
    EXPECT_EQ(Said(), "");
}

// role["20"] counts the donations. The price is 10000 times the number of the donation up to the
// fourth, 100000 in all, and falls back to 10000 once the mercenary has joined. The starting
// 110000 thus covers exactly five donations.
TEST_F(Quests, TheChurchTakesFourGrowingDonationsAndThenAddsItsMercenaryOnce) {
    Change({{"money", 110000}, {"role", Json::object()}, {"mer", nullptr}});
    Click("Bottom/City");
    Click("City/Center/Building2");
    EXPECT_TRUE(Shown("City/UpLevel/Image5/Ktln2"));
    const int asks[] = {10000, 20000, 30000, 40000, 10000};
    int64_t money = 110000;
    for (size_t made = 0; made < std::size(asks); ++made) {
        SCOPED_TRACE(made);
        Click("City/UpLevel/Image5/Ktln");
        EXPECT_EQ(Said(), "欢迎来到教会，你是来捐助的吗？（是否捐助" + std::to_string(asks[made]) + "金币）");
        EXPECT_EQ(TextAt("TopUi/Task/Bottom/Btns/Task"), "捐助");
        EXPECT_TRUE(Shown("TopUi/Task/Right"));
        EXPECT_EQ(At("TopUi/Task/Right").Require<Image>().sprite.path, "Img/Bg/Mercenary/2");
        // Marks the mercenary before the fifth donation. If that donation added it a second time,
        // the 7 would be overwritten and the check after the loop would fail.
        if (made == 4) HeroSave::Change([](Json& user) { user["mer"]["2"]["str_att"] = 7; });
        Click("TopUi/Task/Bottom/Btns/Task");
        money -= asks[made];
        EXPECT_EQ(Saved("money"), money);
        EXPECT_EQ(Hero()["role"]["20"], made + 1);
        // Counting from 0, 3 is the fourth donation: it adds mercenary "2", hides Ktln2 and no
        // longer gets the usual thanks.
        EXPECT_EQ(json::Has(json::Get(Hero(), "mer"), "2"), made >= 3);
        EXPECT_EQ(Shown("City/UpLevel/Image5/Ktln2"), made < 3);
        EXPECT_EQ(Said().starts_with("非常感谢您的捐助"), made < 3);
        Leave();
    }
    EXPECT_EQ(Hero()["mer"]["2"]["str_att"], 7);

    Click("City/UpLevel/Image5/Ktln");
    // The balance is 0 by now, so the sixth donation is refused. The refusal closes the
    // conversation and leaves both the money and the count of 5 alone.
    Click("TopUi/Task/Bottom/Btns/Task");
    EXPECT_EQ(Prompt(), "金币不足");
    EXPECT_FALSE(Shown("TopUi/Task"));
    EXPECT_EQ(Saved("money"), money);
    EXPECT_EQ(Hero()["role"]["20"], 5);
}

// The first row meets the goals of quest 101 exactly; the others miss a single goal by one, so
// each goal is shown to block completion by itself.
TEST_F(Quests, CompletionTakesTheGoodsPaysAndQueuesTheNextQuest) {
    const struct {
        const char* name;
        Json changes;
        int masonry;
        bool done;
    } cases[] = {
        {"exactly enough", {{"money", 500}, {"knapsack", {{"7", 3}}}}, 5, true},
        {"a gold short", {{"money", 499}, {"knapsack", {{"7", 3}}}}, 5, false},
        {"an item short", {{"money", 500}, {"knapsack", {{"7", 2}}}}, 5, false},
        {"a diamond short", {{"money", 500}, {"knapsack", {{"7", 3}}}}, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Change(c.changes);
        Change({{"task", {101, 100, 101}}, {"old_task", Json::array()}});
        // Masonry is kept in the prefs and not in the hero save, so it is set and checked apart
        // from the rest.
        Prefs().SetInt("masonry", c.masonry);
        const Json before = Hero();
        StaticTask::OverTask(101, 0);
        if (!c.done) {
            EXPECT_EQ(Prompt(), "材料不足");
            // Compares the whole save: the goods that were sufficient must not be taken when
            // another one is short.
            EXPECT_EQ(Hero(), before);
            EXPECT_EQ(Prefs().GetInt("masonry"), c.masonry);
            continue;
        }
        EXPECT_EQ(Prompt(), "任务完成");
        EXPECT_EQ(Saved("money"), 0);
        EXPECT_EQ(Count("7"), 0);
        EXPECT_EQ(Prefs().GetInt("masonry"), 0);
        EXPECT_EQ(Count("6"), 2);
        // One entry goes, however many the save lists; the next quest comes last.
        EXPECT_EQ(Hero()["task"], Json::parse("[100, 101, 102]"));
        EXPECT_EQ(Hero()["old_task"], Json::parse("[101]"));
    }
}

TEST_F(Quests, TheFirstQuestPaysItsItemGoldAndExperienceFromThePanel) {
    Change({{"str_att", 4}, {"money", 0}});
    OpenQuest(100);
    EXPECT_EQ(TextAt("Panels/Quests/Content/Name"), "初出茅庐");
    // A quest of type 3 has a single number as its goal, measured against the hero's total, and
    // its page lists no goals. With num 5, a total of 4 hides the finish button and 5 shows it.
    EXPECT_EQ(TextAt("Panels/Quests/Content/Mb"), "");
    EXPECT_EQ(TextAt("Panels/Quests/Content/Reward"), "任务奖励：剑");
    EXPECT_FALSE(Shown("Panels/Quests/Content/Bottom/Wc"));
    // Opening the panel pauses the run; closing it at the end of the test lets it go on.
    EXPECT_EQ(Controller().gameType, AttRun::kPaused);

    Change({{"str_att", 5}});
    OpenQuest(100);
    ASSERT_TRUE(Shown("Panels/Quests/Content/Bottom/Wc"));
    EXPECT_EQ(TextAt("Panels/Quests/Content/Bottom/Wc"), "完成");
    const int64_t exp = Saved("exp");
    Click("Panels/Quests/Content/Bottom/Wc");
    EXPECT_EQ(Saved("money"), 100);
    // A lower bound: the quest pays 100, and the check accepts more than that.
    EXPECT_GE(Saved("exp"), exp + 100);
    // The arguments are the reward_id, lv and qu of quest 100. Whole items are compared, so this
    // needs NewEquip to give equal results for equal arguments.
    EXPECT_EQ(Hero()["knapsack_equips"].back(), StaticEquip::NewEquip(4, 1, 2));
    EXPECT_EQ(Hero()["task"], Json::parse("[101]"));
    EXPECT_TRUE(Shown("Panels/Quests/List"));
    EXPECT_EQ(TextAt("Panels/Quests/List/#0/Text"), "狼患");

    OpenQuest(101);
    // The gold shown is the 100 that the first quest has just paid. Goals are listed as
    // owned/needed in the order money, masonry, items, with a space after the last one too.
    EXPECT_EQ(TextAt("Panels/Quests/Content/Mb"),
              "任务目标：\r\n金币100/500 砖石0/5 " + DayExp::ItemName("7") + "0/3 ");
    EXPECT_FALSE(Shown("Panels/Quests/Content/Bottom/Wc"));
    // Every goal must be met, the last as much as the first.
    Prefs().SetInt("masonry", 5);
    for (const int herbs : {2, 3}) {
        Change({{"money", 500}, {"knapsack", {{"7", herbs}}}});
        OpenQuest(101);
        EXPECT_EQ(Shown("Panels/Quests/Content/Bottom/Wc"), herbs == 3) << herbs;
    }
    Click("Panels/Quests/Close");
    EXPECT_FALSE(Shown("Panels/Quests"));
    EXPECT_TRUE(AttRun::IsRunning());
}

TEST_F(Quests, ABossQuestIsFoughtAndCompletedByTheKill) {
    Change({{"task", {103}}});
    OpenQuest(103);
    EXPECT_EQ(TextAt("Panels/Quests/Content/Bottom/Wc"), "前往挑战");
    Click("Panels/Quests/Content/Bottom/Wc");
    EXPECT_FALSE(Shown("Panels/Quests"));
    Step();
    // This is the id of the quest, 103, and not its boss_id, 3; the kill has to be traced back to
    // the quest to complete it.
    EXPECT_EQ(Controller().task_boss_id, 103);
    ASSERT_TRUE(RunUntil([this] { return !Monsters().empty(); }));
    Kill(Monster());
    // Nothing here calls OverTask: the kill completes the quest during the run. Quest 103 has no
    // next_id, so the list ends up empty.
    EXPECT_TRUE(RunUntil([] { return json::Get(HeroSave::Peek(), "task").empty(); }));
    EXPECT_EQ(Hero()["old_task"], Json::parse("[103]"));
}

TEST_F(Quests, ACareerChangeEndsWithItsStory) {
    Change({{"task", {300}}, {"money", 0}});
    const int64_t exp = Saved("exp");
    StaticTask::OverTask(300, 0);
    // reward_type 3 makes reward_id the new career, saved as the string "2" and not as a number.
    EXPECT_EQ(Hero()["work"], "2");
    EXPECT_EQ(Saved("money"), 50);
    // The row also names 100 experience and a next quest, but a career change pays just the gold:
    // the experience stays as it was and 101 is not queued.
    EXPECT_EQ(Saved("exp"), exp);
    EXPECT_EQ(Hero()["task"], Json::array());
    // The story from task_text is shown in place of the usual completion prompt.
    EXPECT_EQ(Prompt(), "");
    EXPECT_TRUE(Shown("TopUi/Task"));
    EXPECT_FALSE(Shown("TopUi/Task/Bottom/Btns/Task"));
    EXPECT_EQ(At("TopUi/Task/Right").Require<Image>().sprite.path, "Img/Bg/Task/1");
    EXPECT_EQ(Said(), "从今天起，你就是守卫了。");
}

// work_all is a comma-separated list and each branch key is matched against whole entries. "111"
// contains both "1" and "11" as text but pays nothing, whereas "1,11" pays items 4 and 5.
TEST_F(Quests, BranchesPayTheCareersPassedCountedWhole) {
    const struct {
        const char* work_all;
        Json items;
        const char* reward;
    } cases[] = {
        {"1", {4}, "剑"},
        {"1,11", {4, 5}, "甲"},
        {"2,11", {5}, "甲"},
        {"111", Json::array(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.work_all);
        Change({{"work_all", c.work_all}, {"task", {401}}, {"knapsack_equips", Json::array()}});
        OpenQuest(401);
        // With two branches passed the page names one reward, that of the later branch, although
        // both are paid.
        EXPECT_EQ(TextAt("Panels/Quests/Content/Reward"), std::string("任务奖励：") + c.reward);
        StaticTask::OverTask(401, 0);
        Json paid = Json::array();
        for (const Json& item : Hero()["knapsack_equips"]) paid.push_back(item["id"]);
        EXPECT_EQ(paid, c.items);
        Click("Panels/Quests/Close");
    }
}

TEST_F(Quests, AChallengeRewardIsPermanentAndLeavesTheQuest) {
    Change({{"drug_cri", 0.2},
            {"role", {{"100", 2}}},
            {"task", {100}},
            {"knapsack_equips", Json::array()},
            {"barrier_max", 2},
            {"barrier_max_num", 7}});
    StaticTask::OverTask(501, 3);
    // 0.2 + 0.1 in single precision, which is not the double sum.
    EXPECT_EQ(json::Float(Hero(), "drug_cri"), 0.2f + 0.1f);
    EXPECT_EQ(Hero()["role"]["100"], 3);
    // 501 was not in the list to begin with, so completing it must neither remove 100 nor append
    // anything.
    EXPECT_EQ(Hero()["task"], Json::parse("[100]"));
    EXPECT_EQ(Saved("ln"), 0);
    // The hero's furthest monster level is 56: a reward of level 56 / 5 + 5.
    ASSERT_EQ(Hero()["knapsack_equips"].size(), 1u);
    // The division is in whole numbers: 56 / 5 gives 11, and 11 + 5 gives 16.
    EXPECT_EQ(Hero()["knapsack_equips"][0]["lv"], 16);
    EXPECT_TRUE(Shown("TopUi/BlindBox/EquipContent"));
    EXPECT_FALSE(Shown("TopUi/BlindBox/Knapsack"));
    EXPECT_EQ(Said(), "打得漂亮！");
    EXPECT_FALSE(Shown("TopUi/Task/Bottom/Btns/Task"));

    // A challenge without items to win picks none.
    Controller().taskJob["2"]["501"]["equips"] = Json::array();
    StaticTask::OverTask(501, 0);
    EXPECT_EQ(Hero()["knapsack_equips"].size(), 1u);
    // The win still counts without an item to pick: role "100" goes from 3 to 4.
    EXPECT_EQ(Hero()["role"]["100"], 4);
}

// Types 1 to 5 match the stats in array order, so type t raises stats[t - 1] from 1 to 1 + 2 = 3.
// Types 0 and 6 lie just outside the range.
TEST_F(Quests, EachDrugTypeRaisesItsOwnPermanentStatAndOthersNone) {
    const char* const stats[] = {"drug_cri", "drug_crs", "drug_block", "drug_tenacity", "drug_dodge"};
    for (int type = 0; type <= 6; ++type) {
        SCOPED_TRACE(type);
        for (const char* stat : stats) Change({{stat, 1}});
        const Json before = Hero();
        // Passes a bare row with no role, items or story, so Challenge has to cope with those
        // members being absent.
        StaticTask::Challenge({{"drug_type", type}, {"drug_num", 2}});
        for (int slot = 1; slot <= 5; ++slot) {
            EXPECT_EQ(json::Float(Hero(), stats[slot - 1]), slot == type ? 3.0f : 1.0f) << stats[slot - 1];
        }
        // Outside the range the whole save is compared, which also catches a stray member being
        // written.
        if (type == 0 || type == 6) {
            EXPECT_EQ(Hero(), before);
        }
    }
}

}  // namespace
