// StaticSkill: a monster's skills at its spawn, and the freeze that buffs of both sides share.

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

#include "battle/Buff.h"
#include "battle/Enemy.h"
#include "battle/Halo.h"
#include "battle/StatRaise.h"
#include "battle/StaticSkill.h"
#include "platform/anim/Animator.h"
#include "platform/io/Numbers.h"
#include "platform/ui/Image.h"
#include "services/Tables.h"
#include "services/Tool.h"

namespace {

using E = Enemy;

// Only a record of this "type" gets an entry in active_skills; any other value sends the record to
// the passive table.
constexpr int kActive = 1;

// Aura keys that other rules read in Halo.haloSkills.
constexpr char kSlowCooldowns[] = "enemy_skill_time";
constexpr char kEnergySiphon[] = "enemy_64";
constexpr char kCriticalDamper[] = "enemy_cri";

// A row's amount: a fixed number, or the record's "att".
struct Amount {
    // A braced number in the table fills this field, so {20} means 20 whatever the record says,
    // while kAtt makes the record's "att" decide.
    int fixed = 0;
    bool fromRecord = false;
    int Of(const Json& record) const { return fromRecord ? json::Int(record, "att") : fixed; }
};
constexpr Amount kAtt{.fromRecord = true};

using Raise = StatRaise<Enemy>;
// Carries no amount of its own, so the row depends on the "att" that EnemyPassiveSkill hands to
// Apply; Fixed rows bring their amount with them.
Raise By(int E::*whole) {
    return Raise::By(whole);
}
Raise Fixed(float E::*fraction, float amount) {
    return Raise::Fixed(fraction, amount);
}

// Sets an entry of one of the monster's maps; a null key is the skill's own id.
struct Mark {
    // The entry is assigned, not added to, so applying the same skill twice leaves one value,
    // while its raises count twice.
    Json E::*map;
    const char* key;
    Amount amount;
};

// One row of the passive table; the hook runs after the changes, for irregular rows.
struct EnemyPassive {
    // Several ids may share a row, but the search stops at the first row holding the id, so an id
    // listed in two rows would get just the earlier one.
    std::vector<int> ids;
    std::vector<Raise> raises;
    std::vector<Mark> marks;
    void (*hook)(Enemy&, const Json& record) = nullptr;
};

// May be null when no Halo exists, which is why each hook tests it and then leaves the aura out.
Halo* Auras() {
    return Halo::Instance;
}

const EnemyPassive kEnemyPassives[] = {
    {.ids = {2}, .marks = {{&E::passive_skill_random, "2", {1}}}},
    {.ids = {3}, .marks = {{&E::injury_skill, "3", kAtt}}},
    {.ids = {6}, .raises = {Fixed(&E::reduction0, 20)}},
    {.ids = {8}, .raises = {Fixed(&E::skill_def_per, 20)}, .marks = {{&E::injury_skill, "8", {20}}}},
    // Element damage on its ordinary attacks.
    {.ids = {10, 20, 27, 34, 40, 46, 76},
     .hook = [](Enemy& enemy, const Json& r) {
         // Adds to the entry of that element, so two such skills with one "fire_type" sum up: 10
         // and 15 give 25.
         json::Add(enemy.ordinary_attribute, json::Text(r, "fire_type"), json::Int(r, "att"));
     }},
    {.ids = {17}, .raises = {Fixed(&E::attack, 15)}},
    {.ids = {21}, .raises = {Fixed(&E::skill_att_per, 30)}},
    {.ids = {22, 35}, .raises = {By(&E::five_life)}},
    {.ids = {24}, .raises = {Fixed(&E::spe_att, 30)}},
    {.ids = {25, 32, 56}, .marks = {{&E::injury_skill, nullptr, {1}}}},
    {.ids = {26}, .raises = {Fixed(&E::dodge, 20)}},
    {.ids = {30},
     .hook = [](Enemy& enemy, const Json& r) {
         // Both limits start from the same cooldown, as they do for the entries of active_skills.
         const Json cooldown = json::Get(r, "cooling_time");
         enemy.tim_att_buff["30"] = {{"max_time", cooldown}, {"max_time_spe", cooldown}};
     }},
    {.ids = {36}, .raises = {Fixed(&E::block, 40)}},
    {.ids = {38}, .marks = {{&E::passive_skill_random, "38", {0}}}},
    {.ids = {39}, .raises = {Fixed(&E::skill_def_per, 40)}},
    {.ids = {41}, .raises = {Fixed(&E::skill_life_per, 20), Fixed(&E::skill_att_per, 20)}},
    {.ids = {45}, .raises = {Fixed(&E::skill_def_per, 70)}, .marks = {{&E::injury_skill, "45", {40}}}},
    {.ids = {48}, .raises = {Fixed(&E::skill_life_per, 80)}},
    {.ids = {49},
     .raises = {Fixed(&E::skill_life_per, 100), Fixed(&E::skill_att_per, 100), Fixed(&E::reduction0, 20)},
     .hook = [](Enemy& enemy, const Json&) { enemy.AddMagic(100); }},
    {.ids = {50},
     .hook = [](Enemy&, const Json&) {
         // Assigned rather than added, so a second monster with this skill leaves the value at 3
         // instead of 6.
         if (Halo* halo = Auras()) halo->haloSkills[kSlowCooldowns] = 3;
     }},
    {.ids = {52},
     .hook = [](Enemy& enemy, const Json&) {
         if (Halo* halo = Auras()) halo->AddBurningAura(enemy);
     }},
    {.ids = {53}, .raises = {Fixed(&E::skill_att_per, 50), Fixed(&E::skill_def_per, 50), Fixed(&E::cri, 15)}},
    {.ids = {54}, .marks = {{&E::ordinary_rand, "54", {1}}}},
    {.ids = {64},
     .hook = [](Enemy&, const Json&) {
         // Each application puts the entry back to 0, whatever it held before.
         if (Halo* halo = Auras()) halo->haloSkills[kEnergySiphon] = 0;
     }},
    {.ids = {65}, .marks = {{&E::alone_skill, "65", {1}}}},
    {.ids = {67}, .raises = {Fixed(&E::cri, 20)}},
    {.ids = {68}, .marks = {{&E::ordinary_cri, "68", {1}}}},
    {.ids = {71},
     .hook = [](Enemy&, const Json&) {
         if (Halo* halo = Auras()) halo->haloSkills[kCriticalDamper] = 10;
     }},
    {.ids = {74}, .raises = {Fixed(&E::att_life, 30)}},
};

// The unit a freeze buff sits on, and the sprite that shows its colour.
void Tint(const Buff& buff, const Attribute& unit, Color color) {
    // A look without a "Body" child is coloured through its own Image. One that has the child is
    // coloured through UserColor, and then just for a buff of the kUser type; other units with a
    // "Body" keep their colour.
    if (!unit.anim) return;
    const GameObject& look = unit.anim->Object();
    if (!look.Child("Body")) {
        if (Image* sprite = look.Get<Image>()) sprite->color = color;
    } else if (buff.type == BuffTarget::kUser) {
        unit.UserColor(color);
    }
}

constexpr Color kFrozenBlue{0, 0, 1, 1};
// The speed that every new freeze sets, and the one IceDie falls back to for a strength of 0.
constexpr float kFrozenSpeed = 0.4f;

}  // namespace

