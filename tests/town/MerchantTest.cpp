/*
 * Plays visits to the merchant: her favour, her shop, her story and her gifts. A visit opens
 * either one of her lines or the menu, depending on ln, the hero's place in the story, and on the
 * account's favour; the menu leads to the shop, the talk and the gifts. Story place, gold, bag and
 * quests lie in the hero's save, favour and the artifact in the account, and diamonds in the
 * preferences, so a test sets each value where it belongs.
 */
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "services/AccountSave.h"
#include "tests/support/LevelHarness.h"
#include "town/DayExp.h"
#include "town/StaticTask.h"
#include "town/Task.h"

namespace {

// Her introduction opens the shop; chapter 2 offers a quest; the fallback and her arrival open the
// shop too, which is where a storyline could be set back.
constexpr char kTable[] = R"({
    "1": {
        "task": {
            "1": {"text": [{"text": "咦", "num": 1, "type": 1}, {"text": "我叫赛琳", "num": 2, "type": 1},
                           {"text": "欢迎光临", "num": 0, "type": 2}]},
            "2": {"lv_num": 30, "text": [{"text": "能帮我采些花吗？", "num": 1, "type": 3},
                                         {"text": "采花", "num": 0, "type": 4, "task_type": 2,
                                          "task_num": {"7": 3}, "task_id": 202}]},
            "4": {"lv_num": 400, "text": [{"text": "车轴断了", "num": 0, "type": 4}]},
            "100": {"text": [{"text": "随便看看吧。", "num": 0, "type": 2}]},
            "101": {"text": [{"text": "我也想去冒险。", "num": 0, "type": 2}]}},
        "shop": {"1": [18], "2": [{"id": 1036, "ico": 2, "name": "药", "describe": "回复", "money": 30, "pay_type": 2}]}},
    "2": {"202": {"name": "商人的伤药", "type": 2, "num": {"7": 3}, "reward_type": 2, "reward_id": 6,
                  "reward_num": 1, "ln_exp": 20}}})";

class Merchant : public LevelHarness {
protected:
    void SetUp() override {
        Enter();
        // The table goes in after Enter, in place of the one in use. Its chapters are found by
        // number: with ln at 1, a talk tries chapter 2. In lines of type 1 and 3, num is the index
        // of the next line; type 2 opens the shop and type 4 ends the chapter.
        Controller().taskJob = Json::parse(kTable);
        Json& item = Tool::Instance->equipJob["20000"]["18"];
        item["money"] = 1000;
        item["pay_type"] = 1;
    }
    static void Change(const Json& changes) {
        HeroSave::Change([&](Json& user) { user.merge_patch(changes); });
    }
    // The three values are assigned, not merged, so an empty amulet object really removes an
    // artifact given by an earlier case.
    static void Favour(int level, int points, const Json& amulet = Json::object()) {
        AccountSave::Change([&](Json& account) {
            account["ln_lv"] = level;
            account["ln_exp"] = points;
            account["amulet"] = amulet;
        });
    }
    static void Talent(int level) {
        AccountSave::Change([level](Json& account) { account["public_talent"]["12"] = level; });
    }
    void Open() {
        // Calling the visit directly passes over the field event and its stamina cost.
        At("FieldEvent/Num1/Btns/Btn1").Require<Task>().GetSaiLin();
        Step();
    }
    static const Json& Hero() { return HeroSave::Peek(); }
    std::string Line() const { return TextAt("City/Merchant/BottomText/Text"); }
    std::string Prompt() const { return Shown("AttPrompt/Prompt") ? TextAt("AttPrompt/Prompt") : ""; }
    // Rows are told apart by the sprite of their icon: b1 for goods of the first stock list, yj
    // for offers of the second.
    int Rows(std::string_view sheet) const {
        int rows = 0;
        for (const GameObject* row : At("City/Merchant/Shop/Center").Children()) {
            rows += row->Require("Ico").Require<Image>().sprite.path == sheet ? 1 : 0;
        }
        return rows;
    }
};

