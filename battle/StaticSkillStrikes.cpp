// StaticSkill: the active skills that hit monsters directly, heal, shield or refill energy, make
// summons or command the pet.

#include <algorithm>

#include "battle/AttRun.h"
#include "battle/Buff.h"
#include "battle/Enemy.h"
#include "battle/Fire.h"
#include "battle/Skill.h"
#include "battle/SkillCast.h"
#include "battle/SkillIds.h"
#include "battle/StaticSkill.h"
#include "battle/User.h"
#include "platform/anim/Animator.h"
#include "platform/io/Numbers.h"
#include "services/Tool.h"

namespace {

using skill_effects::Cast;
using skill_effects::EffectLayer;
using skill_effects::kSummonKind;
using skill_effects::RaisedBy;
using skill_effects::RefundOthers;
using skill_effects::Sound;

// The iscall value by which GetPet recognises the pet among all units.
constexpr int kPetKind = 3;
// The kind handed to CreateCall by skill 10 and the call_id GetSkeleton searches for, so both
// sides must keep the same number.
constexpr int kSkeleton = 10;
constexpr int kFinisherBase = 80;
constexpr char kPetShot[] = "Anim/Fire/UserFire/att21";
constexpr char kRegainEffect[] = "Anim/Buff/14";

// A column that is the base value a, a fixed number, or 0.
struct Amount {
    // When set, the number in fixed is ignored and the cast's own value a is used.
    bool base = false;
    int fixed = 0;
    int Of(const Cast& cast) const { return base ? cast.a : fixed; }
};
constexpr Amount kA{.base = true};
constexpr Amount Fixed(int number) {
    return {.fixed = number};
}

// Lets a table row leave its inscription blank: such a value passes through unchanged and Inc is
// not consulted.
int RaiseBy(std::string_view inscription, int value) {
    return inscription.empty() ? value : StaticSkill::Inc(inscription, value);
}

// Monsters and what happens to them.
enum class Aim { kContact, kRange };

// Gives null when no monster is found, so the result must be checked before use, as RunStrike does
// for every strike.
Enemy* TargetOf(const Cast& cast, Aim aim) {
    return aim == Aim::kContact ? StaticSkill::FirstInContact(cast.user) : StaticSkill::FirstInRange(cast.user);
}

// A follow-up that acts on the monster a hit has just killed would act on a dying one.
bool Survived(const Enemy& enemy) {
    // Asked after a hit and before a second hit or a stun, because the first hit may have ended
    // the monster.
    return enemy.IsTarget();
}

// Places the record's animation at the object of a monster or a unit; Sacrifice uses it on the
// skeleton too.
void Effect(const Cast& cast, const Attribute& at) {
    StaticSkill::AddAnim(cast.SkillJob, at.Object(), cast.Anim(), 0);
}

void Stun(Enemy& enemy, float seconds, int ico) {
    Tool::AddBuff({.bufftime = seconds,
                   .buffid = Buff::kStun,
                   .ico = ico,
                   .bufftrans = &enemy.Object(),
                   .type = BuffTarget::kEnemy});
}

void Debuff(Enemy& enemy, int id, float seconds, int ico, int64_t value) {
    Tool::AddBuff({.bufftime = seconds,
                   .buffid = id,
                   .ico = ico,
                   .bufftrans = &enemy.Object(),
                   .type = BuffTarget::kEnemy,
                   .buff_att = value});
}

void Gain(User& user, int energy) {
    user.SkillConsume(energy, User::kGain);
}

void AddCombo(User& user, int points) {
    user.AssassinHandle(points, User::kAddPoints);
}
// Passes the current count as the amount, so all points go at once. A finisher must work out its
// percentage before this call, since FinisherPercent reads the same counter.
void SpendCombo(User& user) {
    user.AssassinHandle(user.assassin, User::kSpendPoints);
}

// Strikes. A regular row is one hit with these columns; `run` stands in for the columns where a
// skill is a chain of conditions.
enum class Place { kNone, kBefore, kAfter };

// With run set, RunStrike reads just skill, aim, run and sound; the other columns, soundFirst
// included, have no effect on that row and the function must do such work itself.
struct StrikeRule {
    int skill;
    Aim aim = Aim::kContact;
    void (*run)(const Cast&, Enemy&) = nullptr;
    Amount attack;
    const char* attackInscription = "";
    Amount defence;
    const char* defenceInscription = "";
    int attType = AttType::kPhysical;
    // Whether the record's "anim" is the hit's effect, and where else it is placed at the monster.
    bool hitEffect = false;
    Place effect = Place::kNone;
    int combo = 0;
    // A stun on the monster hit, raised by an inscription.
    int stun = 0;
    const char* stunInscription = "";
    // Called straight after the hit with its result, before the combo points, the stun and an
    // effect placed with kAfter.
    void (*after)(const Cast&, Enemy&, const HitResult&) = nullptr;
    int sound = 0;
    // Whether the sound plays before the hit rather than after everything.
    bool soundFirst = false;
};

HitResult Hit(const Cast& cast, Enemy& enemy, Strike strike) {
    return cast.user.OrdinaryAtt(enemy, strike);
}

// An empty name leaves the hit without an effect of its own, for rows that place it separately
// through Effect or show none.
std::string HitEffect(const Cast& cast, bool shown) {
    return shown ? cast.Anim() : "";
}

// The finishers: 80 % and a per combo point beyond the first. A free cast may come with no points,
// which must not make the hit negative.
int FinisherPercent(const Cast& cast) {
    // With a = 60 and 3 points this gives 60 * 2 + 80 = 200; with no points, -60 + 80 = 20. With a
    // = 100 and no points the sum is -20 and becomes 0. The product is taken in 64 bits so that it
    // cannot wrap before the clamp.
    return std::max(ClampToInt32(int64_t{cast.a} * (cast.user.assassin - 1) + kFinisherBase), 0);
}

// Lifesteal of skills 53 and 54 against a monster that carries Envenom.
int MarkedLifesteal(const Cast& cast, const Enemy& enemy) {
    // Needs both the passive and the mark on the monster; otherwise the hit carries no lifesteal.
    return cast.HasPassive("138") && enemy.FindBuff(HeroBuff::kEnvenom) ? cast.Passive("138") : 0;
}

// The order matters: passive 26 settles the damage type before the hit, the heals need that hit's
// damage, and the lightning hit of passive 86 comes last and adds nothing to those heals.
void HeavyBlow(const Cast& cast, Enemy& enemy) {
    int attType = AttType::kPhysical;
    if (cast.HasPassive("26")) {
        attType = AttType::kFrost;
        for (const int id : {23, 25, 27}) StaticSkill::SkillTimeRefresh(id, cast.Passive("26"));
    }
    // Equipment skill 77 adds 30 percent of a itself, so 200 becomes 260, and inscription 1002
    // then raises the enlarged value.
    const int n = cast.HasEquipSkill("77") ? ClampToInt32(cast.a + Percent(cast.a, 30)) : cast.a;
    const HitResult hit = Hit(cast, enemy,
                              {.attnum = StaticSkill::Inc("1002", n), .anim = cast.Anim(), .attType = attType});
    // The two passives add up: each one the hero has heals its own share of the same first hit.
    for (const char* share : {"83", "175"}) {
        if (cast.HasPassive(share)) cast.user.Treatment(Percent(hit.damage, cast.Passive(share)));
    }
    // The second hit is a separate strike with its own percentage and type, so it needs a monster
    // that outlived the first.
    if (cast.HasPassive("86") && Survived(enemy)) {
        Hit(cast, enemy,
            {.attnum = StaticSkill::Inc("2005", cast.Passive("86")),
             .anim = cast.Anim(),
             .attType = AttType::kLightning});
    }
    if (cast.HasEquipSkill("20019")) RefundOthers(cast, 1);
    StaticSkill::AddSkill200(cast.user);
    StaticSkill::AddSkill206(cast.user);
}

// The hit takes nothing from attack; its strength comes from the defence percentage a.
void ShieldBash(const Cast& cast, Enemy& enemy) {
    Hit(cast, enemy, {.attnum = 0, .defnum = cast.a, .attlife = cast.Passive("123")});
    // Inscription 1013 is asked to raise 0, so without a bonus the share stays 0 and no heal
    // happens. The heal is a share of maximum life and does not depend on the damage dealt.
    if (const int share = StaticSkill::Inc("1013", 0); share > 0) {
        cast.user.Treatment(Percent(cast.user.MaxLife(), share));
    }
    // Built here instead of through Stun, because that helper has no way to pass the buff's
    // animation name.
    Tool::AddBuff({.bufftime = StaticSkill::Inc("1003", cast.BuffTime()),
                   .buffid = Buff::kStun,
                   .ico = cast.Ico(),
                   .bufftrans = &enemy.Object(),
                   .type = BuffTarget::kEnemy,
                   .buff_anim_name = cast.Anim()});
}

constexpr int kStackedGuard = 30072;

// Two values of a are in play: the hit uses the one raised by passive 39, while the Seal of Light
// heal uses the plain cast.a.
void HolyStrike(const Cast& cast, Enemy& enemy) {
    User& user = cast.user;
    const int a = RaisedBy(cast, "39");
    const int addcir = cast.HasPassive("39") ? 15 : 0;
    if (cast.HasEquipSkill("20008") && Tool::Roll() <= 20) StaticSkill::SkillReset(33);
    // Put on before the hit, so the monster already carries it when the damage is worked out.
    if (cast.HasEquipSkill("20010")) Debuff(enemy, 48, 5, cast.Ico(), 0);
    Effect(cast, enemy);
    Hit(cast, enemy, {.attnum = StaticSkill::Inc("4002", a), .attType = AttType::kHoly, .addcir = addcir});
    // Dividing by 200 instead of 100 heals half of a percent of attack: a = 120 with an ATK of
    // 1000 gives 600. The 64-bit factor keeps the product from overflowing an int.
    if (user.FindBuff(HeroBuff::kSealOfLight)) user.Treatment(int64_t{cast.a} * cast.ATK / 200);
    if (user.FindBuff(HeroBuff::kSealOfCommand) && Survived(enemy)) Stun(enemy, 2, cast.Ico());
    if (cast.HasPassive("37")) Gain(user, StaticSkill::Inc("4009", cast.Passive("37")));
    // Skill 33 is refreshed on each hit with this passive; skill 38 needs the roll to be at or
    // below the passive's value.
    if (cast.HasPassive("43")) {
        StaticSkill::SkillTimeRefresh(33, 1);
        if (cast.Passive("43") >= Tool::Roll()) StaticSkill::SkillTimeRefresh(38, 30);
    }
    if (cast.HasEquipSkill("72")) {
        if (Buff* guard = user.FindBuff(kStackedGuard)) {
            // A guard with 29 stacks can still grow, one with 30 cannot. The first strike creates
            // the buff and later ones find it by id.
            if (guard->ceng <= 29) guard->AddStack();
        } else {
            Tool::AddBuff({.buffid = kStackedGuard, .ico = 10, .bufftrans = &user.Object()});
        }
    }
    if (cast.HasPassive("180") && StaticSkill::Inc("4015", cast.Passive("180")) >= Tool::Roll()) {
        user.Treatment(user.MaxLife() / 10, kRegainEffect);
    }
}

// The first hit's result drives the critical bonuses, and the later steps depend on the hero's
// passives. The combo point is granted whether or not the hit was critical.
void Ambush(const Cast& cast, Enemy& enemy) {
    User& user = cast.user;
    Effect(cast, enemy);
    // The lifesteal is worked out while the arguments are built, so Envenom is looked up before
    // the hit can change the monster.
    const HitResult hit = Hit(cast, enemy,
                              {.attnum = StaticSkill::Inc("5001", cast.a),
                               .attlife = MarkedLifesteal(cast, enemy)});
    if (hit.kind == kCriticalHit) {
        if (cast.HasEquipSkill("20012")) Gain(user, 10);
        if (cast.HasEquipSkill("20013")) user.Treatment(hit.damage / 2);
    }
    AddCombo(user, 1);
    // On a successful roll the hero gains cast.neng energy; inscription 5003 raises the passive's
    // value before it is compared.
    if (cast.HasPassive("58") && StaticSkill::Inc("5003", cast.Passive("58")) >= Tool::Roll()) {
        Gain(user, cast.neng);
    }
    // An additional dark hit whose whole damage returns to the hero as life. It needs a living
    // monster, and its result is kept apart from that of the main hit.
    if (cast.HasPassive("61") && Survived(enemy)) {
        const HitResult poison = Hit(cast, enemy, {.attnum = cast.Passive("61"), .attType = AttType::kDark});
        user.Treatment(poison.damage);
    }
    if (cast.HasPassive("140")) StaticSkill::SkillTimeRefresh(139, 5);
    if (cast.HasPassive("160")) {
        StaticSkill::SkillTimeRefresh(62, 1);
        StaticSkill::SkillTimeRefresh(69, 2);
    }
}

// The percentage is read from the combo points before SpendCombo empties them; swapping the two
// would make each cast hit as if there were no points.
void Eviscerate(const Cast& cast, Enemy& enemy) {
    Effect(cast, enemy);
    Hit(cast, enemy, {.attnum = FinisherPercent(cast), .attlife = MarkedLifesteal(cast, enemy)});
    SpendCombo(cast.user);
}

// Reuses the whole finisher, points spent included, then leaves debuff 141 with a value of 50
// raised by inscription 5008.
void Rupture(const Cast& cast, Enemy& enemy) {
    Eviscerate(cast, enemy);
    Debuff(enemy, 141, cast.BuffTime(), cast.Ico(), StaticSkill::Inc("5008", 50));
}

void ShadowFinisher(const Cast& cast, Enemy& enemy) {
    Effect(cast, enemy);
    int n = FinisherPercent(cast);
    // Shadow Dance adds 30 percent to the finished percentage, so 200 becomes 260, before
    // inscription 5015 is applied.
    if (cast.user.FindBuff(HeroBuff::kShadowDance)) n = ClampToInt32(n + Percent(n, 30));
    // Clamped to zero again because the value has passed through Inc since FinisherPercent applied
    // its own floor.
    Hit(cast, enemy, {.attnum = std::max(StaticSkill::Inc("5015", n), 0), .attType = AttType::kDark});
    SpendCombo(cast.user);
}

// The life paid becomes flat extra damage. With 2000 maximum life the 5 percent cost is 100, and a
// = 150 adds 150 on top of the fixed 180 percent hit. Life returned by passive 111 does not lower
// the bonus, since Lifedel reports the full cost.
void BloodBlade(const Cast& cast, Enemy& enemy) {
    const int64_t cost = StaticSkill::Lifedel(cast.user, cast.Level, 5);
    Hit(cast, enemy,
        {.attnum = 180, .anim = cast.Anim(), .attType = AttType::kDark, .addatt = Percent(cost, cast.a)});
}

// Envenom is checked before the hit: a marked monster is stunned and a is doubled, so 150 strikes
// as 300. The two combo points come either way.
void Garrote(const Cast& cast, Enemy& enemy) {
    int a = cast.a;
    if (enemy.FindBuff(HeroBuff::kEnvenom)) {
        Stun(enemy, StaticSkill::Inc("5017", 2), 188);
        a = ClampToInt32(int64_t{a} * 2);
    }
    Hit(cast, enemy, {.attnum = a, .anim = cast.Anim(), .attType = AttType::kPoison});
    AddCombo(cast.user, 2);
}

// The number of freezes scales everything: three of them give three times a, a 6 second stun and
// 30 energy.
void Shatter(const Cast& cast, Enemy& enemy) {
    // Ending a freeze takes it off the list, so the list is walked from a copy.
    const std::vector<Ref<Buff>> freezes = enemy.freeze;
    for (Buff* freeze : freezes) {
        // An entry can be empty, so it is tested before it is ended; it still counts towards the
        // multiplier below.
        if (freeze) freeze->Die();
    }
    // Counted from the copy, because the monster's own list has shrunk by now. A monster without
    // freezes is treated as having one, so the skill still hits.
    const int m = std::max(static_cast<int>(freezes.size()), 1);
    Hit(cast, enemy, {.attnum = ClampToInt32(int64_t{cast.a} * m), .anim = cast.Anim(), .attType = AttType::kFrost});
    Stun(enemy, 2 * m, 240);
    Gain(cast.user, 10 * m);
}

// Find picks a row by its skill number, so the order of rows carries no meaning while the numbers
// stay unique.
const StrikeRule kStrikeRules[] = {
    {.skill = 1, .run = HeavyBlow, .sound = 1},
    {.skill = 5, .run = ShieldBash, .sound = 1},
    {.skill = 13,
     .aim = Aim::kRange,
     .attack = kA,
     .attType = AttType::kDark,
     .effect = Place::kAfter,
     .stun = 3},
    {.skill = 25,
     .attack = Fixed(50),
     .defence = kA,
     .defenceInscription = "1006",
     .attType = AttType::kFrost,
     .hitEffect = true,
     .after =
         [](const Cast& cast, Enemy& enemy, const HitResult&) {
             Debuff(enemy, 25, cast.BuffTime(), cast.Ico(), 0);
             StaticSkill::AddSkill200(cast.user);
         },
     .sound = 1},
    {.skill = 31, .run = HolyStrike},
    {.skill = 53, .run = Ambush, .sound = 1},
    {.skill = 54, .run = Eviscerate, .sound = 1},
    {.skill = 62,
     .attack = kA,
     .attackInscription = "5011",
     .attType = AttType::kDark,
     .effect = Place::kBefore,
     .combo = 2,
     .sound = 1},
    {.skill = 107, .run = BloodBlade, .sound = 1},
    {.skill = 141, .run = Rupture, .sound = 1},
    {.skill = 154,
     .attack = kA,
     .attType = AttType::kHoly,
     .hitEffect = true,
     .after =
         [](const Cast& cast, Enemy&, const HitResult&) {
             // The energy depends on the passive alone; the damage dealt plays no part.
             if (cast.HasPassive("156")) Gain(cast.user, cast.Passive("156"));
         }},
    {.skill = 159, .run = ShadowFinisher},
    {.skill = 162,
     .attack = Fixed(300),
     .attType = AttType::kDark,
     .after = [](const Cast& cast, Enemy&, const HitResult& hit) { cast.user.Treatment(hit.damage / 2); }},
    {.skill = 179,
     .defence = kA,
     .attType = AttType::kHoly,
     .effect = Place::kBefore,
     .stun = 2,
     .stunInscription = "4016"},
    {.skill = 188, .run = Garrote},
    {.skill = 189,
     .defence = kA,
     .attType = AttType::kPhysical,
     .hitEffect = true,
     .after =
         [](const Cast& cast, Enemy&, const HitResult&) {
             StaticSkill::AddSkill203(cast.user, 283, StaticSkill::Inc("1017", 3));
         }},
    {.skill = 204,
     .attack = kA,
     .attType = AttType::kLightning,
     .effect = Place::kBefore,
     .after =
         [](const Cast& cast, Enemy&, const HitResult&) {
             Gain(cast.user, StaticSkill::Inc("2017", 10));
             StaticSkill::AddSkill206(cast.user);
         }},
    {.skill = 249, .aim = Aim::kRange, .run = Shatter},
    {.skill = 1016,
     .attack = kA,
     .attType = AttType::kPhysical,
     .effect = Place::kAfter,
     .sound = 1,
     .soundFirst = true},
};

// Rows with a run function hand over completely; the others follow the fixed sequence below, in
// which each column adds one step.
void RunStrike(const Cast& cast, const StrikeRule& rule) {
    // The button checks for a target; a cast that finds none anyway does nothing.
    Enemy* target = TargetOf(cast, rule.aim);
    // Leaving here also skips the sound and any cost or gain that a run function would apply.
    if (!target) return;
    Enemy& enemy = *target;
    if (rule.run) {
        rule.run(cast, enemy);
        return Sound(rule.sound);
    }
    if (rule.soundFirst) Sound(rule.sound);
    if (rule.effect == Place::kBefore) Effect(cast, enemy);
    // A row that names no attack or no defence passes 0 for it, so the hit rests on the other
    // column.
    const HitResult hit = Hit(cast, enemy,
                              {.attnum = RaiseBy(rule.attackInscription, rule.attack.Of(cast)),
                               .anim = HitEffect(cast, rule.hitEffect),
                               .defnum = RaiseBy(rule.defenceInscription, rule.defence.Of(cast)),
                               .attType = rule.attType});
    if (rule.after) rule.after(cast, enemy, hit);
    if (rule.combo) AddCombo(cast.user, rule.combo);
    // The base seconds go through the row's stun inscription if it has one, and the icon is that
    // of the skill.
    if (rule.stun) Stun(enemy, RaiseBy(rule.stunInscription, rule.stun), cast.Ico());
    if (rule.effect == Place::kAfter) Effect(cast, enemy);
    if (!rule.soundFirst) Sound(rule.sound);
}

// Heals, shields and energy, each a small rule of its own.
struct CareRule {
    int skill;
    // Called without a null check, so every row has to supply it.
    void (*run)(const Cast&);
    int sound = 0;
};

// The amount is a finished number of life points; callers turn percentages into points first.
void Heal(User& unit, int64_t amount, const Cast& cast) {
    unit.Treatment(amount, cast.Anim());
}

// Life over max life in whole numbers: 1 at full life, 0 below it.
int64_t WholeLife(const User& unit) {
    const int64_t maximum = unit.MaxLife();
    // Whole-number division is what makes the result 0 or 1, and the test avoids dividing by a
    // maximum of zero.
    return maximum > 0 ? unit.life / maximum : 0;
}

// Skill 70: life from the caster to a summon, the first one unless a later one is hurt and it is not.
void LifeTap(const Cast& cast) {
    User& user = cast.user;
    // The limit of 31 sits just above the 30 percent of maximum life taken below.
    if (user.LifePercent() < 31) return;
    User* chosen = nullptr;
    for (User* unit : User::All()) {
        if (unit->iscall != kSummonKind) continue;
        // The strict comparison keeps the earlier summon on a tie. With lives of 100/100 and
        // 40/100 the values are 1 and 0 and the second is chosen; with 90/100 and 10/100 both are
        // 0 and the first stays.
        if (!chosen || WholeLife(*unit) < WholeLife(*chosen)) chosen = unit;
    }
    // Checked before the cost is taken, so a caster without a summon loses no life.
    if (!chosen) return;
    const int64_t cost = Percent(user.MaxLife(), 30);
    user.LifeDel(cost);
    // Here a is a plain multiplier and not a percentage: a cost of 300 with a = 3 heals 900. The
    // product stops at the limit instead of wrapping.
    chosen->Treatment(SaturatedProduct(cost, cast.a));
    GameObject& effect = Tool::LoadByName(cast.Anim(), EffectLayer());
    effect.SetPosition(chosen->Object().Position());
    if (json::Has(cast.SkillJob, "top")) effect.Move({0, json::Float(cast.SkillJob, "top")});
}

const CareRule kCareRules[] = {
    {.skill = 18,
     .run =
         [](const Cast& cast) {
             Gain(cast.user, 100);
             cast.user.Treatment(Percent(cast.user.MaxLife(), 30));
             Tool::AddBuff({.bufftime = cast.BuffTime(),
                            .buffid = 18,
                            .ico = cast.Ico(),
                            .bufftrans = &cast.user.Object(),
                            .buff_anim_name = cast.Anim(),
                            .buff_att = cast.a,
                            .animtype = 2});
         },
     .sound = 4},
    {.skill = 33,
     .run =
         [](const Cast& cast) {
             // Falls back to the caster when no other unit was chosen. The percentage is taken
             // from the maximum life of whoever is healed.
             User& healed = cast.adduser ? *cast.adduser : cast.user;
             Heal(healed, Percent(healed.MaxLife(), cast.a), cast);
         },
     .sound = 4},
    {.skill = 47,
     .run =
         [](const Cast& cast) {
             Heal(cast.user, cast.user.MaxLife(), cast);
             Gain(cast.user, cast.user.max_neng / 2);
         },
     .sound = 4},
    {.skill = 70, .run = LifeTap},
    {.skill = 102,
     .run =
         [](const Cast& cast) {
             Gain(cast.user, cast.user.max_neng / 2);
             Heal(cast.user, cast.user.MaxLife() / 2, cast);
             // The pet's half of the skill lives in PetSkill, which is why 102 is missing from
             // kPetRules. Without a pet the caster's part still applies.
             StaticSkill::PetSkill(cast.user, cast.SkillJob, 102, 0);
         }},
    {.skill = 113,
     .run =
         [](const Cast& cast) {
             // Life is paid first, which also feeds the blood counter in BloodUser; the energy
             // follows.
             StaticSkill::Lifedel(cast.user, cast.Level, 8);
             Gain(cast.user, StaticSkill::Inc("2013", cast.a));
         }},
    {.skill = 250,
     .run =
         [](const Cast& cast) {
             int a = cast.a;
             // The roll is drawn even without the passive. A passive of 20 doubles a on a roll of
             // 20 but not on 21.
             if (const int roll = Tool::Roll(); cast.HasPassive("253") && cast.Passive("253") >= roll) a *= 2;
             // Unlike skill 33 this one has no fallback to the caster: with no chosen unit nobody
             // is healed. The amount follows the caster's attack, not the target's life.
             if (cast.adduser) Heal(*cast.adduser, Percent(cast.ATK, a), cast);
         },
     .sound = 4},
    {.skill = 251,
     .run =
         [](const Cast& cast) {
             // The shield is sized by the target's maximum life, and nothing is given when no unit
             // was chosen.
             if (User* target = cast.adduser) target->ShieldHandle(Percent(target->MaxLife(), cast.a), User::kGain);
         },
     .sound = 3},
    {.skill = 1001,
     .run = [](const Cast& cast) { Heal(cast.user, Percent(cast.user.MaxLife(), cast.a), cast); },
     .sound = 4},
    {.skill = 1020,
     .run =
         [](const Cast& cast) {
             // Doubled in 64 bits so that a large a cannot overflow.
             const int64_t share = cast.HasEquipSkill("96") ? int64_t{cast.a} * 2 : cast.a;
             cast.user.ShieldHandle(Percent(cast.user.MaxLife(), share), User::kGain);
         }},
};

// Summons: CreateCall with these percentages, and what comes after.
struct SummonRule {
    int skill;
    // Handed to CreateCall as the kind of summon; in these rows it equals the skill number.
    int kind;
    Amount attack;
    Amount defence;
    Amount life;
    void (*after)(const Cast&) = nullptr;
};

// A cast that has no skill object behind it simply gets no delayed summon.
void Later(const Cast& cast, float seconds, int calltype) {
    if (cast.skill) cast.skill->StartDelayStaTime(cast.a, seconds, calltype);
}

const SummonRule kSummonRules[] = {
    {.skill = 10,
     .kind = kSkeleton,
     .attack = kA,
     .defence = kA,
     .life = kA,
     .after =
         [](const Cast& cast) {
             // The two conditions are independent, so a hero with both starts two delayed calls,
             // at 0.3 and 0.6 seconds.
             if (cast.HasPassive("14")) Later(cast, 0.3f, 1);
             if (cast.HasEquipSkill("20014")) Later(cast, 0.6f, 1);
         }},
    {.skill = 69, .kind = 69, .attack = Fixed(100), .defence = Fixed(100), .life = Fixed(100)},
    {.skill = 76, .kind = 76, .attack = kA, .defence = kA, .life = kA},
    {.skill = 90, .kind = 90, .attack = kA, .defence = kA, .life = Fixed(120)},
    {.skill = HeroSkill::kBloodBat,
     .kind = HeroSkill::kBloodBat,
     .attack = Fixed(100),
     .defence = Fixed(100),
     .life = Fixed(35),
     .after =
         [](const Cast& cast) {
             if (json::Has(AttRun::Instance->user_ins, "2015")) Later(cast, 0.6f, 2);
         }},
    {.skill = 218, .kind = 218, .attack = Fixed(100), .defence = Fixed(100), .life = Fixed(100)},
};

// The percentages are resolved from the row here, and the follow-up runs after the first summon
// has been requested.
void Summon(const Cast& cast, const SummonRule& rule) {
    cast.user.CreateCall(rule.kind, cast.BuffTime(), rule.attack.Of(cast), rule.defence.Of(cast),
                         rule.life.Of(cast));
    if (rule.after) rule.after(cast);
}

// Skill 173: a skeleton's life for a strong buff, or a quarter of it without one.
void Sacrifice(const Cast& cast) {
    // The value is a divisor in effect: 4 stands for the quarter-strength buff, 1 for the full
    // one.
    int value = 4;
    // GetSkeleton passes over a dying skeleton, so one that is already falling cannot pay for a
    // second buff.
    if (User* skeleton = StaticSkill::GetSkeleton()) {
        skeleton->UserOver();
        Effect(cast, *skeleton);
        value = 1;
    }
    Tool::AddBuff({.bufftime = StaticSkill::Inc("3008", cast.BuffTime()),
                   .buffid = 173,
                   .ico = cast.Ico(),
                   .bufftrans = &cast.user.Object(),
                   .buff_anim_name = cast.Anim(),
                   .buff_att = value,
                   .top = json::Float(cast.SkillJob, "top")});
}

// Skills that command the pet, and the value each hands to PetSkill.
enum class PetValue { kBase, kAttack, kNone };
struct PetRule {
    int skill;
    PetValue value;
    // What the skill does to the caster first.
    void (*before)(const Cast&) = nullptr;
};

// The pet's side of each skill is in the switch of PetSkill, so a new row here needs a matching
// case there.
const PetRule kPetRules[] = {
    {.skill = 92, .value = PetValue::kAttack},
    {.skill = 96, .value = PetValue::kBase},
    {.skill = 104,
     .value = PetValue::kBase,
     .before =
         [](const Cast& cast) {
             Tool::AddBuff({.bufftime = cast.BuffTime(),
                            .buffid = 104,
                            .ico = cast.Ico(),
                            .bufftrans = &cast.user.Object(),
                            .buff_anim_name = cast.Anim(),
                            .buff_att = cast.a});
         }},
    {.skill = 150,
     .value = PetValue::kNone,
     .before =
         [](const Cast& cast) {
             // This heals the caster; the pet receives its own 30 percent in PetSkill afterwards.
             Heal(cast.user, Percent(cast.user.MaxLife(), StaticSkill::Inc("6012", 50)), cast);
             Tool::AddBuff({.bufftime = cast.BuffTime(),
                            .buffid = 150,
                            .ico = cast.Ico(),
                            .bufftrans = &cast.user.Object()});
         }},
    {.skill = 164, .value = PetValue::kBase},
    {.skill = 168, .value = PetValue::kBase},
};

int PetAmount(const Cast& cast, PetValue value) {
    switch (value) {
        case PetValue::kBase: return cast.a;
        // PetSkill takes an int, so the attack value is limited to that range instead of being cut
        // off.
        case PetValue::kAttack: return ClampToInt32(cast.P);
        case PetValue::kNone: return 0;
    }
    return 0;
}

// Returns the first row with that skill number, or null. The pointer refers into the constant
// table and stays valid for the whole run.
template <class Range>
auto Find(const Range& rules, int id) {
    const auto rule = std::ranges::find(rules, id, [](const auto& row) { return row.skill; });
    return rule == std::end(rules) ? nullptr : &*rule;
}

}  // namespace

