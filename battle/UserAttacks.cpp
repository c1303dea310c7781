// User: the ordinary attack and everything it sets off. Effect maps are walked by a copy of their
// keys, because a reaction further down may add to them.

#include <algorithm>

#include "battle/AttRun.h"
#include "battle/AudioAtt.h"
#include "battle/Buff.h"
#include "battle/Enemy.h"
#include "battle/Fire.h"
#include "battle/Skill.h"
#include "battle/SkillIds.h"
#include "battle/StaticSkill.h"
#include "battle/User.h"
#include "platform/io/Numbers.h"
#include "services/Tool.h"

namespace {

// Compared with iscall, not with call_id.
constexpr int kPetKind = 3;

struct Shot {
    int attType;
    const char* templateName;
    int sound;
};
constexpr Shot kElementShots[] = {
    {.attType = AttType::kFire, .templateName = "Anim/Fire/UserFire/att26", .sound = 6},
    {.attType = AttType::kDark, .templateName = "Anim/Fire/UserFire/att6", .sound = 5},
    {.attType = AttType::kHoly, .templateName = "Anim/Fire/UserFire/att24", .sound = 5},
};
// Also used for an att_status without an entry above. Only look and sound fall back: RemoteAtt
// still gives the shot the unit's own damage type.
constexpr Shot kArrow{.attType = AttType::kPhysical, .templateName = "Anim/Fire/UserFire/att11", .sound = 2};

// Equipment skills that add a hit to some ordinary attacks.
struct EquipProc {
    std::string_view id;
    int attnum;
    int attType;
    int attlife = 0;
    int energy = 0;
    bool stuns = false;
};
constexpr int kEquipProcChance = 15;
// The attlife of 100 on "118" raises lifesteal to its cap, so the whole damage of that hit comes
// back as life.
constexpr EquipProc kEquipProcs[] = {
    {.id = "99", .attnum = 200, .attType = AttType::kFire, .stuns = true},
    {.id = "116", .attnum = 50, .attType = AttType::kLightning, .energy = 5},
    {.id = "118", .attnum = 50, .attType = AttType::kHoly, .attlife = 100},
};

void Stun(Enemy& enemy) {
    Tool::AddBuff({.bufftime = 1,
                   .buffid = 5,
                   .ico = 72,
                   .bufftrans = &enemy.Object(),
                   .type = BuffTarget::kEnemy,
                   .buff_anim_name = "Anim/Buff/1"});
}

// Does nothing when Skill::Find has no such skill.
void CastForFree(int skillId) {
    if (Skill* skill = Skill::Find(skillId)) skill->SkillRun(0);
}

}  // namespace

// Every step works on the result of the one before: GetCirt gives the amount and whether it is
// critical, MagicAtt adjusts it for the damage type, and the monster's Injury returns the figure
// that lifesteal and the caller use. Reactions to a critical hit come last, and extra hits set
// them off too, since those also pass through here.
HitResult User::OrdinaryAtt(Enemy& enemy, const Strike& strike) {
    HitResult hit = GetCirt(strike.attnum, strike.defnum, strike.addcir, strike.addatt);
    if (!strike.anim.empty()) Tool::LoadByName(strike.anim, *attAnim);
    hit.damage = MagicAtt(strike.attType, hit.damage);

    const bool frostOrFire = strike.attType == AttType::kFrost || strike.attType == AttType::kFire;
    if (frostOrFire && json::Has(alone_skill, "22") && Tool::Roll() <= StaticSkill::Inc("1008", 20)) {
        SkillConsume(json::Int(alone_skill, "22"), kGain);
    }

    hit.damage = enemy.Injury(hit.damage, hit.kind, strike.isuser ? this : nullptr, "", strike.attType);
    // An att_life of 10 and an attlife of 20 return 30 % of the damage, 120 for a hit of 400.
    // Treatment lifts a result of 0 to 1.
    const float lifesteal = std::min(att_life + static_cast<float>(strike.attlife), 100.f);
    if (lifesteal > 0) Treatment(Truncate(lifesteal * static_cast<float>(hit.damage) / 100));
    if (hit.kind == kCriticalHit) CriAttAll(strike.attType);
    return hit;
}

