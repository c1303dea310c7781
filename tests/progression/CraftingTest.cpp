/*
 * Drives the crafting panel by clicks and compares the save, the labels on screen and the hero's
 * live stats. The base fixture works the panel's lists and its button by row number; two derived
 * fixtures add the detail of an item and a bag of mixed potions. A test enters with a save, opens
 * the panel, picks a row and crafts. The order matters, because the part with the craft button is
 * hidden until a row is picked.
 */
#include "battle/StaticEquip.h"
#include "progression/Drug.h"
#include "progression/Equip.h"
#include "services/Tables.h"
#include "tests/support/LevelHarness.h"
#include "town/Dungeons.h"

namespace {

constexpr char kPanel[] = "Panels/Sideline";
constexpr char kBag[] = "Panels/DrugKnapsack";
// The first herb, which the first potions take three of, and the first enchanting dust.
constexpr char kHerb[] = "7";
constexpr char kDust[] = "44";

// Rows count from 0: a path part such as "#0" takes a child by its position, so a test needs no
// names of built rows. The left list holds the levels of the profession and the right one the
// recipes of the chosen level.
class Crafting : public LevelHarness {
protected:
    static const Json& Knapsack() { return HeroSave::Peek()["knapsack"]; }
    static int64_t Held(std::string_view id) { return json::Long(Knapsack(), id); }
    int Rows(std::string_view list) const {
        return At(std::string(kPanel) + "/" + std::string(list)).ChildCount();
    }
    std::string RowText(std::string_view list, int row) const {
        return TextAt(std::string(kPanel) + "/" + std::string(list) + "/#" + std::to_string(row));
    }
    void Pick(int row) { Click(std::string(kPanel) + "/Right/#" + std::to_string(row)); }
    void Craft() { Click(std::string(kPanel) + "/Bottom/Btn"); }
    static Json Item(int id) { return StaticEquip::NewEquip(id, 1, 1); }
};

// Six herbs at three a potion allow two crafts, so the third must be refused: the herb goes 6, 3,
// 0 while the potion goes 0, 1, 2.
TEST_F(Crafting, PotionsAreMadeFromTheBagUpToTheProfessionLevel) {
    Enter({{"knapsack", {{kHerb, 6}, {"9", 3}}}});
    Click("Bottom/Alchemy");
    ASSERT_TRUE(Shown(kPanel));
    EXPECT_FALSE(Shown("Panels/Sideline/Bottom"));
    EXPECT_TRUE(Shown("Panels/Sideline/Btn"));
    EXPECT_EQ(Rows("Left"), 1);
    EXPECT_EQ(RowText("Left", 0), "初级炼金");
    EXPECT_EQ(Rows("Right"), 6);
    EXPECT_EQ(RowText("Right", 0), "初级生命药水");

    Pick(0);
    EXPECT_EQ(TextAt("Panels/Sideline/Bottom/Btn/Text"), "制造");
    EXPECT_EQ(TextAt("Panels/Sideline/Bottom/Num"), "当前拥有:0");
    // The label reads held, then needed. It has to follow each craft without a new pick, which is
    // why it is read again below as 0/3.
    EXPECT_EQ(TextAt("Panels/Sideline/Bottom/Cl"), "宁神花 6/3");
    Craft();
    // A new consumable starts at 1 and goes onto the empty red slot.
    EXPECT_EQ(Held("1000"), 1);
    EXPECT_EQ(Held(kHerb), 3);
    EXPECT_EQ(HeroSave::Peek()["leftdrug1"], "1000");
    // The life potion may fill only its own slot. The key of the other slot must not even exist,
    // so a write of an empty value there would fail as well.
    EXPECT_FALSE(json::Has(HeroSave::Peek(), "leftdrug2"));
    EXPECT_TRUE(Shown("Left/DrugRed"));
    EXPECT_EQ(TextAt("Left/DrugRed/Num"), "1");
    EXPECT_EQ(TextAt("Panels/Sideline/Bottom/Num"), "当前拥有:1");
    Craft();
    EXPECT_EQ(Held("1000"), 2);
    EXPECT_EQ(TextAt("Left/DrugRed/Num"), "2");
    EXPECT_EQ(TextAt("Panels/Sideline/Bottom/Cl"), "宁神花 0/3");
    Craft();
    EXPECT_EQ(TextAt("AttPrompt/Prompt"), "材料不足");
    EXPECT_EQ(Held("1000"), 2);
    EXPECT_TRUE(Shown(kPanel));

    // A teacher raises the profession: the next level shows, and its life potion leaves the slot.
    HeroSave::Change([](Json& user) { user["sideline"]["1"]["lv"] = 2; });
    Click("Panels/Sideline/Close");
    EXPECT_FALSE(Shown(kPanel));
    Click("Bottom/Alchemy");
    ASSERT_EQ(Rows("Left"), 2);
    Click("Panels/Sideline/Left/#1");
    EXPECT_EQ(RowText("Right", 0), "中级生命药水");
    Pick(0);
    Craft();
    EXPECT_EQ(Held("1006"), 1);
    // The first craft filled an empty slot. Here the slot already holds 1000, so the new 1006 goes
    // into the bag and the slot keeps its potion.
    EXPECT_EQ(HeroSave::Peek()["leftdrug1"], "1000");
}

// The first two materials suffice and only the third is one short. Code that subtracted while it
// checked would already have taken 7 and 9 before it met the gap.
TEST_F(Crafting, AShortageAtTheLastMaterialSavesNothing) {
    Enter({{"knapsack", {{kHerb, 1}, {"9", 1}, {"11", 4}}}});
    // This is a reference into the controller's own recipe table, so the assignment below changes
    // what the panel reads. It is done before the panel opens and the row is picked, so that the
    // label shows the new amounts.
    Json& recipe = Controller().specialityJob["1"]["lv"]["1"]["data"]["1001"];
    recipe["material"] = Json::parse(R"([{"id": 7, "num": 1}, {"id": 9, "num": 1}, {"id": 11, "num": 5}])");
    Click("Bottom/Alchemy");
    Pick(1);
    EXPECT_EQ(TextAt("Panels/Sideline/Bottom/Cl"), "宁神花 1/1石楠草 1/1\r\n雷鸣草 4/5");
    // A copy of the whole save, so that the comparison after the refused craft covers every entry
    // and not just the materials.
    const Json before = HeroSave::Peek();
    Craft();
    EXPECT_EQ(TextAt("AttPrompt/Prompt"), "材料不足");
    EXPECT_EQ(HeroSave::Peek(), before);

    HeroSave::Change([](Json& user) { user["knapsack"]["11"] = 5; });
    // No row is picked again after the missing piece is added: the button must count the bag at
    // the click, not rely on the 4/5 shown earlier.
    Craft();
    // Used-up materials stay as entries of 0 (1 - 1, 1 - 1 and 5 - 5) instead of being erased, and
    // the potion joins them with a count of 1.
    EXPECT_EQ(Knapsack(), (Json{{kHerb, 0}, {"9", 0}, {"11", 0}, {"1001", 1}}));
    EXPECT_EQ(HeroSave::Peek()["leftdrug2"], "1001");
    EXPECT_EQ(TextAt("Left/DrugBlue/Num"), "1");
}

class Enchanting : public Crafting {
protected:
    // Opens the detail of the hero's worn gloves, or of the first bag item.
    void ShowItem(bool worn) {
        Click("Bottom/Character");
        Click(worn ? "Panels/Equip/HeroEquip/Eq1" : "Panels/Equip/Knapsacks/#0");
    }
    // The item that the enchant button will work on. The pointer is dereferenced unchecked, so a
    // detail must have been opened first; the last enchanting test shows it unset before that.
    Equip& Detail() const {
        return *At("Panels/Equip/EquipContent/Bottom/Enchant").Require<Drug>().equip_hero;
    }
};

// The gloves begin with 2000, worth 5 attack, and end with 2006, worth 12. The owner must gain the
// difference of 7; adding the full 12 would count both enchantments.
TEST_F(Enchanting, AWornItemChangesItsOwnerByTheNewEnchantLessTheOld) {
    Json gloves = Item(1);
    gloves["fm"] = "2000";
    Enter({{"equips", {{"1", gloves}}}, {"knapsack", {{"45", 3}}}, {"sideline", {{"2", {{"lv", 2}}}}}});
    // Read after the hero has entered with the gloves on, so the old 5 is already part of this
    // number.
    const int64_t attack = Player().equip_append_att;
    ShowItem(true);
    Click("Panels/Equip/EquipContent/Bottom/Enchant");
    ASSERT_TRUE(Shown(kPanel));
    EXPECT_FALSE(Shown("Panels/Sideline/Btn"));
    Click("Panels/Sideline/Left/#1");
    // Of the six second-level enchantments, only sharpness and precision fit gloves.
    ASSERT_EQ(Rows("Right"), 2);
    Pick(0);
    EXPECT_EQ(TextAt("Panels/Sideline/Bottom/Btn/Text"), "附魔");
    EXPECT_EQ(TextAt("Panels/Sideline/Bottom/Num"), "攻击+12");
    Craft();
    EXPECT_EQ(Player().equip_append_att - attack, 12 - 5);
    EXPECT_EQ(HeroSave::Peek()["equips"]["1"]["fm"], "2006");
    EXPECT_THAT(log, testing::HasSubstr("enchanted "));
    EXPECT_EQ(Held("45"), 0);
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_EQ(Detail().eqJob["fm"], "2006");
    std::vector<std::string> rows;
    for (const Label* row : At("Panels/Equip/EquipContent/Center").GetAllInChildren<Label>())
        rows.push_back(row->text);
    EXPECT_THAT(rows, testing::Contains("附魔:攻击+12"));
    const int64_t enchanted = Player().equip_append_att;
    // Ending the run and stepping once builds the hero again from the save. Equal attack shows
    // that the difference applied to the live hero agrees with the record that was written.
    Controller().GameOver(AttRun::kSwitched, 0, 0);
    Step();
    EXPECT_EQ(Player().equip_append_att, enchanted);
}

TEST_F(Enchanting, AMercenarysWornItemChangesTheMercenaryOnly) {
    Json gloves = Item(1);
    Enter(
        {{"mer", {{"1", {{"att", 10}, {"def", 0}, {"life", 500}, {"war", 1}, {"equips", {{"1", gloves}}}}}}},
         {"knapsack", {{kDust, 3}}}});
    // The run has to advance before the mercenary's unit is looked up under the scene's users.
    Run(1.1);
    User& mercenary = At("Users/mer1").Require<User>();
    const int64_t attack = mercenary.equip_append_att;
    const int64_t heroAttack = Player().equip_append_att;

    // The mercenary's detail is a cell of its own that points at the unit.
    Equip& cell = Root().AddChild("Cell").Add<Equip>();
    cell.eqJob = StaticEquip::View(gloves);
    cell.is_hreo_equip = 1;
    cell.user = &mercenary;
    // The button is filled by hand in place of a click on a recipe row. In the id "1_2000" the
    // part after the underscore is what must end up in the item's record.
    Drug& craft = At("Panels/Sideline/Bottom/Btn").Require<Drug>();
    craft.num = Tables::kEnchanting;
    craft.id = "1_2000";
    craft.equip_hero = &cell;
    craft.CreateDrug();
    EXPECT_EQ(mercenary.equip_append_att - attack, 5);
    // The hero is the likely wrong target, since the hero also wears items that this code changes;
    // its attack must stay as it was while the mercenary's rises by 5.
    EXPECT_EQ(Player().equip_append_att, heroAttack);
    EXPECT_EQ(HeroSave::Peek()["mer"]["1"]["equips"]["1"]["fm"], "2000");
    EXPECT_EQ(cell.eqJob["fm"], "2000");
    EXPECT_THAT(At("Panels/Mercenary/Text1").Require<Label>().text,
                testing::StartsWith("攻击:" + std::to_string(mercenary.Attack()) + "\r\n"))
        << "the mercenary's sheet shows the new attack";
}

TEST_F(Enchanting, AGemCutIntoABagItemChangesOnlyItsRecord) {
    Enter({{"knapsack_equips", Json::array({Item(1)})}, {"knapsack", {{"21", 2}}}});
    const int64_t attack = Player().equip_append_att;
    ShowItem(false);
    Click("Panels/Equip/EquipContent/Zb/Zb1");
    ASSERT_TRUE(Shown(kPanel));
    // Power, life and guard gems fit every slot, and on gloves critical chance and damage too.
    EXPECT_EQ(Rows("Right"), 5);
    Pick(0);
    EXPECT_EQ(TextAt("Panels/Sideline/Bottom/Btn/Text"), "加工");
    Craft();
    // The key "1" matches the socket that was clicked, Zb1, and the value is the gem picked. The
    // gloves lie in the bag, so the hero's attack below must not move.
    EXPECT_EQ(HeroSave::Peek()["knapsack_equips"][0]["bs"], (Json{{"1", "3000"}}));
    EXPECT_EQ(Player().equip_append_att, attack);
    EXPECT_EQ(Held("21"), 0);
    EXPECT_EQ(TextAt("Panels/Equip/EquipContent/Zb/Zb1/LeftText"), "攻击+2");
}

TEST_F(Enchanting, WithoutAnItemNothingIsListedOrMade) {
    Enter({{"knapsack", {{kDust, 3}}}});
    Drug& opener = At("Panels/Equip/EquipContent/Bottom/Enchant").Require<Drug>();
    ASSERT_FALSE(opener.equip_hero);
    // As a scene button of the profession would, with no detail to set the item.
    opener.OnClick();
    Step();
    EXPECT_TRUE(Shown(kPanel));
    EXPECT_EQ(Rows("Left"), 1);
    EXPECT_EQ(Rows("Right"), 0);
    // The fields are set by hand, with enough dust in the bag, so the missing item is the one
    // thing left to stop the craft. The whole save must stay equal.
    Drug& craft = At("Panels/Sideline/Bottom/Btn").Require<Drug>();
    craft.num = Tables::kEnchanting;
    craft.id = "1_2000";
    const Json before = HeroSave::Peek();
    craft.CreateDrug();
    EXPECT_EQ(HeroSave::Peek(), before);
}

// Each entry covers one case of the listing, and the order of the entries is the order expected on
// screen. A changed count or position here shifts the row numbers used in the tests below.
class PotionBag : public Crafting {
protected:
    // Life, energy, unknown, dungeon, empty, permanent and merchant potions, with a herb among them.
    void SetUp() override {
        Enter({{"knapsack",
                {{"1000", 2},
                 {kHerb, 5},
                 {"1001", 1},
                 {"1999", 4},
                 {"1002", 3},
                 {"1007", 0},
                 {"1033", 1},
                 {"1037", 1}}}});
    }
    // Collects the ids from the components of the built rows, so it shows what the player would
    // see and in which order, not what the save holds.
    std::vector<std::string> Listed() const {
        std::vector<std::string> ids;
        for (const GameObject* row : At("Panels/DrugKnapsack/Center").Children())
            ids.push_back(row->Require<Drug>().id);
        return ids;
    }
    void Show(int row) { Click("Panels/DrugKnapsack/Center/#" + std::to_string(row)); }
    bool Action(int n) const { return Shown("Panels/DrugKnapsack/Bottom/BtnBot/Btn" + std::to_string(n)); }
};

// Five of the eight entries are listed: 7 is a herb, 1999 is an unknown id and 1007 has a count of
// 0.
TEST_F(PotionBag, ListsEveryPotionHeldInSaveOrderAndFromADungeonSlotOnlyTheDungeonOnes) {
    Click("Bottom/Potions");
    ASSERT_TRUE(Shown(kBag));
    EXPECT_FALSE(Shown("Panels/DrugKnapsack/Bottom"));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"1000", "1001", "1002", "1033", "1037"}));
    EXPECT_EQ(TextAt("Panels/DrugKnapsack/Center/#2/Num"), "3");

    Drug& slotOpener = At("Panels/Sideline/Btn").Require<Drug>();
    // Setting the slot number by hand and calling the handler replaces a click on a dungeon slot.
    // The same 2 must arrive in the put button's num below, or the potion would go to another
    // slot.
    slotOpener.zbId = 2;
    slotOpener.OnClick();
    Step();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"1002", "1037"}));
    // The merchant's potion is found beside the recipes, and its icon shows.
    EXPECT_EQ(At("Panels/DrugKnapsack/Center/#1/Image").Require<Image>().sprite.index,
              json::Int(Controller().GetFm("1037", "1"), "ico"));
    Show(0);
    EXPECT_FALSE(Action(1));
    ASSERT_TRUE(Action(2));
    EXPECT_FALSE(Action(3));
    const Dungeons& put = At("Panels/DrugKnapsack/Bottom/BtnBot/Btn2").Require<Dungeons>();
    EXPECT_EQ(put.num, "2");
    EXPECT_EQ(put.drug_id, "1002");
    EXPECT_THAT(TextAt("Panels/DrugKnapsack/Bottom/Describe"), testing::StartsWith("地下城或秘境"));
    EXPECT_EQ(TextAt("Panels/DrugKnapsack/Bottom/Name"), "初级强壮药剂");
}

