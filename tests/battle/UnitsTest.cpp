/*
 * Plays battles through LevelHarness and checks what units do to each other: blows, defences,
 * buffs, revives, resources, targets and pooled objects. A test enters a level, takes the hero
 * from Player() and a foe from Monster(), and writes the stats it needs straight into their
 * fields. It then queues random results with Rolls and either calls a method such as Injury itself
 * or lets game time pass with Run and Step. Results are read from the units' fields, the texts on
 * screen and the saved values. Tables call Engage again for every row, so a row must not count on
 * what the one before it left behind.
 */
#include "battle/AnimDie.h"
#include "battle/Buff.h"
#include "battle/EnemyPool.h"
#include "battle/Fire.h"
#include "battle/Halo.h"
#include "battle/Skill.h"
#include "battle/SkillIds.h"
#include "battle/StaticSkill.h"
#include "battle/TopText.h"
#include "platform/anim/Animator.h"
#include "platform/io/Numbers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/support/LevelHarness.h"

namespace {

using testing::HasSubstr;

class Units : public LevelHarness {
protected:
    // The hero in contact with a monster that has no defence and plenty of life.
    Enemy& Engage() {
        // The level has to be entered before Player() or Monster() is used, and stats set earlier
        // by a test would belong to the previous run, so tests arrange theirs after this returns.
        Enter();
        // With no dodge and no defence a blow of 1000 costs the hero the whole 1000, so whatever
        // is missing in a test comes from the defence that test adds.
        Player().dodge = 0;
        Player().def = 0;
        Enemy& monster = Monster();
        monster.def = 0;
        // Enough life to outlast the blows of a test, and a round figure from which the damage
        // dealt can be read as 100000 - life.
        monster.life = monster.max_life = 100000;
        // Placing it on the hero's spot skips the walk; the Step that follows lets the engine
        // register the contact before the test goes on.
        monster.Object().SetPosition(Player().Object().Position());
        Step();
        return monster;
    }
    User& EnterWithMercenary() {
        Enter({{"mer", {{"1", {{"att", 10}, {"def", 0}, {"life", 500}, {"war", 1}}}}}});
        Run(1.1);
        return At("Users/mer1").Require<User>();
    }
    // The value lands in buff_att and the stacks in ceng. The reference returned is to the buff on
    // the unit, so a test can go on to link it elsewhere, as the stun in the pause test does.
    Buff& GiveBuff(Attribute& unit, int id, int64_t value = 0, int stacks = 0) {
        return Tool::AddBuff({.buffid = id, .bufftrans = &unit.Object(), .buff_att = value, .ceng = stacks});
    }
};

TEST_F(Units, AMonsterWalksInFightsDiesAndReturnsToThePool) {
    Enter();
    Enemy& wolf = Monster();
    const float start = wolf.Object().Position().x;
    Run(1);
    EXPECT_NEAR(wolf.Object().Position().x, start - 1, 1e-3);
    ASSERT_TRUE(RunUntil([&] { return !wolf.isWalk; }));
    EXPECT_EQ(Player().Object().Position(), At("Call").Position());
    EXPECT_EQ(Player().enemys.size(), 1u);

    // 100 against 110 defence leaves 45; the wolf's 107 against 100 leaves 57.
    Run(1.45);
    // The first blows fall between 1.45 s and 1.55 s after contact. Until then the wolf has its
    // full 110; afterwards it has 110 - 45 = 65 and the hero 1000 - 57 = 943.
    EXPECT_EQ(wolf.life, 110);
    Run(0.1);
    EXPECT_EQ(wolf.life, 65);
    EXPECT_EQ(TextAt("Bottom/Top/Life/Image"), "943/1000");

    ASSERT_TRUE(RunUntil([&] { return wolf.life == 0; }));
    EXPECT_EQ(Saved("money"), 0) << "the kill is paid when the animation ends";
    // Life reaches zero well before the object is switched off: the death animation runs in
    // between, and the money moves from 0 to 1 only over that stretch.
    ASSERT_TRUE(RunUntil([&] { return !wolf.Object().IsActive(); }));
    EXPECT_TRUE(Player().isWalk && Player().enemys.empty());
    EXPECT_EQ(Saved("money"), 1);
    EXPECT_EQ(Monster().Object().name, "enemy1");
    EXPECT_EQ(At("RightBloods").ChildCount(), 1);
}

TEST_F(Units, APauseStopsUnitsAndAStunOnlyTheirAttacks) {
    Enemy& monster = Engage();
    // A monster without attack leaves the hero's life to his own recovery, so the 600 below is
    // exact.
    monster.att = 0;
    Player().neng = 0;
    Player().life = 500;
    Player().five_life = 10;
    Controller().gameType = AttRun::kPaused;
    Run(6);
    EXPECT_EQ(Player().neng, 0);

    Controller().gameType = AttRun::kRunning;
    // The stun takes hold through the dizziness list, which points at the buff. In 5.1 s the hero
    // lands no blow, yet his life still recovers from 500 to 600 and his energy from 0 to 5.
    Player().dizziness.emplace_back(&GiveBuff(Player(), 5));
    Run(5.1);
    EXPECT_EQ(monster.life, 100000);
    EXPECT_EQ(Player().life, 600);
    EXPECT_EQ(TextAt("Bottom/Top/Neng/Image"), "5/100");
}

TEST_F(Units, OrdinaryAttacksAddTheirExtras) {
    // The bare blow is 100, and a row's extras come on top. The first row adds 20 % of the attack
    // and 10 % of the 50 defence: 100 + 20 + 5 = 125. The proc of "118" succeeds on a roll of 15
    // and fails on 16, so both sides of its limit are covered.
    const struct {
        const char* name;
        std::function<void(User&)> arrange;
        std::deque<int> rolls;
        int64_t dealt;
        int64_t healed = 0;
    } cases[] = {
        {"attack and defence shares",
         [](User& u) { u.def = 50, u.ordinary_att = 20, u.ordinary_def = 10; },
         {},
         125},
        {"second attack", [](User& u) { u.attack = 100; }, {}, 200},
        {"elements",
         [](User& u) {
             // Keys are elements and values are shares of the attack in percent: 30 adds 30 to the
             // blow of 100, and an element at 0 adds nothing.
             u.ordinary_attribute = {{"3", 30}, {"5", 0}};
         },
         {},
         130},
        {"lifesteal is capped", [](User& u) { u.att_life = 150; }, {}, 100, 100},
        {"equipment proc", [](User& u) { u.equip_skill_id["118"] = 1; }, {100, 100, 15}, 150, 50},
        {"missed proc", [](User& u) { u.equip_skill_id["118"] = 1; }, {100, 100, 16}, 100},
        {"chance heal", [](User& u) { u.ordinary_rand["artifact_13"] = 100; }, {}, 100, 100},
        {"lightning buff", [this](User& u) { GiveBuff(u, 85, 40); }, {}, 140},
        // The rolls are the blow's block and dodge, then the chance's.
        {"seal of command", [this](User& u) { GiveBuff(u, HeroBuff::kSealOfCommand, 50); }, {100, 100, 30}, 150},
        {"seal of command missed", [this](User& u) { GiveBuff(u, HeroBuff::kSealOfCommand, 50); }, {100, 100, 31},
         100},
        {"enchantment 2038", [](User& u) { u.ordinary_rand["2038"] = 1; }, {100, 100, 1, 15}, 100, 50},
        {"enchantment 2038 missed", [](User& u) { u.ordinary_rand["2038"] = 1; }, {100, 100, 1, 16}, 100},
    };
    for (const auto& c : cases) {
        Enemy& monster = Engage();
        // The healing is read straight off the hero's life, so the monster must not land a blow
        // during the run.
        monster.att_spe = 1000;
        // Half of the maximum leaves room for the largest heal in the table, which full life would
        // swallow.
        Player().life = 500;
        c.arrange(Player());
        // Queued after Engage has stepped the level, so that the first result goes to the blow
        // under test. The results must stand in the order in which the code draws them.
        Rolls(101, c.rolls);
        // Long enough for the first blow, which falls about 1.5 s after contact, and too short for
        // a second ordinary one.
        Run(1.6);
        EXPECT_EQ(100000 - monster.life, c.dealt) << c.name;
        EXPECT_EQ(Player().life - 500, c.healed) << c.name;
    }
}

TEST_F(Units, CriticalHitsStackTheirBuffsUpToALimit) {
    Enemy& monster = Engage();
    Player().cri_skill = {{"155", 3}, {"213", 1}};
    // A queued 1 on the 10001 draw makes the hit critical. It has to be queued anew for every hit,
    // and the holy type lets the holy share of "213" count.
    const auto critical = [&](int times) {
        for (int i = 0; i < times; ++i) {
            Rolls(10001, {1});
            Player().OrdinaryAtt(monster, {.attType = AttType::kHoly});
        }
    };
    critical(15);
    // The fifteenth hit has 5 stacks of 3 % damage and 14 of 1 % holy damage behind it.
    EXPECT_EQ(LastNumber(), "<color=#FBFFB3>暴击-193</color>");
    // Fifteen hits leave "155" at its limit of 5 but "213" at 15. The damage above counted 14 of
    // those, because a hit adds its own stack after its damage is worked out.
    EXPECT_EQ(Player().FindBuff(155)->ceng, 5);
    EXPECT_EQ(Player().FindBuff(213)->ceng, 15);
    critical(1);
    // The sixteenth hit finds "213" at fifteen stacks and the buff goes, rather than staying at a
    // limit as "155" does.
    EXPECT_FALSE(Player().FindBuff(213));

    // The equipment's stacks last 5 s, up to 10 and 20 of them.
    Player().equip_skill_id = {{"20029", 1}, {"20032", 1}};
    critical(21);
    // The 21 hits exceed both limits, so a count that ran on would show up as 21.
    for (const auto& [id, most] : {std::pair{20029, 10}, std::pair{20032, 20}}) {
        const Buff* stacks = Player().FindBuff(id);
        ASSERT_TRUE(stacks) << id;
        EXPECT_EQ(stacks->ceng, most) << id;
        EXPECT_EQ(stacks->buff_time, 5) << id;
        EXPECT_EQ(stacks->buff_att, 5) << id;
    }
}

TEST_F(Units, ARangedUnitStaysPutAndShootsWhatItsSensorSees) {
    Enter();
    AttRun::UpdateHeroType(Player(), Player().Object().Require("Remote"));
    Player().att_status = AttType::kFire;
    ASSERT_TRUE(RunUntil([this] { return At("Fire").ChildCount() > 0; }));
    // He still stands where the users start, while a melee hero would have gone forward to "Call".
    EXPECT_EQ(Player().Object().Position(), At("Users").Position());
    Fire& shot = At("Fire/Anim/Fire/UserFire/att26").Require<Fire>();
    EXPECT_EQ(shot.fire_user.Get(), &Player());
    EXPECT_EQ(shot.fire_type, AttType::kFire);

    // Its hit is an ordinary attack, with the extras of one.
    Player().ordinary_attribute = {{"3", 30}};
    const int texts = At("Panels/AttText").ChildCount();
    // Called by hand so that the hit does not wait for the shot's flight. Two texts appear: one
    // for the blow and one for the 30 % element share.
    shot.OnTriggerEnter(Monster().Object());
    EXPECT_EQ(At("Panels/AttText").ChildCount(), texts + 2);
}

// The rolls are block, then dodge.
TEST_F(Units, TheHeroTakesAHitOf1000ThroughEachDefence) {
    // "taken" is the life lost and "shown" the number on screen, and the two can differ: a shield
    // of 300 takes its part of the 1000, so life falls by 700 while the text still reads -1000.
    // With increase and reduction the sum is 1000 * 1.2 * 0.75 = 900. A dodge of 150 works on a
    // roll of 90 but not on 91, so it counts as 90.
    const struct {
        const char* name;
        std::function<void(User&)> arrange;
        int type;
        std::deque<int> rolls;
        int64_t taken;
        const char* shown;
    } cases[] = {
        {"defence", [](User& u) { u.def = 1000; }, AttType::kPhysical, {}, 500, "-500"},
        {"a fifth of it for elements",
         [](User& u) { u.def = 1000, u.magic3 = 100; },
         AttType::kFire,
         {},
         450,
         "-450"},
        {"none for true damage", [](User& u) { u.def = 1000; }, AttType::kTrue, {}, 1000, "-1000"},
        {"block", [](User& u) { u.block = 30; }, AttType::kPhysical, {30}, 500, "-500"},
        {"missed block", [](User& u) { u.block = 30; }, AttType::kPhysical, {31}, 1000, "-1000"},
        {"element block", [](User& u) { u.block = 100; }, AttType::kFrost, {}, 700, "-700"},
        {"no poison block",
         [](User& u) { u.block = 100, u.tenacity = 400; },
         AttType::kPoison,
         {},
         370,
         "-370"},
        {"tenacity cap", [](User& u) { u.tenacity = 400; }, AttType::kPhysical, {}, 100, "-100"},
        {"half tenacity", [](User& u) { u.tenacity = 400; }, AttType::kTrue, {}, 550, "-550"},
        {"dodge", [](User& u) { u.dodge = 150; }, AttType::kPhysical, {100, 90}, 0, "闪避"},
        {"dodge cap", [](User& u) { u.dodge = 150; }, AttType::kPhysical, {100, 91}, 1000, "-1000"},
        {"increase and reduction",
         [](User& u) { u.att_increase = 20, u.reduction7 = 25; },
         AttType::kPhysical,
         {},
         900,
         "-900"},
        {"invincible", [](User& u) { u.invincible = 1; }, AttType::kPhysical, {}, 0, "免疫"},
        {"shield", [](User& u) { u.shield = 300; }, AttType::kPhysical, {}, 700, "-1000"},
        {"doubled shield",
         [](User& u) { u.shield = 300, u.equip_skill_id["20031"] = 1; },
         AttType::kPhysical,
         {},
         400,
         "-1000"},
        {"mirror", [this](User& u) { GiveBuff(u, 120, 30); }, AttType::kPhysical, {}, 700, "-700"},
        {"absorbed fire", [this](User& u) { GiveBuff(u, 153); }, AttType::kFire, {}, -1000, "+1000"},
    };
    for (const auto& c : cases) {
        Enemy& monster = Engage();
        // Half-full life leaves room both ways: the heaviest row takes 1000 and the absorbed fire
        // gives 1000 back.
        Player().max_life = 10000;
        Player().life = 5000;
        c.arrange(Player());
        Rolls(101, c.rolls);
        Player().Injury(1000, kNormalHit, &monster, "", c.type);
        EXPECT_EQ(5000 - Player().life, c.taken) << c.name;
        // The brackets of the surrounding colour tag are part of the match; without the closing
        // one, "-100" would also be found in "-1000".
        EXPECT_THAT(LastNumber(), HasSubstr(std::string(">") + c.shown + "<")) << c.name;
    }
}

TEST_F(Units, EveryElementIsBlockedByThirtyPercentAndHeldByFullTenacity) {
    for (const int type : {AttType::kHoly, AttType::kDark, AttType::kFire, AttType::kLightning, AttType::kFrost}) {
        // Each element meets two defences on its own. A full block leaves 700 of 1000, where a
        // physical blow would leave 500, and a tenacity of 400 stops 900 of it, as far as tenacity
        // goes.
        for (const auto& [block, tenacity, taken] : {std::tuple{100.f, 0.f, 700}, std::tuple{0.f, 400.f, 100}}) {
            Enemy& monster = Engage();
            Player().max_life = 10000;
            Player().life = 5000;
            Player().block = block;
            Player().tenacity = tenacity;
            Player().Injury(1000, kNormalHit, &monster, "", type);
            EXPECT_EQ(5000 - Player().life, taken) << type << (block > 0 ? " blocked" : " held");
        }
    }
}

TEST_F(Units, ABlockAtLowLifeComesEasierAndHeals) {
    // With "183": 50 more block at a fifth of life or less, and a block at 30 % or less heals 3 %.
    const struct {
        // Life 2000 is exactly a fifth of 10000, so the roll of 50 blocks: half the blow is lost
        // and 3 %, or 300, comes back. At 2100 the extra block is gone and all 1000 lands. At 3000
        // a block still heals; at 3100 it merely halves the blow.
        int64_t life;
        float block;
        int roll;
        int64_t after;
    } cases[] = {
        {2000, 0, 50, 2000 + 300 - 500},
        {2100, 0, 50, 2100 - 1000},
        {3000, 100, 1, 3000 + 300 - 500},
        {3100, 100, 1, 3100 - 500},
    };
    for (const auto& c : cases) {
        Enemy& monster = Engage();
        User& hero = Player();
        hero.max_life = 10000;
        hero.life = c.life;
        hero.block = c.block;
        hero.alone_skill["183"] = 50;
        Rolls(101, {c.roll});
        hero.Injury(1000, kNormalHit, &monster, "", AttType::kPhysical);
        EXPECT_EQ(hero.life, c.after) << c.life;
    }
}

TEST_F(Units, ABlockUnderTheWardOfSeventyNineBuffsTheHeroForEightSeconds) {
    Enemy& monster = Engage();
    User& hero = Player();
    // Seven blocked blows of 500 follow, more than the hero's usual 1000 life would bear.
    hero.life = hero.max_life = 100000;
    hero.block = 100;
    hero.equip_skill_id["79"] = 1;
    // The rolls are block, dodge and then the ward's.
    Rolls(101, {1, 100, 41});
    hero.Injury(1000, kNormalHit, &monster, "", AttType::kPhysical);
    // A roll of 41 misses and the 40 below succeeds, which pins the ward's chance at 40 %.
    EXPECT_FALSE(hero.FindBuff(30079));
    Rolls(101, {1, 100, 40});
    hero.Injury(1000, kNormalHit, &monster, "", AttType::kPhysical);
    ASSERT_TRUE(hero.FindBuff(30079));
    EXPECT_EQ(hero.FindBuff(30079)->buff_time, 8);

    // Each further ward adds a stack, up to five.
    for (int blocks = 2; blocks <= 6; ++blocks) {
        Rolls(101, {1, 100, 40});
        hero.Injury(1000, kNormalHit, &monster, "", AttType::kPhysical);
        EXPECT_EQ(hero.FindBuff(30079)->ceng, std::min(blocks, 5)) << blocks;
    }
}

// The rolls are block, dodge and then the ward's.
TEST_F(Units, TheWardsOfABlockRefreshAHealAndGiveEnergy) {
    const struct {
        const char* name;
        const char* ward;
        int roll;
        // The share of the cooldown still to run, as the skill's image shows it: 2 s off a cooling
        // time of 5 s is 0.4, which leaves 0.6.
        float cooldown;
        int64_t healed;
        int energy;
    } cases[] = {
        {"80 cuts 179's cooldown by 2 s", "80", 50, 0.6f, 0, 0},
        {"80 missed", "80", 51, 1, 0, 0},
        {"no ward", "", 50, 1, 0, 0},
        {"20025 heals a hundredth of life", "20025", 100, 1, 100, 5},
    };
    for (const auto& c : cases) {
        Enemy& monster = Engage();
        User& hero = Player();
        hero.life = 5000;
        hero.max_life = 10000;
        hero.neng = 0;
        hero.block = 100;
        // The row without a ward must leave the map alone rather than add an entry under an empty
        // key.
        if (*c.ward) hero.equip_skill_id[c.ward] = 1;
        // Skill::Find below relies on the skill having been saved first.
        StaticSkill::SaveSkill({{"id", 179}, {"type", 1}, {"ico", 3}, {"num", 10}, {"num_lv", 2}, {"neng", 10},
                                {"target", 1}, {"cooling_time", 5}, {"buff_time", 4}},
                               1, 1);
        Skill& skill = *Skill::Find(179);
        // A full image stands for a cooldown that has just begun, so any hurrying shows as a
        // smaller fill.
        skill.timage->SetFill(1);
        Rolls(101, {1, 100, c.roll});
        hero.Injury(1000, kNormalHit, &monster, "", AttType::kPhysical);
        EXPECT_FLOAT_EQ(skill.timage->Fill(), c.cooldown) << c.name;
        // Each row's blow is blocked and costs 500; a heal of a hundredth of 10000 gives 100 back.
        EXPECT_EQ(hero.life, 5000 - 500 + c.healed) << c.name;
        EXPECT_EQ(hero.neng, c.energy) << c.name;
    }
}

TEST_F(Units, ABlockUnderPassive121HurriesThreeCooldowns) {
    Enemy& monster = Engage();
    User& hero = Player();
    hero.life = 5000;
    hero.max_life = 10000;
    hero.block = 100;
    hero.alone_skill["121"] = 1;
    for (const int id : {7, 120, 5}) {
        StaticSkill::SaveSkill({{"id", id}, {"type", 1}, {"ico", 3}, {"num", 10}, {"num_lv", 2}, {"neng", 10},
                                {"target", 1}, {"cooling_time", 10}, {"buff_time", 4}},
                               1, 1);
        Skill::Find(id)->timage->SetFill(1);
    }
    Rolls(101, {1, 100});
    hero.Injury(1000, kNormalHit, &monster, "", AttType::kPhysical);
    // Without a block the passive has nothing to answer, so the fills below would mean little; the
    // test stops here if the blow was not halved.
    ASSERT_EQ(hero.life, 5000 - 500) << "blocked";
    // Out of a cooling time of 10 s, skills 7 and 120 gain 3 s and skill 5 gains 2 s.
    EXPECT_FLOAT_EQ(Skill::Find(7)->timage->Fill(), 0.7f);
    EXPECT_FLOAT_EQ(Skill::Find(120)->timage->Fill(), 0.7f);
    EXPECT_FLOAT_EQ(Skill::Find(5)->timage->Fill(), 0.8f);
}

TEST_F(Units, ArmoursAnswerTheAttacker) {
    Enemy& monster = Engage();
    GiveBuff(Player(), HeroBuff::kFrostArmour);
    Player().Injury(1000, kNormalHit, &monster, "", AttType::kPhysical);
    const Buff* chill = monster.FindBuff(215);
    ASSERT_TRUE(chill);
    EXPECT_EQ(chill->buff_time, 3);
    EXPECT_EQ(chill->buff_att, 30);
    EXPECT_EQ(chill->Object().Require<Image>().sprite.index, 240);
    // The frost only slows the attacker down with a buff; unlike the lava below, it costs no life.
    EXPECT_EQ(monster.life, 100000);

    // Lava burns it for a fifth of the hero's attack.
    Enemy& burnt = Engage();
    // The second engagement starts afresh, so the frost armour has no part in this answer.
    GiveBuff(Player(), HeroBuff::kLavaArmour);
    Player().Injury(1000, kNormalHit, &burnt, "", AttType::kPhysical);
    EXPECT_EQ(100000 - burnt.life, Percent(Player().Attack(), 20));
}

TEST_F(Units, AMonstersTenacityAndDodgeHaveNoCap) {
    Enemy& monster = Engage();
    // Injury returns the damage that got through, so a monster's defences can be read without
    // comparing lives. No attacker is passed.
    const auto hit = [&] { return monster.Injury(1000, kNormalHit, nullptr, "", AttType::kPhysical); };
    monster.block = 100;
    monster.tenacity = 20;
    // The block halves 1000 and the tenacity takes a fifth of that: 1000 * 0.5 * 0.8 = 400. At 150
    // the sum would fall below zero, and the blow still does 1.
    EXPECT_EQ(hit(), 400);
    monster.tenacity = 150;
    EXPECT_EQ(hit(), 1);
    // Poison is never blocked, nor is a block shown for it.
    monster.tenacity = 0;
    // A block shows itself as a new child of the monster, so an unchanged count means that no
    // block was shown.
    const int shown = monster.Object().ChildCount();
    EXPECT_EQ(monster.Injury(1000, kNormalHit, nullptr, "", AttType::kPoison), 1000);
    EXPECT_EQ(monster.Object().ChildCount(), shown);
    // Nor is a hit of nothing.
    EXPECT_EQ(monster.Injury(0, kNormalHit, nullptr, "", AttType::kPhysical), 0);
    EXPECT_EQ(monster.Object().ChildCount(), shown);
    EXPECT_EQ(hit(), 500);
    EXPECT_EQ(monster.Object().ChildCount(), shown + 1);
    // Its share is worked out in 32-bit float, where double would leave 22380809.
    monster.block = 0;
    monster.tenacity = 33.3f;
    // The default 100000 life could not hold a blow of 33 million. From 2^25 on a float steps by
    // 4, so 33554435 itself cannot be held exactly, which is what makes the difference visible.
    monster.life = monster.max_life = int64_t{1} << 40;
    EXPECT_EQ(monster.Injury(33554435, kNormalHit, nullptr, "", AttType::kPhysical), 22380808);
    // Set last, since from here on the blow is dodged and no other defence can be measured.
    monster.dodge = 100;
    EXPECT_EQ(hit(), 0);
}

TEST_F(Units, AMonstersLifeStealIsWorkedOutIn32BitFloat) {
    Enemy& monster = Engage();
    // The hero has to survive a blow of 100 %, and the monster needs a maximum far above its life,
    // or the heal would be cut short.
    Player().life = Player().max_life = int64_t{1} << 40;
    monster.att = 16777215;
    monster.att_life = 99;
    monster.life = 1;
    monster.max_life = int64_t{1} << 40;
    monster.OrdinaryAtt(100, "", AttType::kTrue, &Player());
    // Double would make it 16609442.85.
    EXPECT_EQ(monster.life, 1 + 16609443);
}

TEST_F(Units, TheHerosTenacityIsWorkedOutIn32BitFloat) {
    Engage();
    User& hero = Player();
    hero.life = hero.max_life = int64_t{1} << 40;
    hero.tenacity = 66.6f;
    hero.Injury(33554435, kNormalHit, nullptr, "", AttType::kPhysical);
    // Half of it counts; double would leave 22380809.
    EXPECT_EQ(hero.max_life - hero.life, 22380808);
}

TEST_F(Units, AMonsterTurnsEachTwentyDrainedEnergyIntoAStack) {
    Enemy& monster = Engage();
    monster.alone_skill["65"] = 1;
    // A reference, so that the values written below reach the live aura and what the monster uses
    // up can be read back.
    Json& auras = Halo::Instance->haloSkills;
    auras["enemy_64"] = 20;
    Step();
    // A count of exactly 20 does not yet give a stack. From 41 the monster takes 40 for two stacks
    // and leaves 1.
    EXPECT_FALSE(monster.FindBuff(65));
    auras["enemy_64"] = 41;
    Step(2);
    ASSERT_TRUE(monster.FindBuff(65));
    EXPECT_EQ(json::Int(auras, "enemy_64"), 1);
    EXPECT_EQ(monster.FindBuff(65)->ceng, 2);
}

TEST_F(Units, RevivesAreSpentInTheirOrder) {
    Engage();
    User& hero = Player();
    hero.equip_skill_id["98"] = 1;
    hero.neng = hero.max_neng = 450;
    hero.alone_skill = {{"talent_17", 1}, {"163", 1}, {"192", 1}};
    GiveBuff(hero, 1019);
    std::vector<int64_t> lives;
    // The first blow is paid for with energy: 400 of the 450 go and the hero stays at 1 life. The
    // next four use up one revive after another, and the sixth finds none left.
    for (int i = 0; i < 6; ++i) {
        hero.Injury(i < 5 ? 5000 : 50000, kNormalHit, nullptr, "", AttType::kTrue);
        lives.push_back(hero.life);
        // So that the next blow lands despite the immunity that came with a revive.
        if (Buff* immunity = hero.FindBuff(34)) {
            EXPECT_EQ(immunity->buff_time, 5);
            immunity->Die();
        }
        if (i == 0) {
            EXPECT_EQ(hero.neng, 50);
        }
    }
    EXPECT_EQ(lives, (std::vector<int64_t>{1, 500, 200, 200, 1000, 0}));
    // Without a revive the death animation has to start.
    EXPECT_TRUE(hero.anim->GetBool("Die"));

    // Energy cannot pay for a blow that no maximum life measures.
    Engage();
    Player().equip_skill_id["98"] = 1;
    Player().neng = Player().max_neng = 450;
    Player().max_life = 0;
    Player().Injury(5000, kNormalHit, nullptr, "", AttType::kTrue);
    EXPECT_EQ(Player().neng, 450);

    // "163" revives as many times as it counts.
    Engage();
    User& again = Player();
    again.alone_skill = {{"163", 2}};
    const int64_t fifth = Percent(again.MaxLife(), 20);
    lives.clear();
    // Nothing is cleared between these blows: the revive of "163" does not keep the next one from
    // landing.
    for (int i = 0; i < 3; ++i) {
        again.Injury(int64_t{1} << 40, kNormalHit, nullptr, "", AttType::kTrue);
        lives.push_back(again.life);
    }
    EXPECT_EQ(lives, (std::vector<int64_t>{fifth, fifth, 0}));
    // Each came with 15 s of buff 56 at 50.
    const Buff* after = again.FindBuff(56);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->buff_time, 15);
    EXPECT_EQ(after->buff_att, 50);
}