// The gift is added first and the level's threshold then taken off: 49 + 2 is 51, which at level 0
// leaves level 1 with 1 point. Reaching level 5 adds 3 to neng_num and gives artifact 100 at level
// 1, but one that has already grown to level 7 is kept as it is. At level 5 a further gift adds
// nothing.
TEST_F(Merchant, FavourRisesOneLevelAGiftAndTheTopLevelGivesHerArtifactOnce) {
    const Json grown = {{"100", {{"lv", 7}, {"exp", 3}}}};
    const struct {
        int level;
        int points;
        int gift;
        Json amulet;
        int newLevel;
        int newPoints;
        Json newAmulet;
    } cases[] = {
        {0, 49, 2, Json::object(), 1, 1, Json::object()},
        {0, 47, 2, Json::object(), 0, 49, Json::object()},
        {0, 48, 2, Json::object(), 1, 0, Json::object()},
        {3, 1000, 2, Json::object(), 4, 452, Json::object()},
        // Each level's threshold, reached exactly and missed by one.
        {1, 118, 2, Json::object(), 2, 0, Json::object()},
        {1, 117, 2, Json::object(), 1, 119, Json::object()},
        {2, 298, 2, Json::object(), 3, 0, Json::object()},
        {2, 297, 2, Json::object(), 2, 299, Json::object()},
        {3, 548, 2, Json::object(), 4, 0, Json::object()},
        {3, 547, 2, Json::object(), 3, 549, Json::object()},
        {4, 797, 2, Json::object(), 4, 799, Json::object()},
        {4, 798, 2, Json::object(), 5, 0, {{"100", {{"lv", 1}, {"exp", 0}}}}},
        {4, 795, 10, Json::object(), 5, 5, {{"100", {{"lv", 1}, {"exp", 0}}}}},
        {4, 795, 10, grown, 5, 5, grown},
        {5, 0, 10, Json::object(), 5, 0, Json::object()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << ", " << c.points << " + " << c.gift);
        Favour(c.level, c.points, c.amulet);
        const int energy = Player().neng_num;
        StaticTask::AddLnExp(c.gift);
        const Json account = AccountSave::Read();
        EXPECT_EQ(account["ln_lv"], c.newLevel);
        EXPECT_EQ(account["ln_exp"], c.newPoints);
        EXPECT_EQ(account["amulet"], c.newAmulet);
        EXPECT_EQ(Player().neng_num, energy + (c.newLevel > c.level && c.newLevel == 5 ? 3 : 0));
    }
    // The last case leaves the account at level 5, where there is no next threshold to show. At
    // level 2, 150 of 300 points fill half the bar.
    StaticTask::GetExp();
    EXPECT_EQ(TextAt("City/Merchant/Top/Left"), "好感度：LV5");
    EXPECT_EQ(TextAt("City/Merchant/Top/Right"), "MAX");
    Favour(2, 150);
    StaticTask::GetExp();
    EXPECT_EQ(TextAt("City/Merchant/Top/Right"), "150/300");
    EXPECT_FLOAT_EQ(FillAt("City/Merchant/Top/Red/Image"), 0.5f);
}

TEST(MerchantFavour, EachLevelHasItsThresholdAndAnyOtherTheFirst) {
    const std::pair<int, int> cases[] = {{-1, 50}, {0, 50}, {1, 120}, {2, 300}, {3, 550}, {4, 800}, {5, 50}, {6, 50}};
    for (const auto& [level, threshold] : cases) EXPECT_EQ(StaticTask::GetExp(level), threshold) << level;
}

