/*
 * Drives the character panel and what opens from it: bulk selling, vouchers, VIP gifts,
 * strengthening, the materials bag and the artifact list. The tests seed the saves and
 * preferences, enter the level, click objects by path and then compare the saved data with the
 * texts on show. The fixtures for materials and artifacts put their own rows into the shared
 * tables after Open and before the click that opens the list, so the expected texts depend on
 * those rows. Several amounts exceed 32 bits, so a narrowed value would fail the comparison.
 */
#include "battle/StaticEquip.h"
#include "platform/ui/Image.h"
#include "progression/Artifact.h"
#include "progression/Knapsack.h"
#include "progression/UserPanel.h"
#include "services/AccountSave.h"
#include "services/PrefKeys.h"
#include "tests/support/LevelHarness.h"

namespace {

constexpr char kPanel[] = "Panels/Equip";
constexpr char kPrompt[] = "AttPrompt/Prompt";

class CharacterPanel : public LevelHarness {
protected:
    // The keys of `changes` are hero save fields such as "money" or "knapsack_equips". Account
    // data is separate and goes through AccountSave.
    void Open(const Json& changes = Json::object()) {
        Enter(changes);
        Click("Bottom/Character");
    }
    // Takes quality before level, while NewEquip takes level before quality. With "lock" at 0 the
    // result equals a claimed item field for field, which the whole-bag comparisons rely on.
    static Json Item(int id, int qu, int lv = 11, int lock = 0) {
        Json item = StaticEquip::NewEquip(id, lv, qu);
        item["lock"] = lock;
        return item;
    }
    static const Json& Bag() { return HeroSave::Peek()["knapsack_equips"]; }
    int BagCells() const { return At("Panels/Equip/Knapsacks").ChildCount(); }
    std::string Threshold() const { return TextAt("Panels/Equip/OneSell/Num"); }
    // Item 1 of the table, gloves, is worth 100 gold at level 1.
    static void PriceItemOneAt100() { Tool::Instance->equipJob["1"]["1"]["money"] = 100; }
};

TEST_F(CharacterPanel, TheSellThresholdStartsAtTheLowestAndStaysWithinItsRange) {
    // 0 lies below the range of 1 to 5, so opening the panel has to raise it to 1 and store that.
    Prefs().SetInt(pref::kSellNum, 0);
    Open();
    EXPECT_EQ(Prefs().GetInt(pref::kSellNum), 1);
    EXPECT_EQ(Threshold(), "普通");
    Click("Panels/Equip/OneSell/Lower");
    EXPECT_EQ(Prefs().GetInt(pref::kSellNum), 1);
    // These name thresholds 2 to 5; the last is repeated because the fifth click is already at the
    // top and changes nothing.
    const char* labels[] = {"<color=#00FF00>优秀</color>", "<color=#0000FF>精良</color>",
                            "<color=#FF0091>史诗</color>", "<color=#FF9C00>传说</color>",
                            "<color=#FF9C00>传说</color>"};
    for (const char* label : labels) {
        Click("Panels/Equip/OneSell/Higher");
        EXPECT_EQ(Threshold(), label);
    }
    EXPECT_EQ(Prefs().GetInt(pref::kSellNum), 5);
    Click("Panels/Equip/OneSell/Lower");
    EXPECT_EQ(Prefs().GetInt(pref::kSellNum), 4);
    // A stored threshold is kept when the panel opens again.
    Click("Panels/Equip/Close");
    Click("Bottom/Character");
    EXPECT_EQ(Threshold(), "<color=#FF0091>史诗</color>");
}

TEST_F(CharacterPanel, BulkSellingSellsTheUnlockedItemsUpToTheThreshold) {
    // Just above the largest signed 32-bit value, so the money must stay 64-bit through the sale.
    constexpr int64_t kRich = (int64_t{1} << 31) + 5;
    Json bag = Json::array();
    // One unlocked item of each quality from 1 to 6; the entries added after them test what a sale
    // must pass over, besides the gift.
    for (int qu = 1; qu <= 6; ++qu) bag.push_back(Item(1, qu));
    const Json locked = Item(1, 1, 11, 1);
    const Json unknown = Item(99999, 1);
    const Json gift = Item(1, 1, StaticEquip::kVipLevel);
    bag.push_back(locked);
    bag.push_back(unknown);
    bag.push_back(gift);
    bag.push_back(nullptr);
    Prefs().SetInt(pref::kSellNum, 1);
    Open({{"knapsack_equips", bag}, {"money", kRich}, {"vip_gk_level", 21}});
    PriceItemOneAt100();

    // 100 gold at level 11 is 110; the gift takes the VIP level 21, 120.
    Click("Panels/Equip/OneSell/Sell");
    // At threshold 1 only the unlocked quality 1 item and the gift go. The locked item, the id
    // outside the table and the null entry stay, in their old order.
    EXPECT_EQ(Saved("money"), kRich + 110 + 120);
    EXPECT_EQ(Bag(), Json::array({Item(1, 2), Item(1, 3), Item(1, 4), Item(1, 5), Item(1, 6), locked, unknown,
                                  nullptr}));
    EXPECT_EQ(TextAt("TopUi/TopMoney/Money/Num"), std::to_string(kRich + 230));
    // Eight entries remain but six cells show: the unknown id and the null entry get none.
    EXPECT_EQ(BagCells(), 6);

    // Raises the threshold from 1 to 5, so qualities 2 to 5 sell for 110 each. Quality 6 lies
    // above the highest threshold and is never sold in bulk.
    for (int step = 0; step < 4; ++step) Click("Panels/Equip/OneSell/Higher");
    Click("Panels/Equip/OneSell/Sell");
    EXPECT_EQ(Saved("money"), kRich + 230 + 4 * 110);
    EXPECT_EQ(Bag(), Json::array({Item(1, 6), locked, unknown, nullptr}));
    EXPECT_EQ(BagCells(), 2);
}

TEST_F(CharacterPanel, AVoucherGivesALevel35MythicItemAndGoesWithTheLastOne) {
    AccountSave::Write({{"equip", {{"1", 2}, {"2", 0}, {"99999", 3}}}});
    Open({{"knapsack_equips", Json::array()}});
    Click("Panels/Equip/Btns/Voucher");
    ASSERT_TRUE(Shown("Panels/Equip/Vouchers"));
    const GameObject& rows = At("Panels/Equip/Vouchers/Center");
    ASSERT_EQ(rows.ChildCount(), 1) << "none held of 2, and 99999 is no item";
    EXPECT_EQ(TextAt("Panels/Equip/Vouchers/Center/1/Name"), "粗制护手");
    EXPECT_EQ(TextAt("Panels/Equip/Vouchers/Center/1/Num"), "2");

    Click("Panels/Equip/Vouchers/Center/1/Btn");
    EXPECT_EQ(TextAt(kPrompt), "领取成功");
    EXPECT_EQ(AccountSave::Read()["equip"]["1"], 1);
    EXPECT_EQ(TextAt("Panels/Equip/Vouchers/Center/1/Num"), "1");
    Click("Panels/Equip/Vouchers/Center/1/Btn");
    // Using the last voucher removes the key instead of leaving a count of 0.
    EXPECT_FALSE(json::Has(AccountSave::Read()["equip"], "1"));
    // Both claims gave quality 6 at level 35, unlocked.
    EXPECT_EQ(Bag(), Json::array({Item(1, 6, 35), Item(1, 6, 35)}));
    EXPECT_EQ(At("Panels/Equip/Vouchers/Center").ChildCount(), 0);
    EXPECT_EQ(BagCells(), 2);
}

TEST_F(CharacterPanel, AfterASaleOrAClaimTheBagShowsItsFirstPage) {
    Json bag = Json::array();
    // Forty items need two pages, and being locked they all survive the sale. Page two therefore
    // still exists afterwards, and seeing page one proves a reset rather than a page that ran out.
    for (int n = 0; n < 40; ++n) bag.push_back(Item(1, 1, 11, 1));
    AccountSave::Write({{"equip", {{"1", 1}}}});
    Open({{"knapsack_equips", bag}});
    Click("Panels/Equip/KnapsackPage/Next");
    ASSERT_EQ(TextAt("Panels/Equip/KnapsackPage/Num"), "2/2");
    Click("Panels/Equip/OneSell/Sell");
    EXPECT_EQ(TextAt("Panels/Equip/KnapsackPage/Num"), "1/2") << "locked items stay";

    Click("Panels/Equip/KnapsackPage/Next");
    Click("Panels/Equip/Btns/Voucher");
    Click("Panels/Equip/Vouchers/Center/1/Btn");
    EXPECT_EQ(TextAt("Panels/Equip/KnapsackPage/Num"), "1/2");
}

TEST_F(CharacterPanel, AClaimWithoutAVoucherIsRefused) {
    AccountSave::Write({{"equip", {{"2", 0}}}});
    Open({{"knapsack_equips", Json::array()}});
    for (const int id : {2, 3}) {
        // The voucher list has no row for these ids, so the button that opens it is turned into a
        // claim button. Id 2 has a count of 0 and id 3 no entry at all; both must be refused.
        UserPanel& claim = At("Panels/Equip/Btns/Voucher").Require<UserPanel>();
        claim.type = UserPanel::kClaimVoucher;
        claim.num = id;
        Click("Panels/Equip/Btns/Voucher");
        EXPECT_EQ(TextAt(kPrompt), "没有该装备的兑换券");
    }
    EXPECT_EQ(Bag(), Json::array());
    // A refusal writes nothing: the zero count stays and no entry for 3 appears.
    EXPECT_EQ(AccountSave::Read()["equip"], Json({{"2", 0}}));
}

TEST_F(CharacterPanel, TheStayButtonNamesWhatItsNextClickChooses) {
    Prefs().SetInt(pref::kLevelRun, 0);
    Enter();
    Click("Bottom/Gd");
    EXPECT_EQ(Prefs().GetInt(pref::kLevelRun), 1);
    // The caption names the choice that is not in force: with 1 stored it offers what the next
    // click does, which is to store 0.
    EXPECT_EQ(TextAt("Bottom/Gd"), "继续闯关");
    Click("Bottom/Gd");
    EXPECT_EQ(Prefs().GetInt(pref::kLevelRun), 0);
    EXPECT_EQ(TextAt("Bottom/Gd"), "留在此关");
}

// Opens the strengthening panel for the hero or for a mercenary and works its rows Nu1, Nu2 and
// Nu3, which are attack, defence and life. Both use the same panel; the mer_id on a row's button
// decides who pays for and gets the point.
class Strengthening : public CharacterPanel {
protected:
    static constexpr char kAddMb[] = "Panels/AddMb";
    // The hero's strengthening panel, opened from the character panel.
    void OpenForHero(const Json& changes) {
        Open(changes);
        Click("Panels/Equip/Btns/Strengthen");
    }
    // Mercenary 1 deployed with these points, and its strengthening panel opened from its own.
    User& OpenForMercenary(const Json& hero, const Json& points) {
        Json record = {{"att", 10}, {"def", 0}, {"life", 500}, {"war", 1}};
        // The given points are laid over the base record, so a test names only the fields it cares
        // about.
        record.update(points);
        Json changes = hero;
        changes["mer"] = {{"1", record}};
        Enter(changes);
        // Lets the battle run before a panel is opened, since the unit looked up at the end must
        // be on the field by then.
        Run(1.1);
        Click("Bottom/Btn/Mercenary");
        Click("Panels/Mercenary/Btn/Attribute");
        return At("Users/mer1").Require<User>();
    }
    void Spend(int stat) { Click(std::string(kAddMb) + "/Center/Nu" + std::to_string(stat) + "/Image"); }
    std::string Cell(int stat, const char* part) const {
        return TextAt(std::string(kAddMb) + "/Center/Nu" + std::to_string(stat) + "/" + part);
    }
    static Json Mercenary() { return HeroSave::Peek()["mer"]["1"]; }
};

TEST_F(Strengthening, TheHerosPanelOpensPausedWithItsPointsAndPrices) {
    OpenForHero({{"exp", 500}, {"str_att", 15}, {"str_def", 2}, {"str_life", 4}});
    ASSERT_TRUE(Shown(kAddMb));
    EXPECT_EQ(Controller().gameType, AttRun::kPaused);
    EXPECT_EQ(TextAt("Panels/AddMb/Exp"), "剩余经验：500");
    // The sum of all three stats: 15 + 2 + 4.
    EXPECT_EQ(TextAt("Panels/AddMb/Num"), "21");
    EXPECT_EQ(Cell(1, "Num"), "攻击+15");
    EXPECT_EQ(Cell(2, "Num"), "防御+2");
    // A life point is worth 5, so four points show as 20.
    EXPECT_EQ(Cell(3, "Num"), "生命20");
    // The price follows the points in that stat alone: 15 in attack cost 80 for the next one,
    // while 4 in life still cost 40.
    EXPECT_EQ(Cell(1, "Exp"), "经验消耗+80");
    EXPECT_EQ(Cell(3, "Exp"), "经验消耗+40");
    // 0 stands for the hero; a mercenary's buttons carry its id.
    EXPECT_EQ(At("Panels/AddMb/Center/Nu1/Image").Require<UserPanel>().mer_id, 0);
}

TEST_F(Strengthening, APointCostsItsPriceAndTooLittleExperienceBuysNothing) {
    // `price` is what the next point costs at `points`, while `caption` and `next` are what the
    // row shows after buying it. With 14 points the price is 40, and reaching 15 raises the next
    // to 80. In the life case 3736 points times 5 give 18680.
    const struct {
        const char* key;
        int stat;
        int64_t points;
        int64_t price;
        const char* caption;
        const char* next;
    } cases[] = {
        {"str_att", 1, 0, 40, "攻击+1", "经验消耗+40"},
        {"str_att", 1, 14, 40, "攻击+15", "经验消耗+80"},
        {"str_def", 2, 15, 80, "防御+16", "经验消耗+80"},
        {"str_life", 3, 3735, 10000, "生命+18680", "经验消耗+10000"},
        {"str_att", 1, 1'000'000'000'000, 10000, "攻击+1000000000001", "经验消耗+10000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        constexpr int64_t kPlenty = int64_t{1} << 32;
        // One short of the price changes nothing, not even the labels.
        OpenForHero({{"exp", c.price - 1}, {c.key, c.points}});
        // A copy of the whole save, so a change to any field by the refused purchase would show.
        const Json before = HeroSave::Peek();
        const std::string shown = Cell(c.stat, "Num");
        Spend(c.stat);
        EXPECT_EQ(HeroSave::Peek(), before);
        EXPECT_EQ(Cell(c.stat, "Num"), shown);
        EXPECT_EQ(TextAt(kPrompt), "");

        // Changes the save behind the open panel, so the purchase has to read the experience from
        // there. What is left is exactly 2^32, which a 32-bit value could not hold.
        HeroSave::Change([&](Json& save) { save["exp"] = kPlenty + c.price; });
        Spend(c.stat);
        EXPECT_EQ(Saved("exp"), kPlenty);
        EXPECT_EQ(Saved(c.key), c.points + 1);
        EXPECT_EQ(Cell(c.stat, "Num"), c.caption);
        EXPECT_EQ(Cell(c.stat, "Exp"), c.next);
        EXPECT_EQ(TextAt("Panels/AddMb/Exp"), "剩余经验：" + std::to_string(kPlenty));
        // The other two stats add nothing here, so the total equals this stat's points.
        EXPECT_EQ(TextAt("Panels/AddMb/Num"), std::to_string(c.points + 1));
        EXPECT_EQ(TextAt("Bottom/Top/ExpLv"), std::to_string(kPlenty));
    }
}

TEST_F(Strengthening, TheLiveHeroGainsEachPointAtOnce) {
    // Exactly three first points at 40 each, so the last purchase takes the experience to 0.
    OpenForHero({{"exp", 120}});
    User& hero = Player();
    const int64_t att = hero.att;
    const int64_t def = hero.def;
    const int64_t life = hero.life;
    const int64_t max_life = hero.max_life;
    for (const int stat : {1, 2, 3}) Spend(stat);
    EXPECT_EQ(hero.att, att + 1);
    EXPECT_EQ(hero.def, def + 1);
    // A life point raises current and maximum life alike, by 5.
    EXPECT_EQ(hero.life, life + 5);
    EXPECT_EQ(hero.max_life, max_life + 5);
    EXPECT_EQ(Saved("exp"), 0);
    EXPECT_EQ(TextAt("Panels/AddMb/Num"), "3");
}

TEST_F(Strengthening, AMercenaryPaysHalfAndStaysBelowOnePointTwoTimesTheHero) {
    // The hero's total is 50, so the mercenary may reach 60 and no more.
    User& unit = OpenForMercenary({{"exp", 1000}, {"str_att", 30}, {"str_def", 20}},
                                  {{"str_att", 0}, {"str_def", 59}, {"str_life", 0}});
    EXPECT_EQ(TextAt("Panels/AddMb/Exp"), "剩余经验：1000");
    // Half of the hero's 40 for a stat below 15 points.
    EXPECT_EQ(Cell(1, "Exp"), "经验消耗+20");
    const int64_t att = unit.att;
    const int64_t life = unit.life;
    const int64_t max_life = unit.max_life;
    const int64_t heroAtt = Player().att;

    // 59 points become 60, which is exactly 1.2 times 50 and still allowed.
    Spend(1);
    EXPECT_EQ(Saved("exp"), 980);
    EXPECT_EQ(Mercenary()["str_att"], 1);
    EXPECT_EQ(Saved("str_att"), 30) << "the hero's points are its own";
    EXPECT_EQ(unit.att, att + 1);
    EXPECT_EQ(Player().att, heroAtt);
    EXPECT_EQ(Cell(1, "Num"), "攻击+1");
    EXPECT_EQ(Cell(1, "Exp"), "经验消耗+20");
    EXPECT_EQ(TextAt("Panels/AddMb/Num"), "60");
    EXPECT_EQ(TextAt("Panels/AddMb/Exp"), "剩余经验：980");
    // The mercenary's own panel, from which this one was opened, must show the new attack too.
    EXPECT_THAT(TextAt("Panels/Mercenary/Text1"),
                testing::StartsWith("攻击:" + std::to_string(unit.Attack())));

    const Json before = HeroSave::Peek();
    // The limit is on the total, so a point in another stat is refused as well, although 980
    // experience would pay for it. Unlike a lack of experience, this refusal shows a prompt.
    Spend(3);
    EXPECT_EQ(TextAt(kPrompt), "佣兵强化等级不得大于英雄强化等级的1.2倍");
    EXPECT_EQ(HeroSave::Peek(), before);
    EXPECT_EQ(unit.life, life);
    EXPECT_EQ(unit.max_life, max_life);
}

TEST_F(Strengthening, AMercenaryOffTheFieldIsStrengthenedInItsRecordAlone) {
    OpenForHero({{"exp", 100}, {"str_att", 10}});
    // Points the life button of the hero's panel at mercenary 1, which reaches the purchase
    // without a unit on the field or a panel of its own.
    At("Panels/AddMb/Center/Nu3/Image").Require<UserPanel>().mer_id = 1;
    const int64_t life = Player().max_life;
    Spend(3);
    // The mercenary's half price applies here too: 100 - 20.
    EXPECT_EQ(Saved("exp"), 80);
    EXPECT_EQ(Mercenary()["str_life"], 1);
    EXPECT_EQ(Cell(3, "Num"), "生命+5");
    // The hero's live unit must not gain from a point bought for someone else.
    EXPECT_EQ(Player().max_life, life);
}

// Opens the materials bag over a table of its own, so that page counts follow from the knapsack a
// test passes in.
class MaterialsBag : public CharacterPanel {
protected:
    // Materials 1..80 in the table, each with its own picture.
    void OpenWith(const Json& knapsack) {
        Open({{"knapsack", knapsack}});
        Json items = Json::object();
        for (int id = 1; id <= 80; ++id) {
            items[std::to_string(id)] = {
                {"name", "材料" + std::to_string(id)}, {"describe", "说明"}, {"ico", id}};
        }
        // A consumable sharing the table with the materials; the bag must leave it out.
        items["1000"] = {{"name", "药水"}, {"describe", ""}, {"ico", 0}};
        Tool::Instance->equipJob["20000"] = items;
        Click("Panels/Equip/Btns/Knapsack");
    }
    static Json Materials(int count) {
        Json knapsack = Json::object();
        // Holds as many of each material as its id, so no count is zero.
        for (int id = 1; id <= count; ++id) knapsack[std::to_string(id)] = id;
        return knapsack;
    }
    int Cells() const { return At("Panels/KnapsackPanel/Knapsacks").ChildCount(); }
    std::string Pages() const { return TextAt("Panels/KnapsackPanel/Page/Num"); }
};

TEST_F(MaterialsBag, ThirtyFiveMaterialsFillAPage) {
    // A page holds 35, so 36 materials leave a single cell on page two and 70 fill two pages
    // exactly. `lastCells` is what remains after paging right as far as it goes.
    const struct {
        int kept;
        const char* pages;
        int lastCells;
    } cases[] = {{0, "1/1", 0}, {35, "1/1", 35}, {36, "1/2", 1}, {70, "1/2", 35}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        // Id 75, set to 0 below, is in the table but above the largest `kept`, 70, so it never
        // overwrites a material that should count.
        Json knapsack = Materials(c.kept);
        // Neither a spent material, a consumable nor an id the table lacks is shown or counted.
        knapsack["75"] = 0;
        knapsack["1000"] = 4;
        knapsack["900"] = 2;
        knapsack["x"] = 2;
        OpenWith(knapsack);
        EXPECT_EQ(Pages(), c.pages);
        EXPECT_EQ(Cells(), std::min(c.kept, 35));
        Click("Panels/KnapsackPanel/Page/Right");
        EXPECT_EQ(Cells(), c.lastCells);
        Click("Panels/KnapsackPanel/Page/Right");
        EXPECT_EQ(Cells(), c.lastCells) << "the last page stays";
        // Two clicks are at least one more than the way back needs, so this also checks that
        // paging stops at the first page.
        Click("Panels/KnapsackPanel/Page/Left");
        Click("Panels/KnapsackPanel/Page/Left");
        EXPECT_EQ(Pages(), std::string(c.pages));
    }
}

TEST_F(MaterialsBag, TheLeftButtonStepsBackOnePage) {
    // Three pages, 35 + 35 + 1: going back from the third tells a single step from a jump to the
    // first page.
    OpenWith(Materials(71));
    Click("Panels/KnapsackPanel/Page/Right");
    Click("Panels/KnapsackPanel/Page/Right");
    ASSERT_EQ(Pages(), "3/3");
    Click("Panels/KnapsackPanel/Page/Left");
    EXPECT_EQ(Pages(), "2/3");
    EXPECT_EQ(Cells(), 35);
}

TEST_F(MaterialsBag, ARowShowsTheCountAndPictureAndDescribesTheItem) {
    OpenWith({{"3", 12}, {"5", 0}});
    EXPECT_EQ(Controller().gameType, AttRun::kPaused);
    EXPECT_EQ(TextAt("Panels/KnapsackPanel/Knapsacks/3/Num"), "12");
    // The second part of the sprite is the "ico" value from the table, which equals the id here.
    EXPECT_EQ(At("Panels/KnapsackPanel/Knapsacks/3/Equip").Require<Image>().sprite, (Sprite{"Img/Bg/b1", 3}));
    Click("Panels/KnapsackPanel/Knapsacks/3");
    EXPECT_EQ(TextAt("Panels/KnapsackPanel/BottomText"), "材料3\r\n说明");
}

TEST_F(CharacterPanel, VipGiftsNeedTheirTierAndAreGivenOnceWhileInTheBag) {
    // The second gift, of quality 5. It is stored with kVipLevel in place of a fixed level, as in
    // the bulk sale, where such an item took the account's VIP level.
    const Json gift = StaticEquip::NewEquip(1001, StaticEquip::kVipLevel, 5);
    AccountSave::Write({{"vip", 1}});
    Open({{"knapsack_equips", Json::array()}});
    Click("Panels/Equip/Btns/Vip");
    ASSERT_TRUE(Shown("Panels/Equip/Vip"));
    Click("Panels/Equip/Vip/Gift1000");
    EXPECT_EQ(TextAt(kPrompt), "VIP等级不足");
    EXPECT_EQ(Bag(), Json::array());

    // At VIP 2 the first gift is given, and the second still waits for VIP 3.
    AccountSave::Write({{"vip", 2}});
    Click("Panels/Equip/Vip/Gift1001");
    EXPECT_EQ(TextAt(kPrompt), "VIP等级不足");
    EXPECT_EQ(Bag(), Json::array());
    Click("Panels/Equip/Vip/Gift1000");
    EXPECT_EQ(TextAt(kPrompt), "领取成功");
    EXPECT_EQ(Bag(), Json::array({StaticEquip::NewEquip(1000, StaticEquip::kVipLevel, 5)}));
    // Empties the bag so that the comparison after the next claim sees the second gift alone.
    HeroSave::Change([](Json& save) { save["knapsack_equips"] = Json::array(); });

    // The tier is given as a string this time and must count like the number 3. It is written
    // while the panel is open, so the click has to read the account again.
    AccountSave::Write({{"vip", "3"}});
    Click("Panels/Equip/Vip/Gift1001");
    EXPECT_EQ(TextAt(kPrompt), "领取成功");
    EXPECT_EQ(Bag(), Json::array({gift}));
    Click("Panels/Equip/Vip/Gift1001");
    // The refusal comes from finding the gift in the bag, and the bag is left with one.
    EXPECT_EQ(TextAt(kPrompt), "你已经领取过该装备");
    EXPECT_EQ(Bag(), Json::array({gift}));

    // Once it has left the bag, by wearing or selling, it can be claimed again.
    HeroSave::Change([](Json& save) { save["knapsack_equips"] = Json::array(); });
    Click("Panels/Equip/Vip/Gift1001");
    EXPECT_EQ(Bag(), Json::array({gift}));
}

// Opens the artifact list over a generated table and reads its rows by id. An artifact is owned
// from level 1; fragments alone do not make it so.
class ArtifactList : public CharacterPanel {
protected:
    // `artifacts` must be at least 7, because row 7 is given its "special" text whatever the
    // count; a smaller table would gain a row 7 with no other field.
    void OpenWith(const Json& amulet, int artifacts = 7) {
        AccountSave::Write({{"amulet", amulet}});
        Open();
        Json table = Json::object();
        for (int id = 1; id <= artifacts; ++id) {
            table[std::to_string(id)] = {{"name", "神器" + std::to_string(id)},
                                         {"describe", "攻击提高A%"},
                                         {"ico", std::to_string(id)},
                                         {"num", 5},
                                         {"max_lv", 3}};
        }
        table["7"]["special"] = "礼包获得";
        Tool::Instance->equipJob["3000"] = table;
        Click("Panels/Equip/Btns/Artifact");
    }
    std::string Row(const std::string& id, const char* part) const {
        return TextAt("Artifacts/Center/" + id + "/" + part);
    }
    int Rows() const { return At("Artifacts/Center").ChildCount(); }
};

TEST_F(ArtifactList, EachRowShowsItsLevelFragmentsAndEffect) {
    OpenWith(
        {{"1", {{"lv", 2}, {"exp", 7}}}, {"2", {{"lv", 3}, {"exp", 0}}}, {"3", {{"lv", 0}, {"exp", 4}}},
         {"5", {{"lv", 1}, {"exp", 2}}}});
    ASSERT_TRUE(Shown("Artifacts"));
    // Not owned: 3 with fragments, and 4, 6 and 7 without an entry.
    EXPECT_EQ(Rows(), 4);
    EXPECT_EQ(Row("3", "Name"), "神器3 LV 0/3");
    // The fragments needed depend on the level: 10 at level 0, 15 at level 1 and 25 at level 2 in
    // this test.
    EXPECT_EQ(Row("3", "Num"), "碎片数 4/10");
    // An artifact not yet owned shows the effect it would have at level 1.
    EXPECT_EQ(Row("3", "Describe"), "攻击提高5%");
    EXPECT_EQ(Row("4", "Name"), "神器4 LV 0/3");
    EXPECT_EQ(Row("4", "Num"), "碎片数 0/10");
    // The "special" text takes the place of the fragment count.
    EXPECT_EQ(Row("7", "Num"), "礼包获得");
    EXPECT_EQ(At("Artifacts/Center/4/Left/EquipImg").Require<Image>().sprite.path, "Img/Bg/Artifact/4");

    Click("Artifacts/Tabs/Owned");
    EXPECT_EQ(Rows(), 3) << "level 1 is owned";
    EXPECT_EQ(Row("5", "Num"), "碎片数 2/15");
    EXPECT_EQ(Row("1", "Name"), "神器1 LV 2/3");
    EXPECT_EQ(Row("1", "Num"), "碎片数 7/25");
    // Level 2 gives 2 * 5 = 10 and the next level 3 * 5 = 15.
    EXPECT_EQ(Row("1", "Describe"), "当前等级 攻击提高10%\r\n下一级  <color=#2DAA44>攻击提高15%</color>");
    EXPECT_EQ(Row("2", "Describe"), "攻击提高15%") << "at the most level only the effect";
}

TEST_F(ArtifactList, PagingKeepsTheFilter) {
    OpenWith(Json::object());
    // None of the seven is owned, so the first tab has pages of five and two.
    EXPECT_EQ(Rows(), 5);
    EXPECT_EQ(TextAt("Artifacts/Page/Num"), "1/2");
    Click("Artifacts/Page/Right");
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(TextAt("Artifacts/Page/Num"), "2/2");
    Click("Artifacts/Tabs/Owned");
    EXPECT_EQ(Rows(), 0);
    // Leaving page two of the other tab for an empty one gives page one of one.
    EXPECT_EQ(TextAt("Artifacts/Page/Num"), "1/1");
    // A page button that forgot the chosen tab would bring rows back here.
    Click("Artifacts/Page/Right");
    EXPECT_EQ(Rows(), 0) << "still the owned ones";
    Click("Artifacts/Tabs/NotOwned");
    Click("Artifacts/Page/Right");
    Click("Artifacts/Page/Left");
    EXPECT_EQ(Rows(), 5);
}

TEST_F(ArtifactList, TheLeftButtonStepsBackOnePage) {
    // Eleven artifacts make pages of 5, 5 and 1, so a step back from the third must land on a full
    // second page.
    OpenWith(Json::object(), 11);
    Click("Artifacts/Page/Right");
    Click("Artifacts/Page/Right");
    ASSERT_EQ(TextAt("Artifacts/Page/Num"), "3/3");
    Click("Artifacts/Page/Left");
    EXPECT_EQ(TextAt("Artifacts/Page/Num"), "2/3");
    EXPECT_EQ(Rows(), 5);
}

}  // namespace
