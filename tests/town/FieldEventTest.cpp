/*
 * Plays field events in a running level, from the marker in the bottom row to the result. Clicking
 * a marker opens a question and pauses the battle; the yes button charges 10 stamina and starts a
 * bar, a rift or a visit to the merchant. The yields are checked first as plain functions on a
 * bare save, then through the panel. Random rolls are scripted and must be set before the step
 * that draws them, and a panel has to be closed before the next marker can be clicked.
 */
#include "battle/AttRun.h"
#include "services/BackGround.h"
#include "tests/support/LevelHarness.h"
#include "town/DayExp.h"
#include "town/Task.h"

namespace {

class FieldEvents : public LevelHarness {
protected:
    void SetUp() override { Enter(); }
    // The patch merges into the save: null removes a key, while an empty object leaves the entries
    // of an existing object in place.
    static void Change(const Json& changes) {
        HeroSave::Change([&](Json& user) { user.merge_patch(changes); });
    }
    // A marker of this event, as a kill leaves it; its path.
    std::string Spawn(FieldEventType type) {
        // The scripted roll makes GetTast add a marker of some kind, and the wanted type is then
        // written over it, so no test depends on how kinds are drawn.
        Rolls(101, {50});
        Controller().GetTast();
        const GameObject& column = At("Bottom/Tasks");
        column.Children().back()->Require<Task>().type = type;
        // The row takes its place in the next frame.
        Step();
        return "Bottom/Tasks/#" + std::to_string(column.ChildCount() - 1);
    }
    void Ask(FieldEventType type) { Click(Spawn(type)); }
    void Accept() { Click("FieldEvent/Num1/Btns/Btn1"); }
    Task& Yes() const { return At("FieldEvent/Num1/Btns/Btn1").Require<Task>(); }
    std::string Question() const { return TextAt("FieldEvent/Num1/Text"); }
    std::string Prompt() const { return Shown("AttPrompt/Prompt") ? TextAt("AttPrompt/Prompt") : ""; }
    static int64_t Count(std::string_view item) { return json::Long(HeroSave::Peek()["knapsack"], item); }
    static std::string Name(std::string_view item) { return DayExp::ItemName(item); }
};

// The roll is a percentage on top of the region's yield, cut to a whole number: 20 ore at roll 14
// gives 22.8, paid as 22. Wood grows by 30 a region and stops at 180, so regions 6 and 7 pay
// alike.
TEST_F(FieldEvents, GatheringPaysItsRegionsYieldWithABonusRoll) {
    const struct {
        const char* kind;
        int barrier;
        int roll;
        Json paid;
    } cases[] = {
        {"ore", 1, 0, {{"1", 20}}},
        {"ore", 2, 0, {{"1", 20}, {"2", 10}}},
        {"ore", 2, 14, {{"1", 22}, {"2", 11}}},
        {"ore", 7, 0, {{"4", 20}, {"5", 10}}},
        {"herbs", 5, 14, {{"13", 18}, {"15", 9}}},
        {"herbs", 7, 0, {{"13", 8}, {"15", 16}, {"16", 4}}},
        {"wood", 1, 0, {{"67", 30}}},
        {"wood", 2, 0, {{"67", 60}}},
        {"wood", 5, 14, {{"67", 171}}},
        {"wood", 6, 0, {{"67", 180}}},
        {"wood", 7, 0, {{"67", 180}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " at region " << c.barrier << ", roll " << c.roll);
        Json user = {{"barrier", c.barrier}, {"knapsack", {{"1", 5}}}};
        Rolls(15, {c.roll, c.roll, c.roll});
        const std::string kind = c.kind;
        const std::string text = kind == "ore"     ? DayExp::Ore(user, "你获得了", 1)
                                 : kind == "herbs" ? DayExp::Medicine(user, "你获得了", 1)
                                                   : DayExp::Wood(user, "你获得了", "67", 1);
        std::string expected = "你获得了";
        for (const auto& [item, amount] : c.paid.items()) {
            expected += json::ToText(amount) + Name(item) + " ";
            // The bag starts with 5 of item 1, so the first ore case must end at 25: a payment
            // adds to what is there.
            EXPECT_EQ(json::Long(user["knapsack"], item), json::ToLong(amount) + (item == "1" ? 5 : 0)) << item;
        }
        EXPECT_EQ(text, expected);
    }

    Json user = Json::object();
    EXPECT_EQ(DayExp::TaskSaveUser(3, "获得", "6", user), "获得3" + Name("6"));
    EXPECT_EQ(user["knapsack"]["6"], 3);
}

TEST_F(FieldEvents, AGatheringFillsItsBarWhilePausedAndPaysOnce) {
    Change({{"barrier", 1}, {"stamina", 10}, {"knapsack", Json::object()}});
    Ask(kOreHeap);
    EXPECT_EQ(Question(), "你发现了一堆矿石是否消耗10点耐力采集");
    EXPECT_EQ(Controller().gameType, AttRun::kPaused);
    EXPECT_EQ(At("Bottom/Tasks").ChildCount(), 0);

    Rolls(15, {0});
    Accept();
    EXPECT_EQ(Saved("stamina"), 0);
    EXPECT_FALSE(Shown("FieldEvent/Num1"));
    EXPECT_TRUE(Shown("FieldEvent/Num2"));
    // The bar takes 3 seconds. At 2.9 nothing has been paid, and the next 0.2 seconds cross the
    // end.
    Run(2.9);
    EXPECT_EQ(Count("1"), 0);
    EXPECT_NEAR(FillAt("FieldEvent/Num2/Neng"), 2.9 / 3, 0.02);
    EXPECT_EQ(Controller().gameType, AttRun::kPaused);
    Run(0.2);
    EXPECT_EQ(Count("1"), 20);
    EXPECT_EQ(Question(), "你获得了20" + Name("1") + " ");
    EXPECT_EQ(TextAt("Bottom/Top/Tn"), "耐力：0");
    EXPECT_FALSE(Shown("FieldEvent/Num1/Btns/Btn2"));
    EXPECT_EQ(TextAt("FieldEvent/Num1/Btns/Btn1"), "确定");
    EXPECT_EQ(Yes().type, Task::kCloseResult);
    // Five more seconds would be enough for a second bar, so an unchanged count shows that nothing
    // is paid again.
    Run(5);
    EXPECT_EQ(Count("1"), 20);

    Accept();
    EXPECT_FALSE(Shown("FieldEvent"));
    EXPECT_TRUE(AttRun::IsRunning());

    // The result turned the yes button into a close button and hid the other one; a new question
    // has to restore the type, the caption and the second button.
    Ask(kWoodPile);
    EXPECT_EQ(Yes().type, Task::kAccept);
    EXPECT_EQ(TextAt("FieldEvent/Num1/Btns/Btn1"), "是");
    EXPECT_TRUE(Shown("FieldEvent/Num1/Btns/Btn2"));
}

TEST_F(FieldEvents, EachGatheringPaysOneDaysYieldOfItsOwnGoods) {
    const struct {
        FieldEventType type;
        const char* item;
        int amount;
    } cases[] = {{kOreHeap, "1", 20}, {kHerbPatch, "7", 16}, {kWoodPile, "67", 30}, {kStoneQuarry, "66", 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Null drops the bag of the previous case, so comparing the whole bag also catches goods
        // that do not belong to this event. Stamina goes back to 10 because each case spends all
        // of it.
        Change({{"barrier", 1}, {"stamina", 10}, {"knapsack", nullptr}});
        Ask(c.type);
        Accept();
        Rolls(15, {0});
        Run(3.1);
        EXPECT_EQ(HeroSave::Peek()["knapsack"], Json({{c.item, c.amount}}));
        Accept();
    }
}

TEST_F(FieldEvents, TooLittleStaminaKeepsTheQuestionButNotTheEvent) {
    // One point below the cost of 10. The marker is used up even so, while the question stays open
    // until the second button closes it.
    Change({{"stamina", 9}});
    Ask(kHerbPatch);
    Accept();
    EXPECT_EQ(Prompt(), "耐力不足");
    EXPECT_EQ(Saved("stamina"), 9);
    EXPECT_TRUE(Shown("FieldEvent/Num1"));
    EXPECT_EQ(Question(), "你发现了一堆草药是否消耗10点耐力采集");
    EXPECT_EQ(Controller().taskrun, 0);
    EXPECT_EQ(At("Bottom/Tasks").ChildCount(), 0);

    Click("FieldEvent/Num1/Btns/Btn2");
    EXPECT_FALSE(Shown("FieldEvent"));
    EXPECT_TRUE(AttRun::IsRunning());
    EXPECT_EQ(Saved("stamina"), 9);
}

TEST_F(FieldEvents, AMarkerClickedDuringTheBarWaitsForItsTurn) {
    Change({{"stamina", 100}, {"knapsack", Json::object()}});
    Spawn(kWoodPile);
    Spawn(kOreHeap);
    Click("Bottom/Tasks/#0");
    Accept();
    // The ore heap is first in the row now, out of the player's reach behind the panel.
    EXPECT_THROW(Click("Bottom/Tasks/#0"), std::runtime_error);
    // Calling the handler directly passes over the click's reach test, so the event itself must
    // refuse: the marker stays, the accepted event remains the wood pile, and stamina falls by 10
    // only once.
    At("Bottom/Tasks/#0").Require<Task>().OnClick();
    Step();
    EXPECT_EQ(At("Bottom/Tasks").ChildCount(), 1);
    EXPECT_EQ(Yes().id, kWoodPile);
    Run(3.1);
    EXPECT_GT(Count("67"), 0);
    EXPECT_EQ(Count("1"), 0);
    EXPECT_EQ(Saved("stamina"), 90);
}

// The base is 30 for each saved stage, and the roll adds its percentage: stage 10 at roll 14 gives
// 300 and 42. In the last case quest 103 is running, yet the amount still follows barrier_num 3.
TEST_F(FieldEvents, AnExperienceStonePaysTheSavedStagesAmount) {
    const struct {
        int stage;
        int quest;
        int roll;
        int amount;
    } cases[] = {{1, 0, 0, 30}, {1, 0, 14, 34}, {10, 0, 14, 342}, {3, 103, 0, 90}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << ", quest " << c.quest << ", roll " << c.roll);
        Change({{"barrier", 1}, {"barrier_num", c.stage}, {"stamina", 10}});
        if (c.quest != 0) StartMode(0, c.quest);
        Ask(kExperienceStone);
        Accept();
        // Read before the bar ends, since the payment falls within the run below.
        const int64_t exp = Saved("exp");
        Rolls(15, {c.roll});
        Run(3.1);
        EXPECT_EQ(Saved("exp"), exp + c.amount);
        EXPECT_EQ(Question(), "你获得了" + std::to_string(c.amount) + "强化经验");
        EXPECT_EQ(TextAt("Bottom/Top/ExpLv"), std::to_string(exp + c.amount));
        Accept();
    }
}

TEST_F(FieldEvents, TheRiftAndTheMerchantCanBeLeft) {
    Change({{"stamina", 20}});
    Ask(kDimension);
    EXPECT_EQ(Question(), "次元之地探索异常凶险是否消耗10点耐力进入查看");
    Accept();
    EXPECT_FALSE(Shown("FieldEvent"));
    EXPECT_TRUE(Shown("TopUi/Dimension"));
    EXPECT_EQ(BackGround::Instance->type, 9);
    // Leaving the rift starts a new run instead of resuming the old one, so the number changes and
    // the battle has to be waited for.
    const int run = Controller().RunNumber();
    Click("TopUi/Dimension/Window/Leave");
    EXPECT_FALSE(Shown("TopUi/Dimension"));
    EXPECT_NE(Controller().RunNumber(), run);
    EXPECT_TRUE(RunUntil([] { return AttRun::IsRunning(); }));

    Ask(kTravellingMerchant);
    EXPECT_EQ(Question(), "你发现了一座木屋是否消耗10点耐力进入查看");
    Accept();
    EXPECT_EQ(Saved("stamina"), 0);
    EXPECT_FALSE(Shown("FieldEvent"));
    EXPECT_TRUE(Shown("City/Merchant"));
    EXPECT_FALSE(Shown("City/Center"));
    EXPECT_EQ(Controller().gameType, AttRun::kPaused);
    Click("City/Merchant/Close");
    EXPECT_FALSE(Shown("City"));
    EXPECT_TRUE(AttRun::IsRunning());
}

}  // namespace
