// StaticSkill: the active skills whose effect is a buff on a friendly unit, a debuff or stun on a
// monster, or a change to cooldowns or to the buffs the caster already carries.

#include <algorithm>
#include <array>
#include <climits>

#include "battle/AttRun.h"
#include "battle/Buff.h"
#include "battle/Enemy.h"
#include "battle/Skill.h"
#include "battle/SkillCast.h"
#include "battle/SkillIds.h"
#include "battle/StaticSkill.h"
#include "battle/User.h"
#include "platform/io/Numbers.h"
#include "services/Tool.h"

namespace {

using skill_effects::Cast;
using skill_effects::kSummonKind;
using skill_effects::Sound;

// Given by skill 254 in place of a buff with its own id.
constexpr int kInvulnerable = 34;
// The one skill whose buff reaches a second carrier besides those its row names; GiveBuff tests
// for it by id.
constexpr int kDragonWard = 78;
// Name of the child looked up below "Users" when the dragon ward is cast.
constexpr char kDragon[] = "call3";
constexpr char kLastingGlow[] = "Anim/Buff/12";

// Who carries the buff.
enum class On { kCaster, kContact, kRange, kTarget, kSummons };
// How long it lasts: the record's "buff_time", the base value a, a′ × (combo points − 1) + 10, the
// combo points + 3, or the whole run.
enum class Time { kBuffTime, kBase, kCombo, kComboStun, kLasting };
// In the order listed: a after the row's inscription, zero, or the caster's dark MagicAtt of the
// cast's P.
enum class Value { kBase, kNone, kDarkAttack };
enum class Look { kRecord, kNone, kLastingGlow };

// The defaults describe the plainest case: the record's time, a as the value, the record's
// animation, and the caster as carrier. A row states just what differs, so changing a default here
// changes each row that leaves it out.
struct BuffRule {
    // Slots a row doesn't fill hold 0, so a real skill must not have the id 0: it would match the
    // first row.
    std::array<int, 3> skills;
    // 0 gives the buff the skill's own id.
    int buff = 0;
    Time time = Time::kBuffTime;
    // For kCombo it changes the factor per point and not the finished sum; for kComboStun it
    // changes the sum of points and 3. kLasting doesn't read it.
    const char* timeInscription = "";
    // Half as long again with the equipment skill "20016".
    bool longerWithRelic = false;
    // Also settles the side of the buff: kContact and kRange make it an enemy buff, the others a
    // buff of the hero's side.
    On on = On::kCaster;
    Value value = Value::kBase;
    // Read for Value::kBase alone; the other two kinds of value pass it by.
    const char* valueInscription = "";
    // The record's "att_time" as the tick, or a fixed one.
    bool ticks = false;
    // Ignored when `ticks` is set, since the record's "att_time" then takes its place.
    int tick = 0;
    Look look = Look::kRecord;
    int animtype = 1;
    bool fromCaster = false;
    // Raised by the record's "top".
    bool offset = false;
    int stacks = 0;
    // Both steps run once per cast, not once per carrier, and they run even when no carrier was
    // found. A cost or a refill in them therefore doesn't depend on a monster being there.
    void (*before)(const Cast&) = nullptr;
    void (*after)(const Cast&) = nullptr;
    int sound = 0;
};

// An empty inscription means the row has none, and the value passes through without a lookup.
int RaiseBy(std::string_view inscription, int value) {
    return inscription.empty() ? value : StaticSkill::Inc(inscription, value);
}

// Takes 64 bits because one caller passes maximum life, which may exceed an int; the amount is
// clamped to the int range instead of wrapping round.
void Gain(User& user, int64_t energy) {
    user.SkillConsume(ClampToInt32(energy), User::kGain);
}

// Hands over the caster's whole present count, so no points are left for a later step of the same
// cast to use.
void SpendCombo(const Cast& cast) {
    cast.user.AssassinHandle(cast.user.assassin, User::kSpendPoints);
}

const BuffRule kBuffRules[] = {
    {.skills = {3}, .on = On::kContact, .valueInscription = "2001", .ticks = true, .fromCaster = true},
    {.skills = {16},
     .on = On::kContact,
     .look = Look::kNone,
     .before =
         [](const Cast& cast) {
             // The row's own look is kNone, so the animation comes from here, set off by 0.5 from
             // the monster. Without a monster in contact there is nothing to place it on.
             if (Enemy* enemy = StaticSkill::FirstInContact(cast.user))
                 StaticSkill::AddAnim(cast.SkillJob, enemy->Object(), cast.Anim(), 0.5f);
         },
     .sound = 1},
    {.skills = {21}, .ticks = true, .before = [](const Cast&) { Sound(4); }},
    {.skills = {23, HeroBuff::kThunderBlade, HeroBuff::kRequital},
     .animtype = 2,
     .fromCaster = true,
     .offset = true},
    {.skills = {34}, .time = Time::kBase, .timeInscription = "4004", .animtype = 2},
    {.skills = {59}, .animtype = 2, .before = [](const Cast& cast) { Gain(cast.user, 100); }},
    {.skills = {60}, .buff = Buff::kStun, .time = Time::kBase, .on = On::kContact, .value = Value::kNone},
    {.skills = {HeroBuff::kShadowDance},
     .time = Time::kCombo,
     .timeInscription = "5014",
     .value = Value::kNone,
     .after = SpendCombo},
    {.skills = {184}, .time = Time::kCombo, .value = Value::kNone, .after = SpendCombo},
    {.skills = {71}, .on = On::kSummons, .offset = true},
    {.skills = {169}, .timeInscription = "3009", .on = On::kSummons, .offset = true},
    {.skills = {73}, .on = On::kRange, .value = Value::kDarkAttack, .ticks = true, .fromCaster = true},
    // The dragon, when there is one, gets it too.
    {.skills = {kDragonWard}},
    {.skills = {84}, .before = [](const Cast& cast) { cast.user.Treatment(Percent(cast.user.MaxLife(), 30)); }},
    {.skills = {108},
     .buff = 21,
     .valueInscription = "2011",
     .ticks = true,
     .before =
         [](const Cast& cast) {
             // Life is paid first, then the passive gives back its own percentage of maximum life.
             // The buff's value and carrier were settled before either change.
             StaticSkill::Lifedel(cast.user, cast.Level, 5);
             if (cast.HasPassive("176")) cast.user.Treatment(Percent(cast.user.MaxLife(), cast.Passive("176")));
         }},
    {.skills = {110}, .before = [](const Cast& cast) { StaticSkill::Lifedel(cast.user, cast.Level, 8); }},
    {.skills = {118}, .timeInscription = "1011", .fromCaster = true},
    {.skills = {HeroBuff::kThornShield}, .timeInscription = "1012", .fromCaster = true},
    {.skills = {124},
     .longerWithRelic = true,
     .on = On::kRange,
     .valueInscription = "3015",
     .ticks = true,
     .fromCaster = true},
    {.skills = {125}, .on = On::kRange, .valueInscription = "3016", .ticks = true, .fromCaster = true},
    {.skills = {129}, .timeInscription = "3013", .longerWithRelic = true, .on = On::kRange},
    {.skills = {131}, .on = On::kRange, .ticks = true, .fromCaster = true},
    {.skills = {HeroBuff::kEnvenom},
     .on = On::kContact,
     .valueInscription = "5007",
     .ticks = true,
     .fromCaster = true,
     .after = [](const Cast& cast) { cast.user.AssassinHandle(1, User::kAddPoints); },
     .sound = 1},
    {.skills = {136},
     .buff = Buff::kStun,
     .time = Time::kComboStun,
     .timeInscription = "5005",
     .on = On::kContact,
     .value = Value::kNone,
     .before = SpendCombo},
    {.skills = {139}, .time = Time::kBase, .animtype = 2, .offset = true},
    {.skills = {178}, .time = Time::kBase, .value = Value::kNone, .animtype = 2, .fromCaster = true, .offset = true},
    {.skills = {193}, .timeInscription = "1014", .fromCaster = true},
    {.skills = {194}, .on = On::kRange, .valueInscription = "3018", .ticks = true, .fromCaster = true},
    {.skills = {198, 225}, .animtype = 2, .fromCaster = true, .offset = true},
    {.skills = {HeroBuff::kWintersGrasp}, .on = On::kContact, .ticks = true, .fromCaster = true},
    {.skills = {219},
     .ticks = true,
     .before =
         [](const Cast& cast) {
             // Having the inscription is enough; its strength isn't read, and the gain is a flat
             // 100.
             if (json::Has(AttRun::Instance->user_ins, "7003")) Gain(cast.user, 100);
         }},
    {.skills = {HeroBuff::kLavaArmour}, .valueInscription = "7005"},
    {.skills = {229}, .timeInscription = "7008"},
    // A full refill: maximum life in energy, which the gain cuts to maximum energy.
    {.skills = {HeroBuff::kUndyingFlame},
     .fromCaster = true,
     .before = [](const Cast& cast) { Gain(cast.user, cast.user.MaxLife()); }},
    {.skills = {HeroBuff::kFrostArmour}, .valueInscription = "7012"},
    {.skills = {245}, .tick = 1, .look = Look::kLastingGlow, .animtype = 2},
    {.skills = {246}, .time = Time::kBase, .value = Value::kNone},
    {.skills = {252}, .on = On::kTarget, .fromCaster = true, .sound = 3},
    {.skills = {254},
     .buff = kInvulnerable,
     .time = Time::kBase,
     .on = On::kTarget,
     .value = Value::kNone,
     .animtype = 2,
     .sound = 3},
    {.skills = {HeroBuff::kCrossOfRebirth},
     .time = Time::kLasting,
     .value = Value::kNone,
     .look = Look::kNone,
     .fromCaster = true,
     .stacks = 1},
};

// However it was worked out, a duration of nothing or less still makes a timed buff: AddBuff gives
// it the shortest time. Only the rows that say so last the whole run.
std::optional<float> Duration(const Cast& cast, const BuffRule& rule) {
    // Read once, because both the kBuffTime case and the relic's extra half are based on it.
    const int bt = cast.BuffTime();
    int64_t seconds = 0;
    switch (rule.time) {
        case Time::kLasting: return std::nullopt;
        case Time::kBuffTime: seconds = RaiseBy(rule.timeInscription, bt); break;
        case Time::kBase: seconds = RaiseBy(rule.timeInscription, cast.a); break;
        case Time::kCombo:
            // With a factor of 3, five points last 3 × 4 + 10 = 22 s and one point lasts 10 s. At
            // no points the factor is taken off instead, which gives 7 s. The product is worked
            // out in 64 bits so that a large factor can't overflow.
            seconds = int64_t{RaiseBy(rule.timeInscription, cast.a)} * (cast.user.assassin - 1) + 10;
            break;
        // Five points make 8 s before the inscription. Here each point is worth one second,
        // whatever a is.
        case Time::kComboStun: seconds = RaiseBy(rule.timeInscription, cast.user.assassin + 3); break;
    }
    // The extra is half of the record's own time, not of the time already raised, and the division
    // rounds down. A record of 15 s that an inscription raised to 20 s ends at 20 + 7 = 27 s.
    if (rule.longerWithRelic && cast.HasEquipSkill("20016")) seconds += bt / 2;
    return seconds;
}

// Part of the order that GiveBuff builds, so it sees the caster's attack and inscriptions as they
// are before the row's steps run.
int64_t ValueOf(const Cast& cast, const BuffRule& rule) {
    switch (rule.value) {
        case Value::kBase: return RaiseBy(rule.valueInscription, cast.a);
        case Value::kNone: return 0;
        case Value::kDarkAttack: return cast.user.MagicAtt(AttType::kDark, cast.P);
    }
    return 0;
}

std::string LookOf(const Cast& cast, Look look) {
    switch (look) {
        case Look::kRecord: return cast.Anim();
        case Look::kNone: return "";
        case Look::kLastingGlow: return kLastingGlow;
    }
    return "";
}

// The units the buff goes on; none when its monster or target is missing.
std::vector<GameObject*> Carriers(const Cast& cast, On on) {
    // A null unit becomes an empty list, so callers can loop over the result without a check of
    // their own.
    const auto one = [](const Attribute* unit) {
        return unit ? std::vector<GameObject*>{&unit->Object()} : std::vector<GameObject*>{};
    };
    switch (on) {
        case On::kCaster: return one(&cast.user);
        case On::kContact: return one(StaticSkill::FirstInContact(cast.user));
        case On::kRange: return one(StaticSkill::FirstInRange(cast.user));
        case On::kTarget: return one(cast.adduser);
        case On::kSummons: {
            std::vector<GameObject*> summons;
            // Can yield any number of carriers, including none. Units of the hero's side that
            // aren't of the summoned kind, such as the hero, are left out.
            for (const User* unit : User::All()) {
                if (unit->iscall == kSummonKind) summons.push_back(&unit->Object());
            }
            return summons;
        }
    }
    return {};
}

// Settles duration, value and carriers first, then runs `before`, hands the same order to AddBuff
// for each carrier, and ends with `after` and the sound. Skill 136 relies on this sequence: its
// `before` spends the combo points that its stun time was counted from.
void GiveBuff(const Cast& cast, const BuffRule& rule) {
    // Worked out first: a step before the buff may spend the combo points its time counts.
    BuffOrder order{
        .bufftime = Duration(cast, rule),
        .buffid = rule.buff ? rule.buff : cast.id,
        .ico = cast.Ico(),
        .type = rule.on == On::kContact || rule.on == On::kRange ? BuffTarget::kEnemy : BuffTarget::kUser,
        .buff_anim_name = LookOf(cast, rule.look),
        .att_time = rule.ticks ? json::Int(cast.SkillJob, "att_time") : rule.tick,
        .buff_att = ValueOf(cast, rule),
        .animtype = rule.animtype,
        .buffuser = rule.fromCaster ? &cast.user.Object() : nullptr,
        .top = rule.offset ? json::Float(cast.SkillJob, "top") : 0,
        .ceng = rule.stacks,
    };
    std::vector<GameObject*> carriers = Carriers(cast, rule.on);
    // Joins the caster already in the list, so one cast gives two buffs while the dragon is there
    // and one otherwise.
    if (cast.id == kDragonWard) {
        if (GameObject* dragon = AttRun::Instance->Object().Require("Users").Child(kDragon))
            carriers.push_back(dragon);
    }
    if (rule.before) rule.before(cast);
    for (GameObject* carrier : carriers) {
        // Nothing but the carrier changes between the calls; all carriers get the same time and
        // value.
        order.bufftrans = carrier;
        Tool::AddBuff(order);
    }
    if (rule.after) rule.after(cast);
    Sound(rule.sound);
}

// Ends, in child order, at most `limit` of the buffs that monsters put on the caster, each once;
// returns how many.
int Cleanse(const Cast& cast, int limit) {
    // The list is taken before any buff ends, so whatever Die does to the children of "Buffs"
    // can't disturb the loop.
    std::vector<Buff*> buffs = cast.user.Object().Require("Buffs").GetAllInChildren<Buff>();
    int ended = 0;
    for (Buff* buff : buffs) {
        if (ended >= limit) break;
        // Buffs from the hero's own side stay. One that has already ended is passed over so that
        // it neither uses up the limit nor raises the count that skill 181 heals by.
        if (buff->caster != BuffCaster::kEnemySide || buff->IsEnded()) continue;
        buff->Die();
        ++ended;
    }
    // Plays even when nothing was ended.
    if (const std::string anim = cast.Anim(); !anim.empty()) Tool::LoadByName(anim, cast.user.Object());
    return ended;
}

struct UtilityRule {
    int skill;
    void (*run)(const Cast&);
};

const UtilityRule kUtilityRules[] = {
    {.skill = 143, .run = [](const Cast&) { StaticSkill::SkillReset({139, 56}); }},
    {.skill = 181,
     .run =
         [](const Cast& cast) {
             // INT_MAX lifts the limit in practice. Three ended buffs with the passive at 5 heal
             // 15 % of maximum life; with none ended there is no heal.
             const int ended = Cleanse(cast, INT_MAX);
             if (ended > 0 && cast.HasPassive("182"))
                 cast.user.Treatment(Percent(cast.user.MaxLife(), int64_t{ended} * cast.Passive("182")));
         }},
    {.skill = 203,
     .run =
         [](const Cast& cast) {
             StaticSkill::AddAnim(cast.SkillJob, cast.user.Object(), cast.Anim(), 0);
             // Goes through AddSkill203 and not through a buff row, because a barrier that is
             // already up must gain charges instead of being given anew.
             StaticSkill::AddSkill203(cast.user, StaticSkill::kBarrierIco, StaticSkill::Inc("1015", cast.a));
         }},
    {.skill = 209,
     .run =
         [](const Cast& cast) {
             StaticSkill::SkillReset({212, 148, 150, 152});
             Gain(cast.user, 50);
         }},
    {.skill = 1013, .run = [](const Cast& cast) { Cleanse(cast, cast.a); }},
    {.skill = 1015,
     .run =
         [](const Cast&) {
             // Covers the button this skill was cast from too, if it is among them.
             for (Skill* button : Skill::All()) button->FinishCooldown();
         }},
};

}  // namespace

// Tells SkillRun whether the skill was dealt with here. A row that matches but finds no carrier
// still returns true; otherwise a debuff that met no monster would end up as a buff on the caster
// through SelfBuff.
bool skill_effects::BuffOrUtility(const Cast& cast) {
    for (const BuffRule& rule : kBuffRules) {
        if (std::ranges::find(rule.skills, cast.id) == rule.skills.end()) continue;
        GiveBuff(cast, rule);
        return true;
    }
    const UtilityRule* utility = std::ranges::find(kUtilityRules, cast.id, &UtilityRule::skill);
    if (utility == std::end(kUtilityRules)) return false;
    utility->run(cast);
    return true;
}
