// Buff: what each id does to its unit when it is applied (and again at each further stack), at each
// tick and at its end. The four tables are told apart by the side that made the buff and the kind
// of unit it sits on, so an id may mean one thing on a hero and another on a monster.

#include <algorithm>
#include <span>

#include "battle/AttRun.h"
#include "battle/Buff.h"
#include "battle/Enemy.h"
#include "battle/Fire.h"
#include "battle/SkillIds.h"
#include "battle/StaticSkill.h"
#include "battle/User.h"
#include "platform/anim/Animator.h"
#include "platform/io/Numbers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/Tool.h"

// A field of the stat block that a buff changes.
struct BuffStat {
    // The constants below each fill in just one of these five members. Change and Remove test them
    // one after another, so a constant touches a single place on the unit. This one takes the
    // float form of an amount; the other four take the whole form.
    float Attribute::*real = nullptr;
    int Attribute::*whole = nullptr;
    // For 64-bit fields. Sums into it saturate, while the int fields are clamped to the 32-bit
    // range.
    int64_t Attribute::*big = nullptr;
    // A counter of `del_job`, or an element of `ordinary_attribute`.
    const char* penalty = nullptr;
    // A key in a JSON object rather than a member, so Change and Remove reach it through json::Add
    // with a plus or minus amount.
    const char* element = nullptr;
};

namespace {

using A = Attribute;
using Hook = void (*)(Buff&);

// A buff's record of its changes keeps the address of the constant, not a copy. These must
// therefore stay at namespace scope, where they outlive the buffs; a BuffStat built on the stack
// and given to Change would dangle by the time Remove reads it.
constexpr BuffStat kCri{.real = &A::cri};
constexpr BuffStat kCrs{.real = &A::crs};
constexpr BuffStat kBlock{.real = &A::block};
constexpr BuffStat kMagic1{.real = &A::magic1};
constexpr BuffStat kMagic2{.real = &A::magic2};
constexpr BuffStat kMagic3{.real = &A::magic3};
constexpr BuffStat kMagic4{.real = &A::magic4};
constexpr BuffStat kMagic5{.real = &A::magic5};
constexpr BuffStat kMagic6{.real = &A::magic6};
constexpr BuffStat kMagicAtt1{.real = &A::magic_att1};
constexpr BuffStat kMagicAtt2{.real = &A::magic_att2};
constexpr BuffStat kMagicAtt3{.real = &A::magic_att3};
constexpr BuffStat kMagicAtt4{.real = &A::magic_att4};
constexpr BuffStat kMagicAtt5{.real = &A::magic_att5};
constexpr BuffStat kReduction0{.real = &A::reduction0};
constexpr BuffStat kReduction1{.real = &A::reduction1};
constexpr BuffStat kReduction2{.real = &A::reduction2};
constexpr BuffStat kReduction3{.real = &A::reduction3};
constexpr BuffStat kReduction4{.real = &A::reduction4};
constexpr BuffStat kReduction5{.real = &A::reduction5};
constexpr BuffStat kSkillAttPer{.real = &A::skill_att_per};
constexpr BuffStat kSkillDefPer{.real = &A::skill_def_per};
constexpr BuffStat kSkillLifePer{.real = &A::skill_life_per};
constexpr BuffStat kDamageAttPer{.real = &A::damage_att_per};
constexpr BuffStat kDodge{.real = &A::dodge};
constexpr BuffStat kSpeAtt{.real = &A::spe_att};
constexpr BuffStat kAttack{.real = &A::attack};
constexpr BuffStat kAttLife{.real = &A::att_life};
constexpr BuffStat kAttTreatment{.whole = &A::att_treatment};
constexpr BuffStat kNengNum{.whole = &A::neng_num};
constexpr BuffStat kFiveLife{.whole = &A::five_life};
constexpr BuffStat kInvincible{.whole = &A::invincible};
constexpr BuffStat kAttIncrease{.whole = &A::att_increase};
constexpr BuffStat kAtt{.big = &A::att};
// Penalties are not written directly. Change hands the amount to DelJobRun with kAdd and Remove
// hands the same amount back with kRemove.
constexpr BuffStat kNegativeAtt{.penalty = "negative_att"};
constexpr BuffStat kNegativeDef{.penalty = "negative_def"};
constexpr BuffStat kDieTreatment{.penalty = "die_treatment"};
constexpr BuffStat kHolyOnHit{.element = "1"};

// Where the amount of a change comes from.
enum class From {
    // Evaluates to no value at all, which differs from 0: a row that leaves freezes unset causes
    // no freeze, whereas an amount of 0 would still be applied and recorded.
    kNothing,
    kValue,
    kConst,
    kInc,
    kIncOfValue,
    kIncFloatOfValue,
    kPassive,
    kSourcePassive,
    kPerValue
};
// A recipe rather than a number, so that the tables can be constexpr. Evaluate works it out
// against a particular buff when that buff is applied.
struct Amount {
    From from = From::kNothing;
    int num = 0;
    const char* key = nullptr;
};
// The buff's value.
constexpr Amount V{.from = From::kValue};
constexpr Amount Const(int num) {
    return {.from = From::kConst, .num = num};
}
// The inscription modifier of num, or of the value, in its whole or its float form.
constexpr Amount Inc(const char* key, int num) {
    return {.from = From::kInc, .num = num, .key = key};
}
// The value is clamped to 32 bits before the modifier sees it, and the result is whole.
// IncFloatOfV keeps the fraction, which suits float fields such as dodge and spe_att.
constexpr Amount IncOfV(const char* key) {
    return {.from = From::kIncOfValue, .key = key};
}
constexpr Amount IncFloatOfV(const char* key) {
    return {.from = From::kIncFloatOfValue, .key = key};
}
// A passive of the carrier or of the source; without it the change is not made.
constexpr Amount Passive(const char* key) {
    return {.from = From::kPassive, .key = key};
}
constexpr Amount SourcePassive(const char* key) {
    return {.from = From::kSourcePassive, .key = key};
}
// num / value in integers, and 0 for a value of 0.
constexpr Amount PerV(int num) {
    return {.from = From::kPerValue, .num = num};
}

// The order of the members matters, because the tables mostly write {&stat, amount} by position. A
// null stat marks the end of a row's list.
struct Delta {
    const BuffStat* stat = nullptr;
    Amount amount;
    // A passive of the carrier without which the change is not made.
    const char* onlyWith = nullptr;
};

}  // namespace

