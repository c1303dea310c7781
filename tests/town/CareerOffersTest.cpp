/*
 * Exercises the career skill shop: the tiered draw of daily offers, buying, redrawing, deleting
 * and stunts. Draws run on a copy of the save with queued random rolls, so their outcome can be
 * foretold. The panel tests write the hero's save, build the list with
 * StaticDimension::CareerList, press controls by path and read back the save, the panel and the
 * prompt. The usual order is save, list, step, click, since a row must exist before a path can
 * name it.
 */
#include "battle/Skill.h"
#include "platform/ui/Image.h"
#include "services/AccountSave.h"
#include "tests/support/LevelHarness.h"
#include "town/Box.h"
#include "town/Dimension.h"
#include "town/StaticDimension.h"

namespace {

class CareerOffers : public LevelHarness {
protected:
    // The hero's own group "1" has a pool in every tier; the rarest tier has no other.
    void SetUp() override {
        Enter({{"work_equip", "1"}, {"career_skill", {{"81", 1}}}});
        // The outer key is the tier and the inner one the group. Skill 17 stands in two other
        // groups of tier 1 but is joined once, so a pick there is out of 4 and not 5.
        Controller().taskJob["5"] = Json::parse(R"({
            "1": {"1": [5, 7], "2": [16, 17, 81], "3": [17, 90]},
            "2": {"1": [19], "2": [18]},
            "3": {"1": [128]}})");
    }
    // The draw goes into a local copy that is not written back here, so the next call starts from
    // the same save.
    static Json Draw() {
        Json user = HeroSave::Read();
        StaticDimension::Career(user);
        return user["day_skill"];
    }
    // Offers are the keys of an object, so a comparison ignores the order in which they were
    // drawn.
    static Json Offers(std::initializer_list<const char*> ids) {
        Json offers = Json::object();
        for (const char* id : ids) offers[id] = 1;
        return offers;
    }
    // update replaces whole top-level keys: a career_skill in the changes drops the skills held
    // before, while a key left out keeps what earlier steps of the test left there.
    void Buy(const std::string& id, const Json& changes) {
        HeroSave::Change([&](Json& user) {
            user["day_skill"] = Offers({"16", "17"});
            user.update(changes);
        });
        StaticDimension::CareerList();
        Step();
        const std::vector<GameObject*> rows = At("TopUi/CareerSkills/Skills").Children();
        for (size_t row = 0; row < rows.size(); ++row) {
            if (rows[row]->Require("Btn").Require<Dimension>().id == id) {
                return Click("TopUi/CareerSkills/Skills/#" + std::to_string(row) + "/Btn");
            }
        }
        // FAIL returns from this helper only; the calling test goes on to its next check.
        FAIL() << "no offer " << id;
    }
};

TEST_F(CareerOffers, RollsChooseTheTierAtTheirLimits) {
    // Both sides of each limit: up to 10 is tier 3, 11 to 30 is tier 2, and from 31 on it is tier
    // 1.
    const std::pair<int, std::string> cases[] = {{1, "3"},  {10, "3"}, {11, "2"},
                                                 {30, "2"}, {31, "1"}, {100, "1"}, {101, "1"}};
    for (const auto& [roll, tier] : cases) EXPECT_EQ(StaticDimension::TierOf(roll), tier) << roll;
}

TEST_F(CareerOffers, OffersComeFromOtherGroupsWithoutRepeatsOrSkillsHeld) {
    // Tier 1 joins [16, 17, 81, 90]: 16, 16 again, 81 already held, 17 and 90.
    Rolls(101, {50, 50, 50, 50, 50});
    // The rolls out of 101 pick the tier, 50 being tier 1; these pick the place in the joined
    // list. Five draws leave three offers.
    Rolls(4, {0, 0, 2, 1, 3});
    EXPECT_EQ(Draw(), Offers({"16", "17", "90"}));
    // A tier with nothing of another group wastes its draw.
    Rolls(101, {5, 20});
    // Roll 5 is tier 3, which has only the hero's own group; roll 20 is tier 2, whose single entry
    // makes the pick one out of 1. Later tier rolls are not queued, so the check looks for 18 and
    // 16 rather than the whole set.
    Rolls(1, {0});
    Rolls(4, {0, 0});
    const Json offers = Draw();
    EXPECT_TRUE(json::Has(offers, "18") && json::Has(offers, "16")) << offers;
}

