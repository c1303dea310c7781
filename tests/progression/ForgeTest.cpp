/*
 * Plays the forge page by clicks: a fixture saves a hero, swaps in a small recipe table and opens
 * the page, and the tests then pick a level on the left, a recipe on the right and press the
 * button at the bottom. What they check is the text on the page, the item added to the bag and the
 * materials left in the hero's save. The order matters, as the save and the recipes have to stand
 * before the page is opened.
 */
#include "progression/Forge.h"
#include "tests/progression/EquipFixtures.h"

namespace {

constexpr char kForge[] = "Panels/Equip/Forge";

class Forging : public EquipPanel {
protected:
    // Three levels; the first with a recipe of three materials and one of a set's piece.
    void OpenForge(int forging, const Json& knapsack, const Json& changes = Json::object()) {
        // `forging` becomes the `lv` of sideline 5, which decides how many levels the page lists:
        // 2 gives two rows although the table below has three.
        Json save = {{"sideline", {{"5", {{"lv", forging}, {"task", 1}, {"skill", Json::array()}}}}},
                     {"knapsack", knapsack}};
        // `update` replaces whole top-level keys, so a `knapsack` inside `changes` would take the
        // place of the one above, not merge with it.
        save.update(changes);
        Open(Json::array({Item(2)}), Json::object(), save);
        // Has to come before the click at the end, which is what fills the lists from this table.
        Controller().specialityJob = Json::parse(R"({"5": {"lv": {
            "1": {"name": "初级锻造", "data": {
                "5001": {"name": "护手", "equip_id": 1,
                         "material": [{"id": 1, "num": 5}, {"id": 2, "num": 3}, {"id": 3, "num": 1}]},
                "5002": {"name": "夜行者护手", "equip_id": 10011, "material": [{"id": 1, "num": 1}]}}},
            "2": {"name": "中级锻造", "data": {
                "5101": {"name": "头盔", "equip_id": 2, "material": [{"id": 1, "num": 1}, {"id": 2, "num": 1}]}}},
            "3": {"name": "高级锻造", "data": {}}}}})");
        Click("Panels/Equip/ForgeOpener");
    }
    std::string Row(const char* list, int n) const {
        return TextAt(std::string(kForge) + "/" + list + "/#" + std::to_string(n) + "/Text");
    }
    int Rows(const char* list) const { return At(std::string(kForge) + "/" + list).ChildCount(); }
    static const Json& Materials() { return HeroSave::Peek()["knapsack"]; }
};

TEST_F(Forging, TheLevelsReachedAreListedWithTheFirstLevelsRecipes) {
    OpenForge(2, Json::object());
    EXPECT_TRUE(Shown(kForge));
    EXPECT_FALSE(Shown(std::string(kForge) + "/Bottom"));
    ASSERT_EQ(Rows("Left"), 2);
    EXPECT_EQ(Row("Left", 1), "中级锻造");
    ASSERT_EQ(Rows("Right"), 2);
    EXPECT_EQ(Row("Right", 0), "护手");
    Click(std::string(kForge) + "/Left/#1");
    ASSERT_EQ(Rows("Right"), 1);
    EXPECT_EQ(Row("Right", 0), "头盔");
}

TEST_F(Forging, ARecipeShowsItsCostItsItemAndItsStats) {
    OpenForge(2, {{"1", 7}});
    Click(std::string(kForge) + "/Right/#0");
    EXPECT_TRUE(Shown(std::string(kForge) + "/Bottom"));
    // Each material reads owned/needed, and one missing from the knapsack counts as 0. A line
    // break follows every second material, so the two-material helmet below ends in a break with
    // nothing after it.
    EXPECT_EQ(TextAt(std::string(kForge) + "/Bottom/Cl"), "铁矿 7/5银矿 0/3\r\n金矿 0/1");
    EXPECT_EQ(TextAt(std::string(kForge) + "/Top"),
              Tool::GetColor(1, "粗制护手") + " 类型：" + std::string(Tool::EquipType(1)));
    EXPECT_EQ(TextAt(std::string(kForge) + "/Center/Top"), "攻击+2 ");
    // A set's piece is found as forging finds it.
    Click(std::string(kForge) + "/Right/#1");
    EXPECT_THAT(TextAt(std::string(kForge) + "/Top"), testing::HasSubstr("夜行者护手"));
    EXPECT_EQ(At(std::string(kForge) + "/Center").ChildCount(), 2);
    Click(std::string(kForge) + "/Left/#1");
    Click(std::string(kForge) + "/Right/#0");
    EXPECT_EQ(TextAt(std::string(kForge) + "/Center/Top"), "防御+1 生命+10 ");
    EXPECT_EQ(TextAt(std::string(kForge) + "/Bottom/Cl"), "铁矿 7/1银矿 0/1\r\n");
}

