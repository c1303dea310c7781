/*
 * Checks that Purse takes a price in gold or diamonds in full or not at all, and that a refusal
 * shows its prompt in the scene named by the caller. Both currencies run through the same table of
 * prices. The prompt panels keep their state between calls, so they are hidden before each test
 * and after each price.
 */
#include <cstdint>

#include "services/PrefKeys.h"
#include "services/PublicText.h"
#include "services/Purse.h"
#include "tests/support/LevelHarness.h"

namespace {

class Prices : public LevelHarness {
protected:
    void SetUp() override {
        Enter();
        // Starts with both panels hidden, so that a visible one must come from the call under
        // test.
        for (GameObject* panel : {Tool::Instance->defPrompt.Get(), Tool::Instance->attDefPrompt.Get()}) {
            panel->SetActive(false);
        }
    }
    // What a prompt panel shows, or "" while it is hidden.
    static std::string On(const Ref<GameObject>& panel) {
        return panel->IsActive() ? PublicText::In(*panel).text : "";
    }
    static std::string HomePrompt() { return On(Tool::Instance->defPrompt); }
    static std::string LevelPrompt() { return On(Tool::Instance->attDefPrompt); }
};

// Both amounts are 64 bits wide so that a price can exceed an int: 2147483648 narrowed to 32 bits
// would become negative and look affordable.
struct PriceCase {
    int64_t held;
    int64_t price;
    bool paid;
};
// The limit itself is paid; a price above all an int can hold is never paid.
constexpr PriceCase kPrices[] = {
    {.held = 300, .price = 300, .paid = true},
    {.held = 300, .price = 301, .paid = false},
    {.held = 0, .price = 0, .paid = true},
    {.held = INT32_MAX, .price = int64_t{INT32_MAX} + 1, .paid = false},
};

TEST_F(Prices, GoldIsTakenOnlyWhenAllOfItIsThereAndElseThePromptSaysSo) {
    for (const PriceCase& c : kPrices) {
        // The exp member is there to show that paying leaves the rest of the save alone.
        Json user = {{"money", c.held}, {"exp", 5}};
        EXPECT_EQ(Purse::SpendGold(user, c.price, Purse::Scene::kLevel), c.paid) << c.price;
        EXPECT_EQ(user, (Json{{"money", c.paid ? c.held - c.price : c.held}, {"exp", 5}})) << c.price;
        EXPECT_EQ(LevelPrompt(), c.paid ? "" : "金币不足") << c.price;
        EXPECT_EQ(HomePrompt(), "");
        Tool::Instance->attDefPrompt->SetActive(false);
    }
    // A save without gold holds none, and is only given the member when it pays.
    Json empty = Json::object();
    // The last argument replaces the usual text of the prompt.
    EXPECT_FALSE(Purse::SpendGold(empty, 1, Purse::Scene::kLevel, "金币不足3000"));
    EXPECT_EQ(empty, Json::object());
    EXPECT_EQ(LevelPrompt(), "金币不足3000");
}

TEST_F(Prices, DiamondsAreTakenOnlyWhenAllOfThemAreThereAndElseThePromptSaysSo) {
    for (const PriceCase& c : kPrices) {
        Prefs().SetInt(pref::kMasonry, static_cast<int>(c.held));
        EXPECT_EQ(Purse::SpendDiamonds(c.price, Purse::Scene::kHome), c.paid) << c.price;
        EXPECT_EQ(Prefs().GetInt(pref::kMasonry), c.paid ? c.held - c.price : c.held) << c.price;
        EXPECT_EQ(HomePrompt(), c.paid ? "" : "砖石不足") << c.price;
        EXPECT_EQ(LevelPrompt(), "");
        Tool::Instance->defPrompt->SetActive(false);
    }
}

// The Afford calls show the same prompt as a failed purchase but leave gold and diamonds
// untouched, even when the price could be paid.
TEST_F(Prices, AskingWhetherAPriceCanBePaidTakesNothing) {
    Json user = {{"money", 10}};
    Prefs().SetInt(pref::kMasonry, 10);
    EXPECT_TRUE(Purse::AffordGold(user, 10, Purse::Scene::kLevel));
    EXPECT_TRUE(Purse::AffordDiamonds(10, Purse::Scene::kLevel));
    EXPECT_FALSE(Purse::AffordDiamonds(11, Purse::Scene::kLevel));
    EXPECT_EQ(LevelPrompt(), "砖石不足");
    EXPECT_EQ(user, (Json{{"money", 10}}));
    EXPECT_EQ(Prefs().GetInt(pref::kMasonry), 10);
}

}  // namespace
