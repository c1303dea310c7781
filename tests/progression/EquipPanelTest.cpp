/*
 * Clicks through the hero's and the mercenary's equipment panels and checks that the saved
 * records, the cells on screen and the live stats stay in step. The hero's tests come first, then
 * the boss catalogue and the loot rows of a finished run, one long run that mixes the actions, and
 * last the mercenary. Cells in a bag list are named from 1 among the items of the chosen slot, not
 * by their place in the save. A worn item is reached by its slot number instead.
 */
#include "tests/progression/EquipFixtures.h"

namespace {

// The bag holds two gloves and a helmet, so the first tab shows two cells and the second shows
// one. Slot 2 has nothing worn and therefore shows the picture of the empty slot.
TEST_F(EquipPanel, TheCharacterButtonOpensTheSlotsAndTheBag) {
    Open(Json::array({Item(1), Item(2), Item(10, 3)}), {{"1", Item(19, 2)}});
    EXPECT_TRUE(Shown(kPanel));
    EXPECT_EQ(Controller().gameType, AttRun::kPaused);
    EXPECT_EQ(BagCells(), 2) << "slot 1 only";
    EXPECT_EQ(At("Panels/Equip/HeroEquip/Eq1").Require<Equip>().type, Equip::kShow);
    EXPECT_EQ(At("Panels/Equip/HeroEquip/Eq2/Equip").Require<Image>().sprite.path, "Img/Bg/Equip/2");
    EXPECT_THAT(TextAt("Panels/Equip/Text3"), testing::HasSubstr("毒素"));
    EXPECT_EQ(At("Panels/Equip/knapsackBtn/Img1/Bg").Require<Image>().sprite.path, "Img/Bg/EquipBg/Red");
    Click("Panels/Equip/knapsackBtn/Img2");
    EXPECT_EQ(BagCells(), 1);
    EXPECT_EQ(At("Panels/Equip/knapsackBtn/Img2/Bg").Require<Image>().sprite.path, "Img/Bg/EquipBg/Red");
    // Both tabs are checked, because marking the new one is not enough: the one left has to lose
    // its colour too.
    EXPECT_EQ(At("Panels/Equip/knapsackBtn/Img1/Bg").Require<Image>().sprite.path, "Img/Bg/EquipBg/Blue")
        << "the tab left";
}

// The clicked cell is number 1 although the item is second in the save, because the helmet before
// it belongs to another slot.
TEST_F(EquipPanel, WearingIntoAnOccupiedSlotSwaps) {
    Open(Json::array({Item(2), Item(1, 3, 5), Item(10)}),
         {{"7", Item(7)}, {"1", Item(19, 2)}, {"8", Item(8)}});
    Click("Panels/Equip/Knapsacks/1");
    EXPECT_TRUE(Shown(kDetail));
    EXPECT_TRUE(Shown("Panels/Equip/EquipContent/Bottom/Hero"));
    Click("Panels/Equip/EquipContent/Bottom/Hero");
    EXPECT_FALSE(Shown(kDetail));
    EXPECT_EQ(Worn()["1"], Item(1, 3, 5));
    // Slot 1 sits between 7 and 8 in the save. Its place must survive the swap, so the entry has
    // to be replaced and not removed and added again, which would put it last.
    EXPECT_EQ(json::Keys(Worn()), (std::vector<std::string>{"7", "1", "8"}));
    // The item taken off goes to the end, and the one put on leaves no gap behind.
    EXPECT_EQ(Bag(), Json::array({Item(2), Item(10), Item(19, 2)}));
    // Stored before Rebuilt, which replaces the live stats; the swap worked on the old hero, and
    // the new one is built from the save alone.
    const Block worn = Equipment();
    EXPECT_EQ(Rebuilt(), worn);
}

TEST_F(EquipPanel, TakingOffPutsTheItemAtTheEndOfTheBag) {
    Open(Json::array({Item(2)}), {{"1", Item(19, 2)}});
    Click("Panels/Equip/HeroEquip/Eq1");
    EXPECT_TRUE(Shown("Panels/Equip/EquipContent/Bottom/He"));
    Click("Panels/Equip/EquipContent/Bottom/He");
    EXPECT_EQ(Worn(), Json::object());
    EXPECT_EQ(Bag(), Json::array({Item(2), Item(19, 2)}));
    EXPECT_EQ(At("Panels/Equip/HeroEquip/Eq1").Require<Equip>().type, 0);
    // Nothing else is worn, so all three values must return to exactly 0. A part of the item left
    // behind would show here.
    EXPECT_EQ(Equipment(), (Block{0, 0, 0}));
}

// Covers the three ways a sale can go: a worn item, a bag item and a locked one. The money is
// checked as a running sum, so a sale that overwrote the balance would fail at the second step.
TEST_F(EquipPanel, SellingPaysUnlessTheItemIsLocked) {
    Json locked = Item(10);
    locked["lock"] = 1;
    Open(Json::array({Item(1, 1, 11), locked}), {{"1", Item(19, 2, 3)}});
    // A worn item: its price, an empty slot and a cell without a role.
    Click("Panels/Equip/HeroEquip/Eq1");
    Click("Panels/Equip/EquipContent/Bottom/Pay");
    EXPECT_TRUE(Shown("Panels/Equip/EquipContent/Sell"));
    Click("Panels/Equip/EquipContent/Sell/Img1");
    // The price is computed from a view of the same record, because the save holds just the record
    // and the item itself is already gone.
    const int price = StaticEquip::SalePrice(StaticEquip::View(Item(19, 2, 3)), 1);
    EXPECT_EQ(Saved("money"), price);
    EXPECT_EQ(Worn(), Json::object());
    EXPECT_EQ(At("Panels/Equip/HeroEquip/Eq1").Require<Equip>().type, 0);
    EXPECT_EQ(Equipment(), (Block{0, 0, 0}));

    // A bag item: 20 gold at level 11 is 22.
    Click("Panels/Equip/Knapsacks/1");
    EXPECT_EQ(TextAt("Panels/Equip/EquipContent/Money"), "出售价：22");
    Click("Panels/Equip/EquipContent/Bottom/Pay");
    Click("Panels/Equip/EquipContent/Sell/Img1");
    EXPECT_EQ(Saved("money"), price + 22);
    // The locked item was second and is now the only one left, so the next click finds it as cell
    // 1.
    EXPECT_EQ(Bag(), Json::array({locked}));
    EXPECT_EQ(BagCells(), 1);

    Click("Panels/Equip/Knapsacks/1");
    Click("Panels/Equip/EquipContent/Bottom/Pay");
    EXPECT_FALSE(Shown("Panels/Equip/EquipContent/Sell"));
    EXPECT_EQ(TextAt("AttPrompt/Prompt"), "请先解锁后出售");
    EXPECT_EQ(Bag(), Json::array({locked}));
}

// A new record has no lock entry and counts as unlocked. The first click writes 1 and the second
// writes 0, so afterwards the entry stays with a 0 instead of being erased.
TEST_F(EquipPanel, LockingAlternatesAndIsSaved) {
    Open(Json::array({Item(1)}), {{"2", Item(2)}});
    Click("Panels/Equip/Knapsacks/1");
    EXPECT_EQ(TextAt("Panels/Equip/EquipContent/Bottom/Lock"), "上锁");
    Click("Panels/Equip/EquipContent/Bottom/Lock");
    EXPECT_EQ(TextAt("Panels/Equip/EquipContent/Bottom/Lock"), "解锁");
    EXPECT_EQ(Bag()[0]["lock"], 1);
    Click("Panels/Equip/EquipContent/Bottom/Lock");
    EXPECT_EQ(TextAt("Panels/Equip/EquipContent/Bottom/Lock"), "上锁");
    EXPECT_EQ(Bag()[0]["lock"], 0);
    Click("Panels/Equip/HeroEquip/Eq2");
    Click("Panels/Equip/EquipContent/Bottom/Lock");
    EXPECT_EQ(Worn()["2"]["lock"], 1);
}

// The detail of a bag item depends on a row that is destroyed when the list is built again, so it
// has to close. A worn item's cell is not part of that list, so its detail stays open.
TEST_F(EquipPanel, RebuildingTheBagClosesTheDetailOfABagItemButNotOfAWornOne) {
    Open(Json::array({Item(1), Item(2)}), {{"2", Item(2)}});
    Click("Panels/Equip/Knapsacks/1");
    ASSERT_TRUE(Shown(kDetail));
    Click("Panels/Equip/OneSell/Sell");
    EXPECT_FALSE(Shown(kDetail)) << "its row is gone";
    Click("Panels/Equip/HeroEquip/Eq2");
    ASSERT_TRUE(Shown(kDetail));
    Click("Panels/Equip/OneSell/Sell");
    ASSERT_TRUE(Shown(kDetail)) << "a worn item's detail stays";
    // The open detail must still work after the rebuild and not just be visible: the lock has to
    // reach the worn record.
    Click("Panels/Equip/EquipContent/Bottom/Lock");
    EXPECT_EQ(Worn()["2"]["lock"], 1);
}

TEST_F(EquipPanel, TheBagShowsThirtySixItemsOfOneSlotAPage) {
    // The first three entries are a null, an empty text and an item with id 0. None of them may
    // get a cell, use up a number or stop the list from being built.
    Json bag = Json::array({nullptr, "", Item(0)});
    for (int i = 0; i < 40; ++i) {
        bag.push_back(Item(1, 1 + i % 6, i + 1));
        // Eight helmets are spread among the forty gloves, so the page size must count the gloves
        // and not the places in the save.
        if (i % 5 == 0) bag.push_back(Item(2));
    }
    Open(bag);
    EXPECT_EQ(BagCells(), 36);
    EXPECT_EQ(TextAt("Panels/Equip/KnapsackPage/Num"), "1/2");
    Click("Panels/Equip/KnapsackPage/Next");
    EXPECT_EQ(BagCells(), 4);
    EXPECT_EQ(TextAt("Panels/Equip/KnapsackPage/Num"), "2/2");
    // Cell numbers run on across pages. The first cell of page 2 is 37, and its level of 37 shows
    // that the helmets in between were not counted.
    EXPECT_EQ(At("Panels/Equip/Knapsacks/37").Require<Equip>().eqJob["lv"], 37);
    // On the last page this click must change nothing, and neither may the second click on the
    // other button below, which is made on page 1.
    Click("Panels/Equip/KnapsackPage/Next");
    EXPECT_EQ(TextAt("Panels/Equip/KnapsackPage/Num"), "2/2");
    Click("Panels/Equip/KnapsackPage/Previous");
    Click("Panels/Equip/KnapsackPage/Previous");
    EXPECT_EQ(TextAt("Panels/Equip/KnapsackPage/Num"), "1/2");
}

// The edge of a page: 36 items fill one exactly and must not open an empty second page.
TEST_F(EquipPanel, ThirtySevenItemsNeedASecondPage) {
    for (const auto& [items, pages] : {std::pair{36, "1/1"}, {37, "1/2"}}) {
        Json bag = Json::array();
        for (int i = 0; i < items; ++i) bag.push_back(Item(1));
        Open(bag);
        EXPECT_EQ(TextAt("Panels/Equip/KnapsackPage/Num"), pages) << items;
        Click("Panels/Equip/KnapsackPage/Next");
        // The whole-number division gives 0 for 36 and 1 for 37, so the expected cells are 36 - 0
        // = 36, still on the first page, and 37 - 36 = 1 on the second.
        EXPECT_EQ(BagCells(), items - 36 * (items / 37)) << items;
    }
}

// Quality 4 opens one socket, 5 two and 6 all three, and only 6 also shows the breakthrough
// button. The three plain gloves come first in the bag, so cells 1 to 3 step through these
// qualities.
TEST_F(EquipPanel, TheDetailShowsSocketsByQualityAndTheSetsPieces) {
    Json gem = Item(1, 6);
    gem["fm"] = "2000";
    // Only the second socket is filled, so the labels must go by the key and not by the order of
    // the gems: the first still shows the text for an empty one.
    gem["bs"] = {{"2", "3000"}};
    Open(Json::array({Item(1, 4), Item(1, 5), gem, Item(10011, 4), Item(10018, 4)}), {{"7", Item(10017, 4)}});
    // Looks the four nodes up on each call, so the same lambda gives the state after every newly
    // opened detail.
    const auto sockets = [this] {
        std::vector<bool> shown;
        const GameObject& detail = At(kDetail);
        for (const char* name : {"Zb/Zb1", "Zb/Zb2", "Zb/Zb3", "Bottom/Tp"})
            shown.push_back(detail.Require(name).IsActive());
        return shown;
    };
    Click("Panels/Equip/Knapsacks/1");
    EXPECT_EQ(sockets(), (std::vector<bool>{true, false, false, false}));
    Click("Panels/Equip/EquipContent/Close");
    Click("Panels/Equip/Knapsacks/2");
    EXPECT_EQ(sockets(), (std::vector<bool>{true, true, false, false}));
    Click("Panels/Equip/EquipContent/Close");
    Click("Panels/Equip/Knapsacks/3");
    EXPECT_EQ(sockets(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(TextAt("Panels/Equip/EquipContent/Zb/Zb2/LeftText"), "攻击+2");
    EXPECT_EQ(TextAt("Panels/Equip/EquipContent/Zb/Zb1/LeftText"), "可嵌入珠宝");
    EXPECT_THAT(TextAt("Panels/Equip/EquipContent/Center/#1"), testing::HasSubstr("附魔:"));

    // The set: its name, its pieces, and its tiers by the pieces the hero wears.
    Click("Panels/Equip/EquipContent/Close");
    Click("Panels/Equip/Knapsacks/4");
    EXPECT_EQ(At("Panels/Equip/EquipContent/Tz").ChildCount(), 4);
    // One piece of the set is worn, the one in slot 7. The tier for two pieces is therefore still
    // grey and turns green once the gloves are on.
    EXPECT_THAT(TextAt("Panels/Equip/EquipContent/Describe"), testing::HasSubstr("<color=#C4C2C2>(2)件"));
    Click("Panels/Equip/EquipContent/Bottom/Hero");
    Click("Panels/Equip/HeroEquip/Eq1");
    EXPECT_THAT(TextAt("Panels/Equip/EquipContent/Describe"), testing::HasSubstr("<color=#11AC0C>(2)件"));
    EXPECT_THAT(TextAt("Panels/Equip/EquipContent/Describe"), testing::HasSubstr("<color=#C4C2C2>(3)件"));
    Click("Panels/Equip/EquipContent/Close");
    Click("Panels/Equip/knapsackBtn/Img8");
    Click("Panels/Equip/Knapsacks/1");
    Click("Panels/Equip/EquipContent/Bottom/Hero");
    Click("Panels/Equip/HeroEquip/Eq1");
    // The piece from slot 8 is the third one worn, so the tier that was grey a moment ago is now
    // reached.
    EXPECT_THAT(TextAt("Panels/Equip/EquipContent/Describe"), testing::HasSubstr("<color=#11AC0C>(3)件"));
    EXPECT_EQ(At("Panels/Equip/EquipContent/Tz/#3").Require<Label>().color, Color::FromHex("#11AC0C"));
}

// Id 10000 must still count as a plain item and 10001 as the first possible set piece, so a
// comparison that includes 10000 would fail.
TEST_F(EquipPanel, SetPiecesBeginAboveTheLastPlainId) {
    Open(Json::array({Item(1)}));
    // Both ids are named by the first set, and 10000 is a plain item too.
    Json& table = Tool::Instance->equipJob;
    // The set's id is read from the table instead of being written here, and the same text is then
    // the key for the set's own entry.
    const std::string set = json::ToText(table["10000"]["10011"]);
    table["1"]["10000"] = table["1"]["1"];
    for (const char* id : {"10000", "10001"}) table["10000"][id] = set;
    table["2"][set]["equip"]["10001"] = table["2"][set]["equip"]["10011"];
    HeroSave::Change([](Json& save) { save["knapsack_equips"] = Json::array({Item(10000), Item(10001)}); });
    // The save was changed behind the panel's back, so the tab is clicked to build the cells from
    // the new bag.
    Click("Panels/Equip/knapsackBtn/Img1");
    Click("Panels/Equip/Knapsacks/1");
    EXPECT_EQ(At("Panels/Equip/EquipContent/Tz").ChildCount(), 0) << "10000 is plain";
    Click("Panels/Equip/EquipContent/Close");
    Click("Panels/Equip/Knapsacks/2");
    EXPECT_GT(At("Panels/Equip/EquipContent/Tz").ChildCount(), 0) << "10001 is a piece";
}

// Ten entries make a page. No ids at all still count as one page, so the label reads 1/1 and not
// 1/0; 11 ids leave one row for page 2, and 20 fill it without opening a third.
TEST_F(EquipPanel, TheBossCatalogueShowsTenIdsAPage) {
    Enter();
    StartMode(1);
    ASSERT_TRUE(Shown("DungeonNum/BossEquip"));
    const struct {
        int ids, pages, lastPageRows;
    } cases[] = {{0, 1, 0}, {10, 1, 10}, {11, 2, 1}, {20, 2, 10}};
    for (const auto& c : cases) {
        Json ids = Json::array();
        for (int id = 1; id <= c.ids; ++id) ids.push_back(id);
        Controller().boss_equips = ids;
        // The mode is set back to running before each opening, so that the pause on opening and
        // the return on closing are both real changes in every case.
        Controller().gameType = AttRun::kRunning;
        Click("DungeonNum/BossEquip");
        EXPECT_TRUE(Shown("Panels/BossEquip"));
        EXPECT_EQ(Controller().gameType, AttRun::kPaused);
        const std::string pages = "/" + std::to_string(c.pages);
        EXPECT_EQ(TextAt("Panels/BossEquip/Page/Num"), "1" + pages) << c.ids;
        EXPECT_EQ(At("Panels/BossEquip/Equips").ChildCount(), std::min(c.ids, 10)) << c.ids;
        Click("Panels/BossEquip/Page/Previous");
        EXPECT_EQ(TextAt("Panels/BossEquip/Page/Num"), "1" + pages) << c.ids;
        Click("Panels/BossEquip/Page/Next");
        // The second click goes past the end for each of the cases, and the page must stay the
        // last one.
        Click("Panels/BossEquip/Page/Next");
        EXPECT_EQ(TextAt("Panels/BossEquip/Page/Num"), std::to_string(c.pages) + pages) << c.ids;
        EXPECT_EQ(At("Panels/BossEquip/Equips").ChildCount(), c.lastPageRows) << c.ids;
        Click("Panels/BossEquip/Close");
        EXPECT_EQ(Controller().gameType, AttRun::kRunning);
    }
}

// The entry gets a fixed quality and level just for display. Writing those into the shared table
// would change items elsewhere, so the whole table is copied here and compared at the end.
TEST_F(EquipPanel, ACatalogueEntryShowsItsBestQualityAtLevelOneAndLeavesTheTableAlone) {
    Enter();
    StartMode(1);
    // One id is a number and the other a text, and the catalogue has to accept both.
    Controller().boss_equips = Json::array({1, "10011"});
    const Json table = Tool::Instance->equipJob;
    Click("DungeonNum/BossEquip");
    EXPECT_EQ(TextAt("Panels/BossEquip/Equips/#0/Text"), "粗制护手");
    EXPECT_EQ(At("Panels/BossEquip/Equips/#0/Text").Require<Label>().color, Tool::GetColor(4));
    EXPECT_EQ(At("Panels/BossEquip/Equips/#1/Left/EquipImg").Require<Image>().sprite.path, "Img/Equip/1_2");
    Click("Panels/BossEquip/Equips/#0");
    EXPECT_TRUE(Shown("Panels/BossEquip/EquipContent"));
    // Level 1 and quality 4: 2 points and three steps of at least one.
    EXPECT_EQ(TextAt("Panels/BossEquip/EquipContent/Center/#0"), "攻击+5");
    EXPECT_EQ(TextAt("Panels/BossEquip/EquipContent/Top/Lv"), "类型：" + std::string(Tool::EquipType(1)));
    Click("Panels/BossEquip/EquipContent/Close");
    Click("Panels/BossEquip/Equips/#1");
    EXPECT_EQ(TextAt("Panels/BossEquip/EquipContent/Top/Name"), "夜行者护手");
    // The first entry's rows were built in the same container. They must be gone when the second
    // entry is shown, or the count would be higher than 2.
    EXPECT_EQ(At("Panels/BossEquip/EquipContent/Center").ChildCount(), 2) << "the rows of one entry only";
    EXPECT_EQ(At("Panels/BossEquip/EquipContent/Tz").ChildCount(), 4);
    EXPECT_EQ(Tool::Instance->equipJob, table);
}

// Each kind of loot opens its own view: type 1 the item detail, types 2 and 3 the smaller panel
// with a name and a description. The row of type 4 opens neither.
TEST_F(EquipPanel, TheResultRowsShowTheirLoot) {
    Enter();
    StartMode(1);
    Controller().overEquip = Json::array({{{"id", 1}, {"lv", 30}, {"qu", 3}, {"type", 1}},
                                          {{"type", 2}, {"id", 1}},
                                          {{"type", 3}, {"id", 3}},
                                          {{"type", 4}, {"id", 1}},
                                          {{"id", 2}, {"lv", 1}, {"qu", 1}, {"type", 1}}});
    Controller().OverRun();
    Step();
    const std::string rows = "Panels/GameOver/Center/#";
    Click(rows + "0");
    EXPECT_TRUE(Shown("Panels/GameOver/EquipContent"));
    EXPECT_EQ(TextAt("Panels/GameOver/EquipContent/Top/Name"), "粗制护手");
    // At level 1 whatever it dropped at: 2 points and two steps of one.
    EXPECT_EQ(TextAt("Panels/GameOver/EquipContent/Center/#0"), "攻击+4");
    // A single line is expected, so no other rows may remain in the container.
    EXPECT_EQ(At("Panels/GameOver/EquipContent/Center").ChildCount(), 1);

    Click("Panels/GameOver/EquipContent/Close");
    Click(rows + "1");
    EXPECT_TRUE(Shown("Panels/GameOver/Knapsack"));
    EXPECT_EQ(TextAt("Panels/GameOver/Knapsack/Name"), "铁矿");
    EXPECT_EQ(TextAt("Panels/GameOver/Knapsack/Describe"), "用于强化和锻造装备");
    Click("Panels/GameOver/Knapsack/Close");
    Click(rows + "2");
    // The table's name, not the row's marked one.
    EXPECT_EQ(TextAt("Panels/GameOver/Knapsack/Name"), "战神号角");
    EXPECT_EQ(TextAt("Panels/GameOver/Knapsack/Describe"), "攻击提高2%");
    Click("Panels/GameOver/Knapsack/Close");
    Click(rows + "3");
    EXPECT_FALSE(Shown("Panels/GameOver/Knapsack"));
    EXPECT_FALSE(Shown("Panels/GameOver/EquipContent"));

    // A line of life shows five times its points, as the hero gets them.
    Click(rows + "4");
    Json helmet = At(rows + "4").Require<Equip>().eqJob;
    // The base and bonus come from the row's own item, and the fivefold value is computed here in
    // the test. The check on type 3 before the label guards against reading another line of the
    // helmet.
    const auto [base, bonus] = StaticEquip::GetEqnum(helmet["attribute"][1], helmet);
    ASSERT_EQ(helmet["attribute"][1]["type"], 3);
    EXPECT_EQ(TextAt("Panels/GameOver/EquipContent/Center/#1"), "生命+" + std::to_string((base + bonus) * 5));
}

// One hero through the whole panel by clicks: forty gloves of every quality, two pieces of a
// set, an enchanted and socketed helmet and a locked shoulder piece.
class EquipmentRun : public EquipPanel {
protected:
    // Gloves of qualities 1 to 6 from rows that allow them, at levels 1 to 40.
    static Json Gloves(int n) {
        // The index and the quality both follow (n - 1) % 6. For example, n = 2 gives id 201 at
        // quality 2, and n = 40 gives 39 % 6 = 3, so id 10 at quality 4. The level is n itself,
        // which lets a test recognise a pair of gloves by its level.
        constexpr int kByQuality[] = {1, 201, 228, 10, 107, 237};
        return Item(kByQuality[(n - 1) % 6], 1 + (n - 1) % 6, n);
    }
    void OpenFixture() {
        Json bag = Json::array();
        // The set's gloves follow these forty, which makes 41 items for slot 1: 36 on the first
        // page and 5 on the second. The whole bag holds 44.
        for (int n = 1; n <= 40; ++n) bag.push_back(Gloves(n));
        bag.push_back(Item(10011, 4, 5));
        bag.push_back(Item(10017, 4, 5));
        bag.push_back(Helmet());
        bag.push_back(Shoulder());
        Open(bag);
    }
    static Json Helmet() {
        Json helmet = Item(2, 6, 10);
        helmet["fm"] = "2000";
        // Sockets 1 and 3 are filled and 2 is left empty, so the detail has to show a gap in the
        // middle.
        helmet["bs"] = {{"1", "3000"}, {"3", "3001"}};
        return helmet;
    }
    static Json Shoulder() {
        Json shoulder = Item(3, 2, 3);
        shoulder["lock"] = 1;
        return shoulder;
    }
    static int Price(const Json& record) {
        // The second argument is read from the save, so the expected price follows the same value
        // as the hero's save.
        return StaticEquip::SalePrice(StaticEquip::View(record), json::Int(HeroSave::Peek(), "vip_gk_level"));
    }
    std::string Cell(int n) const { return "Panels/Equip/Knapsacks/" + std::to_string(n); }
    // Refers to the data of a live cell, so the result must be used before the next click that
    // builds the list again.
    const Json& Shows(int n) const { return At(Cell(n)).Require<Equip>().eqJob; }
    void CloseDetail() { Click("Panels/Equip/EquipContent/Close"); }
};

// The steps depend on each other: every cell number and size below follows from the wearing,
// swapping and selling before it. The bag goes from 44 to 42 with the two set pieces worn, stays
// there through the swap and ends at 40 after two sales.
TEST_F(EquipmentRun, WearingSwappingSellingAndLockingKeepTheSaveTheCellsAndThePagesInStep) {
    OpenFixture();
    EXPECT_EQ(TextAt("Panels/Equip/KnapsackPage/Num"), "1/2");
    EXPECT_EQ(BagCells(), 36);
    Click("Panels/Equip/KnapsackPage/Next");
    EXPECT_EQ(BagCells(), 5);
    EXPECT_EQ(json::Int(Shows(37), "lv"), 37);

    // The set's gloves from page 2, then its belt: the tooltip counts the two pieces worn.
    Click(Cell(41));
    EXPECT_THAT(TextAt("Panels/Equip/EquipContent/Describe"), testing::HasSubstr("<color=#C4C2C2>(2)件"));
    Click("Panels/Equip/EquipContent/Bottom/Hero");
    EXPECT_EQ(TextAt("Panels/Equip/KnapsackPage/Num"), "1/2") << "a change shows page 1 again";
    EXPECT_EQ(At("Panels/Equip/HeroEquip/Eq1/Equip").Require<Image>().sprite.path, "Img/Equip/1_2");
    Click("Panels/Equip/knapsackBtn/Img7");
    EXPECT_EQ(BagCells(), 1);
    Click(Cell(1));
    Click("Panels/Equip/EquipContent/Bottom/Hero");
    EXPECT_EQ(Worn(), (Json{{"1", Item(10011, 4, 5)}, {"7", Item(10017, 4, 5)}}));
    Click("Panels/Equip/HeroEquip/Eq1");
    EXPECT_THAT(TextAt("Panels/Equip/EquipContent/Describe"), testing::HasSubstr("<color=#11AC0C>(2)件"));
    EXPECT_THAT(TextAt("Panels/Equip/EquipContent/Describe"), testing::HasSubstr("<color=#C4C2C2>(3)件"));
    CloseDetail();

    // A swap: the first gloves go on, the set's gloves to the end of the bag, the slot keeps its place.
    Click("Panels/Equip/knapsackBtn/Img1");
    Click(Cell(1));
    Click("Panels/Equip/EquipContent/Bottom/Hero");
    EXPECT_EQ(Worn(), (Json{{"1", Gloves(1)}, {"7", Item(10017, 4, 5)}}));
    // The first gloves left the front while the set's gloves came in at the back, so the size does
    // not change.
    EXPECT_EQ(Bag().back(), Item(10011, 4, 5));
    EXPECT_EQ(Bag().size(), 42u);

    // Selling the next gloves from the bag.
    EXPECT_EQ(Shows(1)["lv"], 2);
    Click(Cell(1));
    Click("Panels/Equip/EquipContent/Bottom/Pay");
    Click("Panels/Equip/EquipContent/Sell/Img1");
    EXPECT_EQ(Saved("money"), Price(Gloves(2)));
    EXPECT_EQ(Bag().size(), 41u);

    // The locked shoulder piece sells only once unlocked.
    Click("Panels/Equip/knapsackBtn/Img3");
    Click(Cell(1));
    Click("Panels/Equip/EquipContent/Bottom/Pay");
    EXPECT_EQ(TextAt("AttPrompt/Prompt"), "请先解锁后出售");
    EXPECT_FALSE(Shown("Panels/Equip/EquipContent/Sell"));
    EXPECT_EQ(TextAt("Panels/Equip/EquipContent/Bottom/Lock"), "解锁");
    // The same detail stays open for the unlock and the sale, so the sell button must see the new
    // state without the item being opened again.
    Click("Panels/Equip/EquipContent/Bottom/Lock");
    EXPECT_EQ(TextAt("Panels/Equip/EquipContent/Bottom/Lock"), "上锁");
    Click("Panels/Equip/EquipContent/Bottom/Pay");
    Click("Panels/Equip/EquipContent/Sell/Img1");
    EXPECT_EQ(Saved("money"), Price(Gloves(2)) + Price(Shoulder()));
    // The shoulder piece was the only item for slot 3, so its sale leaves an empty list.
    EXPECT_EQ(BagCells(), 0);

    // The helmet shows its enchant and gems, and locking it keeps it from being sold.
    Click("Panels/Equip/knapsackBtn/Img2");
    Click(Cell(1));
    EXPECT_TRUE(Shown("Panels/Equip/EquipContent/Zb/Zb3"));
    EXPECT_TRUE(Shown("Panels/Equip/EquipContent/Bottom/Tp"));
    EXPECT_EQ(TextAt("Panels/Equip/EquipContent/Zb/Zb2/LeftText"), "可嵌入珠宝");
    EXPECT_NE(TextAt("Panels/Equip/EquipContent/Zb/Zb3/LeftText"), "可嵌入珠宝");
    Click("Panels/Equip/EquipContent/Bottom/Lock");
    Click("Panels/Equip/EquipContent/Bottom/Pay");
    EXPECT_FALSE(Shown("Panels/Equip/EquipContent/Sell"));
    CloseDetail();

    // What the save, the cells, the pages and the hero hold now.
    Json helmet = Helmet();
    // The lock was written to the saved helmet during the run, so the expected copy needs the
    // entry as well, added last like in the save.
    helmet["lock"] = 1;
    Json bag = Json::array();
    // Gloves 1 are worn and 2 are sold, so 3 to 40 remain, 38 pairs. The helmet and the returned
    // set gloves make 40.
    for (int n = 3; n <= 40; ++n) bag.push_back(Gloves(n));
    bag.push_back(helmet);
    bag.push_back(Item(10011, 4, 5));
    EXPECT_EQ(Bag(), bag);
    EXPECT_EQ(At("Panels/Equip/HeroEquip/Eq1").Require<Equip>().eqJob["id"], "1");
    EXPECT_EQ(At("Panels/Equip/HeroEquip/Eq7").Require<Equip>().type, Equip::kShow);
    EXPECT_EQ(At("Panels/Equip/HeroEquip/Eq3/Equip").Require<Image>().sprite.path, "Img/Bg/Equip/3");
    Click("Panels/Equip/knapsackBtn/Img1");
    EXPECT_EQ(TextAt("Panels/Equip/KnapsackPage/Num"), "1/2");
    Click("Panels/Equip/KnapsackPage/Next");
    // Slot 1 has 38 plain gloves and the set's one, 39 in all: 36 on page 1 and 3 here, the set's
    // gloves last.
    EXPECT_EQ(BagCells(), 3);
    EXPECT_EQ(Shows(39)["id"], "10011");
    // The first gloves give 2 attack at level 1 and quality 1; the belt gives life only.
    EXPECT_EQ(Player().equip_append_att, 2);
    const int64_t attack = Player().Attack();
    const Block worn = Equipment();
    EXPECT_EQ(Rebuilt(), worn);
    EXPECT_EQ(Player().Attack(), attack);
}

// Moves items between the mercenary and the shared bag in every direction while the hero wears
// gloves of its own. The hero's record and stats are kept from the start and compared at the very
// end, so one wrong write at any step is caught.
TEST_F(MercenaryPanel, WearingTakingOffAndSellingChangeOnlyTheMercenary) {
    EnterWithMercenary(Json::array({Item(2), Item(1, 3, 5), Item(10, 2)}), {{"1", Item(19, 2)}},
                       {{"2", Item(2, 4)}});
    const Block hero = Equipment();
    // A copy, because Worn refers to the save and would otherwise be compared with itself at the
    // end.
    const Json heroWorn = Worn();
    // A cell's type tells what a click on it does: an empty slot lists the bag, a filled one shows
    // its item. Every change of a slot therefore has to switch the type too.
    EXPECT_EQ(At("Panels/Mercenary/HeroEquip/Eq1").Require<Equip>().type, Equip::kMercenaryBag);
    EXPECT_EQ(At("Panels/Mercenary/HeroEquip/Eq2").Require<Equip>().type, Equip::kShow);

    // An empty slot lists the bag's items of that slot, which open the mercenary's detail.
    Click("Panels/Mercenary/HeroEquip/Eq1");
    EXPECT_TRUE(Shown("Panels/Mercenary/Equips"));
    EXPECT_EQ(At("Panels/Mercenary/Equips/Knapsacks").ChildCount(), 2);
    Click("Panels/Mercenary/Equips/Knapsacks/1");
    EXPECT_TRUE(Shown("Panels/Mercenary/EquipContent"));
    EXPECT_FALSE(Shown("Panels/Equip/EquipContent"));
    Click("Panels/Mercenary/EquipContent/Bottom/Hero");
    // Slot 1 was empty before, so its entry is added after slot 2; only a swap keeps an existing
    // place.
    EXPECT_EQ(MercenaryWorn(), (Json{{"2", Item(2, 4)}, {"1", Item(1, 3, 5)}}));
    EXPECT_EQ(Bag(), Json::array({Item(2), Item(10, 2)}));
    EXPECT_FALSE(Shown("Panels/Mercenary/Equips"));
    EXPECT_FALSE(Shown("Panels/Mercenary/EquipContent"));
    EXPECT_EQ(At("Panels/Mercenary/HeroEquip/Eq1").Require<Equip>().type, Equip::kShow);
    EXPECT_THAT(TextAt("Panels/Mercenary/Text1"),
                testing::StartsWith("攻击:" + std::to_string(Mercenary().Attack())));
    const Block worn = MercenaryEquipment();
    EXPECT_GT(worn.att, 0);

    // Taking off: the record goes to the end of the bag and the cell lists the bag again.
    Click("Panels/Mercenary/HeroEquip/Eq2");
    EXPECT_TRUE(Shown("Panels/Mercenary/EquipContent/Bottom/He"));
    Click("Panels/Mercenary/EquipContent/Bottom/He");
    EXPECT_EQ(MercenaryWorn(), (Json{{"1", Item(1, 3, 5)}}));
    EXPECT_EQ(Bag(), Json::array({Item(2), Item(10, 2), Item(2, 4)}));
    EXPECT_EQ(At("Panels/Mercenary/HeroEquip/Eq2").Require<Equip>().type, Equip::kMercenaryBag);

    // Selling a bag item from the mercenary's list, then its worn item.
    Click("Panels/Mercenary/HeroEquip/Eq2");
    // Two helmets fit the slot: the one that was in the bag from the start and the one just taken
    // off, which is cell 2 because it went to the end.
    ASSERT_EQ(At("Panels/Mercenary/Equips/Knapsacks").ChildCount(), 2);
    Click("Panels/Mercenary/Equips/Knapsacks/2");
    Click("Panels/Mercenary/EquipContent/Bottom/Pay");
    EXPECT_TRUE(Shown("Panels/Mercenary/EquipContent/Sell"));
    Click("Panels/Mercenary/EquipContent/Sell/Img1");
    const int bagPrice = StaticEquip::SalePrice(StaticEquip::View(Item(2, 4)), 1);
    EXPECT_EQ(Saved("money"), bagPrice);
    EXPECT_EQ(Bag(), Json::array({Item(2), Item(10, 2)}));
    // The list stays and is built again without the item sold, while the detail of that item
    // closes.
    EXPECT_EQ(At("Panels/Mercenary/Equips/Knapsacks").ChildCount(), 1);
    EXPECT_FALSE(Shown("Panels/Mercenary/EquipContent"));

    // Stored just before the sale of the last worn item, so the check below proves that the stats
    // really fell and were not zero all along.
    const Block before = MercenaryEquipment();
    Click("Panels/Mercenary/HeroEquip/Eq1");
    Click("Panels/Mercenary/EquipContent/Bottom/Pay");
    Click("Panels/Mercenary/EquipContent/Sell/Img1");
    EXPECT_EQ(Saved("money"), bagPrice + StaticEquip::SalePrice(StaticEquip::View(Item(1, 3, 5)), 1));
    EXPECT_EQ(MercenaryWorn(), Json::object());
    EXPECT_EQ(MercenaryEquipment(), (Block{0, 0, 0}));
    EXPECT_NE(before, MercenaryEquipment());
    EXPECT_EQ(At("Panels/Mercenary/HeroEquip/Eq1").Require<Equip>().type, Equip::kMercenaryBag);

    // The hero was never touched.
    EXPECT_EQ(Worn(), heroWorn);
    EXPECT_EQ(Equipment(), hero);
}

// Takes one pair of gloves off and puts a different one on, so any remainder of the first would
// stay in the live stats and differ from the mercenary built anew.
TEST_F(MercenaryPanel, TheMercenarysStatsMatchAFreshBuild) {
    EnterWithMercenary(Json::array({Item(1, 5, 9)}), Json::object(), {{"1", Item(10, 2, 4)}});
    Click("Panels/Mercenary/HeroEquip/Eq1");
    Click("Panels/Mercenary/EquipContent/Bottom/He");
    Click("Panels/Mercenary/HeroEquip/Eq1");
    // The bag now holds two pairs. The one just taken off went to the end, so cell 1 is the pair
    // that was there from the start.
    Click("Panels/Mercenary/Equips/Knapsacks/1");
    Click("Panels/Mercenary/EquipContent/Bottom/Hero");
    EXPECT_EQ(MercenaryWorn(), (Json{{"1", Item(1, 5, 9)}}));
    const Block worn = MercenaryEquipment();
    Controller().GameOver(AttRun::kSwitched, 0, 0);
    Run(1.1);
    EXPECT_EQ(MercenaryEquipment(), worn);
    // The hero wears nothing, so its values must be 0; anything else would come from the
    // mercenary's items.
    EXPECT_EQ(Equipment(), (Block{0, 0, 0}));
}

}  // namespace
