#include "platform/ui/Image.h"
#include "progression/Equip.h"
#include "progression/StaticEquip.h"
#include "tests/support/LevelHarness.h"

namespace {

constexpr char kPanel[] = "Panels/Equip";
constexpr char kDetail[] = "Panels/Equip/EquipContent";

class EquipPanel : public LevelHarness {
protected:
    // Slot 1 (gloves) items 1 and 10, a slot-2 helmet 2, and gloves 10 worn.
    void Open(const Json& bag, const Json& worn = Json::object(), const Json& changes = Json::object()) {
        Json save = {{"knapsack_equips", bag}, {"equips", worn}};
        save.update(changes);
        Enter(save);
        Click("Bottom/Character");
    }
    static Json Item(int id, int qu = 1, int lv = 1) { return StaticEquip::NewEquip(id, lv, qu); }
    static const Json& Bag() { return HeroSave::Peek()["knapsack_equips"]; }
    static const Json& Worn() { return HeroSave::Peek()["equips"]; }
    int BagCells() const { return At("Panels/Equip/Knapsacks").ChildCount(); }
    struct Block {
        int64_t att, def, life;
        bool operator==(const Block&) const = default;
    };
    static Block Equipment() {
        return {Player().equip_append_att, Player().equip_append_def, Player().equip_append_life};
    }
    // The stats that a new run builds from the save.
    Block Rebuilt() {
        Controller().GameOver(AttRun::kSwitched, 0, 0);
        Step();
        return Equipment();
    }
};

TEST_F(EquipPanel, TheCharacterButtonOpensTheSlotsAndTheBag) {
    Open(Json::array({Item(1), Item(2), Item(10, 3)}), {{"1", Item(19, 2)}});
    EXPECT_TRUE(Shown(kPanel));
    EXPECT_EQ(Controller().gameType, AttRun::kPaused);
    EXPECT_EQ(BagCells(), 2) << "slot 1 only";
    EXPECT_EQ(At("Panels/Equip/HeroEquip/Eq1").Require<Equip>().type, Equip::kShow);
    EXPECT_EQ(At("Panels/Equip/HeroEquip/Eq2/Equip").Require<Image>().sprite.path, "Img/Bg/Equip/2");
    EXPECT_THAT(TextAt("Panels/Equip/Text3"), testing::HasSubstr("毒素"));
    Click("Panels/Equip/knapsackBtn/Img2");
    EXPECT_EQ(BagCells(), 1);
    EXPECT_EQ(At("Panels/Equip/knapsackBtn/Img2/Bg").Require<Image>().sprite.path, "Img/Bg/EquipBg/Red");
}

TEST_F(EquipPanel, WearingIntoAnOccupiedSlotSwaps) {
    Open(Json::array({Item(2), Item(1, 3, 5), Item(10)}),
         {{"7", Item(7)}, {"1", Item(19, 2)}, {"8", Item(8)}});
    Click("Panels/Equip/Knapsacks/1");
    EXPECT_TRUE(Shown(kDetail));
    EXPECT_TRUE(Shown("Panels/Equip/EquipContent/Bottom/Hero"));
    Click("Panels/Equip/EquipContent/Bottom/Hero");
    EXPECT_FALSE(Shown(kDetail));
    EXPECT_EQ(Worn()["1"], Item(1, 3, 5));
    EXPECT_EQ(json::Keys(Worn()), (std::vector<std::string>{"7", "1", "8"}));
    EXPECT_EQ(Bag(), Json::array({Item(2), Item(10), Item(19, 2)}));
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
    EXPECT_EQ(Equipment(), (Block{0, 0, 0}));
}

TEST_F(EquipPanel, SellingPaysUnlessTheItemIsLocked) {
    Json locked = Item(10);
    locked["lock"] = 1;
    Open(Json::array({Item(1, 1, 11), locked}), {{"1", Item(19, 2, 3)}});
    // A worn item: its price, an empty slot and a cell without a role.
    Click("Panels/Equip/HeroEquip/Eq1");
    Click("Panels/Equip/EquipContent/Bottom/Pay");
    EXPECT_TRUE(Shown("Panels/Equip/EquipContent/Sell"));
    Click("Panels/Equip/EquipContent/Sell/Img1");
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
    EXPECT_EQ(Bag(), Json::array({locked}));
    EXPECT_EQ(BagCells(), 1);

    Click("Panels/Equip/Knapsacks/1");
    Click("Panels/Equip/EquipContent/Bottom/Pay");
    EXPECT_FALSE(Shown("Panels/Equip/EquipContent/Sell"));
    EXPECT_EQ(TextAt("AttPrompt/Prompt"), "请先解锁后出售");
    EXPECT_EQ(Bag(), Json::array({locked}));
}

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

TEST_F(EquipPanel, TheBagShowsThirtySixItemsOfOneSlotAPage) {
    Json bag = Json::array({nullptr, "", Item(0)});
    for (int i = 0; i < 40; ++i) {
        bag.push_back(Item(1, 1 + i % 6, i + 1));
        if (i % 5 == 0) bag.push_back(Item(2));
    }
    Open(bag);
    EXPECT_EQ(BagCells(), 36);
    EXPECT_EQ(TextAt("Panels/Equip/KnapsackPage/Num"), "1/2");
    Click("Panels/Equip/KnapsackPage/Next");
    EXPECT_EQ(BagCells(), 4);
    EXPECT_EQ(TextAt("Panels/Equip/KnapsackPage/Num"), "2/2");
    EXPECT_EQ(At("Panels/Equip/Knapsacks/37").Require<Equip>().eqJob["lv"], 37);
    Click("Panels/Equip/KnapsackPage/Next");
    EXPECT_EQ(TextAt("Panels/Equip/KnapsackPage/Num"), "2/2");
    Click("Panels/Equip/KnapsackPage/Previous");
    Click("Panels/Equip/KnapsackPage/Previous");
    EXPECT_EQ(TextAt("Panels/Equip/KnapsackPage/Num"), "1/2");
}

TEST_F(EquipPanel, TheDetailShowsSocketsByQualityAndTheSetsPieces) {
    Json gem = Item(1, 6);
    gem["fm"] = "2000";
    gem["bs"] = {{"2", "3000"}};
    Open(Json::array({Item(1, 4), Item(1, 5), gem, Item(10011, 4)}), {{"7", Item(10017, 4)}});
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
    EXPECT_THAT(TextAt("Panels/Equip/EquipContent/Describe"), testing::HasSubstr("<color=#C4C2C2>(2)件"));
    Click("Panels/Equip/EquipContent/Bottom/Hero");
    Click("Panels/Equip/HeroEquip/Eq1");
    EXPECT_THAT(TextAt("Panels/Equip/EquipContent/Describe"), testing::HasSubstr("<color=#11AC0C>(2)件"));
    EXPECT_THAT(TextAt("Panels/Equip/EquipContent/Describe"), testing::HasSubstr("<color=#C4C2C2>(3)件"));
}

}  // namespace
