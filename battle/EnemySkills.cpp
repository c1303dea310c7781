// Enemy: active skills and the summoned whelp.

#include <algorithm>
#include <vector>

#include "battle/AnimDie.h"
#include "battle/AttRun.h"
#include "battle/Buff.h"
#include "battle/Enemy.h"
#include "battle/EnemyFire.h"
#include "battle/User.h"
#include "platform/io/Numbers.h"
#include "platform/ui/Image.h"
#include "services/Tool.h"

namespace {

// Battle seconds after one active skill before the next may fire.
constexpr float kSecondsBetweenSkills = 1.5f;
// The hit's percent that is the skill's own "att".
constexpr int kSkillAtt = -1;

// Whose buff it is: the unit the monster attacks, or the monster itself.
enum class On { kTarget, kSelf };

// With a percent of 0 UseSkill makes no attack, and the hook receives an empty HitResult.
struct SkillHit {
    // Percent of attack; 0 for no hit.
    int percent = 0;
    int attType = AttType::kPhysical;
};

struct SkillBuff {
    // 0 for no buff.
    int id = 0;
    On on = On::kTarget;
    // Fixed seconds; 0 takes the skill's "buff_time".
    int seconds = 0;
    int ico = 0;
    // Whether the skill's "anim" plays with it.
    bool withAnim = false;
    int tick = 0;
    // Its value: percent of attack, or else a fixed amount.
    int attackPercent = 0;
    // Counts only while `attackPercent` is 0, as with buff 60 and its fixed 50.
    int64_t value = 0;
    int animtype = 1;
};

// One row of the skill table: its hit, then its buff, then the hook for what is irregular.
struct EnemySkill {
    // Skills that share a row differ only in their own records: 15, 16 and 37 each bring their own
    // "att", "buff_time" and "anim".
    std::vector<int> ids;
    SkillHit hit;
    SkillBuff buff;
    // A plain function pointer, so the lambdas in the table cannot capture anything and get all
    // they work with as arguments. `hit` is the result of this row's own hit.
    void (*hook)(Enemy& monster, User& target, const Json& skill, const HitResult& hit) = nullptr;
};

constexpr int kHolySeal = 70;
constexpr int kCorrosion = 62;
// At this height a new cast only renews the poison's time.
constexpr int kMostCorrosionStacks = 20;
// What the energy drains take from a hero.
constexpr int kDrainedEnergy = 40;

std::string Anim(const Json& skill) {
    return json::Text(skill, "anim");
}

// Skill "1": a frost blast at the target.
void FrostBlast(Enemy& monster, User& target, const Json& skill, const HitResult&) {
    EnemyFire& fire = EnemyFire::Make(Anim(skill), target.Object(), monster);
    fire.type = Projectile::kArea;
    fire.overTimeDec = 1.2f;
    // The strength is fixed here and the skill's "att" is not read. `buff_id` is not set either,
    // so one named by the template stays in force.
    fire.att = Percent(monster.Attack(), 180);
    fire.fire_type = AttType::kFrost;
    fire.isGo = 1;
}

// The numbers are template parameters because a hook pointer has no room for extra data. `id` ends
// up as the shot's `buff_id`, by which EnemyFire::GoBuff chooses the additional effect.
template <int id, int fire_type, int gotype>
void Bolt(Enemy& monster, User&, const Json& skill, const HitResult&) {
    // The meteor is raised, so that it comes down on the units.
    monster.EnemyFireGo(id, skill, fire_type, gotype, id == 58 ? 0.5f : 0);
}

// Energy drains: a hero loses 40 energy, or all it has and the rest as a share of life that
// `short_of` takes; any other unit loses `others` percent of its life.
template <int others>
void Drain(Enemy& monster, User& target, const Json& skill, void (*short_of)(Enemy&, User&, int)) {
    target.ShowEffect(Anim(skill));
    if (target.ishero != 1) return target.LifeDel(Percent(target.MaxLife(), others));
    // A hero with exactly 40 energy goes on to the lines below, loses all 40 there and is short of
    // nothing, so `short_of` is not called.
    if (target.neng > kDrainedEnergy) return target.SkillConsume(kDrainedEnergy, User::kSpend);
    const int energy = std::max(target.neng, 0);
    target.SkillConsume(energy, User::kSpend);
    // A hero with 15 energy loses those 15, and the missing 25 are handed on. Negative energy
    // counts as 0 and leaves the full 40 missing.
    if (energy < kDrainedEnergy) short_of(monster, target, kDrainedEnergy - energy);
}

// UseSkill takes the first row that lists the id, so an id should appear in one row only. Parts
// left out keep their defaults, which mean no hit, no buff and no hook. Designated initializers
// have to follow the order in which the fields are declared.
const EnemySkill kEnemySkills[] = {
    {.ids = {1}, .hook = FrostBlast},
    {.ids = {4}, .hit = {150}},
    {.ids = {5}, .hit = {70}, .buff = {.id = 5, .seconds = 5, .ico = 100, .tick = 1, .attackPercent = 20}},
    {.ids = {7}, .buff = {.id = 7, .seconds = 5, .ico = 26, .withAnim = true, .tick = 1, .attackPercent = 15}},
    {.ids = {9}, .buff = {.id = 9, .seconds = 8, .ico = 150, .withAnim = true, .tick = 1, .attackPercent = 30}},
    {.ids = {12},
     .buff = {.id = 12, .seconds = 6, .ico = 168, .withAnim = true, .tick = 1, .attackPercent = 20, .animtype = 2}},
    {.ids = {13},
     .hit = {230, AttType::kDark},
     .hook = [](Enemy& monster, User&, const Json&, const HitResult&) {
         // Heals by the monster's attack, whatever the hit above came to.
         monster.Treatment(Percent(monster.Attack(), 230));
     }},
    {.ids = {14}, .hit = {180, AttType::kLightning}},
    {.ids = {15, 16, 37}, .hit = {kSkillAtt}, .buff = {.id = 15, .ico = 168}},
    {.ids = {19}, .hit = {180, AttType::kFire}},
    {.ids = {23, 28}, .hit = {kSkillAtt, AttType::kDark}, .buff = {.id = 15, .ico = 168}},
    {.ids = {29}, .buff = {.id = 29, .on = On::kSelf, .ico = 111, .withAnim = true, .animtype = 2}},
    {.ids = {31}, .hook = Bolt<31, AttType::kPhysical, Projectile::kPiercingShot>},
    {.ids = {33}, .hook = Bolt<33, AttType::kDark, Projectile::kPiercingShot>},
    {.ids = {42},
     .hit = {kSkillAtt, AttType::kHoly},
     .hook = [](Enemy& monster, User&, const Json&, const HitResult&) {
         // Works together with skill 70, which gives the seal: only while the monster bears it
         // does this heal a twentieth of maximum life.
         if (monster.FindBuff(kHolySeal)) monster.Treatment(monster.MaxLife() / 20);
     }},
    {.ids = {43}, .buff = {.id = 43, .on = On::kSelf, .ico = 172, .withAnim = true, .tick = 1}},
    {.ids = {44},
     .hit = {kSkillAtt, AttType::kHoly},
     .hook = [](Enemy& monster, User&, const Json&, const HitResult& hit) {
         // Five times the hit as it was before the target's defences, so 100 heals 500. The
         // product saturates instead of overflowing.
         monster.Treatment(SaturatedProduct(hit.damage, 5));
     }},
    {.ids = {47}, .hook = Bolt<47, AttType::kFire, Projectile::kPeriodicArea>},
    {.ids = {51},
     .hit = {200, AttType::kFire},
     .buff = {.id = 47, .seconds = 8, .ico = 145, .tick = 1, .attackPercent = 30}},
    {.ids = {55}, .hit = {kSkillAtt, AttType::kLightning}, .buff = {.id = 15, .ico = 209}},
    {.ids = {57},
     .hook = [](Enemy& monster, User& target, const Json& skill, const HitResult&) {
         Drain<30>(monster, target, skill, [](Enemy&, User& hero, int percent) {
             // Missing energy points are used directly as a percentage: 25 short costs the hero 25
             // percent of its maximum life.
             hero.LifeDel(Percent(hero.MaxLife(), percent));
         });
     }},
    {.ids = {58}, .hook = Bolt<58, AttType::kDark, Projectile::kPiercingShot>},
    {.ids = {59},
     .hook = [](Enemy& monster, User& target, const Json& skill, const HitResult&) {
         Drain<40>(monster, target, skill, [](Enemy& self, User&, int percent) {
             // The same shortage heals the monster here instead of hurting the hero: 25 short
             // restores 25 percent of its own maximum life.
             self.Treatment(Percent(self.MaxLife(), percent));
         });
     }},
    {.ids = {60}, .hit = {kSkillAtt}, .buff = {.id = 60, .ico = 157, .value = 50}},
    {.ids = {61},
     .hook = [](Enemy& monster, User&, const Json&, const HitResult&) {
         // Integer division drops the remainder, so an attack of 95 gives 9. CallAdd makes sure
         // that the life is at least 1.
         monster.CallAdd({{"att", monster.Attack() / 10},
                          {"def", monster.Defence() / 10},
                          {"life", monster.MaxLife() / 10}},
                         "46");
     }},
    {.ids = {kCorrosion},
     .hook = [](Enemy& monster, User& target, const Json& skill, const HitResult&) {
         // A target already poisoned gets no second buff. The existing one starts its time over
         // and gains a stack, and keeps the damage value of the cast that created it.
         if (Buff* poison = target.FindBuff(kCorrosion)) {
             target.ShowEffect(Anim(skill));
             poison->spe_time = 0;
             if (poison->ceng < kMostCorrosionStacks) ++poison->ceng;
             return;
         }
         Tool::AddBuff({.bufftime = json::Int(skill, "buff_time"),
                        .buffid = kCorrosion,
                        .ico = 150,
                        .bufftrans = &target.Object(),
                        .caster = BuffCaster::kEnemySide,
                        .buff_anim_name = Anim(skill),
                        .att_time = 1,
                        .buff_att = Percent(monster.Attack(), 5),
                        .buffuser = &monster.Object(),
                        .ceng = 1});
     }},
    {.ids = {63},
     .hook = [](Enemy& monster, User&, const Json& skill, const HitResult&) {
         int hit = 0;
         // Goes through User::All rather than `users`, so contact with the monster is not
         // required.
         for (User* unit : User::All()) {
             unit->LifeDel(Percent(unit->MaxLife(), 10));
             unit->ShowEffect(Anim(skill));
             ++hit;
         }
         // Three units reached heal 15 percent of maximum life; with none there is no call, as
         // Treatment would still heal 1.
         if (hit > 0) monster.Treatment(Percent(monster.MaxLife(), int64_t{5} * hit));
     }},
    {.ids = {66}, .buff = {.id = 66, .ico = 0, .withAnim = true}},
    {.ids = {kHolySeal}, .buff = {.id = kHolySeal, .on = On::kSelf, .ico = 79}},
    {.ids = {72}, .hit = {180}},
    {.ids = {73, 75}, .buff = {.id = 73, .on = On::kSelf, .ico = 50, .tick = 1}},
};

}  // namespace