TEST_F(PotionBag, APotionGoesOntoItsKindsSlotAndAPermanentOneIsDrunkFromItsRow) {
    Click("Bottom/Potions");
    Show(1);
    EXPECT_TRUE(Action(1));
    EXPECT_FALSE(Action(2));
    EXPECT_FALSE(Action(3));
    Click("Panels/DrugKnapsack/Bottom/BtnBot/Btn1");
    EXPECT_EQ(TextAt("AttPrompt/Prompt"), "设置成功");
    // The energy potion goes to the second slot by its kind. The bag also holds life potion 1000,
    // yet the first slot must stay without a key.
    EXPECT_EQ(HeroSave::Peek()["leftdrug2"], "1001");
    EXPECT_FALSE(json::Has(HeroSave::Peek(), "leftdrug1"));
    EXPECT_TRUE(Shown("Left/DrugBlue"));
    EXPECT_EQ(TextAt("Left/DrugBlue/Num"), "1");
    EXPECT_EQ(At("Left/DrugBlue").Require<Drug>().id, "1001");

    // From the normal bag a dungeon potion offers nothing, and the hidden buttons are not set up.
    Show(2);
    EXPECT_FALSE(Action(1));
    EXPECT_FALSE(Action(2));
    EXPECT_FALSE(Action(3));
    EXPECT_EQ(At("Panels/DrugKnapsack/Bottom/BtnBot/Btn2").Require<Dungeons>().drug_id, "");
    EXPECT_EQ(At("Panels/DrugKnapsack/Bottom/BtnBot/Btn3").Require<Dungeons>().gameTra.Get(), nullptr);
    Show(3);
    ASSERT_TRUE(Action(3));
    EXPECT_EQ(At("Panels/DrugKnapsack/Bottom/BtnBot/Btn3").Require<Dungeons>().gameTra.Get(),
              &At("Panels/DrugKnapsack/Center/#3"));

    // A potion of a kind with no buttons leaves them as the last one set them.
    At("Panels/DrugKnapsack/Center/#0").Require<Drug>().drugjob["type"] = 9;
    Show(0);
    EXPECT_FALSE(Action(1));
    EXPECT_FALSE(Action(2));
    EXPECT_TRUE(Action(3));
    // Row 0 is on show, but the button still points at row 3, because nothing set it up again.
    EXPECT_EQ(At("Panels/DrugKnapsack/Bottom/BtnBot/Btn3").Require<Dungeons>().gameTra.Get(),
              &At("Panels/DrugKnapsack/Center/#3"));
}

}  // namespace