// The tables are tried in turn and the first match ends the search. False means the id belongs to
// none of them; true means it was recognised, even if there was no target or no pet to act on.
bool skill_effects::StrikeHealOrSummon(const Cast& cast) {
    if (const StrikeRule* rule = Find(kStrikeRules, cast.id)) {
        RunStrike(cast, *rule);
    } else if (const CareRule* care = Find(kCareRules, cast.id)) {
        care->run(cast);
        Sound(care->sound);
    } else if (const SummonRule* summon = Find(kSummonRules, cast.id)) {
        Summon(cast, *summon);
    } else if (cast.id == 173) {
        Sacrifice(cast);
    } else if (const PetRule* pet = Find(kPetRules, cast.id)) {
        // The caster's part comes first and does not depend on a pet being present.
        if (pet->before) pet->before(cast);
        StaticSkill::PetSkill(cast.user, cast.SkillJob, cast.id, PetAmount(cast, pet->value));
    } else {
        return false;
    }
    return true;
}

// The meaning of max_num changes with the id: a buff value for 92, 104 and 164, an attack
// percentage for 96 and 168, and unused for the healing cases.
void StaticSkill::PetSkill(User& user, const Json& SkillJob, int id, int max_num) {
    User* found = GetPet();
    if (!found) return;
    User& pet = *found;
    const float buffTime = json::Float(SkillJob, "buff_time");
    const int ico = json::Int(SkillJob, "ico");
    const std::string anim = json::Text(SkillJob, "anim");
    // Fills in the fields shared by all pet buffs, so the cases differ just in id, value, tick and
    // animation.
    const auto petBuff = [&](int buffid, int64_t value, int tick = 0, const std::string& animation = "") {
        Tool::AddBuff({.bufftime = buffTime,
                       .buffid = buffid,
                       .ico = ico,
                       .bufftrans = &pet.Object(),
                       .buff_anim_name = animation,
                       .att_time = tick,
                       .buff_att = value});
    };
    switch (id) {
        case 92: {
            // With max_num 500, an inscription that lifts 0 to 2 and a hero of 10000 maximum life,
            // the value is 700. Equipment skill 20020 then adds 3 percent of the pet's own life,
            // 120 for a pet with 4000.
            int64_t value = SaturatedSum(max_num, Percent(user.MaxLife(), Inc("6001", 0)));
            if (json::Has(user.equip_skill_id, "20020")) value = SaturatedSum(value, Percent(pet.MaxLife(), 3));
            petBuff(92, value, json::Int(SkillJob, "att_time"), anim);
            break;
        }
        case 96: {
            // Searched from the pet's position in the fight, not the hero's, so the pet may find
            // nothing while the hero is in contact.
            Enemy* enemy = FirstInContact(pet);
            if (!enemy) break;
            pet.OrdinaryAtt(*enemy, {.attnum = max_num});
            AddAnim(SkillJob, enemy->Object(), anim, 0);
            Stun(*enemy, Inc("6006", 3), ico);
            break;
        }
        case 102: pet.Treatment(pet.MaxLife() / 2, anim); break;
        case 104: petBuff(104, max_num, 0, anim); break;
        case 150:
            pet.Treatment(Percent(pet.MaxLife(), 30), anim);
            petBuff(150, 0);
            break;
        // The buff id differs from the skill id here, so code looking for this effect must use
        // 1018.
        case 164: petBuff(1018, max_num); break;
        case 168: {
            GameObject& object = Tool::LoadByName(kPetShot, EffectLayer());
            // The shot starts at the pet's marked child object, shifted by -0.3 on the vertical
            // axis.
            object.SetPosition(pet.Object().Require("AnimPosition").Position() + Vec2{0, -0.3f});
            Fire& fire = object.Require<Fire>();
            // The pet is entered as the shooter, not the hero.
            fire.fire_user = &pet;
            fire.type = Fire::kArea;
            fire.overTimeDec = 0.8f;
            fire.att_per = max_num;
            fire.fire_type = AttType::kPhysical;
            fire.buff_id = 168;
            fire.isGo = 1;
            break;
        }
        case 212: pet.Treatment(Percent(pet.MaxLife(), 15)); break;
        default: break;
    }
}