// One ordinary attack may deal several hits. Energy for the hero comes first, then the main hit,
// and after it the extra hits from element bonuses, chance effects and buffs.
void User::OneOrdinaryAttr(Enemy& enemy) {
    if (const Json& dragon = HeroCallSkill("79"); !dragon.is_null() && Object().name == "call3") {
        GiveHeroEnergy(StaticSkill::Inc("3011", json::ToInt(dragon)));
    }
    if (const Json& pet = HeroCallSkill("98"); !pet.is_null() && iscall == kPetKind) {
        GiveHeroEnergy(StaticSkill::Inc("6008", json::ToInt(pet)));
    }
    if (json::Has(alone_skill, "218")) GiveHeroEnergy(3);

    // An ordinary_att of 30 makes this a hit of 130 % of attack.
    const HitResult hit =
        OrdinaryAtt(enemy, {.attnum = 100 + ordinary_att, .defnum = ordinary_def, .attType = att_status});
    // Looks at the main hit only. A critical extra hit reaches CriAttAll but not this.
    if (hit.kind == kCriticalHit) OrdinaryCir();
    OrdinaryAttribute(enemy);
    OrdinaryRand(enemy);

    // The buff is looked up only now, because the reactions above may have added or ended it. Its
    // value is read before the hit starts, and the pointer is not used afterwards.
    if (const Buff* holy = FindBuff(HeroBuff::kSealOfCommand);
        holy && Tool::Roll() <= StaticSkill::Inc("4008", 30)) {
        OrdinaryAtt(enemy, {.attnum = ClampToInt32(holy->buff_att), .attType = AttType::kHoly});
    }
    // Needs no roll, unlike the buff above.
    if (const Buff* lightning = FindBuff(HeroBuff::kThunderBlade)) {
        OrdinaryAtt(enemy, {.attnum = ClampToInt32(lightning->buff_att), .attType = AttType::kLightning});
        SkillConsume(StaticSkill::Inc("2007", 3), kGain);
    }
}

// Deals no damage itself: the shot carries its owner, damage type and percentage of attack. The
// target check is made by the caller, MoveOrAttack.
void User::RemoteAtt() {
    const Shot* element = std::ranges::find(kElementShots, att_status, &Shot::attType);
    const Shot& shot = element != std::end(kElementShots) ? *element : kArrow;
    AudioAtt::Instance->AudioPay(shot.sound);
    Fire& fire = LaunchFire(shot.templateName, {});
    fire.fire_user = this;
    fire.type = Fire::kSingleShot;
    fire.overTimeDec = 3;
    fire.att_per = 100;
    fire.fire_type = att_status;
    fire.is_ordinary = 1;
}

void User::OrdinaryCir() {
    if (HasEquipSkill("73")) {
        SkillConsume(8, kGain);
        AssassinHandle(1, kAddPoints);
    }
    // Whole-number division, so below 100 maximum life this adds nothing.
    if (HasEquipSkill("20030")) ShieldHandle(MaxLife() / 100, kGain);
}

void User::OrdinaryAttribute(Enemy& enemy) {
    // The keys are damage types written as text and the values are percentages of attack. A key
    // "3" with value 20 adds a hit of type 3 worth 20 %.
    for (const std::string& element : json::Keys(ordinary_attribute)) {
        const int percent = json::Int(ordinary_attribute, element);
        if (percent >= 1)
            OrdinaryAtt(enemy, {.attnum = percent, .attType = json::ToInt(element), .isuser = false});
    }
}

void User::OrdinaryRand(Enemy& enemy) {
    for (const std::string& id : json::Keys(ordinary_rand)) {
        if (Tool::Roll() <= json::Int(ordinary_rand, id)) ChanceEffect(id, enemy);
    }
    for (const std::string& id : json::Keys(equip_skill_id)) {
        const EquipProc* proc = std::ranges::find(kEquipProcs, id, &EquipProc::id);
        // An id that is not in the table is skipped before any roll is made.
        if (proc == std::end(kEquipProcs) || Tool::Roll() > kEquipProcChance) continue;
        OrdinaryAtt(enemy, {.attnum = proc->attnum, .attType = proc->attType, .attlife = proc->attlife});
        // Most entries carry no energy, and SkillConsume returns at once on 0.
        SkillConsume(proc->energy, kGain);
        if (proc->stuns) Stun(enemy);
    }
}

