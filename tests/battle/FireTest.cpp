/*
 * Exercises shots, areas and the burning aura by calling their trigger, update and on-hit methods
 * by hand, then comparing life, buffs and timers with worked-out values. The Fires fixture enters
 * a level and makes the hero and a monster durable, and its helpers arm shots away from both, so a
 * contact counts when a test reports it. Damage is read as the gap between max_life and life,
 * which is why tests reset or replace monsters between cases. The Auras fixture builds on Fires
 * but strips the hero's protection, so that burns on the hero can be measured exactly.
 */
#include <set>

#include "battle/Buff.h"
#include "battle/Fire.h"
#include "battle/Halo.h"
#include "battle/Remote.h"
#include "battle/Skill.h"
#include "battle/StaticSkill.h"
#include "platform/physics/Trigger2D.h"
#include "platform/ui/Image.h"
#include "tests/support/LevelHarness.h"

namespace {

constexpr char kShot[] = "Anim/Fire/UserFire/att6";
constexpr char kArea[] = "Anim/Fire/UserFire/att4";

class Fires : public LevelHarness {
protected:
    // The hero, who cannot be hurt, and a monster that does no harm and does not die.
    void SetUp() override {
        Enter();
        Player().invincible = 1;
        Tough(Monster());
    }
    // Takes and returns the same monster, so calls can be chained. Zero attack keeps it from
    // disturbing the hero's life, and a million life absorbs many hits without a death cutting the
    // measured damage short.
    static Enemy& Tough(Enemy& monster) {
        monster.att = 0;
        monster.life = monster.max_life = 1'000'000;
        return monster;
    }
    // A second monster like the first.
    static Enemy& Another() {
        return Tough(Controller().ProduceEnemy(Tool::Instance->enemyJob["enemy"]["1"],
                                               EnemyType::kStageMonster, kWaveTimer));
    }
    // Armed by the hero, far from everything, so that only the contacts a test makes count.
    Fire& Arm(int type, int buff_id = 0, const char* anim = kShot) const {
        Fire& fire = Tool::LoadByName(anim, At("Fire")).Require<Fire>();
        fire.Object().SetPosition({100, 100});
        fire.fire_user = &Player();
        fire.type = type;
        fire.att_per = 100;
        fire.buff_id = buff_id;
        // Long enough that no shot expires by age during a test. Tests about expiry lower it
        // themselves after arming.
        fire.overTimeDec = 1000;
        fire.isGo = 1;
        return fire;
    }
    Fire& Periodic(int skill_id, int att_time) const {
        // The skill id goes in twice: as buff_id, which selects the on-hit effect, and as
        // skill_id, which the periodic hits depend on. The period att_time is in whole seconds,
        // and 0 means it never hits.
        Fire& area = Arm(Fire::kPeriodicArea, skill_id, kArea);
        area.skill_id = skill_id;
        area.att_time = att_time;
        return area;
    }
    // Measures from max_life, so it is the total since the last full heal, not the damage of the
    // latest hit. A test that changes max_life must set life with it.
    static int64_t Lost(const Attribute& unit) { return unit.max_life - unit.life; }
    // The steps of `dt`, of six, at which the area hit.
    static std::vector<int> HitSteps(Fire& area, const Enemy& monster, float dt) {
        std::vector<int> times;
        int64_t life = monster.life;
        for (int step = 1; step <= 6; ++step) {
            area.Update(dt);
            // The exchange hands back the life before this step and stores the current one for the
            // next comparison. If life goes 1000, 1000, 900, 900, only step 3 is recorded.
            if (monster.life != std::exchange(life, monster.life)) times.push_back(step);
        }
        return times;
    }
    static int Icon(const Buff& buff) { return buff.Object().Require<Image>().sprite.index; }
};

TEST_F(Fires, ASingleShotHitsItsFirstContactOnlyAndOthersHitOnEveryEntry) {
    Enemy& first = Monster();
    Enemy& second = Another();
    Fire& shot = Arm(Fire::kSingleShot);
    shot.OnTriggerEnter(first.Object());
    shot.OnTriggerEnter(second.Object());
    // The second contact comes after the shot has already been used up, so the second monster must
    // lose nothing even though the shot's object can still be called.
    EXPECT_EQ(shot.ispz, 2);
    EXPECT_GT(Lost(first), 0);
    EXPECT_EQ(Lost(second), 0);
    EXPECT_TRUE(shot.Object().IsDestroyed());

    // Type 0 is what skills 115, 208 and 236 arm.
    for (const int type : {int{Fire::kPiercingShot}, int{Fire::kArea}, 0}) {
        // Healing first makes the loss below belong to this type alone. Leaving and entering again
        // must then add exactly the same damage, so the expected total is twice the first hit.
        first.life = first.max_life;
        Fire& fire = Arm(type);
        fire.OnTriggerEnter(first.Object());
        const int64_t once = Lost(first);
        EXPECT_GT(once, 0) << type;
        fire.OnTriggerExit(first.Object());
        fire.OnTriggerEnter(first.Object());
        EXPECT_EQ(Lost(first), 2 * once) << type;
        EXPECT_FALSE(fire.Object().IsDestroyed()) << type;
    }
}

TEST_F(Fires, ARangedHerosShotFliesToTheMonsterAndHitsIt) {
    AttRun::UpdateHeroType(Player(), Player().Object().Require("Remote"));
    Enemy& monster = Monster();
    ASSERT_TRUE(RunUntil([&] { return Lost(monster) > 0; }, 20));
    // The hero's position must still equal that of its parent node, which shows that damage came
    // from a shot in flight and not from walking up to the monster.
    EXPECT_EQ(Player().Object().Position(), At("Users").Position()) << "it shot from where it stands";
}

TEST_F(Fires, AShotWhoseOwnerIsGoneHitsNothingAndGoes) {
    User& mercenary = Player();
    // A positive mer_die_time marks the owner as lying dead while the pointer to it stays valid.
    // That is a separate case from the null owner tested further down.
    mercenary.mer_die_time = 30;
    Fire& lying = Arm(Fire::kPiercingShot);
    lying.OnTriggerEnter(Monster().Object());
    Fire& flying = Arm(Fire::kSingleShot);
    flying.Update(0.1f);
    EXPECT_TRUE(flying.Object().IsDestroyed());
    // Revives the owner, so that the next shot is an orphan only because its fire_user is null.
    mercenary.mer_die_time = 0;
    Fire& orphan = Arm(Fire::kPeriodicArea, Fire::kDrainArea, kArea);
    orphan.fire_user = nullptr;
    orphan.skill_id = Fire::kDrainArea;
    orphan.att_time = 1;
    // Puts the monster straight into the area's list, without a contact. With 1.1 s against a
    // period of 1 s a hit would be due, so only the absent owner can explain the untouched life.
    orphan.enemys.emplace_back(&Monster());
    orphan.Update(1.1f);
    EXPECT_EQ(Lost(Monster()), 0);
    EXPECT_TRUE(lying.Object().IsDestroyed());
    EXPECT_TRUE(orphan.Object().IsDestroyed());
}

TEST_F(Fires, APeriodicAreaHitsJustPastEachPeriod) {
    // A hit needs the clock to go past the period, not just reach it, and the clock then restarts
    // from zero. With steps of 0.5 s and a period of 1 s, step 2 lands on 1.0 and does nothing,
    // and step 3 reaches 1.5 and hits. Carrying the spare 0.5 over would bring the second hit at
    // step 5 instead of 6.
    const struct {
        const char* name;
        int skill;
        int att_time;
        float dt;
        // At 1.2 s and 2.4 s, or 1.5 s and 3 s.
        std::vector<int> hits;
    } cases[] = {
        {"drain", Fire::kDrainArea, 1, 0.4f, {3, 6}},
        {"blizzard", Fire::kBlizzard, 1, 0.4f, {3, 6}},
        {"a step landing on the period", Fire::kDrainArea, 1, 0.5f, {3, 6}},
        {"no period", Fire::kDrainArea, 0, 0.4f, {}},
        {"another skill", 900, 1, 0.4f, {}},
    };
    for (const auto& c : cases) {
        Enemy& monster = Monster();
        monster.life = monster.max_life;
        Fire& area = Periodic(c.skill, c.att_time);
        area.OnTriggerEnter(monster.Object());
        EXPECT_EQ(Lost(monster), 0) << c.name << ": no damage on contact";
        EXPECT_EQ(area.enemys.size(), 1u) << c.name;
        EXPECT_EQ(HitSteps(area, monster, c.dt), c.hits) << c.name;
        // The cases share one monster, so the old area has to go before the next one is armed.
        Destroy(&area.Object());
        Step();
    }
}

TEST_F(Fires, TheDrainHealsByTheDamageAndSkipsMonstersThatCannotBeHit) {
    Enemy& monster = Monster();
    Enemy& dying = Another();
    Fire& area = Periodic(Fire::kDrainArea, 1);
    // The monster enters twice and leaves once. The list keeps duplicates and an exit removes a
    // single entry, so the monster is still inside, beside the one about to die.
    for (Enemy* inside : {&dying, &monster, &monster}) area.OnTriggerEnter(inside->Object());
    area.OnTriggerExit(monster.Object());
    ASSERT_EQ(area.enemys.size(), 2u) << "one entry leaves";
    dying.life = 0;
    // A low starting life leaves room for the whole heal, so the gain can be compared with the
    // damage exactly.
    Player().life = 100;
    area.Update(1.1f);
    EXPECT_EQ(dying.life, 0);
    ASSERT_GT(Lost(monster), 0);
    EXPECT_EQ(Player().life, 100 + Lost(monster));
}

TEST_F(Fires, ABlizzardsBuffsEndWithItOnlyOnce) {
    Enemy& monster = Monster();
    Enemy& other = Another();
    Fire& area = Periodic(Fire::kBlizzard, 1);
    // Shortens the area's life to 2 s, so that the single 2.1 s update below ends it.
    area.overTimeDec = 2;
    area.OnTriggerEnter(monster.Object());
    area.OnTriggerEnter(other.Object());
    Buff& chill = *monster.FindBuff(Fire::kBlizzard);
    // The buff carries no duration of its own. It lasts as long as the area, which keeps its buffs
    // in special_buff, one for each of the two monsters, and ends them when it goes.
    EXPECT_EQ(chill.buff_time, 0);
    EXPECT_EQ(Icon(chill), 240);
    EXPECT_EQ(chill.buff_att, 30);
    ASSERT_EQ(area.special_buff.size(), 2u);
    // The other died inside, and its buffs ended with it.
    Kill(other);
    area.Update(2.1f);
    EXPECT_TRUE(chill.IsEnded());
    // Ending the buff must also take it out of the monster's freeze list, or the monster would
    // stay chilled after the area is gone.
    EXPECT_TRUE(monster.freeze.empty());
    EXPECT_TRUE(area.Object().IsDestroyed());
}

TEST_F(Fires, ABlizzardStunsForASecondOnARollUpToItsPassive) {
    // The passive's value is a percentage compared inclusively with the roll: with 30, a roll of
    // 30 stuns and a roll of 31 does not.
    Player().alone_skill = {{"237", 30}};
    for (const auto& [roll, stuns] : {std::pair{30, true}, {31, false}}) {
        // A fresh monster each round, so that a stun from the first roll cannot be found in the
        // second.
        Enemy& monster = Another();
        Fire& area = Periodic(Fire::kBlizzard, 1);
        area.OnTriggerEnter(monster.Object());
        // The roll is set after the contact and just before the update, because the stun is
        // decided when the periodic hit lands.
        Rolls(101, {roll});
        area.Update(1.1f);
        ASSERT_GT(Lost(monster), 0) << roll;
        const Buff* stun = monster.FindBuff(Buff::kStun);
        ASSERT_EQ(stun != nullptr, stuns) << roll;
        if (stun) {
            EXPECT_EQ(stun->buff_time, 1);
            EXPECT_EQ(Icon(*stun), 240);
        }
        Destroy(&area.Object());
        Kill(monster);
    }
}

TEST_F(Fires, EachOnHitEffectMakesItsBuff) {
    // One expected buff. The tick and value default to 0, which is what a buff without periodic
    // damage or strength carries.
    struct Made {
        int id;
        float seconds;
        int icon;
        int tick = 0;
        int64_t value = 0;
    };
    // Each row pairs an effect id, the hero's passives and the kind of hit with the buffs
    // expected, listed in the order they are attached. Buff 227 needs both its passive and a
    // critical hit, and its value 40 comes from that passive. A 237 of 100 covers a roll up to
    // 100, while the row with 30 sets no roll and relies on the harness's default draw being above
    // 30.
    const struct {
        const char* name;
        int buff_id;
        Json skills;
        HitKind kind;
        std::vector<Made> made;
    } cases[] = {
        {"27", 27, {}, kNormalHit, {{27, 3, 106}}},
        {"48", 48, {}, kNormalHit, {{48, 5, 188, 0, 30}}},
        {"80 stuns", 80, {}, kNormalHit, {{Buff::kStun, 6, 126}}},
        {"89 stuns", 89, {}, kNormalHit, {{Buff::kStun, 6, 212}}},
        {"93 poisons by its defence share", 93, {}, kNormalHit, {{93, 8, 215, 1, 777}}},
        {"115", 115, {}, kNormalHit, {{115, 5, 56, 0, 30}}},
        {"144", 144, {}, kNormalHit, {{Buff::kStun, 5, 240}}},
        {"148", 148, {}, kNormalHit, {{Buff::kStun, 5, 245}}},
        {"168", 168, {}, kNormalHit, {{168, 15, 262, 0, 30}}},
        {"208", 208, {}, kNormalHit, {{208, 8, 245, 0, 70}}},
        {"214 normal", 214, {{"227", 40}}, kNormalHit, {}},
        {"214 critical", 214, {{"227", 40}}, kCriticalHit, {{227, 5, 145, 1, 40}}},
        {"220 critical without 227", 220, {}, kCriticalHit, {}},
        {"230 normal", 230, {{"227", 40}}, kNormalHit, {{Buff::kStun, 5, 230}}},
        {"230 critical", 230, {{"227", 40}}, kCriticalHit, {{Buff::kStun, 5, 230}, {227, 5, 145, 1, 40}}},
        {"235 without 237", 235, {}, kNormalHit, {{235, 3, 235}}},
        {"235 with 237", 235, {{"237", 100}}, kNormalHit, {{Buff::kStun, 1, 240}, {235, 3, 235}}},
        {"235 with 237 missed", 235, {{"237", 30}}, kNormalHit, {{235, 3, 235}}},
        {"236", 236, {}, kNormalHit, {{236, 5, 240}}},
        {"1012", 1012, {}, kNormalHit, {{1012, 15, 248}}},
        {"none", 0, {}, kCriticalHit, {}},
        {"unknown", 9999, {}, kCriticalHit, {}},
    };
    for (const auto& c : cases) {
        Enemy& monster = Another();
        // Rows without passives hold a null Json. An empty object replaces it, which also clears
        // the passives left by the previous row.
        Player().alone_skill = c.skills.is_null() ? Json::object() : c.skills;
        Fire& fire = Arm(Fire::kSingleShot, c.buff_id);
        // Given to every row, but only effect 93 is expected to use it, as the strength of its
        // poison.
        fire.def_per = 777;
        // Calls the effect step directly, without a contact, so the hit's damage and kind are
        // exactly those given here and no damage roll is involved.
        fire.GoBuff(monster, {.damage = 100, .kind = c.kind});
        std::vector<Buff*> buffs = monster.Object().Require("Buffs").GetAllInChildren<Buff>();
        // Stops the test on a count mismatch, since the loop below indexes the expected list by
        // the buffs found.
        ASSERT_EQ(buffs.size(), c.made.size()) << c.name;
        for (size_t i = 0; i < buffs.size(); ++i) {
            const Buff& buff = *buffs[i];
            const Made& want = c.made[i];
            EXPECT_EQ(buff.id, want.id) << c.name;
            EXPECT_EQ(buff.buff_time, want.seconds) << c.name;
            EXPECT_EQ(Icon(buff), want.icon) << c.name;
            EXPECT_EQ(buff.att_time, static_cast<float>(want.tick)) << c.name;
            EXPECT_EQ(buff.buff_att, want.value) << c.name;
            EXPECT_EQ(buff.caster, BuffCaster::kHeroSide) << c.name;
            EXPECT_EQ(buff.type, BuffTarget::kEnemy) << c.name;
        }
        Kill(monster);
    }
}

TEST_F(Fires, EffectsOnTheShootersSide) {
    Enemy& monster = Monster();
    // Replaces the hero's passives on every call, so none carries over from an earlier check.
    const auto hit = [&](int buff_id, Json skills, HitKind kind, int64_t damage = 100) {
        Player().alone_skill = std::move(skills);
        Arm(Fire::kSingleShot, buff_id).GoBuff(monster, {.damage = damage, .kind = kind});
    };
    const auto refill = [] {
        Player().life = 1000;
        Player().neng = 0;
        Player().shield = 0;
    };

    Player().life = 100;
    hit(38, {}, kNormalHit, 301);
    // Half the damage comes back as life, rounded down: 301 / 2 = 150, added to 100.
    EXPECT_EQ(Player().life, 250);

    Player().life = 100;
    hit(11, {{"196", 10}}, kNormalHit);
    EXPECT_EQ(Player().life, 100);
    hit(11, {{"196", 10}}, kCriticalHit);
    // The passive's 10 means ten percent of maximum life, and it is paid on a critical hit only.
    EXPECT_EQ(Player().life, 100 + Player().MaxLife() / 10);

    refill();
    hit(97, {{"151", 1}}, kNormalHit);
    EXPECT_EQ(Player().neng, 0);
    hit(97, {{"151", 1}}, kCriticalHit);
    EXPECT_EQ(Player().neng, 10);
    // Six critical hits on a charge that stacks to five: ceng goes 1, 2, 3, 4, 5, 5.
    for (int i = 1; i <= 6; ++i) {
        hit(97, {{"210", 3}}, kCriticalHit);
        Buff& charge = *Player().FindBuff(210);
        EXPECT_EQ(charge.ceng, std::min(i, 5)) << i;
        EXPECT_EQ(charge.buff_time, 10);
        EXPECT_EQ(charge.spe_time, 0);
        // Ages the charge, so that the next round's check for 0 proves that a new hit restarts its
        // elapsed time.
        charge.spe_time = 4;
    }

    refill();
    hit(230, {{"232", 50}}, kNormalHit, 301);
    // The passive's 50 percent of 301 is 150 after rounding down. Unlike the energy gain from 231
    // below, it does not need a critical hit.
    EXPECT_EQ(Player().shield, 150) << "every hit";
    refill();
    hit(220, {{"231", 7}}, kNormalHit);
    EXPECT_EQ(Player().neng, 0);
    hit(220, {{"231", 7}}, kCriticalHit);
    EXPECT_EQ(Player().neng, 7);
}

TEST_F(Fires, AChainShotsRollLengthensTheDarkTicksAndAnOverchargeShortensTwoCooldowns) {
    Enemy& monster = Monster();
    Buff& dark = Tool::AddBuff(
        {.bufftime = 10, .buffid = 124, .bufftrans = &monster.Object(), .type = BuffTarget::kEnemy});
    Buff& other = Tool::AddBuff(
        {.bufftime = 10, .buffid = 27, .bufftrans = &monster.Object(), .type = BuffTarget::kEnemy});
    Player().alone_skill = {{"197", 30}};
    // A roll within the passive's 30 takes 1 off the dark buff's spe_time, from 4 to 3, and a roll
    // of 31 leaves it. The other buff, on the same monster, must stay at 4 both times.
    for (const auto& [roll, spent] : {std::pair{30, 3.f}, {31, 4.f}}) {
        dark.spe_time = other.spe_time = 4;
        Rolls(101, {roll});
        Arm(Fire::kSingleShot, 11).GoBuff(monster, {.damage = 100, .kind = kNormalHit});
        EXPECT_EQ(dark.spe_time, spent) << roll;
        EXPECT_EQ(other.spe_time, 4) << roll;
    }

    // Both of the skills that an overcharge hurries lose 5 of their 10 seconds.
    std::vector<Skill*> buttons;
    for (const int id : {148, 152, 153}) {
        StaticSkill::SaveSkill({{"id", id}, {"type", 1}, {"ico", 3}, {"cooling_time", 10}}, 1, 1);
        buttons.push_back(Skill::Find(id));
        // Starts each cooldown at its full 10 seconds, so losing 5 shows as a fill of 0.5. The
        // third button is the control and must stay full.
        buttons.back()->timage->SetFill(1);
    }
    Player().alone_skill = {{"151", 1}};
    Arm(Fire::kSingleShot, 97).GoBuff(monster, {.damage = 100, .kind = kCriticalHit});
    EXPECT_FLOAT_EQ(buttons[0]->timage->Fill(), 0.5f);
    EXPECT_FLOAT_EQ(buttons[1]->timage->Fill(), 0.5f);
    EXPECT_FLOAT_EQ(buttons[2]->timage->Fill(), 1);
}

// Tripling is checked against an ordinary shot armed with att_per 300 on another monster, so the
// test need not know the damage formula.
TEST_F(Fires, AFrostLanceTriplesOnAStunnedMonsterAndStunsOthers) {
    Enemy& stunned = Monster();
    Enemy& free = Another();
    Enemy& plain = Another();
    Enemy& triple = Another();
    Tool::AddBuff(
        {.bufftime = 10, .buffid = Buff::kStun, .bufftrans = &stunned.Object(), .type = BuffTarget::kEnemy});
    ASSERT_EQ(stunned.dizziness.size(), 1u);
    Arm(Fire::kSingleShot, 241).OnTriggerEnter(free.Object());
    Arm(Fire::kSingleShot, 241).OnTriggerEnter(stunned.Object());
    Arm(Fire::kSingleShot).OnTriggerEnter(plain.Object());
    Fire& thrice = Arm(Fire::kSingleShot);
    thrice.att_per = 300;
    thrice.OnTriggerEnter(triple.Object());
    EXPECT_EQ(Lost(stunned), Lost(triple));
    // The stun that the lance itself applies must not count for the same hit, so a monster that
    // was free loses only the plain amount.
    EXPECT_EQ(Lost(free), Lost(plain));
    // The lance adds no second stun to a monster already stunned.
    EXPECT_EQ(stunned.dizziness.size(), 1u);
    ASSERT_EQ(free.dizziness.size(), 1u);
    EXPECT_EQ(free.dizziness.front()->buff_time, 3);
    EXPECT_EQ(Icon(*free.dizziness.front()), 245);
}

// Each hero-side buff adds the passive's 10 percent: two of them turn 100 into 120, and the
// enemy-side one is not counted. Shots armed with att_per 120 and 100 on unmarked monsters give
// the amounts to compare with.
TEST_F(Fires, AChainShotGainsItsPassiveForEachHeroSideBuffOnTheMonster) {
    Player().alone_skill = {{"132", 10}};
    const auto mark = [](Enemy& monster, BuffCaster caster) {
        Tool::AddBuff({.bufftime = 10,
                       .buffid = 9999,
                       .bufftrans = &monster.Object(),
                       .caster = caster,
                       .type = BuffTarget::kEnemy});
    };
    Enemy& chained = Monster();
    Enemy& other = Another();
    Enemy& at120 = Another();
    Enemy& at100 = Another();
    for (Enemy* monster : {&chained, &other}) {
        mark(*monster, BuffCaster::kHeroSide);
        mark(*monster, BuffCaster::kHeroSide);
        mark(*monster, BuffCaster::kEnemySide);
    }
    Arm(Fire::kPiercingShot, 11).OnTriggerEnter(chained.Object());
    // The same marks but a different effect id, so the bonus must not apply and the loss equals
    // the plain shot's.
    Arm(Fire::kPiercingShot, 9999).OnTriggerEnter(other.Object());
    Arm(Fire::kPiercingShot).OnTriggerEnter(at100.Object());
    Fire& sharper = Arm(Fire::kPiercingShot);
    sharper.att_per = 120;
    sharper.OnTriggerEnter(at120.Object());
    EXPECT_EQ(Lost(chained), Lost(at120));
    EXPECT_EQ(Lost(other), Lost(at100));
    // Makes sure the two reference shots really differ, otherwise the equalities above would prove
    // nothing.
    EXPECT_LT(Lost(at100), Lost(at120));
}

TEST_F(Fires, AnOrdinaryShotAppliesNoEffect) {
    Enemy& monster = Monster();
    Fire& shot = Arm(Fire::kSingleShot, 27);
    // The flag suppresses the on-hit effect while the damage still lands, although buff_id names
    // an effect that would otherwise apply.
    shot.is_ordinary = 1;
    shot.OnTriggerEnter(monster.Object());
    EXPECT_GT(Lost(monster), 0);
    EXPECT_FALSE(monster.FindBuff(27));

    // A fixed amount in place of the unit's attack, far beyond what 32 bits hold.
    monster.life = monster.max_life = 100'000'000'000;
    monster.def = 0;
    Fire& heavy = Arm(Fire::kSingleShot, 27);
    heavy.is_ordinary = 1;
    heavy.special_att = 10'000'000'000;
    heavy.OnTriggerEnter(monster.Object());
    // Five thousand million is above the largest unsigned 32-bit value, 4,294,967,295, so an
    // amount cut to 32 bits anywhere on the way could not pass.
    EXPECT_GT(Lost(monster), 5'000'000'000);
    EXPECT_FALSE(monster.FindBuff(27));
}

TEST_F(Fires, PausingDoesNotStopThemAndQuickenScalesThem) {
    Controller().gameType = AttRun::kPaused;
    // Doubles the time each update is given: 0.5 s counts as 1 s for the two shots, and 0.6 s as
    // 1.2 s for the area, just past its period of 1 s.
    Controller().quicken = 2;
    Fire& bolt = Arm(Fire::kSingleShot);
    Fire& missile = Arm(Fire::kPiercingShot);
    missile.position_type = 2;
    missile.spe = 3;
    bolt.overTimeDec = 1.5f;
    Fire& area = Periodic(Fire::kDrainArea, 1);
    area.enemys.emplace_back(&Monster());
    bolt.Update(0.5f);
    missile.Update(0.5f);
    area.Update(0.6f);
    EXPECT_EQ(bolt.Object().Position(), (Vec2{102, 100}));
    // With position_type 2 the missile travels down the y axis: speed 3 over 1 s takes it from 100
    // to 97.
    EXPECT_EQ(missile.Object().Position(), (Vec2{100, 97}));
    EXPECT_EQ(bolt.overTime, 1.0f);
    EXPECT_GT(Lost(Monster()), 0) << "1.2 s of battle time";
    // Adds another 0.6 s, bringing the bolt's age from 1.0 to 1.6, past its limit of 1.5. The
    // missile keeps the long default limit and stays.
    bolt.Update(0.3f);
    EXPECT_TRUE(bolt.Object().IsDestroyed());
    EXPECT_FALSE(missile.Object().IsDestroyed());
}

TEST_F(Fires, AnEffectIsPlacedBesideItsMonster) {
    const Vec2 at = Monster().Object().Position();
    // The count taken before the call shows that exactly one child was added, and the new one is
    // then read from the back of the list.
    const int before = At("Fire").ChildCount();
    Fire::AddAnim(Monster(), "Anim/Buff/8", 0.5f);
    ASSERT_EQ(At("Fire").ChildCount(), before + 1);
    EXPECT_EQ(At("Fire").Children().back()->Position(), (Vec2{at.x + 0.5f, at.y}));
}

TEST_F(Fires, EveryShotTheGameNamesCanHit) {
    // A set, because several skills may name the same animation and one check of each is enough.
    // Names from the skill table are added only when they lie under the shots' folder.
    std::set<std::string> names = {"Anim/Fire/UserFire/att6", "Anim/Fire/UserFire/att11",
                                   "Anim/Fire/UserFire/att24", "Anim/Fire/UserFire/att26",
                                   "Anim/Fire/UserFire/att8", "Anim/Fire/UserFire/att20",
                                   // The pet's blast.
                                   "Anim/Fire/UserFire/att21"};
    for (const auto& [id, skill] : Tool::Instance->userJob["skill"].items()) {
        const std::string anim = json::Text(skill, "anim");
        if (anim.starts_with("Anim/Fire/")) names.insert(anim);
    }
    ASSERT_GT(names.size(), 6u);
    for (const std::string& name : names) {
        GameObject& object = Tool::LoadByName(name, At("Fire"));
        EXPECT_TRUE(object.Get<Fire>()) << name;
        // A shot learns of contacts through its trigger, so having the Fire component alone would
        // not be enough to hit anything.
        EXPECT_TRUE(object.Get<Trigger2D>()) << name;
        Destroy(&object);
    }
    GameObject& burn = Tool::LoadByName("Anim/Buff/31_2", At("Fire"));
    // The contrast case: this burn is a buff's animation and must load without a trigger.
    EXPECT_FALSE(burn.Get<Trigger2D>());
}

class Auras : public Fires {
protected:
    // The hero with nothing between it and a burn.
    void SetUp() override {
        // Must come first, because the base setup enters the level, makes the hero invincible and
        // zeroes the monster's attack, which the lines below override.
        Fires::SetUp();
        Player().invincible = 0;
        // With defence and magic3 at zero the burn reaches the hero undiminished, so the loss can
        // be compared with the computed share to the point.
        Player().def = 0;
        Player().magic3 = 0;
        Player().life = Player().max_life = 1'000'000;
        Monster().att = 1000;
        Monster().Object().SetPosition({50, 0});
    }
    static Halo& Aura() { return *Halo::Instance; }
    // The steps of `dt`, of six, at which the hero burned, and how much.
    static std::vector<std::pair<int, int64_t>> Burns(float dt = 0.4f) {
        std::vector<std::pair<int, int64_t>> burns;
        int64_t life = Player().life;
        for (int step = 1; step <= 6; ++step) {
            Aura().Update(dt);
            // The exchange returns the previous life and stores the current one, so subtracting
            // the current life gives the loss of this step as a positive number.
            if (const int64_t lost = std::exchange(life, Player().life) - Player().life; lost != 0)
                burns.emplace_back(step, lost);
        }
        return burns;
    }
};

TEST_F(Auras, TheBurningAuraTakesItsShareEverySecondOfRunningBattle) {
    Aura().AddBurningAura(Monster());
    // Eight percent in whole numbers, rounded down: an attack of 1000 gives 80.
    const int64_t share = Monster().Attack() * 8 / 100;
    ASSERT_GT(share, 0);
    using Burn = std::pair<int, int64_t>;
    // Steps of 0.4 s pass the second at 1.2 and 2.4. The burn on step 6 also restarts the clock,
    // so the next call to Burns begins from zero again.
    EXPECT_EQ(Burns(), (std::vector<Burn>{{3, share}, {6, share}}));
    // A step that lands on the second is not past it.
    EXPECT_EQ(Burns(0.5f), (std::vector<Burn>{{3, share}, {6, share}}));
    // It burns with fire.
    EXPECT_THAT(LastNumber(), testing::StartsWith("<color=#FF5B00>-" + std::to_string(share)));
    // While its monster lives the aura follows its attack.
    Monster().att = 3000;
    const int64_t raised = Monster().Attack() * 8 / 100;
    // Guards against both attacks giving the same share, in which case following the monster could
    // not be told from keeping the old value.
    ASSERT_NE(raised, share);
    EXPECT_EQ(Burns(), (std::vector<Burn>{{3, raised}, {6, raised}}));
    Monster().att = 1000;

    Controller().gameType = AttRun::kPaused;
    EXPECT_TRUE(Burns().empty());
    Controller().gameType = AttRun::kRunning;

    // A second such monster replaces the first.
    Enemy& stronger = Another();
    stronger.att = 5000;
    Aura().AddBurningAura(stronger);
    // Still one entry after the second monster, so the burns below come from the replacement alone
    // and do not add up.
    EXPECT_EQ(Aura().haloSkillsTime.size(), 1u);
    const int64_t stronger_share = stronger.Attack() * 8 / 100;
    EXPECT_EQ(Burns(), (std::vector<Burn>{{3, stronger_share}, {6, stronger_share}}));

    // It outlives its monster with the last attack it had, even when the pool reuses it.
    Kill(stronger);
    // Sets the entry's clock back to zero after the kill, so that the burns fall on steps 3 and 6
    // again.
    Aura().haloSkillsTime["enemy_52"]["att_time_run"] = 0;
    // Stands in for the pooled object's next use. If the aura still read this monster, the share
    // would collapse instead of staying at the last one.
    stronger.att = 1;
    EXPECT_EQ(Burns(), (std::vector<Burn>{{3, stronger_share}, {6, stronger_share}}));

    Aura().RefreshSkill();
    EXPECT_TRUE(Aura().haloSkillsTime.empty());
    EXPECT_FALSE(Aura().enemyModel);
    EXPECT_TRUE(Burns().empty());

    // A monster that is dying, or is put away with life left, is followed no more.
    for (const bool dying : {true, false}) {
        Enemy& model = Another();
        model.att = 2000;
        Aura().AddBurningAura(model);
        // Worked out before the monster is dropped, since the attack is changed to 1 right after.
        const int64_t kept = model.Attack() * 8 / 100;
        if (dying) {
            model.life = 0;
        } else {
            model.Object().SetActive(false);
        }
        model.att = 1;
        EXPECT_EQ(Burns(), (std::vector<Burn>{{3, kept}, {6, kept}})) << dying;
        // The burns alone would not show that the aura let go of the monster, so the link is
        // checked as well.
        EXPECT_FALSE(Aura().enemyModel) << dying;
        Aura().RefreshSkill();
    }
}

TEST_F(Auras, TheBurnPassesOverAMercenaryLyingDead) {
    Enter({{"mer", {{"1", {{"att", 10}, {"def", 0}, {"life", 500}, {"war", 1}}}}}});
    Run(1.1);
    User& mercenary = At("Users/mer1").Require<User>();
    // Keeps the monster harmless while the mercenary is killed. The attack comes back only after
    // its life and death timer have been noted.
    Monster().att = 0;
    Kill(mercenary);
    const float dead = mercenary.mer_die_time;
    const int64_t life = mercenary.life;
    ASSERT_GT(dead, 0);
    Monster().att = 1000;
    Aura().AddBurningAura(Monster());
    const int64_t hero = Player().life;
    Burns();
    // Shows that a burn really took place. Without it, the unchanged mercenary would prove
    // nothing.
    EXPECT_LT(Player().life, hero);
    EXPECT_EQ(mercenary.life, life);
    EXPECT_EQ(mercenary.mer_die_time, dead);
}

// The sensor keeps one entry per contact, so two enters need two exits. While an entry remains the
// hero stands still, and walking resumes only when the list is empty.
TEST_F(Auras, ASensorKeepsAMonsterThatEnteredTwiceUntilItLeavesTwice) {
    AttRun::UpdateHeroType(Player(), Player().Object().Require("Remote"));
    Remote& sensor = *Player().remote_user;
    GameObject& monster = Monster().Object();
    sensor.OnTriggerEnter(monster);
    sensor.OnTriggerEnter(monster);
    sensor.OnTriggerExit(monster);
    EXPECT_FALSE(Player().isWalk);
    EXPECT_EQ(sensor.FirstTarget(), &Monster());
    Monster().life = 0;
    // A monster without life is passed over as a target, but its entry stays until the matching
    // exit, so the list still has to be emptied by that second exit.
    EXPECT_FALSE(sensor.FirstTarget()) << "a dying monster is no target";
    sensor.OnTriggerExit(monster);
    EXPECT_TRUE(Player().isWalk);
    EXPECT_TRUE(sensor.enemys.empty());
}

}  // namespace