TEST_F(Units, CounterAttacksAndReflectionsDoNotFeedEachOtherForever) {
    Enemy& monster = Engage();
    monster.injury_skill["45"] = 100;
    Player().injury_skill["30"] = 100;
    Player().OneOrdinaryAttr(monster);
    // The hero's blow takes 100, the monster's answer takes 100 from him, and his own answer takes
    // 100 more. There the chain ends, although both chances are 100 %.
    EXPECT_EQ(Player().life, 900);
    EXPECT_EQ(monster.life, 99800);
}

TEST_F(Units, ResourcesKeepToTheirBounds) {
    Engage();
    User& hero = Player();
    hero.life = 100;
    // A heal of nothing still gives one.
    hero.Treatment(0);
    EXPECT_EQ(hero.life, 101);
    hero.life = 100;
    hero.att_treatment = 50;
    hero.Treatment(10);
    EXPECT_EQ(hero.life, 115);
    // Healing cut by 250 % would turn the 10 into a loss if the result were not held at zero.
    hero.DelJobRun("die_treatment", 250, kAdd);
    hero.Treatment(10);
    EXPECT_EQ(hero.life, 115) << "a heal never hurts";
    hero.LifeDel(500);
    // LifeDel stops at one life, so this kind of loss does not kill.
    EXPECT_EQ(hero.life, 1);

    // Spending far more than there is empties the energy to 0, the starting point for the sums
    // below.
    hero.SkillConsume(500, User::kSpend);
    Halo::Instance->haloSkills["enemy_64"] = 0;
    hero.SkillConsume(5, User::kGain);
    // Half of 5 in whole numbers is 2 for the aura, and the hero keeps the other 3. The next gain
    // splits 50 and 50, giving 53 and 52.
    EXPECT_EQ(hero.neng, 3);
    // Half of each gain goes to the aura while it drains.
    hero.SkillConsume(100, User::kGain);
    EXPECT_EQ(hero.neng, 53);
    EXPECT_EQ(Halo::Instance->haloSkills["enemy_64"], 52);
    hero.SkillConsume(50, User::kSpend);
    // This has to come before the shield is spent: were the aura still draining, half of the
    // energy gained there would go to it.
    Halo::Instance->RefreshSkill();

    hero.alone_skill = {{"232", 1}, {"234", 2}, {"234_num", 0}};
    hero.ShieldHandle(5000, User::kGain);
    hero.ShieldHandle(125, User::kSpend);
    // The shield of 5000 is cut to twice the maximum life of 1000, and 2000 - 125 = 1875. The bar
    // shows what exceeds one maximum: 875 of 1000.
    EXPECT_EQ(TextAt("Bottom/Top/Dun/Text"), "1875");
    EXPECT_EQ(FillAt("Bottom/Top/Dun/Image"), 0.875f);
    // Every 10 points of shield spent give 2 energy, the value of "234": 125 makes 12 * 2 = 24,
    // and the remaining 5 wait in "234_num".
    EXPECT_EQ(hero.neng, 3 + 24);
    EXPECT_EQ(hero.alone_skill["234_num"], 5);

    // What exceeds maximum life is shown in 32-bit float: 16777219 reads as 16777220.
    hero.max_life = 16777216;
    hero.shield = 0;
    hero.ShieldHandle(16777219, User::kGain);
    EXPECT_EQ(FillAt("Bottom/Top/Dun/Image"), 4.f / 16777216);

    hero.AssassinHandle(7, User::kAddPoints);
    // Seven points count as five, so after one is spent the fourth star is lit and the fifth is
    // not.
    hero.AssassinHandle(1, User::kSpendPoints);
    EXPECT_TRUE(Shown("Bottom/Xing/1"));
    EXPECT_TRUE(Shown("Bottom/Xing/4"));
    EXPECT_FALSE(Shown("Bottom/Xing/5"));
}

