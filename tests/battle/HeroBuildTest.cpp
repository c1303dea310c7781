/*
 * Enters a level from hand-written save fields and checks the hero that comes out: its stats,
 * attack type, look and weapon range. Enter builds the level and Player gives the live unit, so a
 * test either varies the save and enters again for each case, or enters once and alters that unit
 * in place. The career tests go through the save, the last of them through TransferSave on a
 * running level. The special tests add and remove bonuses with AddSpecial and compare the unit's
 * fields with what they were.
 */
#include "battle/Remote.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "services/PublicText.h"
#include "tests/support/LevelHarness.h"

namespace {

class HeroBuild : public LevelHarness {
protected:
    static std::string LookOf(const User& unit) { return unit.anim->Object().Require<Image>().sprite.path; }
    // The flag is tested first, so the Remote child is looked up only on a unit that has it set. A
    // set flag with an inactive child still counts as not ranged.
    static bool IsRanged(User& unit) {
        return unit.remote_user && unit.Object().Require("Remote").IsActive();
    }
};

// Everything else a class 3 hero starts with is 0, or 5 for `cri` plus 2 of its class.
TEST_F(HeroBuild, EveryCareerHeldAddsItsBonus) {
    // Bonuses of the listed careers add up on one hero. The first row has the 5 + 2 = 7 of `cri`
    // that class 3 starts with; adding 4 and 23 makes it 10, since 23 is worth 3. The last row
    // mixes in a blank, a letter, 52 and 0: reading goes on past them to the 4, and `cri` stays at
    // 7.
    const struct {
        const char* work_all;
        std::function<void(User&)> check;
    } cases[] = {
        {"1",
         [](User& u) {
             EXPECT_EQ(u.att_status, AttType::kPhysical);
             EXPECT_FALSE(IsRanged(u));
             EXPECT_EQ(u.cri, 7);
             EXPECT_EQ(u.def_max_per, 0.8f);
         }},
        {"1,4,23",
         [](User& u) {
             EXPECT_EQ(u.att_status, AttType::kDark);
             EXPECT_TRUE(IsRanged(u));
             EXPECT_EQ(u.cri, 10);
         }},
        {"1,4,45",
         [](User& u) {
             EXPECT_EQ(u.att_status, AttType::kFire);
             EXPECT_TRUE(IsRanged(u));
         }},
        {"1,2,9,10",
         [](User& u) {
             EXPECT_EQ(u.def_max_per, 0.9f);
             // Counts through the resistances by number, so it relies on the AttType values from
             // kHoly to kPoison being consecutive.
             for (int type = AttType::kHoly; type <= AttType::kPoison; ++type)
                 EXPECT_EQ(u.GetMaxAttOrDef(type), 30);
             EXPECT_EQ(u.reduction7, 5);
         }},
        {"1,20,21,22,35",
         [](User& u) {
             EXPECT_EQ(u.cri, 10);
             EXPECT_EQ(u.crs, 165);
             // Keys are AttType numbers written as text. The whole object is compared, so an entry
             // for another type would fail the check as well.
             EXPECT_EQ(u.ordinary_attribute, (Json{{"2", 35}}));
             EXPECT_EQ(u.magic_att2, 10);
             EXPECT_EQ(u.skill_att_per, 5);
         }},
        {"17,35",
         [](User& u) {
             EXPECT_EQ(u.cri, 13);
             EXPECT_EQ(u.crs, 180);
         }},
        {"6,16,34,37",
         [](User& u) {
             EXPECT_EQ(u.pet_att + u.pet_def + u.pet_life, 15);
             EXPECT_EQ(u.pet_skill_att, 5);
             EXPECT_EQ(u.att_treatment, 10);
             EXPECT_EQ(u.ordinary_attribute, (Json{{"1", 30}}));
             EXPECT_EQ(u.magic_att1, 15);
         }},
        {"1,,x,4,52,0",
         [](User& u) {
             EXPECT_EQ(u.att_status, AttType::kDark);
             EXPECT_EQ(u.cri, 7);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.work_all);
        Enter({{"work_all", c.work_all}});
        // An ASSERT, because the checks below read a hero that is of use only once the level runs.
        ASSERT_EQ(Controller().isrun, 1);
        c.check(Player());
    }
}

TEST_F(HeroBuild, EachClassEntersInTheLookOfItsCareer) {
    for (const char* look : {"1_18", "2_42", "4_1"}) {
        // The class must be one digit: "2_42" splits into id "2" and work "42", skipping the
        // underscore between them.
        const std::string key = look;
        Enter({{"id", key.substr(0, 1)}, {"work", key.substr(2)}});
        EXPECT_EQ(LookOf(Player()), "Img/User/" + key);
    }
}

TEST_F(HeroBuild, AChangeOfCareerAddsItsBonusAndLookAtOnce) {
    Enter({{"work_all", "1,4"}});
    // The character panel, open with a list of careers.
    GameObject& panel = At("Panels/Equip");
    const GameObject& resistances = panel.Require("Text3");
    // The change is expected to hide this list of careers, so there has to be one for the check at
    // the end to find.
    if (!panel.Child("Work")) panel.AddChild("Work");
    Player().SetWalking(false);
    // With `cri` at 0, the 3 seen afterwards is the bonus of career 23 alone. A full recount from
    // the careers 1, 4 and 23 would give 10 instead.
    Player().cri = 0;

    // The edited save is passed to TransferSave and not written here, so the last check shows that
    // the call itself stores the new career.
    Json user = HeroSave::Read();
    user["work"] = 23;
    Controller().TransferSave(user, "23");
    Step();
    EXPECT_EQ(Player().cri, 3);
    EXPECT_EQ(LookOf(Player()), "Img/User/3_23");
    // The new look has to take the old one's place: two children would mean that both bodies stand
    // there at once.
    EXPECT_EQ(Player().Object().Require("AnimPosition").ChildCount(), 1);
    EXPECT_FALSE(Player().anim->GetBool("IsWalk"));
    EXPECT_FALSE(panel.Require("Work").IsActiveSelf());
    EXPECT_THAT(PublicText::In(resistances).text, testing::HasSubstr("毒素</color> 0"));
    EXPECT_EQ(Saved("work"), 23);
}

TEST_F(HeroBuild, EachSpecialComesOffAsItWentOn) {
    Enter();
    User& hero = Player();
    // An earlier dark bonus shows that removal subtracts and does not clear the entry: 10 + 2.5 -
    // 2.5 is 10 again, while the other elements return to 0.
    hero.ordinary_attribute["2"] = 10;
    // The codes run past both ends of the range from kBlock to kShieldRegen, and those outside it
    // must leave the hero as it was.
    for (int code = 1; code <= 40; ++code) {
        SCOPED_TRACE(code);
        // Initialising the two base types from the hero copies just those parts of it, which makes
        // a snapshot to compare with.
        const RefreshedStats refreshed = hero;
        const LastingStats lasting = hero;
        hero.AddSpecial(2.5f, code, kAdd);
        // Looked at between adding and removing. Without it, a special that did nothing at all
        // would pass the round trip.
        const bool changed =
            static_cast<RefreshedStats&>(hero) != refreshed || static_cast<LastingStats&>(hero) != lasting;
        EXPECT_EQ(changed, code >= SpecialCode::kBlock && code <= SpecialCode::kShieldRegen);
        hero.AddSpecial(2.5f, code, kRemove);
        if (code >= SpecialCode::kHolyHit && code <= SpecialCode::kPoisonHit) {
            // The entry stays, at what it was before.
            EXPECT_EQ(json::Float(hero.ordinary_attribute,
                                  std::to_string(code - SpecialCode::kHolyHit + AttType::kHoly)),
                      code == SpecialCode::kDarkHit ? 10 : 0);
            // A hit special for fire leaves {"2": 10, "3": 0} where the snapshot has {"2": 10}.
            // The two differ as JSON though they mean the same, so the object is put back before
            // the comparison.
            hero.ordinary_attribute = refreshed.ordinary_attribute;
        }
        EXPECT_TRUE(static_cast<RefreshedStats&>(hero) == refreshed);
        EXPECT_TRUE(static_cast<LastingStats&>(hero) == lasting);
    }
}

TEST_F(HeroBuild, FractionsOfSpecialsNeverDrift) {
    Enter();
    User& hero = Player();
    // Rounding at each step would show here: cut to whole numbers, the value would go 2, 4, 1, -1
    // and not end at 0.
    for (const AddType direction : {kAdd, kAdd, kRemove, kRemove})
        hero.AddSpecial(2.5f, SpecialCode::kFireHit, direction);
    EXPECT_EQ(json::Float(hero.ordinary_attribute, "3"), 0);

    hero.AddSpecial(2.5f, SpecialCode::kEnergyRegen, kAdd);
    EXPECT_EQ(hero.neng_num, 7);
    hero.AddSpecial(0.1f, SpecialCode::kCritical, kAdd);
    EXPECT_EQ(hero.cri, 7.1f);
}

TEST_F(HeroBuild, EnergySpecialsFillTheHeroAndTakingThemOffCapsItsEnergy) {
    Enter({{"mer", {{"1", {{"att", 10}, {"def", 0}, {"life", 500}, {"war", 1}}}}}});
    Run(1.1);
    User& mercenary = At("Users/mer1").Require<User>();
    User& hero = Player();
    // At 90 there is room to see that the mercenary's special feeds the hero too, and that the
    // hero's energy stops at its own maximum of 100.
    hero.neng = 90;
    mercenary.AddSpecial(30, SpecialCode::kMaxEnergy, kAdd);
    EXPECT_EQ(mercenary.max_neng, 130);
    EXPECT_EQ(hero.neng, 100) << "the hero's own maximum still holds";

    hero.AddSpecial(30, SpecialCode::kMaxEnergy, kAdd);
    EXPECT_EQ(hero.neng, 130);
    hero.AddSpecial(30, SpecialCode::kMaxEnergy, kRemove);
    EXPECT_EQ(hero.neng, 100);
    // Read with no step since the removal, so the label has to be rewritten within AddSpecial.
    EXPECT_EQ(TextAt("Bottom/Top/Neng/Image"), "100/100");
    mercenary.neng = 130;
    // The fraction is dropped: 130 - 30 leaves a maximum of 100, to which the energy is cut.
    // Taking off the full 30.9 would leave it below 100.
    mercenary.AddSpecial(30.9f, SpecialCode::kMaxEnergy, kRemove);
    EXPECT_EQ(mercenary.neng, 100);
}

TEST_F(HeroBuild, SpecialsReadAsTooltipsShowThem) {
    // Values show up to seven significant digits, without trailing zeros (2.5) and without an
    // exponent (12345678). kMaxEnergy has an effect but no text, and codes 3 and 38 give an empty
    // string too.
    const struct {
        float value;
        int code;
        const char* text;
    } cases[] = {
        {15, SpecialCode::kBlock, "格挡+15%"},
        {30, SpecialCode::kHolyResistance, "光明抗性+30"},
        {5, SpecialCode::kLifeRegen, "每5秒额外恢复5%生命值"},
        {50, SpecialCode::kMaxEnergy, ""},
        {2.5f, SpecialCode::kFrostHit, "普通攻击附带+2.5%冰霜伤害"},
        {1.f / 3, SpecialCode::kShieldRegen, "每5秒额外获得生命+0.3333333%护盾值"},
        {12345678, SpecialCode::kDamagePercent, "所有伤害增加+12345678%"},
        {5, 3, ""},
        {5, 38, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(AttRun::GetSpecial(c.value, c.code), c.text) << c.code;
}

}  // namespace
