/*
 * Checks that changing a save is all or nothing: Change hands the document to a handler and stores
 * the result when the handler returns, while an exception leaves both the preference text and what
 * Peek or Read gives as they were. The tests seed a save with Write, change it and compare the
 * stored text, so the order of members counts too.
 */
#include "services/AccountSave.h"
#include "services/HeroSave.h"
#include "tests/support/Harness.h"

namespace {

using SaveChange = Harness;

TEST_F(SaveChange, AHandlerThatFailsHalfwayChangesNoSave) {
    HeroSave::Write({{"money", 5}, {"knapsack", {{"6", 1}}}});
    AccountSave::Write({{"vip", 1}});
    const std::string hero = Prefs().GetString("user");
    const std::string account = Prefs().GetString("user_system");

    EXPECT_THROW(HeroSave::Change([](Json& user) {
                     json::Add(user, "money", 100);
                     user["knapsack"].erase("6");
                     throw ContentError("no template Att/User");
                 }),
                 ContentError);
    EXPECT_THROW(AccountSave::Change([](Json& saved) {
                     saved["vip"] = 3;
                     throw ContentError("no table");
                 }),
                 ContentError);
    EXPECT_EQ(Prefs().GetString("user"), hero);
    EXPECT_EQ(json::Dump(HeroSave::Peek()), hero);
    EXPECT_EQ(Prefs().GetString("user_system"), account);
    EXPECT_EQ(AccountSave::Read()["vip"], 1);
}

TEST_F(SaveChange, AnAccountChangeFillsWhatTheStoredSaveLacks) {
    AccountSave::Write({{"vip", "2"}, {"achieve", 5}});
    // The stored 5 is no object, so achieve starts again as an empty one and gets ad 1. The tier
    // keeps its text form, and the missing members follow the stored ones.
    AccountSave::Change([](Json& saved) { json::Add(saved["achieve"], "ad", 1); });
    EXPECT_EQ(Prefs().GetString("user_system"),
              R"({"vip":"2","achieve":{"ad":1},"public_skill":{"1001":1,"1016":1},"public_talent":{},)"
              R"("amulet":{},"ln_lv":0,"ln_exp":0,"equip":{}})");
}

// A handler may read the save through the helpers it calls while it changes it.
TEST_F(SaveChange, ReadsDuringAChangeSeeItSoFar) {
    HeroSave::Write({{"money", 5}});
    HeroSave::Change([](Json& user) {
        json::Add(user, "money", 2);
        EXPECT_EQ(json::Int(HeroSave::Peek(), "money"), 7);
        // The inner change works on the document the outer one is editing: 5 + 2 is 7, then + 1 is
        // 8. On a copy of its own, one of the two additions would be lost.
        HeroSave::Change([](Json& same) { json::Add(same, "money", 1); });
    });
    EXPECT_EQ(Prefs().GetString("user"), R"({"money":8})");
}

}  // namespace
