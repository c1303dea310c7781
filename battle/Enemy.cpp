/*
 * Drives a monster through one life: a table record sets it up, frames advance its timers and make
 * it walk or fight, and trigger contacts decide between the two. The shared state behind that
 * choice is `users`, which the trigger handlers fill and empty and from which GetUser picks the
 * target. An ordinary attack is one physical hit surrounded by optional extras, switched on by
 * skill ids found in Json maps or by buffs. Part of the damage can come back as healing through
 * Treatment. Recycle clears the record and skills, so for a reused monster it has to run before
 * InitializationGo, not after.
 */
#include "battle/Enemy.h"

#include <algorithm>

#include "battle/Anim.h"
#include "battle/AnimDie.h"
#include "battle/AttRun.h"
#include "battle/AudioAtt.h"
#include "battle/Buff.h"
#include "battle/EnemyFire.h"
#include "battle/Halo.h"
#include "battle/SkillIds.h"
#include "battle/StaticSkill.h"
#include "battle/User.h"
#include "platform/anim/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/io/Numbers.h"
#include "services/Tool.h"

REGISTER_COMPONENT(Enemy);

namespace {

constexpr float kWalkSpeed = 1;

}  // namespace

void Enemy::Recycle() {
    // Has to come before the next line, because the effect objects are reached through the buffs
    // that it destroys.
    for (const Buff* buff : Object().GetAllInChildren<Buff>()) Destroy(buff->anim);
    AttRun::DestroyAll<Buff, AnimDie, Anim, Projectile>(Object());
    ResetStats();
    // Assigning through the base resets only the EnemyState part. `lives_` belongs to Enemy itself
    // and survives, so the count can go on.
    static_cast<EnemyState&>(*this) = EnemyState();
    // From here on a shot fired in the earlier life finds a different count, and its Attacker
    // returns null.
    ++lives_;
}

void Enemy::InitializationGo(const Json& enemyjob, int level) {
    // Comes first because the record, name, exp and level set below are themselves part of the
    // cleared state.
    static_cast<EnemyState&>(*this) = EnemyState();
    enemyJob = enemyjob;
    enemy_name = json::Text(enemyjob, "name");
    exp = json::Int(enemyjob, "exp");
    this->level = level;
    Initialization(enemyjob);
    if (json::Has(enemyjob, "skill")) StaticSkill::EnemySkillsave(json::Get(enemyjob, "skill"), *this);
}

void Enemy::Update(float frameTime) {
    // Injury sets "Die" when life reaches 0, so during the death animation the monster neither
    // walks, attacks nor regenerates.
    if (!AttRun::IsRunning() || !anim || anim->GetBool("Die")) return;
    const float dt = AttRun::BattleTime(frameTime);
    RunTimers(dt);
    // An entry in `dizziness` stops walking and fighting alike, while the timers above and the
    // healing below carry on.
    if (dizziness.empty()) isWalk ? Object().Move({-kWalkSpeed * dt, 0}) : Fight(dt);
    // TickIsDue stands first so that it gets this frame's time even while `five_life` is 0. With
    // 1000 maximum life and `five_life` 2, a due tick heals 20 before Treatment's penalty.
    if (TickIsDue(dt) && five_life >= 1) Treatment(Percent(MaxLife(), five_life));
    ConvertDrainedEnergy();
}

void Enemy::OnTriggerEnter(GameObject& other) {
    if (other.tag != User::kTag) return;
    users.emplace_back(&other.Require<User>());
    SetWalking(false);
}

void Enemy::OnTriggerExit(GameObject& other) {
    if (other.tag != User::kTag) return;
    std::erase(users, other.Get<User>());
    if (users.empty()) SetWalking(true);
}

User* Enemy::GetUser() const {
    const auto guardsHero = [](const Ref<User>& unit) {
        return unit->mercenary_id >= 1 || unit->iscall >= 1;
    };
    // The earliest guard in contact wins over a hero who arrived before it: with hero, summon,
    // mercenary in that order, the summon is returned.
    if (const auto guard = std::ranges::find_if(users, guardsHero); guard != users.end()) return *guard;
    return users.empty() ? nullptr : users.front().Get();
}

HitResult Enemy::OrdinaryAtt(int num, const std::string& anim, int attType, User* us) {
    User* target = us ? us : GetUser();
    if (!target) return {};
    HitResult hit = GetCirt(num, 0, 0, 0);
    // The heal is based on the damage before MagicAtt and the target's defences. `att_life` counts
    // for 100 at most, so 150 with 80 damage asks for a heal of 80.
    if (att_life > 0) Treatment(Truncate(std::min(att_life, 100.f) * static_cast<float>(hit.damage) / 100));
    hit.damage = MagicAtt(attType, hit.damage);
    target->Injury(hit.damage, hit.kind, this, anim, attType);
    return hit;
}

void Enemy::EnemyFireGo(int id, const Json& skill, int fire_type, int gotype, float top) {
    // The shot is made at the earliest contact, without GetUser's preference for guards.
    if (users.empty()) return;
    EnemyFire& fire = EnemyFire::Make(json::Text(skill, "anim"), users.front()->Object(), *this);
    fire.Object().Move({0, top});
    fire.type = gotype;
    fire.overTimeDec = 1.2f;
    fire.att = Percent(Attack(), json::Int(skill, "att"));
    fire.buff_id = id;
    fire.fire_type = fire_type;
    // Arms the shot once its fields are set, since EnemyFire::Update does nothing until this is 1.
    fire.isGo = 1;
}

