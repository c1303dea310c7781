/*
 * Checks the potion slots of a running level: what a drink restores, what it takes from the
 * knapsack and how long the slot then stays closed. The fixture enters a level with a few potions
 * and one filled slot; the tests click the slot and compare the hero's values, the saved count and
 * the slot's text and fill. The cooldown depends on a talent kept in the account save, not in the
 * hero's.
 */
#include "progression/Drug.h"
#include "services/AccountSave.h"
#include "tests/support/LevelHarness.h"

namespace {

class Potions : public LevelHarness {
protected:
    void SetUp() override {
        Enter({{"knapsack", {{"1000", 3}, {"1001", 0}}}, {"leftdrug1", "1000"}});
        Step();
    }
    static void Talent(int level) {
        AccountSave::Change([&](Json& account) { account["public_talent"]["8"] = level; });
    }
    float Fill() const { return FillAt("Left/DrugRed/Bk"); }
    static int64_t Count(std::string_view id) { return json::Long(HeroSave::Peek()["knapsack"], id); }
};

TEST_F(Potions, TheBonusAddsAtLeastOne) {
    // The bonus is `drug_per` percent of the base, raised to 1 when it is positive but smaller: 1%
    // of 35 is 0.35, so 36. Zero or a negative percentage adds nothing, not even that 1.
    const struct {
        int drug_per;
        int base;
        int amount;
    } cases[] = {{0, 200, 200}, {10, 200, 220}, {10, 20, 22}, {1, 35, 36}, {-5, 200, 200}, {1, 100, 101}};
    for (const auto& c : cases) {
        Player().drug_per = c.drug_per;
        EXPECT_EQ(Drug::GetAddDrug(Player(), c.base), c.amount) << c.drug_per << " on " << c.base;
    }
}

TEST_F(Potions, ADrinkTakesOneAndStartsTheCooldownWhichWaitsForThePause) {
    // Level 2 shortens the 60 seconds to 50, which the text shows as 49 right after the click.
    Talent(2);
    EXPECT_TRUE(Shown("Left/DrugRed"));
    EXPECT_EQ(TextAt("Left/DrugRed/Num"), "3");
    Click("Left/DrugRed");
    EXPECT_EQ(Count("1000"), 2);
    EXPECT_EQ(TextAt("Left/DrugRed/Num"), "2");
    EXPECT_EQ(TextAt("Left/DrugRed/Text"), "49");
    // Still cooling down, so this click must not take a second potion.
    Click("Left/DrugRed");
    EXPECT_EQ(Count("1000"), 2);

    Controller().gameType = AttRun::kPaused;
    const float paused = Fill();
    Run(5);
    EXPECT_EQ(Fill(), paused);
    Controller().gameType = AttRun::kRunning;
    // Stepped by itself, so that no end of a run clears it meanwhile.
    Drug& slot = At("Left/DrugRed").Require<Drug>();
    // Less than a second is left, shown as "0"; the text becomes empty only when the cooldown has
    // ended with the next update.
    slot.Update(49);
    EXPECT_EQ(TextAt("Left/DrugRed/Text"), "0");
    slot.Update(1);
    EXPECT_EQ(Fill(), 0);
    EXPECT_EQ(TextAt("Left/DrugRed/Text"), "");
    Click("Left/DrugRed");
    EXPECT_EQ(Count("1000"), 1);
}

TEST_F(Potions, APotionRestoresItsAmountAndTheStrongestAFifthOfLife) {
    const struct {
        const char* id;
        const char* slot;
        int64_t life, energy;
    } cases[] = {
        {"1000", "leftdrug1", 200, 0},
        {"1024", "leftdrug1", 2000, 0},
        {"1001", "leftdrug2", 0, 20},
    };
    for (const auto& c : cases) {
        Enter({{"knapsack", {{c.id, 1}}}, {c.slot, c.id}});
        Step();
        User& hero = Player();
        // A fifth of 10000 is the 2000 expected of 1024. Life and energy start near zero and the
        // bonus is off, so the gain seen is the potion's own amount.
        hero.max_life = 10000;
        hero.life = 1;
        hero.max_neng = 100;
        hero.neng = 0;
        hero.drug_per = 0;
        // The slot is a `const char*`; comparing it with a `std::string` compares the text, not
        // the pointers.
        Click(c.slot == std::string("leftdrug1") ? "Left/DrugRed" : "Left/DrugBlue");
        EXPECT_EQ(hero.life, 1 + c.life) << c.id;
        EXPECT_EQ(hero.neng, c.energy) << c.id;
    }
}

TEST_F(Potions, ASlotWhosePotionsAreGoneGivesNothing) {
    // The slot was filled while three were left. Emptying the save behind it shows that a click
    // goes by the present count, which must stay at 0 and not fall to -1.
    HeroSave::Change([](Json& user) { user["knapsack"]["1000"] = 0; });
    Player().life = 1;
    Click("Left/DrugRed");
    EXPECT_EQ(Player().life, 1);
    EXPECT_EQ(Count("1000"), 0);
}

TEST_F(Potions, EvenTheHighestTalentLeavesASecondOfCooldown) {
    // Each level takes 5 seconds off 60: 11 leaves 5, while 12 would leave 0 and 20 would leave
    // -40, so both are held at the shortest cooldown.
    for (const int level : {11, 12, 20}) {
        Talent(level);
        EXPECT_EQ(Drug::CooldownSeconds(), level == 11 ? 5.f : Drug::kShortestCooldown) << level;
    }
    AccountSave::Change([](Json& account) { account["public_talent"].erase("8"); });
    EXPECT_EQ(Drug::CooldownSeconds(), 60.f);
}

}  // namespace