TEST_F(Units, TheFlashEndsOnPartedUnitsAndSparesOtherTints) {
    Enemy& monster = Engage();
    // The pause keeps the units from striking again and restarting the flash, while the flash and
    // the numbers still run out.
    Controller().gameType = AttRun::kPaused;
    // A look built from nested images: the flash has to reach the head two levels down and later
    // restore it.
    GameObject& body = monster.anim->Object().AddChild("Body");
    body.Add<Image>();
    const Image& head = body.AddChild("Head").Add<Image>();
    Image& hero = Player().anim->Object().Require<Image>();
    // A tint that is already there must outlast the blow, so the hero is blue before he is hit.
    hero.color = {0, 0, 1, 1};

    monster.Injury(1, kNormalHit, nullptr, "", AttType::kTrue);
    Player().Injury(1, kNormalHit, nullptr, "", AttType::kTrue);
    EXPECT_EQ(head.color, kRed);
    Run(0.55);
    EXPECT_EQ(head.color, kWhite);
    EXPECT_EQ(hero.color, (Color{0, 0, 1, 1}));
    Run(0.3);
    EXPECT_EQ(At("Panels/AttText").ChildCount(), 0);
}

TEST_F(Units, TheMercenaryIsAttackedFirstAndRevivesAfterAMinute) {
    User& mercenary = EnterWithMercenary();
    Enemy& monster = Monster();
    // The monster is under attack for over a minute and must still be alive at the end.
    monster.life = monster.max_life = 1000000;
    ASSERT_TRUE(RunUntil([&] { return monster.users.size() == 2; }));
    EXPECT_EQ(monster.users[0].Get(), &Player());
    // The hero stands first in the list, so the mercenary is chosen for what it is and not for its
    // place.
    EXPECT_EQ(monster.GetUser(), &mercenary);

    // Once the mercenary is down the monster turns to the hero, who has to live through the
    // minute; it also leaves the revived mercenary at exactly 500.
    monster.att = 0;
    Kill(mercenary);
    EXPECT_EQ(mercenary.life, 1) << "it lies at one life until it revives";
    // Just short of the minute the mercenary is still passed over and its revival bar is nearly
    // full; 0.3 s later it stands again.
    Run(59.8);
    EXPECT_EQ(monster.GetUser(), &Player());
    EXPECT_GT(FillAt("LeftBloods/#0/Red/Fh"), 0.99f);
    Run(0.3);
    EXPECT_EQ(mercenary.life, 500);
    EXPECT_FALSE(Shown("LeftBloods/#0/Red/Fh"));
    Kill(mercenary);
    EXPECT_GT(mercenary.mer_die_time, 59) << "and it can fall again";
}