// One effect, as data plus optional hooks. Apply reads it in a fixed order: deltas, stun, freeze,
// label colour, then onApply. Simple changes belong in deltas, whose undoing is automatic; hooks
// are for what depends on the unit's current state or reaches beyond its stats.
struct BuffRow {
    // Ids in one row share the whole effect. Unused slots stay 0, so 0 can never be a real id.
    int ids[5] = {};
    // Fill these from the front: Apply stops at the first entry without a stat, and KnownEffects
    // looks only at the first one.
    Delta deltas[5] = {};
    bool stuns = false;
    // The strength of a freeze.
    Amount freezes;
    // Runs after the row's deltas have been made, so a hook that reads a field sees it already
    // changed. Stat changes made here should go through Buff::Change, or Remove will not know of
    // them.
    Hook onApply = nullptr;
    // Runs after the recorded changes have been taken back. It is skipped for rows that keep their
    // effect and when the carrier is gone.
    Hook onEnd = nullptr;
    // Called by AttTimeRun while the carrier exists. What a tick does is not recorded, so the end
    // of the buff does not undo it.
    Hook onTick = nullptr;
    // Made without a duration for good: nothing takes its effect away.
    bool keeps = false;
    // Its label shows the stack count in red.
    bool redCount = false;
};

namespace {

// Must match the id of a row in kHeroSideOnMonsters that stuns, because StunForASecond orders its
// buff by this number.
constexpr int kStunBuff = 5;
constexpr char kHealEffect[] = "Anim/Buff/4";
constexpr char kAbsorbedShot[] = "Anim/Fire/UserFire/att20";
constexpr Color kFaded{1, 1, 1, 0.5568628f};
// Comes to 1.4, so an enlarged look is 40 percent bigger than before.
constexpr float kEnlargement = 0.7f / 0.5f;
constexpr float kFullExtraAttackChance = 100;
constexpr int kDarkStunChance = 10;

// Both forms of one amount. Evaluate need not know what kind of field will receive it; Change
// picks the form that fits.
struct Value {
    int64_t whole;
    float real;
};
Value Whole(int64_t number) {
    return {number, static_cast<float>(number)};
}

// A missing unit and a missing passive give the same answer, no value. That is how a SourcePassive
// change is simply left out when the source has gone by the time the buff is applied.
std::optional<Value> PassiveOf(const Attribute* unit, const char* key) {
    if (!unit || !json::Has(unit->alone_skill, key)) return std::nullopt;
    return Value{json::Long(unit->alone_skill, key), json::Float(unit->alone_skill, key)};
}

// Reads buff_att at the moment of the call. A further stack is therefore worked out from the value
// the buff holds then, not from the one it started with.
std::optional<Value> Evaluate(const Amount& amount, const Buff& buff) {
    const int64_t v = buff.buff_att;
    switch (amount.from) {
        case From::kNothing: return std::nullopt;
        case From::kValue: return Whole(v);
        case From::kConst: return Whole(amount.num);
        case From::kInc: return Whole(StaticSkill::Inc(amount.key, amount.num));
        case From::kIncOfValue: return Whole(StaticSkill::Inc(amount.key, ClampToInt32(v)));
        case From::kIncFloatOfValue: {
            const float real = StaticSkill::Inc(amount.key, static_cast<float>(v));
            return Value{Truncate(real), real};
        }
        case From::kPassive: return PassiveOf(buff.Carrier(), amount.key);
        case From::kSourcePassive: return PassiveOf(buff.SourceUser(), amount.key);
        // Integer division, guarded against a value of 0. For id 173 a value of 3 gives 100 / 3 =
        // 33 and 40 / 3 = 13; a value above 100 gives 0 for both.
        case From::kPerValue: return Whole(v != 0 ? amount.num / v : 0);
    }
    return std::nullopt;
}

// Null when the carrier is gone or is not a friendly unit. Hooks test this instead of the buff's
// type, so one hook can serve either kind, as HurtCarrier does.
User* FriendOf(const Buff& buff) {
    return buff.bufftrans ? buff.bufftrans->Get<User>() : nullptr;
}
Enemy* MonsterOf(const Buff& buff) {
    return buff.bufftrans ? buff.bufftrans->Get<Enemy>() : nullptr;
}
Image* LookOf(const Buff& buff) {
    const Attribute* unit = buff.Carrier();
    return unit && unit->anim ? unit->anim->Object().Get<Image>() : nullptr;
}

// The unit keeps a list of the buffs stunning it, not a flag, so overlapping stuns do not cancel
// each other: it stays stunned until the last entry goes. Apply has already checked the carrier,
// which is why it is dereferenced here without a test.
void Stun(Buff& buff) {
    Attribute& unit = *buff.Carrier();
    unit.dizziness.emplace_back(&buff);
    unit.RefreshAnimSpeed();
}
// Erases every entry of this buff, since each further stack adds another, and drops references to
// buffs that no longer exist. The animation speed is refreshed only after the list is up to date.
void EndStun(Buff& buff) {
    Attribute& unit = *buff.Carrier();
    std::erase_if(unit.dizziness, [&buff](const Ref<Buff>& stun) { return !stun || stun.Get() == &buff; });
    unit.RefreshAnimSpeed();
}
// The order leaves caster at its default, the hero side, so id 5 is found in kHeroSideOnMonsters
// and stuns. With type left at its default the lookup would go to the friendly table instead.
void StunForASecond(Enemy& monster, int ico) {
    Tool::AddBuff({.bufftime = 1,
                   .buffid = kStunBuff,
                   .ico = ico,
                   .bufftrans = &monster.Object(),
                   .type = BuffTarget::kEnemy});
}

// Hero-side effects on friendly units.
void HealByInscription(Buff& buff) {
    // The base is 0, so the heal happens only when the inscription modifier raises it above 0. The
    // result is a percentage of maximum life.
    const int percent = StaticSkill::Inc("1004", 0);
    if (User* unit = FriendOf(buff); unit && percent > 0) unit->Treatment(Percent(unit->MaxLife(), percent));
}
void RestoreEnergy(Buff& buff) {
    // Gives back 50 percent of max_neng, before the inscription modifier changes that percentage.
    User* unit = FriendOf(buff);
    if (unit)
        unit->SkillConsume(ClampToInt32(Percent(unit->max_neng, StaticSkill::Inc("1007", 50))), User::kGain);
}
// Serves as both onApply and onEnd. In either place the life stat has already been changed or
// restored, so SelectLife runs against the current numbers.
void RefreshLifeBar(Buff&) {
    AttRun::Instance->SelectLife();
}
// The colour is not part of the recorded changes, so the row has to name Unfade as its onEnd.
void Fade(Buff& buff) {
    if (Image* look = LookOf(buff)) look->color = kFaded;
}
// Unless something else has recoloured it meanwhile.
void Unfade(Buff& buff) {
    if (Image* look = LookOf(buff); look && look->color == kFaded) look->color = kWhite;
}
// The value arrives as a percentage and is replaced by the amount it yields: with neng_num at 20
// and a value of 50, buff_att becomes 10 and neng_num rises to 30.
void ShareOfEnergyRegeneration(Buff& buff) {
    const int64_t share = Percent(buff.Carrier()->neng_num, buff.buff_att);
    buff.buff_att = share;
    buff.Change(kNengNum, share, share);
}
// Needs no matching onEnd, because EnlargeLook records the look and Remove calls RestoreLook.
void Enlarge(Buff& buff) {
    buff.EnlargeLook(kEnlargement);
}
// Adds the difference instead of assigning 100, so that it can be recorded and subtracted later.
// An attack of 35 gains 65; one of 120 is changed by -20. The field is a float, hence the whole
// part of 0. The old attack, truncated, is left in buff_att.
void FullExtraAttackChance(Buff& buff) {
    const float attack = buff.Carrier()->attack;
    buff.buff_att = Truncate(attack);
    buff.Change(kAttack, 0, kFullExtraAttackChance - attack);
}
// For this buff the stack field multiplies the value to give the shot's strength; the product
// saturates instead of overflowing. As an onEnd hook it fires after the invincibility has been
// taken back.
void FireAbsorbedDamage(Buff& buff) {
    buff.FireGo({.fire_type = AttType::kPhysical, .type = Fire::kSingleShot, .position_type = 5},
                kAbsorbedShot, SaturatedProduct(buff.ceng, buff.buff_att), 0);
}

// The value is a percentage of maximum life, healed at each tick. The animation is loaded afresh
// on the unit each time, and only when the buff names one.
void Mend(Buff& buff) {
    User* unit = FriendOf(buff);
    if (!unit) return;
    unit->Treatment(Percent(unit->MaxLife(), buff.buff_att));
    if (!buff.buff_anim_name.empty()) Tool::LoadByName(buff.buff_anim_name, unit->Object());
}
// Fixed amounts per tick: 7 percent of maximum life and 10 energy. The buff's own value plays no
// part.
void Revival(Buff& buff) {
    if (User* unit = FriendOf(buff)) {
        unit->Treatment(Percent(unit->MaxLife(), 7), kHealEffect);
        unit->SkillConsume(10, User::kGain);
    }
}
void HealByValue(Buff& buff) {
    if (User* unit = FriendOf(buff)) unit->Treatment(buff.buff_att);
}
void EnergyByValue(Buff& buff) {
    if (User* unit = FriendOf(buff)) unit->SkillConsume(ClampToInt32(buff.buff_att), User::kGain);
}
// One number is used in two ways: a value of 5 heals 5 percent of maximum life but gives a flat 5
// energy.
void HealAndEnergyByValue(Buff& buff) {
    if (User* unit = FriendOf(buff)) {
        unit->Treatment(Percent(unit->MaxLife(), buff.buff_att), kHealEffect);
        unit->SkillConsume(ClampToInt32(buff.buff_att), User::kGain);
    }
}

// Damage that its carrier takes: not blockable on a friendly unit, and from no attacker.
void HurtCarrier(Buff& buff, int64_t amount, int attType) {
    if (User* unit = FriendOf(buff)) return unit->Injury(amount, kNormalHit, nullptr, "", attType, true);
    if (Enemy* monster = MonsterOf(buff)) monster->Injury(amount, kNormalHit, nullptr, "", attType);
}
// The attack type is a template argument because a Hook receives only the buff; each instance is a
// plain function whose address fits in a constexpr row.
template <int kAttType>
void Hurt(Buff& buff) {
    HurtCarrier(buff, buff.buff_att, kAttType);
}
// A value of 12 at 3 stacks hurts for 36. A buff with a stack count of 0 gives an amount of 0, so
// this tick suits only buffs that are made with stacks.
template <int kAttType>
void HurtPerStack(Buff& buff) {
    HurtCarrier(buff, SaturatedProduct(buff.buff_att, buff.ceng), kAttType);
}

// Hero-side effects on monsters. The ticks that strike for their source do nothing once it is gone.
void SourceStrikes(Buff& buff, int64_t attnum, int attType) {
    User* source = buff.SourceUser();
    Enemy* monster = MonsterOf(buff);
    if (source && monster)
        source->OrdinaryAtt(*monster, {.attnum = ClampToInt32(attnum), .attType = attType});
}
// Unlike Hurt, which injures the carrier with no attacker, this goes through the source's
// OrdinaryAtt and so depends on the source still being there.
template <int kAttType>
void SourceHits(Buff& buff) {
    SourceStrikes(buff, buff.buff_att, kAttType);
}
// The value is clamped before the inscription modifier, which takes a 32-bit number here;
// SourceStrikes clamps the modified result again.
void FrostBite(Buff& buff) {
    SourceStrikes(buff, StaticSkill::Inc("1016", ClampToInt32(buff.buff_att)), AttType::kFrost);
}
void Venom(Buff& buff) {
    User* source = buff.SourceUser();
    Enemy* monster = MonsterOf(buff);
    if (!source || !monster) return;
    int64_t attnum = buff.buff_att;
    // Passive 186 holds a chance, which the inscription modifier may change. A roll equal to the
    // chance counts as success. With a chance of 20, a value of 40 and a roll of 20, the monster
    // is stunned for a second and this tick strikes for 200 instead of 40. Without the passive no
    // roll is made.
    if (json::Has(source->alone_skill, "186")) {
        const int roll = Tool::Roll();
        if (StaticSkill::Inc("5018", json::Int(source->alone_skill, "186")) >= roll) {
            StunForASecond(*monster, 134);
            attnum = SaturatedProduct(5, buff.buff_att);
        }
    }
    source->OrdinaryAtt(*monster, {.attnum = ClampToInt32(attnum), .attType = AttType::kPoison});
}
void DarkTick(Buff& buff) {
    User* source = buff.SourceUser();
    Enemy* monster = MonsterOf(buff);
    if (source && monster) buff.Alone126(*source, *monster);
}
// Checks for the monster before giving energy, so a tick that cannot strike gives its source
// nothing.
void EnergizingDarkTick(Buff& buff) {
    User* source = buff.SourceUser();
    if (!source || !MonsterOf(buff)) return;
    source->SkillConsume(5, User::kGain);
    DarkTick(buff);
}
// The source is healed by what Injury returns, not by the value asked for. The injury itself names
// no attacker.
void Drain(Buff& buff) {
    User* source = buff.SourceUser();
    Enemy* monster = MonsterOf(buff);
    if (!source || !monster) return;
    source->Treatment(monster->Injury(buff.buff_att, kNormalHit, nullptr, "", AttType::kDark));
}
// The percentage is taken from the attack as it stands now. With att at 1000, TakeAttack<30>
// records -300 and leaves 700; a further stack would take 210 more. The record holds both amounts
// for Remove, while parameter holds only the latest.
template <int kPercent>
void TakeAttack(Buff& buff) {
    buff.parameter = Percent(buff.Carrier()->att, kPercent);
    buff.Change(kAtt, -buff.parameter, 0);
}

// Monster-side effects on monsters.
// Not when its end comes with the monster's death.
void HealFifteenPercent(Buff& buff) {
    Enemy* monster = MonsterOf(buff);
    if (monster && monster->life >= 1) monster->Treatment(Percent(monster->MaxLife(), 15));
}
// Two percent of maximum life at each tick, whatever the buff's value.
void Regenerate(Buff& buff) {
    if (Enemy* monster = MonsterOf(buff)) monster->Treatment(Percent(monster->MaxLife(), 2));
}

// A row's deltas are made from left to right, and V stands for the buff's own value. For id 155,
// damage_att_per rises by the value; only a carrier with passive 157 also gets 1 cri and as much
// crs as that passive holds. Rows with nothing but onTick change no stats when applied.
constexpr BuffRow kHeroSideOnFriends[] = {
    {.ids = {7}, .deltas = {{&kBlock, Const(30)}, {&kReduction0, V}}, .onApply = HealByInscription},
    {.ids = {18, 1002}, .deltas = {{&kSkillAttPer, V}}},
    {.ids = {19},
     .deltas =
         {{&kReduction1, V}, {&kReduction2, V}, {&kReduction3, V}, {&kReduction4, V}, {&kReduction5, V}}},
    {.ids = {23}, .deltas = {{&kMagicAtt3, V}, {&kMagicAtt4, V}, {&kMagicAtt5, V}}, .onApply = RestoreEnergy},
    {.ids = {28}, .deltas = {{&kInvincible, Const(1)}}, .stuns = true, .onTick = Revival},
    {.ids = {245}, .deltas = {{&kInvincible, Const(1)}}, .stuns = true, .onTick = HealAndEnergyByValue},
    {.ids = {HeroBuff::kSealOfLight}, .deltas = {{&kHolyOnHit, V}}},
    {.ids = {34}, .deltas = {{&kInvincible, Const(1)}}},
    {.ids = {HeroBuff::kRequital}, .deltas = {{&kInvincible, Const(1)}}, .onEnd = FireAbsorbedDamage},
    {.ids = {36}, .deltas = {{&kCri, Inc("4005", 0)}, {&kSkillAttPer, V}}},
    {.ids = {40}, .deltas = {{&kDamageAttPer, V}, {&kAttTreatment, V}}},
    {.ids = {44}, .deltas = {{&kBlock, Inc("4010", 5)}, {&kReduction0, V}}},
    {.ids = {50}, .deltas = {{&kBlock, V}, {&kReduction0, Const(15)}}},
    {.ids = {52},
     .deltas = {{&kSkillAttPer, V}, {&kSkillDefPer, V}, {&kSkillLifePer, V}},
     .onApply = RefreshLifeBar,
     .onEnd = RefreshLifeBar},
    {.ids = {56}, .deltas = {{&kDodge, Const(50)}}, .onApply = Fade, .onEnd = Unfade},
    {.ids = {59}, .onApply = ShareOfEnergyRegeneration},
    {.ids = {HeroBuff::kShadowDance},
     .deltas = {{&kCri, Const(20)}, {&kDamageAttPer, Const(30)}, {&kDodge, Const(30)}}},
    {.ids = {68}, .deltas = {{&kMagic2, V}, {&kDodge, Passive("161")}}},
    {.ids = {71, 1018}, .deltas = {{&kReduction0, V}}},
    {.ids = {HeroBuff::kBloodArmour}, .deltas = {{&kReduction0, V}}},
    {.ids = {78}, .deltas = {{&kCri, Const(10)}, {&kDamageAttPer, V}}},
    {.ids = {81}, .deltas = {{&kSkillAttPer, IncOfV("2008")}}},
    {.ids = {84}, .deltas = {{&kSkillAttPer, V}, {&kReduction0, Const(15)}}, .onApply = Enlarge},
    {.ids = {HeroBuff::kThunderBlade}, .deltas = {{&kAttack, Const(10)}}},
    {.ids = {94}, .deltas = {{&kDodge, IncFloatOfV("6005")}, {&kSpeAtt, V}}},
    {.ids = {104}, .deltas = {{&kCri, Const(5)}, {&kSkillAttPer, V}}},
    {.ids = {110},
     .deltas = {{&kCri, Const(10)}, {&kReduction0, V}, {&kDamageAttPer, V}, {&kAttack, Passive("112")}}},
    {.ids = {114}, .deltas = {{&kSkillLifePer, V}}, .keeps = true, .redCount = true},
    {.ids = {118}, .deltas = {{&kBlock, V}}},
    {.ids = {128}, .deltas = {{&kReduction0, Const(10)}, {&kNengNum, V}}},
    {.ids = {146}, .deltas = {{&kSpeAtt, IncFloatOfV("6010")}}},
    {.ids = {150}, .deltas = {{&kReduction0, Const(30)}}},
    {.ids = {155},
     .deltas = {{&kDamageAttPer, V},
                {.stat = &kCri, .amount = Const(1), .onlyWith = "157"},
                {&kCrs, Passive("157")}}},
    {.ids = {158}, .deltas = {{&kDamageAttPer, Const(30)}}},
    {.ids = {169}, .deltas = {{&kAttLife, Const(30)}, {&kDamageAttPer, V}}},
    {.ids = {173}, .deltas = {{&kDamageAttPer, PerV(100)}, {&kReduction0, PerV(40)}}},
    {.ids = {184}, .deltas = {{&kCri, Passive("187")}}, .onApply = FullExtraAttackChance},
    {.ids = {193}, .deltas = {{&kReduction0, Const(40)}, {&kDamageAttPer, Const(80)}}},
    {.ids = {198}, .deltas = {{&kMagicAtt2, Const(30)}}},
    {.ids = {HeroBuff::kIceBarrier},
     .deltas = {{.stat = &kMagicAtt5, .amount = Const(30), .onlyWith = "202"}}},
    {.ids = {210}, .deltas = {{&kSkillAttPer, V}}},
    {.ids = {HeroBuff::kFullMoon}, .deltas = {{&kMagicAtt1, V}}},
    {.ids = {HeroBuff::kLavaArmour, HeroBuff::kFrostArmour}, .deltas = {{&kSkillDefPer, V}}},
    {.ids = {225}, .deltas = {{&kCri, Const(10)}, {&kMagicAtt3, V}}},
    {.ids = {229}, .deltas = {{&kCri, Const(10)}}},
    {.ids = {252}, .deltas = {{&kSkillDefPer, V}, {&kSkillLifePer, V}}},
    {.ids = {1003}, .deltas = {{&kSkillDefPer, V}}},
    {.ids = {1004}, .deltas = {{&kMagic1, V}}},
    {.ids = {1005}, .deltas = {{&kMagic2, V}}},
    {.ids = {1006}, .deltas = {{&kMagic3, V}}},
    {.ids = {1007}, .deltas = {{&kMagic4, V}}},
    {.ids = {1008}, .deltas = {{&kMagic5, V}}},
    {.ids = {1009}, .deltas = {{&kMagic6, V}}},
    {.ids = {1010}, .deltas = {{&kSkillDefPer, V}, {&kFiveLife, Const(1)}}},
    {.ids = {1011}, .deltas = {{&kAttLife, Const(50)}, {&kSkillAttPer, Const(15)}}},
    {.ids = {1017}, .deltas = {{&kCri, V}, {&kCrs, Const(50)}}},
    {.ids = {1022}, .deltas = {{&kBlock, V}}},
    {.ids = {3019}, .deltas = {{&kCri, Const(20)}, {&kBlock, Const(20)}}},
    {.ids = {20029}, .deltas = {{&kDamageAttPer, V}}},
    {.ids = {20032}, .deltas = {{&kCrs, V}}},
    {.ids = {30072}, .deltas = {{&kMagic1, Const(5)}, {&kAttTreatment, Const(2)}}, .keeps = true},
    {.ids = {30078}, .deltas = {{&kSkillLifePer, Const(2)}, {&kSkillAttPer, Const(2)}}, .keeps = true},
    {.ids = {30079}, .deltas = {{&kReduction0, Const(2)}, {&kBlock, Const(3)}}},
    {.ids = {30115}, .deltas = {{&kSkillAttPer, Const(2)}}, .keeps = true},
    {.ids = {21}, .onTick = Mend},
    {.ids = {92}, .onTick = HealByValue},
    {.ids = {219}, .onTick = EnergyByValue},
};

// Hooks here may need the source as well as the carrier. SourcePassive amounts are read once, when
// the buff is applied, so a source that leaves later does not alter them; ticks look the source up
// anew.
constexpr BuffRow kHeroSideOnMonsters[] = {
    {.ids = {5, 27}, .stuns = true},
    {.ids = {131}, .stuns = true, .onTick = DarkTick},
    {.ids = {16}, .deltas = {{&kNegativeDef, V}}},
    {.ids = {25}, .deltas = {{&kNegativeAtt, Const(30)}}, .freezes = Const(50)},
    {.ids = {48, 115, 141, 168, 208}, .deltas = {{&kNegativeAtt, V}}},
    {.ids = {129}, .deltas = {{&kNegativeAtt, V}, {&kNegativeDef, V}}},
    {.ids = {HeroBuff::kEnvenom}, .deltas = {{&kAttIncrease, SourcePassive("185")}}, .onTick = Venom},
    {.ids = {194}, .deltas = {{&kNegativeAtt, SourcePassive("195")}}, .onTick = EnergizingDarkTick},
    {.ids = {HeroBuff::kWintersGrasp}, .deltas = {{&kNegativeAtt, Const(15)}}, .onTick = FrostBite},
    {.ids = {215}, .freezes = V},
    {.ids = {227}, .onApply = TakeAttack<30>, .onTick = Hurt<AttType::kFire>},
    {.ids = {235}, .onApply = TakeAttack<10>},
    {.ids = {236}, .stuns = true, .freezes = Const(99)},
    {.ids = {1012}, .deltas = {{&kDieTreatment, Const(50)}}},
    {.ids = {3}, .onTick = SourceHits<AttType::kTrue>},
    {.ids = {73}, .onTick = Drain},
    {.ids = {93}, .onTick = Hurt<AttType::kPoison>},
    {.ids = {124, 125}, .onTick = DarkTick},
};

// The same number can differ sharply between tables: id 5 ticks true damage here but is a stun in
// kHeroSideOnMonsters. Check the caster and the target before reusing an id.
constexpr BuffRow kMonsterSideOnFriends[] = {
    {.ids = {1}, .freezes = V},
    {.ids = {7}, .freezes = Const(50), .onTick = Hurt<AttType::kFrost>},
    {.ids = {12}, .stuns = true, .onTick = Hurt<AttType::kDark>},
    {.ids = {15}, .stuns = true},
    {.ids = {60}, .deltas = {{&kDieTreatment, V}}},
    {.ids = {5}, .onTick = Hurt<AttType::kTrue>},
    {.ids = {9}, .onTick = Hurt<AttType::kPoison>},
    {.ids = {47}, .onTick = Hurt<AttType::kFire>},
    {.ids = {62}, .onTick = HurtPerStack<AttType::kPoison>},
};

// Ids 30, 1007 and 65 keep their effect, so their stacks add up for good: ten applications of id
// 65 leave skill_att_per 10 higher even after the buff has ended.
constexpr BuffRow kMonsterSideOnMonsters[] = {
    {.ids = {29}, .deltas = {{&kSkillAttPer, Const(30)}, {&kSkillDefPer, Const(30)}}},
    {.ids = {30, 1007}, .deltas = {{&kSkillAttPer, V}}, .keeps = true, .redCount = true},
    {.ids = {MonsterBuff::kWarLust},
     .deltas = {{&kSpeAtt, Const(5)}},
     .onEnd = HealFifteenPercent,
     .redCount = true},
    {.ids = {65}, .deltas = {{&kSkillAttPer, Const(1)}}, .keeps = true, .redCount = true},
    {.ids = {MonsterBuff::kHolySeal}, .deltas = {{&kHolyOnHit, Const(50)}}},
    {.ids = {73}, .deltas = {{&kSkillAttPer, Const(30)}, {&kReduction0, Const(15)}}, .onApply = Enlarge},
    {.ids = {75}, .deltas = {{&kSkillAttPer, Const(35)}, {&kReduction0, Const(20)}, {&kCri, Const(10)}}},
    {.ids = {43, 72}, .onTick = Regenerate},
};

struct Table {
    BuffCaster caster;
    BuffTarget type;
    // Only a view of a row array, which must have static storage because RowOf returns pointers
    // into it.
    std::span<const BuffRow> rows;
};
// One entry for each pairing of caster and target. RowOf stops at the first table that matches, so
// a second entry for the same pairing would never be searched.
constexpr Table kTables[] = {
    {BuffCaster::kHeroSide, BuffTarget::kUser, kHeroSideOnFriends},
    {BuffCaster::kHeroSide, BuffTarget::kEnemy, kHeroSideOnMonsters},
    {BuffCaster::kEnemySide, BuffTarget::kUser, kMonsterSideOnFriends},
    {BuffCaster::kEnemySide, BuffTarget::kEnemy, kMonsterSideOnMonsters},
};

// Searches unused slots too, so an id of 0 would match any row with a free slot. Callers must rule
// out 0 first.
constexpr bool HasId(const BuffRow& row, int id) {
    return std::ranges::find(row.ids, id) != std::end(row.ids);
}
// Compares each row only with the rows after it, which covers each pair once. Zeros are skipped,
// since they are empty slots and not ids.
constexpr bool EachIdOnce(std::span<const BuffRow> rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        for (const int id : rows[i].ids) {
            if (id == 0) continue;
            for (size_t j = i + 1; j < rows.size(); ++j) {
                if (HasId(rows[j], id)) return false;
            }
        }
    }
    return true;
}
// RowOf takes the first row that holds an id, so a repeated id would leave the later row without
// effect and without warning. These checks turn that into a build error. They work per table,
// because the same id may appear in several.
static_assert(EachIdOnce(kHeroSideOnFriends));
static_assert(EachIdOnce(kHeroSideOnMonsters));
static_assert(EachIdOnce(kMonsterSideOnFriends));
static_assert(EachIdOnce(kMonsterSideOnMonsters));

}  // namespace

