/*
 * Puts buffs on a hero and a monster and checks what they change while they last, on each tick and
 * at their end. Most tests take the same path: an order goes through the fixture's helpers to
 * Tool::AddBuff, the returned buff is run by level time or by direct calls, and the unit's fields
 * are compared with what they were before. Ended buffs are read only until the next Step, so
 * checks on a buff come right after its Die. The tests share the level's one hero and one monster,
 * and what a case sets on them stays for the cases after it in the same test.
 */
#include <set>
#include <tuple>

#include "battle/Buff.h"
#include "battle/Fire.h"
#include "battle/StaticSkill.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/support/LevelHarness.h"

namespace {

using testing::HasSubstr;

// Caster, target and id together pick an effect. Id 7 from the hero's side heals when it ends,
// while id 7 from a monster takes life on each tick.
constexpr BuffCaster kHero = BuffCaster::kHeroSide;
constexpr BuffCaster kMonster = BuffCaster::kEnemySide;
constexpr BuffTarget kOnFriend = BuffTarget::kUser;
constexpr BuffTarget kOnMonster = BuffTarget::kEnemy;
// An id that no table knows.
constexpr int kPlain = 9999;

// Every number of a unit that a buff may touch, and what shows of it. Map entries at 0 count as
// absent: every reader takes them alike.
Json StatBlock(const Attribute& u) {
    // Reading or undoing an entry can leave a key behind with the value 0. Without this filter
    // such a map would differ from one that never had the key.
    const auto nonZero = [](const Json& map) {
        Json kept = Json::object();
        for (const auto& [key, value] : map.items()) {
            if (json::ToFloat(value) != 0) kept[key] = value;
        }
        return kept;
    };
    // Stuns and freezes are compared by count, not by which buff holds them. Of the tint only the
    // alpha is kept, so a change of hue does not show here. The unit needs an anim whose object
    // carries an Image.
    Json block = {
        {"att", u.att},
        {"def", u.def},
        {"max_life", u.max_life},
        {"life", u.life},
        {"shield", u.shield},
        {"skill_att_per", u.skill_att_per},
        {"skill_def_per", u.skill_def_per},
        {"skill_life_per", u.skill_life_per},
        {"cri", u.cri},
        {"crs", u.crs},
        {"att_life", u.att_life},
        {"magic_att",
         {u.magic_att1, u.magic_att2, u.magic_att3, u.magic_att4, u.magic_att5, u.magic_att6, u.magic_att7}},
        {"damage_att_per", u.damage_att_per},
        {"att_spe", u.att_spe},
        {"spe_att", u.spe_att},
        {"attack", u.attack},
        {"block", u.block},
        {"tenacity", u.tenacity},
        {"magic", {u.magic1, u.magic2, u.magic3, u.magic4, u.magic5, u.magic6}},
        {"reduction",
         {u.reduction0, u.reduction1, u.reduction2, u.reduction3, u.reduction4, u.reduction5, u.reduction6,
          u.reduction7}},
        {"att_increase", u.att_increase},
        {"five_life", u.five_life},
        {"att_treatment", u.att_treatment},
        {"buff_add", u.buff_add},
        {"buff_def", u.buff_def},
        {"neng", u.neng},
        {"max_neng", u.max_neng},
        {"neng_num", u.neng_num},
        {"dodge", u.dodge},
        {"invincible", u.invincible},
        {"stuns", u.dizziness.size()},
        {"freezes", u.freeze.size()},
        {"ordinary_attribute", nonZero(u.ordinary_attribute)},
        {"del_job", nonZero(u.del_job)},
        {"speed", u.anim->speed},
        {"scale", {u.anim->Object().local.scale.x, u.anim->Object().local.scale.y}},
        {"tint", u.anim->Object().Require<Image>().color.a},
    };
    return block;
}

// Gives the tests a level with a harmless, long-lived monster and short ways to put a buff on
// either side.
class Buffs : public LevelHarness {
protected:
    // The hero, and a monster that does no harm.
    void SetUp() override {
        Enter();
        // With an attack of 0 the monster's blows cannot blur the life totals that the tests
        // compare.
        Monster().att = 0;
        Monster().life = Monster().max_life = 1'000'000;
    }