TEST_F(Units, AMonsterStrikesAnySummonBeforeTheHero) {
    Enemy& monster = Engage();
    for (const int iscall : {1, 2, 3, 4}) {
        User& summon = Player().CallAdd("分身", "call1", iscall, 10, 10, 10, 100, Json::object(), 0);
        // The hero is listed first, so the order alone would pick him.
        monster.users = {&Player(), &summon};
        EXPECT_EQ(monster.GetUser(), &summon) << iscall;
        summon.iscall = 0;
        EXPECT_EQ(monster.GetUser(), &Player()) << "a unit that is no summon does not stand in front";
    }
}

TEST_F(Units, MercenarySkillsWaitForTheirConditionAndForEachOther) {
    User& mercenary = EnterWithMercenary();
    // Both times are equal, so the skill starts out charged and what holds it back is its
    // condition or another skill.
    const auto ready = [](int target) {
        return Json{{"target", target}, {"life", 50}, {"max_time", 100}, {"max_time_spe", 100}};
    };
    mercenary.mercenarySkill = {{"1", ready(5)}, {"2", ready(1)}, {"3", ready(1)}};
    Monster().Object().SetActive(false);
    // Lists the skills that are no longer charged, which are the ones that have been cast.
    const auto cast = [&] {
        std::string ids;
        for (const auto& [id, skill] : mercenary.mercenarySkill.items())
            ids += AttRun::IsCharged(skill) ? "" : id;
        return ids;
    };
    Run(2);
    // Skill "3" is as ready as "2" but has to wait its turn, and "1" waits for someone at half
    // life. Once the hero falls to 500 of 1000, "1" goes ahead of "3".
    EXPECT_EQ(cast(), "2");
    Player().life = 500;
    Run(1.5);
    EXPECT_EQ(cast(), "12");
}