std::vector<Buff::Key> Buff::KnownEffects() {
    std::vector<Key> keys;
    for (const Table& table : kTables) {
        for (const BuffRow& row : table.rows) {
            // Testing the first delta is enough, as the list is filled from the front. An onApply
            // hook counts as a change, which covers rows such as id 235 that have no deltas. Id
            // 21, with only a tick, comes out false.
            const bool changesStats =
                row.deltas[0].stat || row.stuns || row.freezes.from != From::kNothing || row.onApply;
            for (const int id : row.ids) {
                if (id != 0) keys.push_back({table.caster, table.type, id, changesStats});
            }
        }
    }
    return keys;
}

// The pointer leads into a constant table, so a buff may hold it for its whole life. Null means
// the id has no effect for this caster and target, and the methods below then do nothing.
const BuffRow* Buff::RowOf(BuffCaster caster, BuffTarget type, int id) {
    for (const Table& table : kTables) {
        if (table.caster != caster || table.type != type || id == 0) continue;
        const auto row = std::ranges::find_if(table.rows, [id](const BuffRow& r) { return HasId(r, id); });
        return row != table.rows.end() ? &*row : nullptr;
    }
    return nullptr;
}

// A hero-side buff on a unit that is already down ends at once.
void Buff::UserBuffAdd() {
    Apply();
    // Life is read after Apply, so any healing done by an onApply hook is taken into account. The
    // effect is already recorded by then, which lets Die end the buff in the normal way.
    if (const Attribute* unit = Carrier(); unit && unit->life < 1) Die();
}

