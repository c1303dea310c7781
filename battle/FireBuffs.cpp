/*
 * Looks up a projectile's buff_id in kOnHits and carries out the row it finds. GoBuff wraps the
 * owner, the monster and the finished hit in a Context, gives the row's buff through Debuff, then
 * calls the row's hook for what a plain buff cannot express. Several hooks read the owner's
 * alone_skill, so the same hit does more or less depending on what is stored there. A new effect
 * needs a row, and a hook only when one buff is not enough.
 */
#include <algorithm>
#include <iterator>

#include "battle/Buff.h"
#include "battle/Enemy.h"
#include "battle/Fire.h"
#include "battle/Skill.h"
#include "battle/StaticSkill.h"
#include "battle/User.h"
#include "platform/io/Log.h"
#include "platform/io/Numbers.h"
#include "services/Tool.h"

// The on-hit effects of the hero side's shots and areas, by the id of what made them.

namespace {

// Holds references only, so it is valid just for one GoBuff call; hooks must not keep it.
struct Context {
    User& user;
    Enemy& en;
    const HitResult& hit;

    bool Critical() const { return hit.kind == kCriticalHit; }
    // A value of the owner's learned skills; null when it has not that one.
    const Json* Value(const char* key) const {
        // A stored 0 still gives a pointer and counts as learned. Hooks test this before they read
        // the number with Long.
        return json::Has(user.alone_skill, key) ? &json::Get(user.alone_skill, key) : nullptr;
    }
    int64_t Long(const char* key) const { return json::Long(user.alone_skill, key); }
};

using Hook = void (*)(const Context&);

struct OnHit {
    int ids[2] = {};
    // The buff put on the monster, 0 for none, and its seconds, which an inscription may change.
    int buff = 0;
    float seconds = 0;
    const char* inscription = nullptr;
    int ico = 0;
    int tick = 0;
    int64_t value = 0;
    // The value is the shot's share of defence instead.
    bool valueIsDefence = false;
    // Nothing at all happens on a normal hit.
    bool criticalOnly = false;
    // What the row does besides, after its buff.
    Hook then = nullptr;
};

void Debuff(const Context& c, int id, float seconds, int ico, int tick = 0, int64_t value = 0) {
    Tool::AddBuff({.bufftime = seconds,
                   .buffid = id,
                   .ico = ico,
                   .bufftrans = &c.en.Object(),
                   .type = BuffTarget::kEnemy,
                   .att_time = tick,
                   .buff_att = value});
}

constexpr int kLengthened[] = {124, 125, 131, 194};
constexpr int kRefreshed[] = {148, 152};
constexpr int kOvercharge = 210;
constexpr int kOverchargeStacks = 5;
constexpr int kHeatDrain = 229;

void HealOnCriticalAndLengthen(const Context& c) {
    // The two parts are independent: the heal wants a critical hit, the lengthening only its own
    // roll. With 3 stored under "196" and a maximum life of 1000 the heal is 30.
    if (c.Value("196") && c.Critical()) c.user.Treatment(Percent(c.user.MaxLife(), c.Long("196")));
    if (!c.Value("197") || Tool::Roll() > c.Long("197")) return;
    for (const int id : kLengthened) {
        if (Buff* buff = c.en.FindBuff(id)) StaticSkill::AddBuffTime(*buff, 1);
    }
}

void HealByHalf(const Context& c) {
    c.user.Treatment(c.hit.damage / 2);
}

void PoisonCloud(const Context& c) {
    Fire::AddAnim(c.en, "Anim/Buff/8", 0);
}

void Overcharge(const Context& c) {
    if (c.Value("151")) {
        c.user.SkillConsume(10, User::kGain);
        for (const int id : kRefreshed) {
            if (Skill* button = Skill::Find(id)) button->TimeRefresh(5);
        }
    }
    if (!c.Value("210")) return;
    Buff* charge = c.user.FindBuff(kOvercharge);
    if (!charge) {
        Tool::AddBuff({.bufftime = 10,
                       .buffid = kOvercharge,
                       .ico = 297,
                       .bufftrans = &c.user.Object(),
                       .buff_att = c.Long("210"),
                       .ceng = 1});
        return;
    }
    // A further critical hit resets spe_time even at full stacks, while ceng climbs from 1 to 5
    // and stays there.
    charge->spe_time = 0;
    if (charge->ceng < kOverchargeStacks) charge->AddStack();
}

void FlameCritical(const Context& c) {
    // Needed for ShieldOfFlame, which calls this on normal hits too; the row for 214 and 220 has
    // already filtered them.
    if (!c.Critical()) return;
    if (c.Value("227")) Debuff(c, 227, 5, 145, 1, c.Long("227"));
    // Multiplying before dividing keeps the fraction: 3 percent of 250 is 750 / 100 = 7, where 250
    // / 100 first would give 6. The saturated product keeps a huge life total from overflowing.
    if (const Buff* drain = c.user.FindBuff(kHeatDrain))
        c.user.Treatment(SaturatedProduct(drain->buff_att, c.user.MaxLife()) / 100);
    if (c.Value("231")) c.user.SkillConsume(ClampToInt32(c.Long("231")), User::kGain);
}

void ShieldOfFlame(const Context& c) {
    Log::Info(c.user.alone_skill.dump());
    if (c.Value("232")) {
        const int64_t amount = SaturatedProduct(c.hit.damage, c.Long("232")) / 100;
        Log::Info(std::to_string(amount));
        c.user.ShieldHandle(amount, User::kGain);
    }
    FlameCritical(c);
}

// The stun chance comes before the chill, which is given in every case.
void StunThenChill(const Context& c) {
    if (c.Value("237") && Tool::Roll() <= c.Long("237")) Debuff(c, Buff::kStun, 1, 240);
    Debuff(c, 235, 3, 235);
}

// Each id stands in one row only, and the first match wins, so a second row for the same id would
// never be reached. The buff given may differ from the id: 80 and 89 both give the stun for 6
// seconds.
constexpr OnHit kOnHits[] = {
    {.ids = {11}, .then = HealOnCriticalAndLengthen},
    {.ids = {27}, .buff = 27, .seconds = 3, .ico = 106},
    {.ids = {38}, .then = HealByHalf},
    {.ids = {48}, .buff = 48, .seconds = 5, .inscription = "4012", .ico = 188, .value = 30},
    {.ids = {80}, .buff = Buff::kStun, .seconds = 6, .ico = 126},
    {.ids = {89}, .buff = Buff::kStun, .seconds = 6, .ico = 212},
    {.ids = {93},
     .buff = 93,
     .seconds = 8,
     .ico = 215,
     .tick = 1,
     .valueIsDefence = true,
     .then = PoisonCloud},
    {.ids = {97}, .criticalOnly = true, .then = Overcharge},
    {.ids = {115}, .buff = 115, .seconds = 5, .inscription = "1009", .ico = 56, .value = 30},
    {.ids = {144}, .buff = Buff::kStun, .seconds = 5, .ico = 240},
    {.ids = {148}, .buff = Buff::kStun, .seconds = 5, .ico = 245},
    {.ids = {168}, .buff = 168, .seconds = 15, .ico = 262, .value = 30},
    {.ids = {208}, .buff = 208, .seconds = 8, .ico = 245, .value = 70},
    {.ids = {214, 220}, .criticalOnly = true, .then = FlameCritical},
    {.ids = {230}, .buff = Buff::kStun, .seconds = 5, .ico = 230, .then = ShieldOfFlame},
    {.ids = {235}, .then = StunThenChill},
    {.ids = {236}, .buff = 236, .seconds = 5, .ico = 240},
    {.ids = {1012}, .buff = 1012, .seconds = 15, .ico = 248},
};

}  // namespace

void Fire::GoBuff(Enemy& en, const HitResult& enatt) {
    // Rows with a single id keep 0 in their second slot, so a buff_id of 0 would match the first
    // row if it were let through here.
    if (buff_id < 1 || !fire_user) return;
    const OnHit* row = std::ranges::find_if(
        kOnHits, [this](const OnHit& r) { return std::ranges::find(r.ids, buff_id) != std::end(r.ids); });
    if (row == std::end(kOnHits)) return;
    const Context context{.user = *fire_user, .en = en, .hit = enatt};
    if (row->criticalOnly && !context.Critical()) return;
    if (row->buff != 0) {
        const float seconds =
            row->inscription ? StaticSkill::Inc(row->inscription, row->seconds) : row->seconds;
        // For id 93 def_per is no percentage but the buff's own value, passed with a tick of 1.
        Debuff(context, row->buff, seconds, row->ico, row->tick, row->valueIsDefence ? def_per : row->value);
    }
    if (row->then) row->then(context);
}