TEST_F(Merchant, TheShopGrowsWithFavour) {
    Change({{"ln", 1}});
    // Each favour level adds one item to the first three, and every second level adds an offer:
    // level 5 has 8 and 2. The table stocks one of each, so the same goods may fill several rows.
    const struct {
        int level;
        int items;
        int offers;
    } cases[] = {{0, 3, 0}, {1, 4, 0}, {2, 5, 1}, {3, 6, 1}, {5, 8, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Favour(c.level, 0);
        Open();
        EXPECT_EQ(Rows("Img/Bg/b1"), c.items);
        EXPECT_EQ(Rows("Img/Bg/yj"), c.offers);
        EXPECT_TRUE(Shown("City/Merchant/Task"));
        EXPECT_FALSE(Shown("City/Merchant/Shop"));
    }
    // An item without a stock of its own has a hundred.
    Controller().taskJob["1"]["shop"]["1"] = {7};
    Open();
    EXPECT_EQ(TextAt("City/Merchant/Shop/Center/#0/Text"), "100");
    // Nothing to sell leaves the shop empty.
    Controller().taskJob["1"]["shop"] = {{"1", Json::array()}, {"2", Json::array()}};
    Open();
    EXPECT_EQ(At("City/Merchant/Shop/Center").ChildCount(), 0u);
}

TEST_F(Merchant, TheLastUnitOfARowIsSoldAtTheTalentsPrice) {
    Change({{"ln", 1}, {"money", 3000}, {"knapsack", Json::object()}});
    Favour(0, 0);
    Talent(2);
    Open();
    Click("City/Merchant/Task/Shop");
    // Before a row is chosen the button buys nothing.
    Click("City/Merchant/Shop/Btn");
    EXPECT_EQ(Saved("money"), 3000);
    EXPECT_EQ(Prompt(), "");

    Click("City/Merchant/Shop/Center/#0");
    EXPECT_EQ(TextAt("City/Merchant/Shop/Money/Text"), "940");
    EXPECT_EQ(At("City/Merchant/Shop/Money").Require<Image>().sprite.path, "Img/Bg/t5");
    EXPECT_EQ(
        TextAt("City/Merchant/Shop/Describe"),
        DayExp::ItemName("18") + "\r\n" + json::Text(Tool::Instance->equipJob["20000"]["18"], "describe"));
    // Talent level 2 takes 6% off the price of 1000, hence 940. The stock of item 18 is 3, and
    // 3000 gold pays for all of it with 180 left.
    for (int bought = 1; bought <= 3; ++bought) {
        Click("City/Merchant/Shop/Btn");
        EXPECT_EQ(TextAt("City/Merchant/Shop/Center/#0/Text"), std::to_string(3 - bought));
    }
    EXPECT_EQ(Saved("money"), 3000 - 3 * 940);
    EXPECT_EQ(json::Long(Hero()["knapsack"], "18"), 3);
    // The gold would not cover a fourth one either, yet the message is about the quantity: the
    // stock is checked before the price.
    Click("City/Merchant/Shop/Btn");
    EXPECT_EQ(Prompt(), "数量不足");
    EXPECT_EQ(Saved("money"), 180);

    // A new visit forgets the row.
    Open();
    Click("City/Merchant/Task/Shop");
    Click("City/Merchant/Shop/Btn");
    EXPECT_EQ(json::Long(Hero()["knapsack"], "18"), 3);
}

TEST_F(Merchant, ADiamondOfferShowsAndChargesItsOwnPrice) {
    Change({{"ln", 1}, {"knapsack", Json::object()}});
    Favour(2, 0);
    Talent(2);
    Prefs().SetInt("masonry", 40);
    Open();
    Click("City/Merchant/Task/Shop");
    // At favour 2 the five items fill rows 0 to 4, so row 5 is the offer. Its 30 diamonds are not
    // lowered by the talent, and its stock is a single unit.
    Click("City/Merchant/Shop/Center/#5");
    EXPECT_EQ(TextAt("City/Merchant/Shop/Money/Text"), "30");
    EXPECT_EQ(At("City/Merchant/Shop/Money").Require<Image>().sprite.path, "Img/Bg/t6");
    Click("City/Merchant/Shop/Btn");
    EXPECT_EQ(Prefs().GetInt("masonry"), 10);
    EXPECT_EQ(json::Long(Hero()["knapsack"], "1036"), 1);
    EXPECT_EQ(TextAt("City/Merchant/Shop/Center/#5/Text"), "0");
}

TEST_F(Merchant, ATooWeakHeroIsToldWhatItNeedsAndKeepsItsPlaceInTheStory) {
    // With ln at 3 the talk tries chapter 4, which asks for 400; 399 is one short.
    Change({{"ln", 3}, {"str_att", 399}});
    Favour(3, 0);
    Open();
    Click("City/Merchant/Task/Talk");
    EXPECT_EQ(Line(), "你当前等级太低了，等强化等级达到400再来吧");
    // The refusal is shown in place of the fallback's line, and the table must keep its own text,
    // or a later fallback would repeat the refusal.
    EXPECT_EQ(Controller().taskJob["1"]["task"]["100"]["text"][0]["text"], "随便看看吧。");
    // The fallback opens the shop as the story's first chapter, which must not set the story back.
    Click("City/Merchant/BottomText/Btn");
    EXPECT_TRUE(Shown("City/Merchant/Shop"));
    EXPECT_EQ(Saved("ln"), 3);

    Change({{"str_att", 400}});
    Click("City/Merchant/Shop/Back");
    Click("City/Merchant/Task/Talk");
    EXPECT_EQ(Line(), "车轴断了");
    // Chapter 4 ends without a quest, so the button returns to the menu and ln stays at 3, as the
    // check after her arrival shows.
    Click("City/Merchant/BottomText/Btn");
    EXPECT_TRUE(Shown("City/Merchant/Task"));

    // Her arrival at favour level 4 brings her as a mercenary once, and leaves the story too.
    Favour(4, 0);
    // She arrives when the save lacks mercenary 3, and null clears the roster to make that so.
    Change({{"mer", nullptr}});
    Open();
    EXPECT_EQ(Line(), "我也想去冒险。");
    ASSERT_TRUE(json::Has(Hero()["mer"], "3"));
    Click("City/Merchant/BottomText/Btn");
    EXPECT_EQ(Saved("ln"), 3);
    // The 9 marks the record: a second arrival would write a new one and lose it.
    HeroSave::Change([](Json& user) { user["mer"]["3"]["str_att"] = 9; });
    Open();
    EXPECT_TRUE(Shown("City/Merchant/Task"));
    EXPECT_EQ(Hero()["mer"]["3"]["str_att"], 9);
}

TEST_F(Merchant, TheFallbackNeverMovesTheStoryOn) {
    // Too weak for chapter 2, and then with no chapter 2 at all: either way the shop, still at chapter 1.
    Change({{"ln", 1}, {"str_att", 29}});
    Favour(0, 0);
    // The pass with chapter 2 must come first, since erasing it changes the table for the rest of
    // the test.
    for (const bool chapterTwo : {true, false}) {
        SCOPED_TRACE(chapterTwo);
        if (!chapterTwo) Controller().taskJob["1"]["task"].erase("2");
        Open();
        Click("City/Merchant/Task/Talk");
        EXPECT_EQ(Line(), chapterTwo ? "你当前等级太低了，等强化等级达到30再来吧" : "随便看看吧。");
        Click("City/Merchant/BottomText/Btn");
        EXPECT_TRUE(Shown("City/Merchant/Shop"));
        EXPECT_EQ(Saved("ln"), 1);
    }
    // Nor does her arrival.
    Favour(4, 0);
    Change({{"mer", nullptr}});
    Open();
    EXPECT_EQ(Line(), "我也想去冒险。");
    Click("City/Merchant/BottomText/Btn");
    EXPECT_EQ(Saved("ln"), 1);
}

TEST_F(Merchant, HerIntroductionLeadsToTheShopAndHerQuestIsTakenOrHandedIn) {
    Change({{"ln", 0}, {"str_att", 30}, {"task", Json::array()}, {"knapsack", Json::object()}});
    Favour(0, 0);
    Open();
    // Each press follows num to the next line, 0, 1, 2. The third line opens the shop, after which
    // ln has moved from 0 to 1.
    EXPECT_EQ(Line(), "咦");
    Click("City/Merchant/BottomText/Btn");
    Click("City/Merchant/BottomText/Btn");
    EXPECT_EQ(Line(), "欢迎光临");
    Click("City/Merchant/BottomText/Btn");
    EXPECT_TRUE(Shown("City/Merchant/Shop"));
    EXPECT_EQ(Saved("ln"), 1);

    // An account that knows her starts at her third line.
    Change({{"ln", 0}});
    Favour(0, 1);
    Open();
    EXPECT_EQ(Line(), "欢迎光临");

    Change({{"ln", 1}});
    Open();
    Click("City/Merchant/Task/Talk");
    EXPECT_EQ(Line(), "能帮我采些花吗？");
    Click("City/Merchant/BottomText/Btn");
    EXPECT_EQ(Line(), "是否接受此任务");
    EXPECT_EQ(TextAt("City/Merchant/BottomText/Btn"), "接受");
    EXPECT_TRUE(Shown("City/Merchant/BottomText/Btn1"));
    Click("City/Merchant/BottomText/Btn");
    EXPECT_EQ(Prompt(), "任务领取成功");
    EXPECT_EQ(Hero()["task"], Json::parse("[202]"));
    EXPECT_EQ(Saved("ln"), 2);
    EXPECT_TRUE(Shown("City/Merchant/Task"));

    // ln goes back to 1 to hear chapter 2 again, now with the 3 flowers in the bag. The same line
    // then offers to hand the quest in: the flowers are taken, 202 moves from task to old_task,
    // and 20 points of favour come on top of the 1 the account had.
    Change({{"ln", 1}, {"knapsack", {{"7", 3}}}});
    Click("City/Merchant/Task/Talk");
    Click("City/Merchant/BottomText/Btn");
    EXPECT_EQ(Line(), "哦？你好像已经获取到物品了，太好了，给我吧");
    EXPECT_EQ(TextAt("City/Merchant/BottomText/Btn"), "完成");
    Click("City/Merchant/BottomText/Btn");
    EXPECT_EQ(Prompt(), "任务完成");
    EXPECT_EQ(json::Long(Hero()["knapsack"], "7"), 0);
    EXPECT_EQ(Hero()["task"], Json::array());
    EXPECT_EQ(Hero()["old_task"].back(), 202);
    EXPECT_EQ(AccountSave::Read()["ln_exp"], 21);
}

TEST_F(Merchant, GiftsAreTakenOneAtATime) {
    // Item 59 is worth 2 points and item 61 is worth 10, so the total shows which row was given.
    Change({{"ln", 1}, {"knapsack", {{"59", 1}, {"61", 2}}}});
    Favour(0, 0);
    Open();
    Click("City/Merchant/Task/Gifts");
    EXPECT_FALSE(Shown("City/Merchant/Task"));
    const GameObject& list = At("City/Merchant/Gifts/Image");
    ASSERT_EQ(list.ChildCount(), 2u);
    EXPECT_EQ(TextAt("City/Merchant/Gifts/Image/#1/Text"), DayExp::ItemName("61") + "X2");
    Click("City/Merchant/Gifts/Image/#1/Btn");
    EXPECT_EQ(TextAt("City/Merchant/Gifts/Image/#1/Text"), DayExp::ItemName("61") + "X1");
    EXPECT_EQ(AccountSave::Read()["ln_exp"], 10);
    Click("City/Merchant/Gifts/Image/#0/Btn");
    EXPECT_EQ(AccountSave::Read()["ln_exp"], 12);
    EXPECT_EQ(TextAt("City/Merchant/Top/Right"), "12/50");
    // The row stays in the list after its last unit is gone, so a further press has to be refused
    // without adding favour.
    Click("City/Merchant/Gifts/Image/#0/Btn");
    EXPECT_EQ(Prompt(), "数量不足");
    EXPECT_EQ(AccountSave::Read()["ln_exp"], 12);
    Click("City/Merchant/Gifts/Back");
    EXPECT_TRUE(Shown("City/Merchant/Task"));
}

}  // namespace