// The loop does not stop at a match, so if several units qualify the last in the list is returned;
// null means there is no pet.
User* StaticSkill::GetPet() {
    User* pet = nullptr;
    for (User* unit : User::All()) {
        if (unit->iscall == kPetKind) pet = unit;
    }
    return pet;
}

User* StaticSkill::GetSkeleton() {
    for (User* unit : User::All()) {
        // A skeleton that has begun to die is already spent.
        if (unit->call_id == kSkeleton && !(unit->anim && unit->anim->GetBool("Die"))) return unit;
    }
    return nullptr;
}

// The cost is a percentage of maximum life, not of current life. With 2000 maximum and num 5 it is
// 100; passive 111 at 20 gives 20 back, yet 100 is returned because callers scale damage by the
// price paid.
int64_t StaticSkill::Lifedel(User& user, int level, int num) {
    BloodUser(user, level, num);
    const int64_t cost = Percent(user.MaxLife(), num);
    user.LifeDel(cost);
    if (json::Has(user.alone_skill, "111")) user.Treatment(Percent(cost, json::Int(user.alone_skill, "111")));
    return cost;
}

void StaticSkill::BloodUser(User& user, int level, int num) {
    // Percentages paid add up across casts until the total exceeds 10. With casts of 5 the totals
    // run 5, 10, 15, so the third one triggers.
    if (json::Add(user.userSingle, "blood", num) <= 10) return;
    // Ten is subtracted instead of clearing the counter, so the excess carries over: 15 leaves 5
    // for the next time.
    json::Add(user.userSingle, "blood", -10);
    GameObject& self = user.Object();
    if (json::Has(user.alone_skill, "177")) {
        if (Buff* blood = user.FindBuff(HeroBuff::kBloodArmour)) {
            // The time is reset even at the stack limit, so further blood spending keeps a full
            // buff running.
            blood->spe_time = 0;
            if (blood->ceng < Inc("2014", 5)) blood->AddStack();
        } else {
            // A new buff starts at one stack and stores the skill level; adding stacks later
            // leaves that stored level as it was.
            Tool::AddBuff(
                {.bufftime = 20, .buffid = 177, .ico = 271, .bufftrans = &self, .buff_att = level, .ceng = 1});
        }
    }
    // Independent of the armour above: a hero with both gets both from one trigger.
    if (json::Has(user.equip_skill_id, "78")) {
        Buff::Stack({.buffid = 30078, .ico = 227, .bufftrans = &self}, 20);
    }
}
