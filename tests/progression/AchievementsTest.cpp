/*
 * Drives the achievements panel by its buttons and reads back the rows, page number and texts of
 * the tab on show. The account's "achieve" object holds both the reached ids and the counters,
 * such as "enemy_num", that progress is measured with. EnterWith puts the account and the table in
 * place first, and the tests then open the panel from the bottom bar.
 */
#include "services/AccountSave.h"
#include "tests/support/LevelHarness.h"

namespace {

using Rows = std::vector<std::string>;

constexpr char kPanel[] = "Panels/Achieves";

class Achievements : public LevelHarness {
protected:
    // In "Level" on an account with these achievements and counters, and nineteen achievements in
    // the table, those from 12 to 19 counted by kills and ads.
    void EnterWith(const Json& achieve) {
        Enter();
        // Replaces the whole object, so a counter left out of the argument is absent from the
        // account.
        AccountSave::Change([&](Json& account) { account["achieve"] = achieve; });
        Json& table = Tool::Instance->levelJob["4"];
        const char* targets[] = {"2000", "5000", "10000", "50000", "100", "300", "600", "1000"};
        for (int id = 1; id <= 19; ++id) {
            const std::string key = std::to_string(id);
            // Index 0 belongs to id 12, so 13 gets 5000 and 16 gets 100; ids below 12 have a
            // target of 1.
            table[key] = {{"name", "成就" + key},
                          {"describe", "描述" + key},
                          {"reward", "奖励" + key},
                          {"num", id >= 12 ? targets[id - 12] : "1"}};
        }
    }
    // Several ids reached, from `first` on.
    static Json Reached(int first, int count) {
        Json achieve = Json::object();
        for (int id = first; id < first + count; ++id) achieve[std::to_string(id)] = 1;
        return achieve;
    }
    // Each row object is named after its achievement id, so the child names give the page's ids in
    // display order.
    Rows Shown() const {
        Rows ids;
        for (const GameObject* row : At(std::string(kPanel) + "/Center").Children()) ids.push_back(row->name);
        return ids;
    }
    std::string Page() const { return TextAt(std::string(kPanel) + "/Page/Num"); }
    std::string DescribeOf(const std::string& id) const {
        return TextAt(std::string(kPanel) + "/Center/" + id + "/Describe");
    }
    void Press(const std::string& button) { Click(std::string(kPanel) + "/" + button); }
};

TEST_F(Achievements, TheKillsCountTowardTheOpenOnesAndTheReachedOnesMoveToTheSecondTab) {
    EnterWith({{"enemy_num", 3000}, {"12", 1}});
    Click("Bottom/Achieve");
    EXPECT_TRUE(AttRun::IsRunning()) << "the panel leaves the battle running";
    // The outer parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(Shown(), (Rows{"1", "2", "3", "4", "5"}));
    // Eighteen of the nineteen are open, which takes four pages of five.
    EXPECT_EQ(Page(), "1/4");
    Press("Page/Right");
    Press("Page/Right");
    // Without 12 in the open list, the third page runs from the eleventh entry, id 11, to the
    // fifteenth, id 16.
    EXPECT_EQ(Shown(), (Rows{"11", "13", "14", "15", "16"}));
    EXPECT_EQ(DescribeOf("13"), "描述13（3000/5000）");
    EXPECT_EQ(DescribeOf("16"), "描述16（0/100）") << "no ad yet counts as none";
    EXPECT_EQ(DescribeOf("11"), "描述11");
    EXPECT_EQ(TextAt(std::string(kPanel) + "/Center/13/Reward"), "奖励13");
    EXPECT_THAT(log, testing::HasSubstr("描述13（3000/5000）"));

    Press("Tabs/Reached");
    EXPECT_EQ(Shown(), Rows{"12"});
    EXPECT_EQ(DescribeOf("12"), "描述12");
    EXPECT_EQ(Page(), "1/1");
}

TEST_F(Achievements, TheKillThatReachesATargetMovesItsAchievement) {
    EnterWith({{"enemy_num", 1999}});
    Click("Bottom/Achieve");
    Press("Page/Right");
    Press("Page/Right");
    EXPECT_EQ(DescribeOf("12"), "描述12（1999/2000）");
    // Takes the counter from 1999 to 2000, the target of 12, while the panel is open.
    Kill(Monster());
    Press("Tabs/Reached");
    EXPECT_EQ(Shown(), Rows{"12"});
    Press("Tabs/Open");
    // Eighteen are left, still four pages, and changing tabs has gone back from page three to page
    // one.
    EXPECT_EQ(Page(), "1/4");
}

TEST_F(Achievements, PagesHoldFiveAndPagingStopsAtBothEndsOfTheTabOnShow) {
    // Eleven open ones.
    EnterWith(Reached(1, 8));
    Click("Bottom/Achieve");
    EXPECT_EQ(Shown(), (Rows{"9", "10", "11", "12", "13"}));
    Press("Page/Left");
    EXPECT_EQ(Page(), "1/3");
    Press("Page/Right");
    EXPECT_EQ(Shown(), (Rows{"14", "15", "16", "17", "18"}));
    Press("Page/Right");
    EXPECT_EQ(Shown(), Rows{"19"});
    Press("Page/Right");
    EXPECT_EQ(Page(), "3/3");
    EXPECT_EQ(Shown(), Rows{"19"});

    Press("Tabs/Reached");
    // This tab has its own limit: eight reached ones make two pages, not the three of the open
    // tab.
    EXPECT_EQ(Page(), "1/2");
    Press("Page/Right");
    Press("Page/Right");
    EXPECT_EQ(Page(), "2/2");
    EXPECT_EQ(Shown(), (Rows{"6", "7", "8"}));
    Press("Close");

    // Ten open ones fill two pages.
    AccountSave::Change([](Json& account) { account["achieve"] = Reached(1, 9); });
    Click("Bottom/Achieve");
    // The account changed while the panel was closed, and opening it counts afresh: 19 - 9 = 10,
    // with no empty third page.
    EXPECT_EQ(Page(), "1/2");
    Press("Page/Right");
    EXPECT_EQ(Shown(), (Rows{"15", "16", "17", "18", "19"}));
}

TEST_F(Achievements, ANewAccountHasOnePageOfNothingReached) {
    EnterWith(Json::object());
    Click("Bottom/Achieve");
    Press("Tabs/Reached");
    EXPECT_EQ(Shown(), Rows{});
    // An empty tab still counts as one page, so the number never reads "1/0" here.
    EXPECT_EQ(Page(), "1/1");
}

}  // namespace