TEST_F(CareerOffers, TwentyDrawsAreTheMost) {
    // Tier 2 offers only 18; tier 1 has four to choose from.
    for (const int draws : {19, 20}) {
        // The first 20 gives 18 and its repeats add nothing, yet each uses up a draw. After 19 of
        // them the 50 is the twentieth draw and gives 16; after 20 it is never reached.
        std::deque<int> tiers(draws, 20);
        tiers.push_back(50);
        Rolls(101, tiers);
        Rolls(1, std::deque<int>(draws, 0));
        Rolls(4, {0});
        EXPECT_EQ(Draw(), draws == 19 ? Offers({"18", "16"}) : Offers({"18"})) << draws;
    }
    // So do draws from a tier with nothing of another group.
    for (const int draws : {19, 20}) {
        // Roll 10 is still tier 3. Twenty of them leave an empty object, not a null.
        std::deque<int> tiers(draws, 10);
        tiers.push_back(50);
        Rolls(101, tiers);
        Rolls(4, {0});
        EXPECT_EQ(Draw(), draws == 19 ? Offers({"16"}) : Json::object()) << draws;
    }
}

TEST_F(CareerOffers, BuyingTakesASlotAndTheGoldUnlessTheSlotsAreFull) {
    // The 17 put into skill here stays in the save for the purchases below.
    Buy("16", {{"money", 100000}, {"skill", {{"17", 1}}}});
    EXPECT_EQ(TextAt("AttPrompt/Prompt"), "学习成功");
    EXPECT_EQ(Saved("money"), 0);
    EXPECT_EQ(HeroSave::Peek()["career_skill"], (Json{{"81", 1}, {"16", 1}}));
    EXPECT_EQ(HeroSave::Peek()["day_skill"], Offers({"17"}));
    EXPECT_EQ(At("TopUi/CareerSkills/Skills").ChildCount(), 1);
    // The hero can cast it at once, at its first level.
    ASSERT_NE(Skill::Find(16), nullptr);
    EXPECT_EQ(Skill::Find(16)->level, 1);

    // Gold and a free slot are both at hand, so only the 17 already in skill can cause the
    // refusal.
    Buy("17", {{"money", 100000}, {"career_skill", {{"81", 1}}}});
    EXPECT_EQ(TextAt("AttPrompt/Prompt"), "技能已学习");
    EXPECT_EQ(Saved("money"), 100000);
    // One short of the price. Only 81 is held, so a slot is free and the gold alone decides.
    Buy("16", {{"money", 99999}});
    EXPECT_EQ(TextAt("AttPrompt/Prompt"), "金币不足");

    // Two held fill the slots, until the talent adds one.
    Buy("16", {{"money", 200000}, {"career_skill", {{"81", 1}, {"90", 1}}}});
    EXPECT_TRUE(Shown("TopUi/CareerSkills/DelCareerSkills"));
    EXPECT_EQ(Saved("money"), 200000);
    AccountSave::Change([](Json& account) { account["public_talent"]["24"] = 1; });
    Buy("16", {{"money", 200000}, {"career_skill", {{"81", 1}, {"90", 1}}}});
    EXPECT_EQ(Saved("money"), 100000);
    EXPECT_EQ(HeroSave::Peek()["career_skill"].size(), 3);
}

TEST_F(CareerOffers, TheTeachersServiceClosesTheDialogueAndShowsTodaysOffers) {
    HeroSave::Change([](Json& user) {
        user["day_skill"] = Offers({"16", "90"});
        user["day_ref"] = -1;
    });
    At("TopUi/Task").SetActive(true);
    Box& service = At("TopUi/Task/Bottom/Btns/BoxBtn").Require<Box>();
    service.type = Box::kCareerSkills;
    service.OnClick();
    Step();
    EXPECT_FALSE(Shown("TopUi/Task"));
    ASSERT_TRUE(Shown("TopUi/CareerSkills"));
    ASSERT_EQ(At("TopUi/CareerSkills/Skills").ChildCount(), 2);
    EXPECT_EQ(At("TopUi/CareerSkills/Skills/#1/Btn").Require<Dimension>().id, "90");
    EXPECT_EQ(TextAt("TopUi/CareerSkills/Skills/#0/Name"),
              json::Text(Tool::Instance->userJob["skill"]["16"], "name"));
    // A negative price hides the price and its coin; a free redraw shows both.
    EXPECT_FALSE(Shown("TopUi/CareerSkills/Num") || Shown("TopUi/CareerSkills/Money"));
    HeroSave::Change([](Json& user) { user["day_ref"] = 0; });
    StaticDimension::CareerList();
    EXPECT_TRUE(Shown("TopUi/CareerSkills/Num") && Shown("TopUi/CareerSkills/Money"));
}