void Buff::UserBuffDel() {
    Remove();
}

// Has no check for a carrier that is down, unlike the hero-side version.
void Buff::EnemyBuffAdd() {
    Apply();
}

void Buff::EnemyBuffDel() {
    Remove();
}

// A buff whose id has no row or no tick hook may still have a tick period; its ticks then do
// nothing.
void Buff::AttTimeRun() {
    if (row_ && row_->onTick && Carrier()) row_->onTick(*this);
}

// Passives 130 and 126 of the source are independent. The first strengthens the strike and may
// stun, the second heals the source afterwards.
void Buff::Alone126(User& user, Enemy& enemy) {
    int64_t attnum = ClampToInt32(buff_att);
    if (json::Has(user.alone_skill, "130")) {
        const int roll = Tool::Roll();
        const int64_t bonus = Percent(attnum, json::Long(user.alone_skill, "130"));
        // The passive adds at least 1, so small values still gain something. With passive 130 at
        // 25, a strike of 200 becomes 250; one of 2 becomes 3. The sum is kept in 64 bits and
        // clamped when it is passed on.
        attnum += bonus < 1 ? 1 : bonus;
        if (roll <= kDarkStunChance) StunForASecond(enemy, 10);
    }
    const HitResult hit =
        user.OrdinaryAtt(enemy, {.attnum = ClampToInt32(attnum), .attType = AttType::kDark, .isuser = false});
    // The heal is a share of the damage reported by the hit, not of the strength that was sent.
    if (json::Has(user.alone_skill, "126"))
        user.Treatment(Percent(hit.damage, json::Long(user.alone_skill, "126")));
}