void Enemy::ActiveSkills() {
    // With nobody in contact nothing is spent, so charged skills wait for the next unit.
    if (active_skills.empty() || users.empty()) return;
    for (auto& [id, skill] : active_skills.items()) {
        // The skill's own charge and the shared pause must both be complete. A skill held back
        // only by the pause stays charged for a later frame.
        if (!AttRun::IsCharged(skill) || skill_time_run <= kSecondsBetweenSkills) continue;
        // Both clocks restart before the effect runs, so the cast is spent even if UseSkill finds
        // no row for it.
        skill_time_run = 0;
        skill["max_time_spe"] = 0;
        // The effect may change the map.
        const Json fired = skill;
        // Returning at once limits a call to one skill and also leaves the loop before a changed
        // map could upset the iteration. An id that is not a number becomes 0, which matches no
        // row.
        return UseSkill(ParseNumber<int>(id).value_or(0), fired);
    }
}

void Enemy::UseSkill(int id, const Json& skill) {
    const auto row = std::ranges::find_if(
        kEnemySkills, [id](const EnemySkill& rule) { return std::ranges::count(rule.ids, id) > 0; });
    // Chosen once for the hit, the buff and the hook, so that all parts of a skill deal with the
    // same unit.
    User* target = GetUser();
    if (row == std::end(kEnemySkills) || !target) return;
    HitResult hit;
    if (row->hit.percent != 0) {
        // A row with `kSkillAtt` takes the percent from the skill's record; other rows ignore that
        // field.
        const int percent = row->hit.percent == kSkillAtt ? json::Int(skill, "att") : row->hit.percent;
        hit = OrdinaryAtt(percent, json::Text(skill, "anim"), row->hit.attType, target);
    }
    if (const SkillBuff& buff = row->buff; buff.id != 0) {
        const bool onSelf = buff.on == On::kSelf;
        // For a buff on the monster itself, bearer and type have to change together, which is why
        // both depend on `onSelf`. A row without fixed seconds lasts for the skill's "buff_time".
        Tool::AddBuff({.bufftime = buff.seconds != 0 ? buff.seconds : json::Int(skill, "buff_time"),
                       .buffid = buff.id,
                       .ico = buff.ico,
                       .bufftrans = onSelf ? &Object() : &target->Object(),
                       .caster = BuffCaster::kEnemySide,
                       .type = onSelf ? BuffTarget::kEnemy : BuffTarget::kUser,
                       .buff_anim_name = buff.withAnim ? json::Text(skill, "anim") : "",
                       .att_time = buff.tick,
                       .buff_att = buff.attackPercent != 0 ? Percent(Attack(), buff.attackPercent) : buff.value,
                       .animtype = buff.animtype});
    }
    // Comes last because hooks such as that of skill 44 need the finished hit.
    if (row->hook) row->hook(*this, *target, skill, hit);
}