TEST_F(Units, AReusedMonsterRemembersNothing) {
    Enemy& monster = Engage();
    monster.dodge = monster.reduction0 = monster.equip_att_per = 50;
    monster.is_call = 1;
    GiveBuff(monster, 30);
    monster.ShowEffect("Anim/Buff/3");
    StartMode(0);

    // The pool must hand out the very same object, or the clean fields below would prove nothing
    // about reuse.
    ASSERT_EQ(&Monster(), &monster);
    EXPECT_EQ(monster.dodge + monster.reduction0 + static_cast<float>(monster.is_call), 0);
    // The monster's plain attack: the 50 in equip_att_per would have raised it.
    EXPECT_EQ(monster.Attack(), 107);
    EXPECT_FALSE(monster.FindBuff(30));
    EXPECT_FALSE(monster.Object().Child("Anim/Buff/3"));
    EXPECT_EQ(monster.Object().Require("AnimPosition").ChildCount(), 1);
    EXPECT_TRUE(monster.isWalk && monster.users.empty());
}

TEST_F(Units, AKillIsPaidOnceAndNotAtAllAfterItsRun) {
    Enemy& first = Engage();
    AnimDie& look = first.anim->Object().Require<AnimDie>();
    // The end of the animation can be reported twice and GameOver can follow on top; the kill
    // still pays once.
    look.Delete();
    look.Delete();
    first.GameOver();
    EXPECT_EQ(Saved("money"), 1);

    Enemy& second = Monster();
    User& hero = Player();
    // With the run closed, the deaths that come in afterwards change neither the money nor the
    // count in "die".
    Controller().GameOver(AttRun::kSwitched, 1, 0);
    second.GameOver();
    hero.GameOver();
    EXPECT_EQ(Saved("money"), 1);
    EXPECT_EQ(Saved("die"), 1);
    EXPECT_EQ(Controller().dungeons_num, 1);
}