// Sorts the listed skills into active entries and passive changes. An id without a record is
// skipped and the rest still apply. An active id listed twice rewrites its entry, but a passive
// one raises the stats again.
void StaticSkill::EnemySkillsave(const Json& skills, Enemy& enemy) {
    if (!skills.is_array()) return;
    const Json& records = Tables::MonsterSkills();
    for (const Json& id : skills) {
        const Json& r = json::Get(records, json::ToText(id));
        if (!r.is_object()) continue;
        if (json::Int(r, "type") != kActive) {
            EnemyPassiveSkill(r, enemy);
            continue;
        }
        const Json cooldown = json::Get(r, "cooling_time");
        enemy.active_skills[json::ToText(id)] = {{"max_time", cooldown},
                                                 {"max_time_spe", cooldown},
                                                 {"buff_time", json::Get(r, "buff_time")},
                                                 {"anim", json::Get(r, "anim")},
                                                 {"att", json::Get(r, "att")}};
    }
}

void StaticSkill::EnemyPassiveSkill(const Json& skillJob, Enemy& enemy) {
    const int id = json::Int(skillJob, "id");
    // A passive whose id has no row changes nothing on the monster, unlike the hero's passives,
    // which fall back to alone_skill.
    const auto row = std::ranges::find_if(
        kEnemyPassives, [id](const EnemyPassive& passive) { return std::ranges::count(passive.ids, id) > 0; });
    if (row == std::end(kEnemyPassives)) return;
    const float att = kAtt.Of(skillJob);
    for (const Raise& raise : row->raises) raise.Apply(enemy, att);
    for (const Mark& mark : row->marks) {
        (enemy.*mark.map)[mark.key ? mark.key : std::to_string(id)] = mark.amount.Of(skillJob);
    }
    if (row->hook) row->hook(enemy, skillJob);
}