TEST_F(Forging, TheItemsLevelComesFromTheFurthestStage) {
    // A fifth of the furthest stage's level, rounded down and never below 1: 4/5 = 0 is raised to
    // 1, 9/5 gives 1, 10/5 gives 2 and 52/5 gives 10.
    const struct { int furthest, lv; } cases[] = {{4, 1}, {5, 1}, {9, 1}, {10, 2}, {52, 10}};
    for (const auto& c : cases) EXPECT_EQ(Forge::ItemLevel(c.furthest), c.lv) << c.furthest;

    // The test region's stages begin at monster level 1.
    OpenForge(1, {{"1", 10}, {"2", 6}, {"3", 2}}, {{"barrier_max", 1}, {"barrier_max_num", 10}});
    // With stage 10 as the furthest, the forged item has to come out at level 10/5 = 2.
    Click(std::string(kForge) + "/Right/#0");
    Click(std::string(kForge) + "/Bottom/Btn");
    EXPECT_EQ(TextAt("AttPrompt/Prompt"), "制造成功，请在背包内查看");
    ASSERT_EQ(Bag().size(), 2u);
    EXPECT_EQ(Bag()[0], Item(2)) << "the new item is the bag's last";
    EXPECT_EQ(Bag()[1]["id"], 1);
    EXPECT_EQ(Bag()[1]["lv"], 2);
    // One of each cost is gone: 10-5, 6-3 and 2-1.
    EXPECT_EQ(Materials(), (Json{{"1", 5}, {"2", 3}, {"3", 1}}));
}

TEST_F(Forging, TheQualityIsRolledWithinTheRowsBounds) {
    // The gloves range from quality 1 to 4; the luckiest roll and the unluckiest.
    OpenForge(1, {{"1", 20}, {"2", 12}, {"3", 4}});
    // The materials pay for exactly four pairs of gloves (20/5, 12/3, 4/1), so a fifth press would
    // end in the shortfall message.
    Click(std::string(kForge) + "/Right/#0");
    Rolls(10001, {1});
    Click(std::string(kForge) + "/Bottom/Btn");
    Click(std::string(kForge) + "/Bottom/Btn");
    // A row whose lowest quality is its best forges at it whatever the roll.
    Tool::Instance->equipJob["1"]["1"]["quality"] = 4;
    Rolls(10001, {1});
    Click(std::string(kForge) + "/Bottom/Btn");
    Click(std::string(kForge) + "/Bottom/Btn");
    ASSERT_EQ(Bag().size(), 5u);
    // In the order forged: the best and the worst within 1 to 4, then two at 4, where the row's
    // lowest and highest meet. Index 0 of the bag is the item it started with, hence `n + 1`.
    const int qualities[] = {4, 1, 4, 4};
    for (int n = 0; n < 4; ++n) EXPECT_EQ(Bag()[n + 1]["qu"], qualities[n]) << n;
}

TEST_F(Forging, ASetsPieceIsForgedAsItIsShown) {
    OpenForge(1, {{"1", 1}});
    Click(std::string(kForge) + "/Right/#1");
    Click(std::string(kForge) + "/Bottom/Btn");
    EXPECT_EQ(TextAt("AttPrompt/Prompt"), "制造成功，请在背包内查看");
    ASSERT_EQ(Bag().size(), 2u);
    EXPECT_EQ(Bag()[1]["id"], 10011);
    EXPECT_EQ(Materials()["1"], 0) << "a spent material keeps its key";
}

TEST_F(Forging, AShortfallWritesNothing) {
    // Two of the three materials suffice and the third is absent, so a forge that spent them one
    // by one as it checked would leave the first two reduced. Comparing the whole save as text
    // catches that, and a stray item in the bag too.
    OpenForge(1, {{"1", 5}, {"2", 3}});
    Click(std::string(kForge) + "/Right/#0");
    const std::string before = HeroSave::Peek().dump();
    Click(std::string(kForge) + "/Bottom/Btn");
    EXPECT_EQ(TextAt("AttPrompt/Prompt"), "材料不足");
    EXPECT_EQ(HeroSave::Peek().dump(), before);
}

}  // namespace