void Enemy::Treatment(int64_t life_num, const std::string& animname) {
    const int64_t penalty = Percent(life_num, std::max(GetDelJob("die_treatment"), 0));
    // With "die_treatment" at 30 a heal of 200 becomes 140. A penalty of 100 or more still leaves
    // 1, and a negative one counts as none.
    const int64_t amount = std::max<int64_t>(life_num - penalty, 1);
    life = std::min(SaturatingAdd(life, amount), MaxLife());
    GetAttText("+" + std::to_string(amount), AttType::kHealText);
    ShowEffect(animname);
    ShowLifeEverywhere();
}

void Enemy::RunTimers(float dt) {
    skill_time_run += dt;
    for (Json& skill : active_skills) AttRun::RefTime(skill, dt);
    for (const std::string& id : json::Keys(tim_att_buff)) {
        Json& timer = tim_att_buff[id];
        AttRun::RefTime(timer, dt);
        if (!AttRun::IsCharged(timer)) continue;
        // Starts the entry's charge over; ids other than the two below do nothing more than that.
        timer["max_time_spe"] = 0;
        if (id == "30") Buff::Stack(SelfBuff(30, 13, 5));
        if (id == "1007") Buff::Stack(SelfBuff(1007, 13, json::Long(timer, "num")));
    }
}

void Enemy::Fight(float dt) {
    // Runs before the attack timer is asked, so a skill and an ordinary attack can fall in the
    // same frame.
    ActiveSkills();
    if (!AttackIsDue(dt)) return;
    OrdinaryAttack();
    if (AttacksAgain()) OrdinaryAttack();
    AudioAtt::Instance->AudioPay(1);
}

void Enemy::OrdinaryAttack() {
    const int power = json::Has(passive_skill_random, "2") && Tool::Roll() < 20 ? 150 : 100;
    if (json::Has(passive_skill_random, "38")) {
        // Attacks build stacks until there are 10; the attack after that ends the buff instead,
        // and the one after starts again.
        if (Buff* frenzy = FindBuff(MonsterBuff::kWarLust); frenzy && frenzy->ceng >= 10) {
            frenzy->Die();
        } else {
            Buff::Stack(SelfBuff(MonsterBuff::kWarLust, 21, 0));
        }
    }
    if (FindBuff(MonsterBuff::kHolySeal) && Tool::Roll() <= 30) Treatment(MaxLife() / 100);
    OrdinaryRand();
    OrdinaryAttribute();
    // Only a critical of this main hit leads to OrdinaryCri; criticals among the extra hits above
    // are not looked at.
    if (OrdinaryAtt(power, "", AttType::kPhysical).kind == kCriticalHit) OrdinaryCri();
}

void Enemy::OrdinaryRand() {
    User* target = GetUser();
    if (!target || !json::Has(ordinary_rand, "54") || Tool::Roll() > 15) return;
    OrdinaryAtt(180, "", AttType::kLightning);
    Tool::AddBuff({.bufftime = 2,
                   .buffid = 15,
                   .ico = 209,
                   .bufftrans = &target->Object(),
                   .caster = BuffCaster::kEnemySide});
}

void Enemy::OrdinaryAttribute() {
    for (const std::string& element : json::Keys(ordinary_attribute)) {
        // The key is the attack type and the value the percent of attack: an entry "4" of 100 adds
        // a full-strength hit of type 4 to the attack.
        const int percent = json::Int(ordinary_attribute, element);
        if (percent >= 1) OrdinaryAtt(percent, "", json::ToInt(element));
    }
}

void Enemy::OrdinaryCri() {
    if (!json::Has(ordinary_cri, "68")) return;
    Treatment(OrdinaryAtt(280, "", AttType::kFire).damage);
    skill_att_per += 2;
    skill_def_per += 2;
}

void Enemy::ConvertDrainedEnergy() {
    constexpr int kEnergyPerStack = 20;
    if (!json::Has(alone_skill, "65")) return;
    // The energy is kept in Halo, not in the monster, so monsters with skill "65" draw on the same
    // amount.
    Json& auras = Halo::Instance->haloSkills;
    // More than 20 is needed: 21 gives one stack and leaves 1, while 20 stays untouched. A larger
    // store is used up over several frames.
    if (json::Int(auras, "enemy_64") <= kEnergyPerStack) return;
    json::Add(auras, "enemy_64", -kEnergyPerStack);
    Buff::Stack(SelfBuff(65, 21, 0));
}

BuffOrder Enemy::SelfBuff(int id, int ico, int64_t value) {
    return {.buffid = id,
            .ico = ico,
            .bufftrans = &Object(),
            .caster = BuffCaster::kEnemySide,
            .type = BuffTarget::kEnemy,
            .buff_att = value,
            .buffuser = &Object()};
}

void Enemy::ShowLifeEverywhere() const {
    ShowLife();
    if (!EnemyType::IsPooled(enemyType)) AttRun::Instance->SaveBossLife(*this);
}