// The single way to alter a stat so that the end can undo it. It makes the change and then records
// what was done. With the carrier gone nothing is changed and nothing recorded.
void Buff::Change(const BuffStat& stat, int64_t whole, float real) {
    Attribute* unit = Carrier();
    if (!unit) return;
    if (stat.real) unit->*stat.real += real;
    if (stat.whole) {
        int& field = unit->*stat.whole;
        // Records the step actually made, not the one asked for. A field at 2147483640 asked to
        // rise by 10 stops at 2147483647, so 7 is recorded and Remove brings it back to
        // 2147483640.
        const int before = field;
        field = ClampToInt32(int64_t{field} + whole);
        whole = int64_t{field} - before;
    }
    if (stat.big) unit->*stat.big = SaturatedSum(unit->*stat.big, whole);
    if (stat.penalty) {
        // Clamped before it is recorded, so the cast to int in Remove gives exactly the amount
        // that was added here.
        whole = ClampToInt32(whole);
        unit->DelJobRun(stat.penalty, static_cast<int>(whole), kAdd);
    }
    if (stat.element) json::Add(unit->ordinary_attribute, stat.element, whole);
    added_.push_back({.stat = &stat, .whole = whole, .real = real});
}

// Each call appends to the record instead of replacing it, so the changes of several stacks are
// undone together by one Remove.
void Buff::Apply() {
    Attribute* unit = Carrier();
    if (!row_ || !unit) return;
    for (const Delta& delta : row_->deltas) {
        if (!delta.stat) break;
        // Skips just this change and goes on with the next, whereas a null stat ends the list.
        if (delta.onlyWith && !json::Has(unit->alone_skill, delta.onlyWith)) continue;
        if (const std::optional<Value> value = Evaluate(delta.amount, *this))
            Change(*delta.stat, value->whole, value->real);
    }
    if (row_->stuns) Stun(*this);
    if (const std::optional<Value> strength = Evaluate(row_->freezes, *this))
        StaticSkill::IceBuff(*this, ClampToInt32(strength->whole));
    if (row_->redCount) label_->color = kRed;
    // Comes last because some hooks compute from the unit's fields and should see this row's
    // deltas in place.
    if (row_->onApply) row_->onApply(*this);
}