// The caller has already rolled the chance for this id. An id without a branch here does nothing.
void User::ChanceEffect(const std::string& id, Enemy& enemy) {
    if (id == "256") {
        // The weakest unit may be this one.
        if (User* weakest = GetUserMinLife()) weakest->Treatment(Attack() / 2);
    } else if (id == "224") {
        StaticSkill::SkillReset(220);
    } else if (id == "artifact_13") {
        Treatment(MaxLife() / 10);
    } else if (id == "248") {
        CastForFree(241);
    } else if (id == "2038") {
        if (json::Int(ordinary_rand, id) != 1 || Tool::Roll() > 15) return;
        Treatment(Percent(MaxLife(), 5));
        Tool::AddBuff({.bufftime = 10,
                       .buffid = 36,
                       .ico = 84,
                       .bufftrans = &Object(),
                       .buff_anim_name = "Anim/Buff/17",
                       .buff_att = 15});
    } else if (id == "171") {
        const Skill* skeleton = Skill::Find(10);
        if (!skeleton) return;
        const Json& record = skeleton->skillJob;
        // The level counts from 1: with num 30, num_lv 5 and level 4 the power is 30 + 5 * 3 = 45.
        // The summon gets that percentage of this unit's attack, defence and life alike.
        const int power = json::Int(record, "num") + json::Int(record, "num_lv") * (skeleton->level - 1);
        CreateCall(10, json::Int(record, "buff_time"), power, power, power);
    } else if (id == "thump") {
        Stun(enemy);
    }
}

// Takes the damage type because "211" and "213" answer only to holy criticals; the other effects
// answer to any type.
void User::CriAttAll(int attType) {
    // Each critical hit also starts the buff's duration again.
    const auto stack = [this](int id, int seconds, int ico, int value, int limit) {
        Buff::Stack(
            {.bufftime = seconds, .buffid = id, .ico = ico, .bufftrans = &Object(), .buff_att = value}, limit)
            .spe_time = 0;
    };
    if (HasEquipSkill("20029")) stack(20029, 5, 10, 5, 10);
    if (HasEquipSkill("20032")) stack(20032, 5, 10, 5, 20);

    for (const std::string& id : json::Keys(cri_skill)) {
        const int value = json::Int(cri_skill, id);
        if (id == "155") {
            stack(155, 15, 57, value, StaticSkill::Inc("4017", 5));
        } else if (id == "211" && attType == AttType::kHoly) {
            SkillConsume(value, kGain);
        } else if (id == "213" && attType == AttType::kHoly) {
            // From 15 stacks on, a holy critical uses up the buff and starts two delayed casts
            // instead of adding a stack.
            if (Buff* charge = FindBuff(HeroBuff::kFullMoon); charge && charge->ceng >= 15) {
                charge->Die();
                // Both routines start now, so the casts come 0.3 and 0.6 seconds after the hit,
                // not one wait after the other.
                StartRoutine(SkillSj(0.3f));
                StartRoutine(SkillSj(0.6f));
            } else {
                Buff::Stack({.buffid = 213, .ico = 300, .bufftrans = &Object(), .buff_att = value});
            }
        }
    }
}

Routine User::SkillSj(float time_num) {
    // The skill is looked up after the wait, so no pointer to it is held across the pause.
    co_await Wait(time_num);
    CastForFree(212);
}

// Places the shot at this unit's "AnimPosition" but parents it to the battle's "Fire" node, so it
// does not hang under the unit. Owner, type and damage are left for the caller to set.
Fire& User::LaunchFire(const std::string& templateName, Vec2 offset) const {
    GameObject& object = Tool::LoadByName(templateName, AttRun::Instance->Object().Require("Fire"));
    object.SetPosition(Object().Require("AnimPosition").Position() + offset);
    Fire& fire = object.Require<Fire>();
    fire.isGo = 1;
    return fire;
}
