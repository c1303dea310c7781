/*
 * Keeps a timed burn running over the whole battle. AddBurningAura fills the timer entry and
 * records the monster; Update refreshes the remembered attack, then advances the timers and lets
 * Burn hit the units. RefreshSkill clears all of this state.
 */
#include "battle/Halo.h"

#include "battle/AttRun.h"
#include "battle/BattleTypes.h"
#include "battle/Enemy.h"
#include "battle/User.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/io/Numbers.h"

REGISTER_COMPONENT(Halo);

namespace {

constexpr char kBurning[] = "enemy_52";
constexpr char kBurningEffect[] = "Anim/Buff/31_2";

}  // namespace

void Halo::RefreshSkill() {
    haloSkills = Json::object();
    haloSkillsTime = Json::object();
    enemyModel = nullptr;
    modelAttack_ = 0;
}

void Halo::AddBurningAura(Enemy& monster) {
    haloSkillsTime[kBurning] = {{"att_time", 1}, {"att_time_run", 0}, {"att", 8}, {"anim", kBurningEffect}};
    enemyModel = &monster;
    // Taken at once, so the aura has an attack even if the monster dies before the next Update.
    modelAttack_ = monster.Attack();
}

void Halo::Update(float dt) {
    // A pooled monster comes back as another one: once dead it is no longer followed.
    if (const Enemy* model = enemyModel) {
        if (model->Object().IsActive() && model->life > 0) {
            modelAttack_ = model->Attack();
        } else {
            enemyModel = nullptr;
        }
    }
    // Only the timers wait for a running battle; the attack above is refreshed regardless.
    if (!AttRun::IsRunning()) return;
    const float step = AttRun::BattleTime(dt);
    for (auto& [key, aura] : haloSkillsTime.items()) {
        const float run = json::Float(aura, "att_time_run");
        // Strictly greater, and the excess is dropped: steps of 0.4 burn at 1.2, then count from
        // 0.
        if (run + step > json::Float(aura, "att_time")) {
            if (key == kBurning) Burn(aura);
            aura["att_time_run"] = 0;
        } else {
            aura["att_time_run"] = run + step;
        }
    }
}

void Halo::Burn(const Json& aura) const {
    // An attack of 500 at 8 percent makes 40 damage, the same for every unit.
    const int64_t damage = Percent(modelAttack_, json::Long(aura, "att"));
    const std::string anim = json::Text(aura, "anim");
    for (User* unit : User::All()) {
        // A mercenary lying dead would die again every second and never revive.
        if (unit->mer_die_time > 0) continue;
        unit->Injury(damage, kNormalHit, nullptr, anim, AttType::kFire);
    }
}