// For rows that keep their effect it returns before anything is undone, so stats, look and onEnd
// are all left alone. A missing carrier also ends it here, as there is nothing left to restore.
void Buff::Remove() {
    Attribute* unit = Carrier();
    if (!row_ || !unit || row_->keeps) return;
    if (row_->stuns) EndStun(*this);
    if (row_->freezes.from != From::kNothing) StaticSkill::IceDie(*this);
    // Takes the changes back from newest to oldest, so clamped fields step back through the values
    // they came from.
    for (auto added = added_.rbegin(); added != added_.rend(); ++added) {
        const BuffStat& stat = *added->stat;
        if (stat.real) unit->*stat.real -= added->real;
        if (stat.whole) unit->*stat.whole = ClampToInt32(int64_t{unit->*stat.whole} - added->whole);
        if (stat.big) unit->*stat.big = SaturatedSum(unit->*stat.big, -added->whole);
        if (stat.penalty) unit->DelJobRun(stat.penalty, static_cast<int>(added->whole), kRemove);
        if (stat.element) json::Add(unit->ordinary_attribute, stat.element, -added->whole);
    }
    // Emptied so that another call could not subtract the same changes twice.
    added_.clear();
    RestoreLook();
    // Last, so the hook sees the unit without the buff: RefreshLifeBar works from the restored
    // stats.
    if (row_->onEnd) row_->onEnd(*this);
}