TEST_F(CareerOffers, RedrawsCostTenThousandMoreEachUpToAHundredThousand) {
    // day_ref is the price of this redraw and sets the next one. From 90000 the hero pays 90000
    // and the next costs 100000, where it stays.
    const struct {
        int64_t day_ref, money, paid, next;
    } cases[] = {{0, 0, 0, 10000},
                 {10000, 10000, 10000, 20000},
                 {90000, 100000, 90000, 100000},
                 {100000, 100000, 100000, 100000}};
    StaticDimension::CareerList();
    Step();
    for (const auto& c : cases) {
        // The list is not rebuilt after this change, so the charge must come from the save and not
        // from the label: the third case jumps from 20000 to 90000.
        HeroSave::Change([&](Json& user) {
            user["day_ref"] = c.day_ref;
            user["money"] = c.money;
        });
        Click("TopUi/CareerSkills/Redraw");
        EXPECT_EQ(Saved("money"), c.money - c.paid) << c.day_ref;
        EXPECT_EQ(Saved("day_ref"), c.next) << c.day_ref;
        EXPECT_EQ(TextAt("TopUi/CareerSkills/Num"), std::to_string(c.next));
    }
    HeroSave::Change([](Json& user) { user["money"] = 99999; });
    Click("TopUi/CareerSkills/Redraw");
    EXPECT_EQ(TextAt("AttPrompt/Prompt"), "金币不足");
    EXPECT_EQ(Saved("money"), 99999);
}

TEST_F(CareerOffers, DeletingNeedsAChoiceWhichTheListForgets) {
    HeroSave::Change([](Json& user) { user["career_skill"] = {{"81", 1}, {"90", 1}}; });
    StaticDimension::CareerList();
    Dimension::MyCareerList();
    Step();
    const std::string rows = "TopUi/CareerSkills/DelCareerSkills/DelCareerAll/";
    // The rows are 81 and 90, so #1 chooses 90. The choice is kept as the id on DelBtn.
    Click(rows + "#1");
    EXPECT_EQ(At(rows + "#1").Require<Image>().color, (Color{0, 1, 0.3254902f, 0.16470589f}));
    EXPECT_EQ(At(rows + "#0").Require<Image>().color, (Color{1, 1, 1, 0.16470589f}));
    // Opening the list again forgets the choice.
    Dimension::MyCareerList();
    Step();
    Click("TopUi/CareerSkills/DelCareerSkills/DelBtn");
    EXPECT_EQ(TextAt("AttPrompt/Prompt"), "请选择删除的技能");
    Click(rows + "#1");
    Click("TopUi/CareerSkills/DelCareerSkills/DelBtn");
    EXPECT_EQ(TextAt("AttPrompt/Prompt"), "删除成功");
    EXPECT_EQ(HeroSave::Peek()["career_skill"], (Json{{"81", 1}}));
    EXPECT_FALSE(Shown("TopUi/CareerSkills/DelCareerSkills"));
    EXPECT_TRUE(At("TopUi/CareerSkills/DelCareerSkills/DelBtn").Require<Dimension>().id.empty());

    // A choice of a skill no longer held is no choice.
    At("TopUi/CareerSkills/DelCareerSkills").SetActive(true);
    At("TopUi/CareerSkills/DelCareerSkills/DelBtn").Require<Dimension>().id = "90";
    Click("TopUi/CareerSkills/DelCareerSkills/DelBtn");
    EXPECT_EQ(TextAt("AttPrompt/Prompt"), "请选择删除的技能");
    EXPECT_TRUE(Shown("TopUi/CareerSkills/DelCareerSkills"));
}

TEST_F(CareerOffers, AStuntCostsTenThousandAndASaveWithoutOneGetsOne) {
    StaticDimension::CareerList();
    Step();
    // A null and an empty list both become a list of one. A list of two has its first place
    // replaced and keeps its length.
    for (const Json& stunt : {Json(), Json::array(), Json::array({"2", "x"})}) {
        HeroSave::Change([&](Json& user) {
            user["money"] = 10000;
            user["stunt"] = stunt;
        });
        Click("TopUi/CareerSkills/Stunts/Stunt5");
        EXPECT_EQ(Saved("money"), 0);
        EXPECT_EQ(HeroSave::Peek()["stunt"][0], "5");
        EXPECT_EQ(HeroSave::Peek()["stunt"].size(), stunt.size() < 2 ? 1 : 2);
    }
    Click("TopUi/CareerSkills/Stunts/Stunt5");
    EXPECT_EQ(TextAt("AttPrompt/Prompt"), "金币不足");
}

}  // namespace