TEST_F(Units, AMonsterWithoutALookCanStillDie) {
    Enter();
    // No animation exists to end here, so the death has to be completed and paid without one.
    Kill(Controller().ProduceEnemy({{"ico", "none"}, {"life", 1}}, EnemyType::kStageMonster, kWaveTimer));
    ExpectError("there is no look Anim/Enemy/none");
    EXPECT_EQ(Saved("money"), 1);
}

TEST_F(Units, PoolsGrowWhenEmptyAndReuseTheLowestFreeObject) {
    Enter();
    // A running level could take pool objects of its own and upset the counts.
    Controller().gameType = AttRun::kPaused;
    EnemyPool& pools = *EnemyPool::Instance;
    EXPECT_EQ(pools.pool.size(), static_cast<size_t>(pools.amount));
    EXPECT_EQ(pools.toppool.size(), static_cast<size_t>(pools.topnum));
    for (int i = 0; i < 20; ++i) pools.GetPoolObject();
    EXPECT_EQ(pools.pool.size(), 21u);
    // Freed in the order 7, 3, so that the reuse of enemy3 shows the lowest place wins and not the
    // one freed first.
    pools.pool[7]->SetActive(false);
    pools.pool[3]->SetActive(false);
    EXPECT_EQ(pools.GetPoolObject().name, "enemy3");

    for (int i = 0; i < 11; ++i) pools.GetTopText("old", kWhite);
    // Outlasts the second for which a notice is shown, so all eleven are free and the next request
    // starts again at toptext0, back at the starting position.
    Run(1.1);
    const GameObject& notice = pools.GetTopText("new", kRed);
    EXPECT_EQ(pools.toppool.size(), 11u);
    EXPECT_EQ(notice.name, "toptext0");
    EXPECT_EQ(notice.Position(), At("TopTexts").Position());
}

// Quarter seconds add up exactly in floats, so the notice's second ends on the dot.
TEST_F(Units, ANoticeRisesForASecondThenFreesItsPlace) {
    Enter();
    GameObject& notice = EnemyPool::Instance->GetTopText("notice", kWhite);
    const Vec2 start = notice.Position();
    // The notice covers twice its v3 in a second, so after four quarter steps it should be exactly
    // this far up.
    const Vec2 velocity = notice.Require<TopText>().v3 * 2;
    for (int i = 0; i < 4; ++i) engine->Step(0.25f);
    // At a full second it is still shown; the step after that frees it.
    EXPECT_TRUE(notice.IsActive());
    EXPECT_NEAR(notice.Position().y, (start + velocity).y, 1e-5f);
    engine->Step(0.25f);
    EXPECT_FALSE(notice.IsActive());
}

}  // namespace