    // Fills in the carrier, and the hero as the source when the order names none. A test that
    // needs a buff without any source therefore has to call Tool::AddBuff itself.
    static Buff& Give(Attribute& unit, BuffOrder order) {
        order.bufftrans = &unit.Object();
        if (!order.buffuser) order.buffuser = &Player().Object();
        return Tool::AddBuff(order);
    }
    static Buff& OnHero(BuffOrder order) { return Give(Player(), order); }
    // Sets the target but leaves the caster as ordered, so a monster's buff on itself still has to
    // name kMonster.
    Buff& OnMonster(BuffOrder order) const {
        order.type = kOnMonster;
        return Give(Monster(), order);
    }
};

TEST_F(Buffs, EveryEffectEndsExactlyWhereItBegan) {
    using Key = std::tuple<BuffCaster, BuffTarget, int>;
    // What these take away at their end is not what they gave.
    const std::set<Key> heals = {{kHero, kOnFriend, 7}, {kHero, kOnFriend, 23}, {kMonster, kOnMonster, 38}};
    // These are made without a duration and keep their effect.
    const std::set<Key> keeps = {{kHero, kOnFriend, 114},    {kHero, kOnFriend, 30072},
                                 {kHero, kOnFriend, 30078},  {kHero, kOnFriend, 30115},
                                 {kMonster, kOnMonster, 30}, {kMonster, kOnMonster, 1007},
                                 {kMonster, kOnMonster, 65}};
    // Passives that some effects add on top, on the carrier or the source.
    Player().alone_skill = {{"161", 7}, {"112", 7}, {"157", 7}, {"187", 7},
                            {"202", 7}, {"185", 7}, {"195", 7}};
    Player().neng = 10;
    // An effect that takes a share of the attack, as 227 does, would take 0 from the fixture's
    // attack of 0 and seem to change nothing.
    Monster().att = 1000;

    const std::vector<Buff::Key> effects = Buff::KnownEffects();
    // Adding or dropping an effect changes this count, which calls for another look at the two
    // sets of exceptions above.
    ASSERT_EQ(effects.size(), 113u);
    for (const Buff::Key& effect : effects) {
        const Key key{effect.caster, effect.type, effect.id};
        // Three stacks show whether the end takes back what every stack added and not just the
        // first one's share.
        for (const int stacks : {1, 3}) {
            const std::string name = "caster " + std::to_string(static_cast<int>(effect.caster)) + ", type " +
                                     std::to_string(static_cast<int>(effect.type)) + ", id " +
                                     std::to_string(effect.id) + ", " + std::to_string(stacks) + " stacks";
            // The cast gives both branches a common type, since a User and an Enemy have only
            // their base in common.
            Attribute& unit = effect.type == kOnFriend ? static_cast<Attribute&>(Player()) : Monster();
            // The source follows the caster and not the carrier, so a hero's effect on a monster
            // still has the hero behind it.
            GameObject& source =
                (effect.caster == kHero ? static_cast<Attribute&>(Player()) : Monster()).Object();
            // Taken anew on each round, because the effects that heal or stay leave the unit
            // different from how the test began.
            const Json before = StatBlock(unit);
            Buff& buff = Tool::AddBuff({.bufftime = 10,
                                        .buffid = effect.id,
                                        .bufftrans = &unit.Object(),
                                        .caster = effect.caster,
                                        .type = effect.type,
                                        .buff_att = 40,
                                        .buffuser = &source,
                                        .ceng = 1});
            // The order already made the first stack, so 3 stacks take two more calls.
            for (int i = 1; i < stacks; ++i) buff.AddStack();
            const Json applied = StatBlock(unit);
            // Checks the flag both ways: an effect marked as changing stats must show in the
            // block, and one not marked must leave it alone.
            EXPECT_EQ(applied != before, effect.changesStats) << name;

            buff.Die();
            Json after = StatBlock(unit);
            // Equal to the applied block, not to the one before: the end of these must take
            // nothing away.
            if (keeps.contains(key)) {
                EXPECT_EQ(after, applied) << name;
            } else if (heals.contains(key)) {
                // Works on a copy and drops life and energy from both sides, so that only the
                // healing is excused and every other number must still return.
                Json expected = before;
                for (Json* block : {&after, &expected}) block->erase("life"), block->erase("neng");
                EXPECT_EQ(after, expected) << name;
            } else {
                EXPECT_EQ(after, before) << name;
            }
            Step();
        }
    }
}

TEST_F(Buffs, ValuesWorkedOutAtTheStartAreTheOnesTakenBack) {
    // One value of one effect: arrange, which may be empty, prepares the hero, field reads the
    // number watched, and stacks counts the first one too.
    struct Case {
        const char* name;
        int id;
        int64_t value;
        std::function<void(User&)> arrange;
        std::function<float(const User&)> field;
        float added;
        int64_t stacks = 1;
    };
    // For 173 the value divides: at 4 it gives 100 / 4 = 25 damage and 40 / 4 = 10 reduction, and
    // at 0 it must add nothing. Stacks multiply, as 20 times 5 gives 100 and 3 times 2 gives 6.
    // 184 fills up to 100, so from 30 it adds 70.
    const Case cases[] = {
        {"59 shares energy regeneration in whole numbers", 59, 50, [](User& u) { u.neng_num = 5; },
         [](const User& u) { return static_cast<float>(u.neng_num); }, 2},
        {"173 at 4 adds damage", 173, 4, {}, [](const User& u) { return u.damage_att_per; }, 25},
        {"173 at 4 adds reduction", 173, 4, {}, [](const User& u) { return u.reduction0; }, 10},
        {"173 at 1 adds damage", 173, 1, {}, [](const User& u) { return u.damage_att_per; }, 100},
        {"173 at 1 adds reduction", 173, 1, {}, [](const User& u) { return u.reduction0; }, 40},
        {"173 at 0 adds nothing",
         173,
         0,
         {},
         [](const User& u) { return u.damage_att_per + u.reduction0; },
         0},
        {"20032 stacked 20 times", 20032, 5, {}, [](const User& u) { return u.crs; }, 100, 20},
        {"177 stacked 3 times", 177, 2, {}, [](const User& u) { return u.reduction0; }, 6, 3},
        {"184 fills the extra attack chance", 184, 0, [](User& u) { u.attack = 30; },
         [](const User& u) { return u.attack; }, 70},
        {"65 adds critical chance", 65, 0, {}, [](const User& u) { return u.cri; }, 20},
        {"65 adds damage", 65, 0, {}, [](const User& u) { return u.damage_att_per; }, 30},
        {"65 adds dodge", 65, 0, {}, [](const User& u) { return u.dodge; }, 30},
        {"110 adds critical chance", 110, 40, {}, [](const User& u) { return u.cri; }, 10},
        {"155 with 157 adds critical chance", 155, 40, [](User& u) { u.alone_skill["157"] = 7; },
         [](const User& u) { return u.cri; }, 1},
        {"203 with 202 adds frost damage", 203, 40, [](User& u) { u.alone_skill["202"] = 1; },
         [](const User& u) { return u.magic_att5; }, 30},
    };
    for (const Case& c : cases) {
        User& hero = Player();
        if (c.arrange) c.arrange(hero);
        // Must be read after arrange, which may set this very field: for 184 it puts the attack
        // chance at 30.
        const float start = c.field(hero);
        Buff& buff = OnHero({.bufftime = 10, .buffid = c.id, .buff_att = c.value});
        for (int64_t i = 1; i < c.stacks; ++i) buff.AddStack();
        EXPECT_EQ(c.field(hero) - start, c.added) << c.name;
        buff.Die();
        EXPECT_EQ(c.field(hero), start) << c.name;
        Step();
    }
}

TEST_F(Buffs, AnAttackTakenIsGivenBackToTheUnit) {
    // The first value makes the share round down, and the last is too large for 32 bits or for a
    // float to hold its share of 300'000'002'100 exactly.
    for (const int64_t attack : {int64_t{99}, int64_t{1'000'000'000}, int64_t{1'000'000'007'000}}) {
        Monster().att = attack;
        Buff& buff = OnMonster({.bufftime = 10, .buffid = 227});
        // The buff keeps the amount it took in parameter. For 99 that is 2970 / 100 = 29 in whole
        // numbers, which leaves 70.
        EXPECT_EQ(buff.parameter, attack * 30 / 100);
        EXPECT_EQ(Monster().att, attack - attack * 30 / 100);
        buff.Die();
        EXPECT_EQ(Monster().att, attack);
        Step();
    }
    Monster().att = 99;
    Buff& buff = OnMonster({.bufftime = 10, .buffid = 227});
    EXPECT_EQ(Monster().att, 70);
    // Whatever else changes the attack meanwhile stays.
    Monster().att += 5;
    // Gives back the 29 it took: 70 + 5 + 29 = 104. Restoring the old attack of 99 would lose the
    // 5 gained meanwhile.
    buff.Die();
    EXPECT_EQ(Monster().att, 104);
}

TEST_F(Buffs, AnEndTakesBackWhatWasAddedNotWhatItWouldAddNow) {
    User& hero = Player();
    hero.alone_skill["161"] = 20;
    const float dodge = hero.dodge;
    Buff& cloak = OnHero({.bufftime = 10, .buffid = 68, .buff_att = 5});
    EXPECT_EQ(hero.dodge, dodge + 20);
    // With the passive gone, an end that worked its share out again would find nothing to take
    // back and leave the hero 20 dodge too many.
    hero.alone_skill.erase("161");
    cloak.Die();
    EXPECT_EQ(hero.dodge, dodge);

    // 184 takes back its own change, not the attack chance it found.
    hero.attack = 30;
    // The attack chance goes from 30 by 70 to 100, then by 10 to 110. Ending the first buff leaves
    // 40 and ending the second leaves 30, so the order of the ends does not matter.
    Buff& fury = OnHero({.bufftime = 10, .buffid = 184});
    Buff& blade = OnHero({.bufftime = 10, .buffid = 85});
    EXPECT_EQ(hero.attack, 110);
    fury.Die();
    EXPECT_EQ(hero.attack, 40);
    blade.Die();
    EXPECT_EQ(hero.attack, 30);

    Player().alone_skill["185"] = 12;
    Buff& venom = OnMonster({.bufftime = 10, .buffid = 134, .buff_att = 10});
    EXPECT_EQ(Monster().att_increase, 12);
    // An end that read the passive now would take away 50 for the 12 it gave and leave -38.
    Player().alone_skill["185"] = 50;
    venom.Die();
    EXPECT_EQ(Monster().att_increase, 0);
}

TEST_F(Buffs, DurationsAreCutByTenacityThenScaledByTheUnitsBonuses) {
    // The cut comes to 25 % at a tenacity of 100 and stops at 40 %: 10 s become 6, and a buff_def
    // of 20 then makes 6 * 0.8 = 4.8. The 1 s stands in for a result of 0 or less and is no lower
    // bound, as the rows that last 0.5 and 0.75 show.
    const struct {
        const char* name;
        BuffCaster caster;
        std::optional<float> bufftime;
        float tenacity;
        int buff_add;
        int buff_def;
        float lasts;
    } cases[] = {
        {"tenacity 100", kMonster, 10, 100, 0, 0, 7.5f},
        {"tenacity 200 cuts at most 40 %", kMonster, 10, 200, 0, 0, 6},
        {"then buff_def 20", kMonster, 10, 200, 0, 20, 4.8f},
        {"a short effect is not cut", kMonster, 0.5f, 200, 0, 0, 0.5f},
        {"an effect of 1 s is", kMonster, 1, 100, 0, 0, 0.75f},
        {"tenacity is against monsters only", kHero, 10, 200, 0, 0, 10},
        {"buff_add 50", kHero, 10, 0, 50, 0, 15},
        {"buff_def is against monsters only", kHero, 10, 0, 0, 50, 10},
        {"buff_def 100 leaves the shortest", kMonster, 10, 0, 0, 100, 1},
        {"buff_add -100 leaves the shortest", kHero, 10, 0, -100, 0, 1},
        {"a duration of 0", kHero, 0, 0, 0, 0, 1},
        {"a duration below 0", kMonster, -3, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        User& hero = Player();
        hero.tenacity = c.tenacity;
        hero.buff_add = c.buff_add;
        hero.buff_def = c.buff_def;
        const Buff& buff = OnHero({.bufftime = c.bufftime, .buffid = kPlain, .caster = c.caster});
        EXPECT_FLOAT_EQ(buff.buff_time, c.lasts) << c.name;
        // Looks 0.05 s before and 0.05 s after the expected end, so the buff must go within that
        // tenth of a second.
        Run(c.lasts - 0.05);
        EXPECT_TRUE(hero.FindBuff(kPlain)) << c.name;
        Run(0.1);
        EXPECT_FALSE(hero.FindBuff(kPlain)) << c.name;
    }

    // The bonuses are worked out in 32-bit float: double would give 3.3599999 and 2.6400001.
    for (const auto& [caster, add, def, lasts] :
         {std::tuple{kHero, 12, 0, 3.3600001f}, std::tuple{kMonster, 0, 12, 2.6399999f}}) {
        User& hero = Player();
        hero.tenacity = 0;
        hero.buff_add = add;
        hero.buff_def = def;
        Buff& buff = OnHero({.bufftime = 3, .buffid = kPlain + 2, .caster = caster});
        // Compared exactly, because the float comparison used above allows a few units in the last
        // place and would accept the double result as well.
        EXPECT_EQ(buff.buff_time, lasts) << add;
        buff.Die();
    }
    // Clears the bonuses of the last case so that they do not reach the buffs below.
    Player().buff_add = Player().buff_def = 0;

    // Only a buff made without a duration lasts; a monster's own bonuses change nothing.
    Monster().buff_add = 50;
    EXPECT_EQ(OnMonster({.bufftime = 10, .buffid = kPlain}).buff_time, 10);
    OnHero({.buffid = kPlain});
    Run(100);
    EXPECT_TRUE(Player().FindBuff(kPlain));
    EXPECT_EQ(Player().FindBuff(kPlain)->Object().Require("Image").Require<Image>().Fill(), 0);
    EXPECT_EQ(Player().FindBuff(kPlain)->Object().RequireInChildren<Label>().text, "") << "no time to count";
}

TEST_F(Buffs, TicksComeOnTheirPeriodAndTheLabelCountsDownOrShowsTheStacks) {
    Player().neng = 0;
    OnHero({.bufftime = 3.5f, .buffid = 219, .att_time = 1, .buff_att = 10});
    // Ticks fall at 1, 2 and 3 s and give 10 each. The half second left over before the end brings
    // no fourth tick.
    Run(3.6);
    EXPECT_EQ(Player().neng, 30);
    EXPECT_FALSE(Player().FindBuff(219));

    // Steps that add up exactly: the tick and the end come on the step that reaches their time.
    Player().neng = 0;
    Buff& exact = OnHero({.bufftime = 1, .buffid = 219, .att_time = 1, .buff_att = 10});
    // A quarter is exact in binary, so four steps add up to 1 with no rounding. The buff is
    // updated by hand to keep the level's own step length out of it.
    for (int i = 0; i < 3; ++i) exact.Update(0.25f);
    EXPECT_EQ(Player().neng, 0);
    EXPECT_FALSE(exact.IsEnded());
    exact.Update(0.25f);
    // The tick and the end fall on the same step, and the tick must still be paid out.
    EXPECT_EQ(Player().neng, 10);
    EXPECT_TRUE(exact.IsEnded());

    const Buff& timed = OnHero({.bufftime = 10, .buffid = kPlain});
    const Buff& stacked = OnHero({.bufftime = 10, .buffid = kPlain + 1, .ceng = 4});
    Run(2.5);
    // 7.5 s remain and the label rounds down to 7, while the fill shows the exact share, 7.5 / 10.
    // The other buff shows its 4 stacks in place of the time.
    EXPECT_EQ(timed.Object().RequireInChildren<Label>().text, "7");
    EXPECT_FLOAT_EQ(timed.Object().Require("Image").Require<Image>().Fill(), 0.75f);
    EXPECT_EQ(stacked.Object().RequireInChildren<Label>().text, "4");
    AttRun::Instance->gameType = AttRun::kPaused;
    // Longer than the 7.5 s that remain, so the buff survives only if its time stands still during
    // the pause.
    Run(10);
    EXPECT_TRUE(Player().FindBuff(kPlain));
}

TEST_F(Buffs, EachTickDoesWhatItsRowSays) {
    // A value of 40 on each, a hero of 1000 attack at half of 1000 life with no energy, and a
    // monster at half of a million; neither side resists anything.
    const struct {
        BuffCaster caster;
        BuffTarget type;
        int id;
        int64_t heroLife;
        int heroEnergy;
        int64_t monsterLife;
        int64_t stacks = 1;
    } cases[] = {
        {kHero, kOnFriend, 28, 570, 10, 500'000},
        {kHero, kOnFriend, 245, 900, 40, 500'000},
        {kHero, kOnFriend, 92, 540, 0, 500'000},
        {kHero, kOnFriend, 219, 500, 40, 500'000},
        {kHero, kOnMonster, 3, 500, 0, 499'600},
        {kHero, kOnMonster, 73, 540, 0, 499'960},
        {kHero, kOnMonster, 93, 500, 0, 499'960},
        {kHero, kOnMonster, 134, 500, 0, 499'600},
        {kHero, kOnMonster, 199, 500, 0, 499'600},
        {kHero, kOnMonster, 227, 500, 0, 499'960},
        {kMonster, kOnFriend, 5, 460, 0, 500'000},
        {kMonster, kOnFriend, 7, 460, 0, 500'000},
        {kMonster, kOnFriend, 9, 460, 0, 500'000},
        {kMonster, kOnFriend, 12, 460, 0, 500'000},
        {kMonster, kOnFriend, 47, 460, 0, 500'000},
        {kMonster, kOnFriend, 62, 380, 0, 500'000, 3},
        {kMonster, kOnMonster, 43, 500, 0, 520'000},
        {kMonster, kOnMonster, 72, 500, 0, 520'000},
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(static_cast<int>(c.caster)) + " " +
                                 std::to_string(static_cast<int>(c.type)) + " " + std::to_string(c.id);
        User& hero = Player();
        Enemy& monster = Monster();
        // Set again for each row, since the tick of the row before has moved life and energy.
        hero.att = 1000;
        hero.def = 0;
        hero.magic_att6 = 0;
        hero.max_life = 1000;
        hero.life = 500;
        hero.neng = 0;
        hero.max_neng = 100;
        monster.life = 500'000;
        monster.def = 0;
        Attribute& carrier = c.type == kOnFriend ? static_cast<Attribute&>(hero) : monster;
        // The hero is the source in every row, even where the caster is the monster's side. The
        // rows with the caster kMonster thus test the choice of effect, not who strikes.
        Buff& buff = Tool::AddBuff({.bufftime = 10,
                                    .buffid = c.id,
                                    .bufftrans = &carrier.Object(),
                                    .caster = c.caster,
                                    .type = c.type,
                                    .att_time = 1,
                                    .buff_att = 40,
                                    .buffuser = &hero.Object(),
                                    .ceng = c.stacks});
        // One step of a full period gives exactly one tick. Calling the buff alone keeps
        // everything else in the level from moving the numbers. With 3 stacks, 62 takes 3 * 40 =
        // 120 from 500 and leaves 380.
        buff.Update(1);
        EXPECT_EQ(hero.life, c.heroLife) << name;
        EXPECT_EQ(hero.neng, c.heroEnergy) << name;
        EXPECT_EQ(monster.life, c.monsterLife) << name;
        // Comes after the checks because some effects, such as 7 from the hero's side, act at
        // their end too.
        buff.Die();
        Step();
    }
}

TEST_F(Buffs, AHeroSideBuffOnAUnitThatIsDownEndsAtOnce) {
    // The boundary lies between 1 and 0: a single point of life is enough to keep the buff.
    for (const auto& [life, ends] : {std::pair{int64_t{1}, false}, {int64_t{0}, true}}) {
        Player().life = life;
        EXPECT_EQ(OnHero({.bufftime = 10, .buffid = kPlain}).IsEnded(), ends) << life;
        Step();
    }
}

TEST_F(Buffs, TheWardHealsOnlyByItsInscription) {
    User& hero = Player();
    hero.max_life = 1000;
    hero.life = 100;
    // The healing comes from the end, not from a tick, and without the inscription there is none.
    OnHero({.bufftime = 10, .buffid = 7}).Die();
    EXPECT_EQ(hero.life, 100);
    Controller().user_ins["1004"] = 1;
    Controller().hreo_work_equip = "1";
    // The row is filed under the same 1 as hreo_work_equip and the same 1004 as user_ins. Its num
    // of 10 gives a tenth of the 1000 maximum life, which takes 100 to 200.
    Controller().specialityJob["4"]["data"]["1"]["1004"] = {{"num", 10}, {"inc_type", 1}};
    OnHero({.bufftime = 10, .buffid = 7}).Die();
    EXPECT_EQ(hero.life, 200);
}

TEST_F(Buffs, AMendingBuffHealsItsShareOfLifeOnEachTickWithItsLook) {
    User& hero = Player();
    hero.max_life = 1000;
    hero.life = 100;
    Buff& mend = OnHero({.bufftime = 10, .buffid = 21, .buff_anim_name = "Anim/Buff/12", .att_time = 1, .buff_att = 10});
    const auto looks = [&] {
        return std::ranges::count_if(hero.Object().Children(),
                                     [](const GameObject* child) { return child->name == "Anim/Buff/12"; });
    };
    // Counted once the buff exists, so that a look shown at its start is not mistaken for the one
    // the tick adds.
    const auto shown = looks();
    mend.Update(1);
    // A value of 10 heals 10 % of the maximum life: 100 + 100 = 200.
    EXPECT_EQ(hero.life, 200);
    EXPECT_EQ(looks(), shown + 1);
    // On a monster it does nothing.
    const int64_t life = Monster().life;
    OnMonster({.bufftime = 10, .buffid = 21, .att_time = 1, .buff_att = 10}).Update(1);
    EXPECT_EQ(Monster().life, life);
}

TEST_F(Buffs, AnAnimationOfType2GoesWithItsBuff) {
    User& hero = Player();
    Buff& shown = OnHero(
        {.bufftime = 1, .buffid = kPlain, .buff_anim_name = "Anim/Buff/12", .animtype = 2, .top = 0.5f});
    Buff& left = OnHero({.bufftime = 1, .buffid = kPlain + 1, .buff_anim_name = "Anim/Buff/12"});
    EXPECT_FLOAT_EQ(shown.anim->Position().y, hero.Object().Position().y + 0.5f);
    // Both handles are copied while the buffs can still be read. A Ref turns false once its object
    // is gone, which is what the last two checks rely on.
    const Ref<GameObject> removed = shown.anim;
    const Ref<GameObject> kept = left.anim;
    shown.Die();
    left.Die();
    Step();
    EXPECT_FALSE(removed);
    EXPECT_TRUE(kept);
}

// Lengthening turns back the time already spent, spe_time, and leaves the duration alone. From 3 s
// spent, 1 s more gives 2. Another 5 s would give -3 and stops at 0, so at most the full 10 s
// remain.
TEST_F(Buffs, ALengthenedBuffNeverRunsLongerThanItsFullDuration) {
    Buff& buff = OnHero({.bufftime = 10, .buffid = kPlain});
    buff.spe_time = 3;
    StaticSkill::AddBuffTime(buff, 1);
    EXPECT_EQ(buff.spe_time, 2);
    StaticSkill::AddBuffTime(buff, 5);
    EXPECT_EQ(buff.spe_time, 0);
}

TEST_F(Buffs, TheHumansStunHoldsItsMonsterStillThenLetsItGo) {
    // Enters a level anew with this id, so the monster has to be fetched and set up again after
    // this call.
    Enter({{"id", 1}});
    Enemy& monster = Monster();
    // Any blow that lands must show in the hero's life, which the fixture's attack of 0 would
    // hide.
    monster.att = 1;
    monster.life = monster.max_life = 1'000'000;
    monster.att_spe = 0.5f;
    ASSERT_TRUE(RunUntil([&] { return !monster.isWalk; }));
    // The block and dodge rolls of the monster, then the class's stun.
    Player().spe_time = Player().att_spe;
    Rolls(101, {100, 100, 10});
    Step();
    ASSERT_TRUE(monster.FindBuff(5));
    // A later hit that stunned again would move the end that is measured below.
    Player().ordinary_rand["thump"] = 0;
    EXPECT_EQ(monster.anim->speed, 0);
    const int64_t life = Player().life;
    const float timer = monster.spe_time;
    // The stun lasts 1 s, so this stops just short of it. The monster's timer must not move in
    // that time, or it would strike as soon as it is free.
    Run(0.95);
    EXPECT_EQ(Player().life, life);
    EXPECT_EQ(monster.spe_time, timer);
    Run(0.1);
    EXPECT_FALSE(monster.FindBuff(5));
    EXPECT_TRUE(monster.dizziness.empty());
    EXPECT_EQ(monster.anim->speed, 1);
    EXPECT_NE(monster.spe_time, timer);
}

TEST_F(Buffs, OverlappingStunsAndImmunitiesHoldUntilTheLastEnds) {
    User& hero = Player();
    OnHero({.bufftime = 2, .buffid = 12, .caster = kMonster});
    OnHero({.bufftime = 4, .buffid = 15, .caster = kMonster});
    Run(2.1);
    // Each stun keeps an entry of its own, so the end of the shorter one removes just that entry
    // and the animation stays stopped.
    EXPECT_EQ(hero.dizziness.size(), 1u);
    EXPECT_EQ(hero.anim->speed, 0);
    Run(2);
    EXPECT_TRUE(hero.dizziness.empty());
    EXPECT_EQ(hero.anim->speed, 1);

    OnHero({.bufftime = 2, .buffid = 34});
    OnHero({.bufftime = 4, .buffid = 1014});
    // Immunity is counted rather than switched on and off: the first end brings 2 down to 1, and
    // the hero stays immune until the second brings it to 0.
    EXPECT_EQ(hero.invincible, 2);
    Run(2.1);
    const int64_t life = hero.life;
    hero.Injury(100, kNormalHit, nullptr, "", AttType::kTrue, true);
    EXPECT_EQ(hero.life, life);
    EXPECT_THAT(LastNumber(), HasSubstr("免疫"));
    Run(2);
    EXPECT_EQ(hero.invincible, 0);
    hero.Injury(100, kNormalHit, nullptr, "", AttType::kTrue, true);
    EXPECT_LT(hero.life, life);
}

TEST_F(Buffs, AStunOutweighsAFreezeAndAFreezeSlowsUntilItEnds) {
    User& hero = Player();
    Buff& stun = OnHero({.bufftime = 10, .buffid = 15, .caster = kMonster});
    Buff& freeze = OnHero({.bufftime = 10, .buffid = 1, .caster = kMonster, .buff_att = 50});
    EXPECT_EQ(hero.anim->speed, 0);
    EXPECT_EQ(freeze.att_spe, 50);
    stun.Die();
    // The end of the stun must leave the speed the freeze calls for. Setting it straight back to 1
    // would free a hero who is still frozen.
    EXPECT_FLOAT_EQ(hero.anim->speed, 0.4f);
    freeze.Die();
    EXPECT_EQ(hero.anim->speed, 1);

    // A unit that dies while stunned plays its death.
    OnHero({.bufftime = 10, .buffid = 15, .caster = kMonster});
    hero.UserOver();
    EXPECT_EQ(hero.anim->speed, 1);
}

TEST_F(Buffs, ADoubleEndTakesTheEffectAwayOnce) {
    User& hero = Player();
    const float percent = hero.skill_att_per;
    Buff& buff = OnHero({.bufftime = 10, .buffid = 18, .buff_att = 10});
    EXPECT_EQ(hero.skill_att_per, percent + 10);
    buff.Die();
    // The second call must do nothing: taking 10 away again would leave the percentage below where
    // it started.
    buff.Die();
    EXPECT_TRUE(buff.IsEnded());
    EXPECT_EQ(hero.skill_att_per, percent);
    EXPECT_FALSE(hero.FindBuff(18));
    Step();

    // An end of its own, such as a monster's heal, comes once too.
    Enemy& monster = Monster();
    monster.life = 500'000;
    Buff& frenzy = OnMonster({.buffid = 38, .caster = kMonster});
    frenzy.Die();
    frenzy.Die();
    // One heal of 150'000 on top of 500'000. A second one would push the total higher.
    EXPECT_EQ(monster.life, 650'000);
    // Nor does it heal a monster that its death ends it with.
    OnMonster({.buffid = 38, .caster = kMonster});
    // Far more than the monster's 1'000'000 life, so the hit kills it. The buff then ends with its
    // carrier, and its heal must not lift the life off 0.
    monster.Injury(10'000'000, kNormalHit, nullptr, "", AttType::kTrue);
    EXPECT_EQ(monster.life, 0);

    // A hero-side buff on a unit that is down ends at once.
    hero.life = 0;
    EXPECT_TRUE(OnHero({.bufftime = 10, .buffid = 18, .buff_att = 10}).IsEnded());
    EXPECT_EQ(hero.skill_att_per, percent);
}

TEST_F(Buffs, TheLookIsFadedAndEnlargedOnlyForAsLongAsTheBuffLasts) {
    User& hero = Player();
    Image& look = hero.anim->Object().Require<Image>();
    OnHero({.bufftime = 10, .buffid = 56}).Die();
    EXPECT_EQ(look.color, kWhite);
    Buff& shade = OnHero({.bufftime = 10, .buffid = 56});
    // This alpha is 142 / 255 as a float.
    EXPECT_FLOAT_EQ(look.color.a, 0.5568628f);
    // Something else recolours the image while the buff runs. The end must leave that colour alone
    // instead of writing back the white it once found.
    look.color = Color{0, 0, 1, 1};
    shade.Die();
    EXPECT_EQ(look.color, (Color{0, 0, 1, 1}));

    const struct {
        const char* name;
        Attribute& unit;
        BuffCaster caster;
        BuffTarget type;
        int id;
    } cases[] = {
        {"84 on a friend", Player(), kHero, kOnFriend, 84},
        {"73 on a monster", Monster(), kMonster, kOnMonster, 73},
    };
    for (const auto& c : cases) {
        Vec2& scale = c.unit.anim->Object().local.scale;
        // Neither side is 1 and the two differ, so an end that reset the scale to 1 or made both
        // sides alike would be caught. The buff enlarges by 1.4: 0.8 becomes 1.12 and 0.6 becomes
        // 0.84.
        scale = {0.8f, 0.6f};
        Buff& giant = Give(c.unit, {.bufftime = 10, .buffid = c.id, .caster = c.caster, .type = c.type});
        EXPECT_FLOAT_EQ(scale.x, 1.12f) << c.name;
        EXPECT_FLOAT_EQ(scale.y, 0.84f) << c.name;
        giant.Die();
        // Compared exactly, so even a rounding error left behind by shrinking again would show.
        EXPECT_EQ(scale, (Vec2{0.8f, 0.6f})) << c.name;
    }
}

TEST_F(Buffs, TicksThatStrikeForTheirSourceStopWhenItIsGone) {
    Enemy& monster = Monster();
    monster.def = 0;
    for (const int id : {3, 73, 93, 124, 125, 131, 134, 194, 199, 227}) {
        // Goes past the fixture's helper, which would name the hero as the source.
        Buff& buff = Tool::AddBuff({.bufftime = 10,
                                    .buffid = id,
                                    .bufftrans = &monster.Object(),
                                    .type = kOnMonster,
                                    .att_time = 1,
                                    .buff_att = 10});
        const int64_t life = monster.life;
        buff.AttTimeRun();
        // These two still take life with no source. The others must leave the monster unhurt.
        const bool needsNoSource = id == 93 || id == 227;
        EXPECT_EQ(monster.life < life, needsNoSource) << id;
        buff.Die();
        Step();
    }
}

TEST_F(Buffs, PoisonWithItsPassiveStrikesFiveTimesAsHardAndStuns) {
    Enemy& monster = Monster();
    monster.def = 0;
    Player().alone_skill["186"] = 30;
    Buff& poison = OnMonster({.bufftime = 10, .buffid = 134, .att_time = 1, .buff_att = 10});
    // Lines up a single roll, runs one tick at once and returns the life it cost.
    const auto tick = [&](int roll) {
        const int64_t life = monster.life;
        Rolls(101, {roll});
        poison.AttTimeRun();
        return life - monster.life;
    };
    // The hero's class adds a tenth to poison.
    EXPECT_EQ(tick(31), 11);
    EXPECT_FALSE(monster.FindBuff(5));
    // The passive works on a roll up to and including its value of 30, so 31 misses and 30 hits.
    // The tick is then five times 11 = 55.
    EXPECT_EQ(tick(30), 55);
    const Buff* stun = monster.FindBuff(5);
    ASSERT_TRUE(stun);
    EXPECT_EQ(stun->buff_time, 1);
    EXPECT_FALSE(monster.dizziness.empty());
    Run(1.05);
    EXPECT_TRUE(monster.dizziness.empty());
}

TEST_F(Buffs, AnAbsorbingShieldLetsGoOfWhatItTookWhenItEnds) {
    User& hero = Player();
    // A shot needs a monster in reach; this one lets it pass, so that it stays to be looked at.
    Monster().Object().SetPosition(hero.Object().Position());
    Step();
    // Set after the step, once the monster stands where the hero is.
    Monster().Object().tag = "ghost";
    Buff& shield = OnHero({.bufftime = 4, .buffid = 1014, .buff_att = 2});
    hero.Injury(5000, kNormalHit, nullptr, "", AttType::kTrue, true);
    EXPECT_GT(shield.ceng, 0);
    // More than 32 bits can hold. Times the value of 2 it makes the 6'000'000'000 expected of the
    // shot, so the product must be worked out in 64 bits.
    shield.ceng = 3'000'000'000;
    Run(4.1);
    GameObject* shot = At("Fire").Child("Anim/Fire/UserFire/att20");
    ASSERT_TRUE(shot);
    const Fire& fire = shot->Require<Fire>();
    EXPECT_EQ(fire.special_att, 6'000'000'000);
    EXPECT_EQ(fire.is_ordinary, 1);
    EXPECT_EQ(fire.fire_type, AttType::kPhysical);
    EXPECT_EQ(fire.position_type, 5);
    EXPECT_EQ(fire.overTimeDec, 3);
    EXPECT_EQ(fire.fire_user.Get(), &hero);

    // Without a source there is nobody to fire it.
    Tool::AddBuff({.bufftime = 1, .buffid = 1014, .bufftrans = &hero.Object(), .buff_att = 2, .ceng = 5})
        .Die();
    Step();
    // The one child is still the first shot, which shows that the end without a source added none.
    EXPECT_EQ(At("Fire").ChildCount(), 1);
}

}  // namespace