void Enemy::CallAdd(const Json& call_attribute, const std::string& ico) {
    GameObject& object = AttRun::GetEnemy1();
    object.SetPosition(AttRun::Instance->Object().Require("BossPool").Position());
    Enemy& whelp = object.Require<Enemy>();
    // Done before the assignments below, so that the passed attack, defence and life are the
    // values that remain.
    whelp.RefreshAttribute();
    whelp.att = json::Long(call_attribute, "att");
    whelp.def = json::Long(call_attribute, "def");
    // A weak summoner's tenth would be a whelp that is dead before it starts.
    whelp.life = std::max<int64_t>(json::Long(call_attribute, "life"), 1);
    // Set from the raised life, so the whelp starts at full health, in line with the full bar
    // below.
    whelp.max_life = whelp.life;
    whelp.LoadLook("Anim/Enemy/" + ico).Require<AnimDie>().type = AnimDie::kEnemy;
    whelp.lifeImage->SetFill(1);
    // Tells LeaveField that this death must not bring on the next monster of the chain.
    whelp.is_call = 1;
    // The whelp may be a reused object; contacts and skills it held before would otherwise let it
    // attack units it is not touching or cast skills it should not have.
    whelp.users.clear();
    whelp.active_skills = Json::object();
    whelp.AddSideBar("Att/Sideline/RightBlood", AttRun::Instance->Object().Require("RightBloods"), "绿色幼龙");
}
