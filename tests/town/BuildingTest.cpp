/*
 * Plays the town screen by clicks and checks prices, output, tiers and upgrade rules. The fixture
 * enters the level and opens the city before each test; a test then patches the hero's save, opens
 * a building so that its panel shows the new state, clicks, and compares panel texts, prompts and
 * the save. Under "city" the save keeps levels by building number, and the chosen tiers of
 * buildings 3 and 6 as "3_1" and "6_1". In the knapsack 66 is stone, 67 wood and 1 iron.
 */
#include "battle/AttRun.h"
#include "tests/support/LevelHarness.h"
#include "town/DayExp.h"
#include "town/UpLevel.h"

namespace {

class Buildings : public LevelHarness {
protected:
    void SetUp() override {
        Enter();
        Click("Bottom/City");
    }
    static void Change(const Json& changes) {
        // A merge patch changes only the keys it names, at any depth, and a null removes its key:
        // {"city": {"1", 5}} leaves the other buildings alone.
        HeroSave::Change([&](Json& user) { user.merge_patch(changes); });
    }
    // Enough of everything for any upgrade here.
    static void MakeRich() {
        Change({{"money", 1'000'000}, {"knapsack", {{"66", 100'000}, {"67", 100'000}, {"1", 100'000}}}});
    }
    // As a player would, closing the panel of the building before.
    void Open(int building) {
        // This Open hides the harness's Open(scene) inside the fixture; Enter belongs to the base
        // class and still opens the scene.
        if (Shown("City/UpLevel")) Click("City/UpLevel/Image5/Close");
        Click("City/Center/Building" + std::to_string(building));
    }
    std::string Panel(std::string_view name) const { return TextAt("City/UpLevel/Image5/" + std::string(name)); }
    // Empty while the prompt is hidden, so a text left over from an earlier prompt is not taken
    // for a new one.
    std::string Prompt() const { return Shown("AttPrompt/Prompt") ? TextAt("AttPrompt/Prompt") : ""; }
    static int64_t Level(int building) { return json::Long(HeroSave::Peek()["city"], std::to_string(building)); }
    static int64_t Count(std::string_view item) { return json::Long(HeroSave::Peek()["knapsack"], item); }
};

TEST_F(Buildings, EachBuildingCostsAndMakesItsRowTimesItsLevel) {
    const struct {
        int type;
        int lv;
        Json row;
    } cases[] = {
        {1, 3, {{"lvstring", "主城产出金币：360/小时"}, {"cl1", 900}, {"cl2", 900}, {"cl3", 300}, {"money", 3000}, {"lvnum", 360}}},
        {2, 2, {{"lvstring", "教会产出强化石：2/每日"}, {"cl1", 4000}, {"cl2", 4000}, {"cl3", 800}, {"money", 8000},
                {"lvnum", 2}, {"upnum", 5}}},
        {3, 1, {{"cl1", 100}, {"cl2", 100}, {"cl3", 20}, {"money", 200}, {"lvnum", 2}, {"upnum", 1}}},
        {4, 5, {{"lvstring", "石矿产出40/小时"}, {"cl1", 500}, {"cl2", 500}, {"cl3", 100}, {"money", 1000},
                {"lvnum", 40}, {"upnum", 1}}},
        {5, 2, {{"lvstring", "木材产出16/小时"}, {"cl1", 200}, {"cl2", 200}, {"cl3", 40}, {"money", 400},
                {"lvnum", 16}, {"upnum", 1}}},
        {6, 4, {{"cl1", 400}, {"cl2", 400}, {"cl3", 80}, {"money", 800}, {"lvnum", 16}, {"upnum", 1}}},
        {0, 3, Json::object()},
        {7, 3, Json::object()},
    };
    for (const auto& c : cases) {
        // Whole rows are compared, so a missing or extra key fails too. Building 1 has 300, 300,
        // 100, 1000 and 120 per level, which gives 900, 900, 300, 3000 and 360 at level 3; upnum
        // does not grow with the level. Types 0 and 7 are no buildings and give an empty object.
        EXPECT_EQ(UpLevel::UpNum(c.lv, c.type), c.row) << "building " << c.type << " at level " << c.lv;
    }
}

TEST_F(Buildings, ThePanelShowsLevelPriceAndOutput) {
    Open(1);
    EXPECT_TRUE(Shown("City/UpLevel/Image5"));
    EXPECT_EQ(Panel("Name"), "主城");
    EXPECT_EQ(Panel("Lv"), "等级:1");
    EXPECT_EQ(Panel("UpNum"), "升级需要：石矿 300 木材 300铁矿 100 金币 1000");
    EXPECT_EQ(Panel("Num"), "主城产出金币：120/小时");
    EXPECT_FALSE(Shown("City/UpLevel/Image5/Type"));
    EXPECT_FALSE(Shown("City/UpLevel/Image5/Ktln"));

    Change({{"city", {{"1", 3}}}});
    // Opened again because the save was changed behind the open panel.
    Open(1);
    EXPECT_EQ(Panel("UpNum"), "升级需要：石矿 900 木材 900铁矿 300 金币 3000");
    EXPECT_EQ(Panel("Num"), "主城产出金币：360/小时");

    Open(2);
    EXPECT_EQ(Panel("Name"), "教会");
    EXPECT_TRUE(Shown("City/UpLevel/Image5/Ktln"));
    EXPECT_TRUE(Shown("City/UpLevel/Image5/Ktln2"));
    // The mark stays up to the third donation.
    for (const int made : {2, 3, 4}) {
        Change({{"role", {{"20", made}}}});
        Open(2);
        EXPECT_EQ(Shown("City/UpLevel/Image5/Ktln2"), made <= 3) << made;
    }

    Click("City/UpLevel/Image5/Close");
    EXPECT_FALSE(Shown("City/UpLevel"));
}

TEST_F(Buildings, TieredOutputDecaysInSinglePrecision) {
    // 90 × 0.7 in double precision is just below 63.
    EXPECT_EQ(AttRun::GetLvnum(90, 2, 2), 63);
    Change({{"city", {{"6", 2}, {"6_1", 3}, {"3", 3}, {"3_1", 2}}}});
    Open(6);
    // Building 6 makes 4 per level, so 8 at level 2 in the first tier, but only 2 in the third.
    // Its tier number is also the item it makes.
    EXPECT_EQ(Panel("Num"), DayExp::ItemName("3") + "产出2/小时");
    EXPECT_EQ(Panel("Type/TypeName"), DayExp::ItemName("3"));
    Open(3);
    // Building 3 makes 2 per level: 6 at level 3 in the first tier and 4 in the second. Its first
    // tier makes item 7, its second item 8.
    EXPECT_EQ(Panel("Num"), DayExp::ItemName("8") + "产出4/小时");

    Click("City/UpLevel/Image5/Type/Left");
    // The arrow changes the tier alone and leaves the level as it was.
    EXPECT_EQ(Level(3), 3);
    EXPECT_EQ(HeroSave::Peek()["city"]["3_1"], 1);
    EXPECT_EQ(Panel("Num"), DayExp::ItemName("7") + "产出6/小时");
    Click("City/UpLevel/Image5/Type/Right");
    EXPECT_EQ(Panel("Num"), DayExp::ItemName("8") + "产出4/小时");
}

TEST_F(Buildings, ArrowsStopAtTheirBoundsAndStillWrite) {
    const struct {
        int building;
        const char* key;
        int tier;
        const char* arrow;
        int after;
    } cases[] = {
        {3, "3_1", 1, "Left", 1}, {3, "3_1", 5, "Right", 5}, {6, "6_1", 1, "Left", 1}, {6, "6_1", 9, "Right", 9},
        // A step is one tier.
        {3, "3_1", 3, "Left", 2}, {6, "6_1", 3, "Right", 4},
    };
    // Building 3 has tiers 1 to 5 and building 6 has 1 to 9; an arrow at the end of its range
    // keeps the tier.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key + std::string(" ") + c.arrow);
        // Kept as text, which reads the same, so that a write shows as a number.
        Change({{"city", {{c.key, std::to_string(c.tier)}}}});
        Open(c.building);
        Click("City/UpLevel/Image5/Type/" + std::string(c.arrow));
        EXPECT_EQ(HeroSave::Peek()["city"][c.key], c.after);
    }
}

TEST_F(Buildings, ASaveWithoutTiersMakesTheFirstTier) {
    HeroSave::Change([](Json& user) {
        user["city"].erase("3_1");
        user["city"].erase("6_1");
    });
    Open(6);
    EXPECT_EQ(Panel("Num"), DayExp::ItemName("1") + "产出4/小时");
    Open(3);
    EXPECT_EQ(Panel("Num"), DayExp::ItemName("7") + "产出2/小时");
    // A missing tier counts as 1 here too, so one step to the right stores 2.
    Click("City/UpLevel/Image5/Type/Right");
    EXPECT_EQ(HeroSave::Peek()["city"]["3_1"], 2);
}

TEST_F(Buildings, ANewHeroMayRaiseOnlyTheMainCity) {
    // With plenty of everything, a refusal can come only from the level rule and not from the
    // price.
    MakeRich();
    for (int building = 2; building <= 6; ++building) {
        Open(building);
        Click("City/UpLevel/Image5/Up");
        EXPECT_EQ(Prompt(), building == 2 ? "主城等级达到10级，可以升级" : "主城等级达到2级，可以升级");
        EXPECT_EQ(Level(building), 1);
    }
    // Five refused upgrades have taken nothing.
    EXPECT_EQ(Saved("money"), 1'000'000);
    Open(1);
    Click("City/UpLevel/Image5/Up");
    EXPECT_EQ(Level(1), 2);
    EXPECT_EQ(Panel("Lv"), "等级:2");
    EXPECT_EQ(TextAt("TopUi/TopMoney/Money/Num"), std::to_string(1'000'000 - 1000));
}

TEST_F(Buildings, TheChurchWaitsForAMainCityFiveTimesItsLevel) {
    MakeRich();
    Open(2);
    // The panel stays open while the save changes, so the click has to read the main city's level
    // anew. With the church at level 1, 5 is not above 5 × 1 and is refused, while 6 is accepted.
    Change({{"city", {{"1", 5}}}});
    Click("City/UpLevel/Image5/Up");
    EXPECT_EQ(Prompt(), "主城等级达到10级，可以升级");
    EXPECT_EQ(Level(2), 1);
    Change({{"city", {{"1", 6}}}});
    Click("City/UpLevel/Image5/Up");
    EXPECT_EQ(Level(2), 2);
}

TEST_F(Buildings, AnUpgradeTakesExactlyItsPriceAndNamesWhatIsShort) {
    // The price of raising the main city from level 1, to the last piece.
    const Json exact = {{"money", 1000}, {"knapsack", {{"66", 300}, {"67", 300}, {"1", 100}}}};
    const struct {
        Json changes;
        const char* prompt;
    } refusals[] = {
        {{{"money", 999}}, "金币不足"},
        {{{"knapsack", {{"66", 299}}}}, "石矿不足"},
        {{{"knapsack", {{"66", nullptr}}}}, "石矿不足"},
        {{{"knapsack", {{"67", 299}}}}, "木材不足"},
        {{{"knapsack", {{"1", nullptr}}}}, "铁矿不足"},
    };
    Open(1);
    for (const auto& refusal : refusals) {
        // Each round starts from the exact price again and then lowers one part of it. A null
        // takes the item out of the knapsack, and a missing item must count as none.
        Change(exact);
        Change(refusal.changes);
        const Json before = HeroSave::Peek();
        Click("City/UpLevel/Image5/Up");
        EXPECT_EQ(Prompt(), refusal.prompt);
        // The whole save is compared, so a refusal may not take even the parts that were
        // sufficient.
        EXPECT_EQ(HeroSave::Peek(), before);
    }
    Change(exact);
    Click("City/UpLevel/Image5/Up");
    EXPECT_EQ(Level(1), 2);
    // Items used up stay in the knapsack with a count of 0 instead of being removed.
    for (const char* item : {"66", "67", "1"}) EXPECT_EQ(HeroSave::Peek()["knapsack"][item], 0) << item;
    EXPECT_EQ(Saved("money"), 0);
}

TEST_F(Buildings, TheTownPausesTheBattleAndLeavingItStartsARunAgain) {
    EXPECT_TRUE(Shown("City/Center"));
    EXPECT_EQ(Controller().gameType, AttRun::kPaused);
    // Remembered because the run is not resumed after leaving: a different number shows that a new
    // one was built.
    const int run = Controller().RunNumber();
    Click("City/Center/Leave");
    EXPECT_FALSE(Shown("City"));
    Step();
    EXPECT_NE(Controller().RunNumber(), run);
    // The new run does not have to be running as soon as it is built, so the test waits for it.
    EXPECT_TRUE(RunUntil([] { return AttRun::IsRunning(); }));
}

}  // namespace