// Compares whole numbers: a new strength of 30 against held ones of 25 and 45 gives 45. Null
// references are passed over.
float StaticSkill::GetBuffFreeze(const std::vector<Ref<Buff>>& freeze, int spe_att) {
    int64_t strongest = spe_att;
    for (const Buff* buff : freeze) {
        if (buff) strongest = std::max(strongest, Truncate(buff->att_spe));
    }
    return strongest;
}

float StaticSkill::GetBuffFreeze(const std::vector<Ref<Buff>>& freeze) {
    // Kept empty until a live buff is seen, so that strengths that are all negative still yield
    // the greatest of them; 0 comes back when no live buff is left, or when it is the strongest.
    std::optional<int64_t> strongest;
    for (const Buff* buff : freeze) {
        if (buff) strongest = std::max(strongest.value_or(INT64_MIN), Truncate(buff->att_spe));
    }
    return strongest.value_or(0);
}

void StaticSkill::IceBuff(Buff& buff, int spe_att) {
    Attribute* unit = buff.Carrier();
    if (!unit) return;
    buff.att_spe = spe_att;
    // A weaker freeze takes over the strongest strength already held: with 50 in the list and
    // spe_att 20, this buff records 50.
    if (!unit->freeze.empty()) buff.att_spe = GetBuffFreeze(unit->freeze, spe_att);
    unit->freeze.emplace_back(&buff);
    unit->frozen_anim_speed = kFrozenSpeed;
    // Refreshed once the list and the speed are both set, so the animator sees the new state.
    unit->RefreshAnimSpeed();
    Tint(buff, *unit, kFrozenBlue);
}

void StaticSkill::IceDie(Buff& buff) {
    Attribute* unit = buff.Carrier();
    if (!unit) return;
    // Dead references go together with this buff; otherwise they would keep the list from being
    // empty and the unit would never get its colour back.
    std::erase_if(unit->freeze, [&buff](const Ref<Buff>& freeze) { return !freeze || freeze.Get() == &buff; });
    // The unit stays frozen while any freeze holds; one of strength 0 keeps the starting slow.
    if (!unit->freeze.empty()) {
        // The strength comes back as a float, so the division keeps its fraction: 40 gives a speed
        // of 0.4.
        const float strongest = GetBuffFreeze(unit->freeze);
        unit->frozen_anim_speed = strongest != 0 ? strongest / 100 : kFrozenSpeed;
    }
    unit->RefreshAnimSpeed();
    // The colour returns just when the last freeze ends; the ending buff still supplies the type
    // that Tint checks.
    if (unit->freeze.empty()) Tint(buff, *unit, kWhite);
}
