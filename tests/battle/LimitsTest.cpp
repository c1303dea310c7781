/*
 * Puts a hero and a monster on one spot with plain stats and checks when timed effects fire, what
 * hits and low life set off, how numbers float up, and that huge values do no harm. Most tests
 * call Engage, change a few fields on either unit and then step the engine by hand, so that each
 * result comes from the fields they changed. Engage has to come first, since it enters the level
 * anew and zeroes the timers; the units of an earlier call are not used after it. Expected values
 * build on the hero's 1000 life and the monster's 100 attack and 100000 life.
 */
#include "battle/Buff.h"
#include "platform/anim/Animator.h"
#include "tests/support/LevelHarness.h"

namespace {

// Timers stepped so that a frame lands exactly on each limit, and the rules that fire at them.
class Limits : public LevelHarness {
protected:
    // The hero in contact with a monster of 100 attack, no defence and plenty of life; neither
    // attacks unless the test asks it to.
    Enemy& Engage() {
        Enter();
        User& hero = Player();
        // Without dodge or defence the monster's plain blow takes exactly 100, which the damage
        // checks count on.
        hero.dodge = 0;
        hero.def = 0;
        // An attack interval of 1000 seconds is what keeps the hero from attacking; the monster
        // gets the same.
        hero.att_spe = 1000;
        Enemy& monster = Monster();
        monster.att = 100;
        monster.def = 0;
        monster.att_spe = 1000;
        monster.life = monster.max_life = 100000;
        monster.Object().SetPosition(hero.Object().Position());
        Step();
        // The step that brings the two into contact has also moved these timers on. Zeroing them
        // afterwards makes the quarter seconds that follow count from exactly 0.
        hero.spe_time = monster.spe_time = 0;
        hero.neng_spe_time = monster.neng_spe_time = 0;
        return monster;
    }
    Buff& GiveBuff(Attribute& unit, int id, int stacks = 0) {
        return Tool::AddBuff({.buffid = id, .bufftrans = &unit.Object(), .ceng = stacks});
    }
    // Quarter seconds add up exactly in floats, so a limit in whole quarters is met on the dot.
    double SecondsUntil(const std::function<bool()>& fired, int limitSeconds = 10) {
        // The condition is checked before the first step, so something that holds already gives 0,
        // and n steps give n / 4. A limit of 1 second gives 1 when the timer has to reach it and
        // 1.25 when it has to pass it. If nothing happens in time the result is -1, which matches
        // no expected time.
        for (int frames = 0; frames <= limitSeconds * 4; ++frames) {
            if (fired()) return frames / 4.0;
            engine->Step(0.25f);
        }
        return -1;
    }
};

// Limits that a timer must pass fire a quarter second late; limits it must reach fire on time.
TEST_F(Limits, EachTimerFiresOnItsSideOfTheLimit) {
    // `time` is what has passed and `run_time` the limit, here 1 second. The entry is shared by
    // several cases, which store it under different keys.
    const Json timed = {{"time", 0}, {"run_time", 1}, {"ico", 1}, {"num", 5}};
    // A case changes one limit and watches one visible result. With `spe_att` at 100 the attack
    // timer runs twice as fast: three steps add 0.5 each, and 1.5 is the first value past a limit
    // of 1, hence 0.75 seconds.
    const struct {
        const char* name;
        std::function<void(User&, Enemy&)> arrange;
        std::function<bool(const User&, const Enemy&)> fired;
        double seconds;
    } cases[] = {
        {"the attack timer", [](User& u, Enemy&) { u.att_spe = 1; },
         [](const User&, const Enemy& e) { return e.life < 100000; }, 1.25},
        {"the attack timer, faster", [](User& u, Enemy&) { u.att_spe = 1, u.spe_att = 100; },
         [](const User&, const Enemy& e) { return e.life < 100000; }, 0.75},
        // Twice as fast makes 1.5 s of waiting in 0.75 s, just past a limit of 1.495.
        {"the attack timer, faster, just past its limit", [](User& u, Enemy&) { u.att_spe = 1.495f, u.spe_att = 100; },
         [](const User&, const Enemy& e) { return e.life < 100000; }, 0.75},
        {"the monster's attack timer", [](User&, Enemy& e) { e.att_spe = 1; },
         [](const User& u, const Enemy&) { return u.life < 1000; }, 1.25},
        {"the energy tick", [](User& u, Enemy&) { u.neng = 0; },
         [](const User& u, const Enemy&) { return u.neng > 0; }, 5.25},
        {"a charged unit skill's spacing",
         [](User& u, Enemy&) {
             // The skill below starts fully charged, with max_time_spe at its max_time of 100, so
             // the spacing counted from here is all that holds it back. Going off puts
             // max_time_spe to 0, which is what the case watches.
             u.skill_time_run = 0;
             u.mercenarySkill["900"] = {{"id", 900}, {"type", 1}, {"ico", 3}, {"num", 10}, {"num_lv", 2},
                                        {"neng", 0}, {"target", 1}, {"cooling_time", 5}, {"buff_time", 4},
                                        {"anim", "Anim/Fire/UserFire/att6"}, {"lv", 1}, {"max_time", 100},
                                        {"max_time_spe", 100}};
         },
         [](const User& u, const Enemy&) { return json::Float(json::Get(u.mercenarySkill, "900"), "max_time_spe") == 0; },
         1.75},
        {"the hero's regeneration", [](User& u, Enemy&) { u.life = 500, u.five_life = 1; },
         [](const User& u, const Enemy&) { return u.life > 500; }, 5.25},
        {"the monster's regeneration", [](User&, Enemy& e) { e.life = 50000, e.five_life = 1; },
         [](const User&, const Enemy& e) { return e.life > 50000; }, 5.25},
        {"skill 114", [&](User& u, Enemy&) { u.time_run_skill["114"] = timed; },
         [](const User& u, const Enemy&) { return u.FindBuff(114) != nullptr; }, 1},
        {"equipment skill 115", [&](User& u, Enemy&) { u.equip_skill_id["115"] = timed; },
         [](const User& u, const Enemy&) { return u.FindBuff(30115) != nullptr; }, 1.25},
        {"talent 19",
         [&](User& u, Enemy&) {
             // Talent 19 also needs life at 30 % or below. At 300 of 1000 that is met from the
             // start, and the timer alone decides.
             u.life = 300;
             u.injury_skill_time["talent_19"] = timed;
         },
         [](const User& u, const Enemy&) { return u.FindBuff(3019) != nullptr; }, 1.25},
        // A summon's lifetime is kept in fields that every friendly unit has.
        {"a lifetime", [](User& u, Enemy&) { u.max_call_time = 1; },
         [](const User& u, const Enemy&) { return u.anim->GetBool("Die"); }, 1},
        {"the monster's self-buff 30",
         [](User&, Enemy& e) {
             // In these entries max_time is the limit and max_time_spe the time that has passed,
             // as run_time and time are in `timed`.
             e.tim_att_buff["30"] = {{"max_time", 1}, {"max_time_spe", 0}};
         },
         [](const User&, const Enemy& e) { return e.FindBuff(30) != nullptr; }, 1},
    };
    for (const auto& c : cases) {
        Enemy& monster = Engage();
        c.arrange(Player(), monster);
        // Comparing doubles for equality is fine here, because quarters have an exact binary form.
        EXPECT_EQ(SecondsUntil([&] { return c.fired(Player(), monster); }), c.seconds) << c.name;
    }
}

TEST_F(Limits, AMercenaryRevivesTheFrameItsMinuteIsUp) {
    Enter({{"mer", {{"1", {{"att", 10}, {"def", 0}, {"life", 500}, {"war", 1}}}}}});
    Run(1.1);
    User& mercenary = At("Users/mer1").Require<User>();
    // A monster without attack can't take any life from the revived mercenary, which is awaited at
    // exactly 500.
    Monster().att = 0;
    Kill(mercenary);
    // Makes sure that the wait was really longer, so that setting it to 1 below shortens it and
    // the test needn't run through the whole minute.
    ASSERT_GT(mercenary.mer_die_time, 1);
    mercenary.mer_die_time = 1;
    EXPECT_EQ(SecondsUntil([&] { return mercenary.life == 500; }), 1);
    // The number shows the full heal of 3 * 500, though life itself stops at the maximum of 500.
    EXPECT_EQ(LastNumber(), "<color=#00FF36>+1500</color>") << "it is healed by three times its life";
}

TEST_F(Limits, TimedBuffsStackUpToTheirLimits) {
    // A limit of 0.1 is passed in any step of a quarter second, so each step brings one more
    // stack.
    const Json due = {{"time", 0}, {"run_time", 0.1}, {"ico", 1}, {"num", 5}};
    const struct {
        const char* name;
        int buff;
        // Set by hand between the two steps, either one below the limit or right at it: 19 becomes
        // 20 and 20 stays 20. The monster's 30 goes on from 50 to 51.
        int stacks;
        std::function<void(User&, Enemy&)> arrange;
        int after;
        int64_t value;
    } cases[] = {
        {"114 below its limit", 114, 19, [&](User& u, Enemy&) { u.time_run_skill["114"] = due; }, 20, 5},
        {"114 at its limit", 114, 20, [&](User& u, Enemy&) { u.time_run_skill["114"] = due; }, 20, 5},
        {"115 below its limit", 30115, 9, [&](User& u, Enemy&) { u.equip_skill_id["115"] = due; }, 10, 2},
        {"115 at its limit", 30115, 10, [&](User& u, Enemy&) { u.equip_skill_id["115"] = due; }, 10, 2},
        {"the monster's 30 has none", 30, 50,
         [](User&, Enemy& e) {
             e.tim_att_buff["30"] = {{"max_time", 0.1}, {"max_time_spe", 0}};
         },
         51, 5},
    };
    for (const auto& c : cases) {
        Enemy& monster = Engage();
        c.arrange(Player(), monster);
        engine->Step(0.25f);
        // Buff 30 is one the monster puts on itself; the others are on the hero.
        const Attribute& carrier = c.buff == 30 ? static_cast<Attribute&>(monster) : Player();
        Buff* made = carrier.FindBuff(c.buff);
        ASSERT_TRUE(made) << c.name;
        EXPECT_EQ(made->ceng, 1) << c.name;
        EXPECT_EQ(made->buff_att, c.value) << c.name;

        // The same buff object is read again after the next step, so a further stack has to go to
        // it and not to a new buff beside it.
        made->ceng = c.stacks;
        engine->Step(0.25f);
        EXPECT_EQ(made->ceng, c.after) << c.name;
    }
}

TEST_F(Limits, TalentNineteenWaitsForLifeAtThirtyPercent) {
    // Life is compared in whole percent with the fraction dropped: 309 of 1000 is 30.9 %, counts
    // as 30 and still passes, while 310 is 31 and does not.
    for (const auto& [life, buffed] : {std::pair{300, true}, {309, true}, {310, false}}) {
        Engage();
        Player().life = life;
        // With 5 seconds passed against a limit of 1 the timer is long due, so only the hero's
        // life decides.
        Player().injury_skill_time["talent_19"] = {{"time", 5}, {"run_time", 1}, {"ico", 1}};
        engine->Step(0.25f);
        const Buff* buff = Player().FindBuff(3019);
        EXPECT_EQ(buff != nullptr, buffed) << life;
        if (buff) {
            EXPECT_EQ(buff->buff_time, 20) << life;
        }
    }
}

TEST_F(Limits, AMonstersOrdinaryAttackAddsItsExtras) {
    // The rolls stand on the two sides of each chance. The powered blow needs less than 20, so 19
    // hits and 20 misses; the regeneration of 70 still works at 30 and the lightning of 54 at 15,
    // both failing one higher. A critical blow turns 100 into 150, and the fire of 68 adds 280, by
    // which the monster is also healed.
    const struct {
        const char* name;
        std::function<void(Enemy&)> arrange;
        std::deque<int> rolls;
        int64_t taken;
        int64_t healed = 0;
        std::function<bool(const Enemy&)> holds = [](const Enemy&) { return true; };
        bool critical = false;
    } cases[] = {
        {"plain", [](Enemy&) {}, {}, 100},
        {.name = "power 150",
         .arrange = [](Enemy& e) { e.passive_skill_random["2"] = 1; },
         .rolls = {19},
         .taken = 150},
        {.name = "power 150 missed",
         .arrange = [](Enemy& e) { e.passive_skill_random["2"] = 1; },
         .rolls = {20},
         .taken = 100},
        {.name = "frenzy stacks",
         .arrange = [](Enemy& e) { e.passive_skill_random["38"] = 1; },
         .taken = 100,
         .holds = [](const Enemy& e) { return e.FindBuff(38) && e.FindBuff(38)->ceng == 1; }},
        {.name = "frenzy ends at ten",
         .arrange =
             [this](Enemy& e) {
                 e.passive_skill_random["38"] = 1;
                 // At ten stacks the next attack ends the frenzy and removes the buff, where it
                 // would otherwise add a stack.
                 GiveBuff(e, 38, 10);
             },
         .taken = 100,
         .holds = [](const Enemy& e) { return e.FindBuff(38) == nullptr; }},
        {.name = "frenzy below ten",
         .arrange =
             [this](Enemy& e) {
                 e.passive_skill_random["38"] = 1;
                 // From nine the attack still adds one, and the buff stays at ten until the attack
                 // after that.
                 GiveBuff(e, 38, 9);
             },
         .taken = 100,
         .holds = [](const Enemy& e) { return e.FindBuff(38) && e.FindBuff(38)->ceng == 10; }},
        {.name = "regeneration of 70",
         .arrange = [this](Enemy& e) { GiveBuff(e, 70); },
         .rolls = {30},
         .taken = 100,
         .healed = 1000},
        {.name = "regeneration of 70 missed",
         .arrange = [this](Enemy& e) { GiveBuff(e, 70); },
         .rolls = {31},
         .taken = 100},
        {.name = "lightning of 54",
         .arrange = [](Enemy& e) { e.ordinary_rand["54"] = 0; },
         .rolls = {15},
         .taken = 280,
         .holds =
             [](const Enemy& e) {
                 // The stun is looked for on the hero, whom the monster reaches through GetUser.
                 const Buff* stun = e.GetUser()->FindBuff(15);
                 return stun && stun->buff_time == 2;
             }},
        {.name = "lightning of 54 missed",
         .arrange = [](Enemy& e) { e.ordinary_rand["54"] = 100; },
         .rolls = {16},
         .taken = 100,
         .holds = [](const Enemy& e) { return e.GetUser()->FindBuff(15) == nullptr; }},
        {.name = "critical fire of 68",
         .arrange = [](Enemy& e) { e.ordinary_cri["68"] = 1; },
         .taken = 150 + 280,
         .healed = 280,
         .holds = [](const Enemy& e) { return e.skill_att_per == 2 && e.skill_def_per == 2; },
         .critical = true},
        {.name = "68 without a critical hit",
         .arrange = [](Enemy& e) { e.ordinary_cri["68"] = 1; },
         .taken = 100,
         .holds = [](const Enemy& e) { return e.skill_att_per == 0; }},
    };
    for (const auto& c : cases) {
        Enemy& monster = Engage();
        // Half of its maximum life leaves room for healing to show.
        monster.life = 50000;
        monster.att_spe = 0.5f;
        c.arrange(monster);
        Rolls(101, c.rolls);
        // A 1 on this die makes the blow critical.
        Rolls(10001, c.critical ? std::deque<int>{1} : std::deque<int>{});
        // One long frame passes the 0.5 second interval and brings a single blow, so the damage is
        // that of one attack.
        engine->Step(0.75f);
        EXPECT_EQ(1000 - Player().life, c.taken) << c.name;
        EXPECT_EQ(monster.life - 50000, c.healed) << c.name;
        EXPECT_TRUE(c.holds(monster)) << c.name;
    }
}

TEST_F(Limits, AMonsterHitsBackWithItsShareOfTheBlow) {
    // For 45 the value is the percentage: 30 sends back 300 of a blow of 1000, and 0 sends back
    // nothing. The entries 8 and 3 hold a plain 1 and answer with 200 and 150.
    const struct {
        const char* id;
        int value;
        int64_t taken;
    } cases[] = {{"8", 1, 200}, {"3", 1, 150}, {"45", 30, 300}, {"45", 0, 0}};
    for (const auto& c : cases) {
        Enemy& monster = Engage();
        monster.injury_skill[c.id] = c.value;
        // The blow is given directly with a fixed 1000, so neither the attack timer nor the hero's
        // own attack has a part in it.
        Player().OrdinaryAtt(monster, {.attnum = 1000});
        EXPECT_EQ(100000 - monster.life, 1000) << c.id;
        EXPECT_EQ(1000 - Player().life, c.taken) << c.id;
    }
}

// Each spends its entry the first time a hero's blow leaves the monster at 30 % of its life or less.
TEST_F(Limits, AMonstersLowLifeEffectsFireOnceAtThirtyPercent) {
    // For 1006 the value is the bonus itself, so 40 raises skill_att_per by 40 and 0 does nothing.
    // For 32 and 56 it is a switch: 1 fires, while the 0 and the 2 tried here do not.
    const struct {
        const char* id;
        int value;
        int64_t lifeAfter;
        bool fires;
        std::function<bool(const Enemy&)> changed;
    } cases[] = {
        {"1006", 40, 30000, true, [](const Enemy& e) { return e.skill_att_per == 40; }},
        {"1006", 40, 31000, false, [](const Enemy& e) { return e.skill_att_per == 0; }},
        {"1006", 0, 30000, false, [](const Enemy& e) { return e.skill_att_per == 0; }},
        {"32", 1, 30000, true, [](const Enemy& e) { return e.skill_att_per == 50; }},
        {"32", 0, 30000, false, [](const Enemy& e) { return e.skill_att_per == 0; }},
        {"25", 1, 30000, true, [](const Enemy& e) { return e.dodge == 40; }},
        {"25", 1, 31000, false, [](const Enemy& e) { return e.dodge == 0; }},
        {"56", 1, 30000, true,
         [](const Enemy& e) {
             return json::Int(e.ordinary_attribute, "4") == 100 && e.damage_att_per == 50 && e.cri == 20;
         }},
        {"56", 2, 30000, false, [](const Enemy& e) { return e.damage_att_per == 0 && e.cri == 0; }},
    };
    for (const auto& c : cases) {
        Enemy& monster = Engage();
        // Entry 56 raises `cri` to 20, which can be told from the monster's own only if that is 0.
        monster.cri = 0;
        // The blow of 1000 is true damage and lands the monster exactly on lifeAfter: 30000 of
        // 100000 is 30 % and fires, 31000 is 31 % and does not.
        monster.life = c.lifeAfter + 1000;
        monster.injury_skill[c.id] = c.value;
        monster.Injury(1000, kNormalHit, &Player(), "", AttType::kTrue);
        ASSERT_EQ(monster.life, c.lifeAfter) << c.id;
        const std::string label = std::string(c.id) + " at " + std::to_string(c.lifeAfter);
        EXPECT_TRUE(c.changed(monster)) << label;
        // Firing sets the entry to 0. One that didn't fire keeps its value and stays ready for a
        // later blow.
        EXPECT_EQ(json::Int(monster.injury_skill, c.id), c.fires ? 0 : c.value) << label;
        if (!c.fires) continue;
        // Spent, it does not fire again.
        monster.Injury(1000, kNormalHit, &Player(), "", AttType::kTrue);
        // The second blow leaves 29000, still under the limit. Had the entry not been spent, a
        // bonus of 40 would now be 80.
        EXPECT_TRUE(c.changed(monster)) << label << ", again";
    }

    // The attack bonus adds up in 32-bit float, where double would make it 16777218.
    Enemy& monster = Engage();
    monster.skill_att_per = 1;
    monster.life = 31000;
    monster.injury_skill["1006"] = 16777217;
    monster.Injury(1000, kNormalHit, &Player(), "", AttType::kTrue);
    // From 16777216 on, floats are 2 apart. 16777217 is stored as 16777216, and adding the 1 lands
    // halfway between two floats and rounds back to the even one.
    EXPECT_EQ(monster.skill_att_per, 16777216.f);
}

// Two steps of 0.4 s make exactly its 0.8 s.
TEST_F(Limits, AFloatingNumberGoesAtTheEndOfItsLifetime) {
    Engage();
    Player().GetAttText("-5", AttType::kPhysical);
    const GameObject& texts = At("Panels/AttText");
    // The Ref turns false once its object is destroyed, so it can still be tested after the number
    // has gone.
    const Ref<GameObject> number = texts.Children().back();
    engine->Step(0.4f);
    EXPECT_TRUE(number);
    engine->Step(0.4f);
    EXPECT_FALSE(number);

    // Each is scattered by up to 29/50 across and 29/600 up.
    Rolls(30, {1, 1, 29, 29});
    Player().GetAttText("-5", AttType::kPhysical);
    // Read before any step, so the text has not moved yet. The first text takes the two ones and
    // the second the two 29s; subtracting cancels their common origin and leaves 29 - 1 = 28 parts
    // of 50 across and of 600 up.
    const Vec2 least = texts.Children().back()->Position();
    Player().GetAttText("-5", AttType::kPhysical);
    const Vec2 most = texts.Children().back()->Position();
    EXPECT_NEAR(most.x - least.x, 28.f / 50, 1e-5f);
    EXPECT_NEAR(most.y - least.y, 28.f / 600, 1e-6f);
}

TEST_F(Limits, FloatingTextsTakeTheColourOfTheirType) {
    Engage();
    // A type without a colour, such as 10, 12 or -1, gives an empty text and not an uncoloured
    // number.
    const struct {
        int type;
        const char* shown;
    } cases[] = {{AttType::kTrue, "<color=#FF8319>-5</color>"},
                 {AttType::kPhysical, "<color=#FFFFFF>-5</color>"},
                 {AttType::kHealText, "<color=#00FF36>-5</color>"},
                 {AttType::kDodgeText, "<color=#FFFFFF>-5</color>"},
                 {10, ""},
                 {12, ""},
                 {-1, ""}};
    for (const auto& c : cases) {
        Player().GetAttText("-5", c.type);
        EXPECT_EQ(LastNumber(), c.shown) << c.type;
    }
}

// The sanitized build stops on any overflow that is not wrapped on purpose.
TEST_F(Limits, AbsurdNumbersInASaveWrapAlikeInEveryBuild) {
    const std::string most = std::to_string(INT64_MAX);
    // Each sum passes INT64_MAX and wraps round to the lowest values: 1 more gives INT64_MIN, the
    // 2 of drug_def gives INT64_MIN + 1, and one point of str_life is worth 5 life, which gives
    // INT64_MIN + 4.
    Enter({{"att", most}, {"str_att", 1}, {"def", most}, {"drug_def", "2"}, {"life", most}, {"str_life", 1}});
    EXPECT_EQ(Player().att, INT64_MIN);
    EXPECT_EQ(Player().def, INT64_MIN + 1);
    EXPECT_EQ(Player().max_life, INT64_MIN + 4);
    Run(2);

    // Both ends of the range are tried, and a third of the maximum, which can be doubled without
    // overflow but not multiplied by four.
    for (const int64_t huge : {INT64_MAX, INT64_MIN, INT64_MAX / 3}) {
        Enter({{"att", std::to_string(huge)}, {"def", "-7"}, {"life", most}});
        const auto arm = [huge](Attribute& unit) {
            unit.att = unit.life = unit.max_life = huge;
            unit.equip_append_life = unit.append_att = unit.append_def = huge;
            unit.cri = 90;
            // 1e30 is far beyond the range of a 64-bit integer, about 9.2e18, so turning a result
            // back into a whole number is put to the test as well as the sums.
            unit.crs = 1e30f;
            unit.att_increase = 1000;
            unit.reduction0 = -1e30f;
            unit.att_life = 100;
            unit.five_life = 100;
            // A short interval makes for many blows within the run.
            unit.att_spe = 0.1f;
        };
        arm(Player());
        Player().five_shield = 1e30f;
        Player().ordinary_def = 1000;
        // The monsters get the same values, so huge numbers meet on both sides of a blow.
        for (Enemy* monster : Monsters()) arm(*monster);
        // Six seconds take in the regeneration, which needs more than 5, so five_life and
        // five_shield have their turn too.
        Run(6);
        // No result is compared for these values: what counts is that the level is still running
        // after them.
        EXPECT_EQ(engine->SceneName(), "Level") << huge;
    }
}

}  // namespace
