/*
 * Each frame Update checks the owner, then moves a shot or counts toward an area's next hit, and
 * ages the object until Expire removes it. Contacts take two paths: a shot strikes at once through
 * Hit, while an object with a skill_id only records the monster in enemys for Skillatt to strike
 * later. Hit deals the damage through fire_user and hands the result of a non-ordinary shot to
 * GoBuff. Hit uses fire_user directly, so OwnerGone has to be asked first, as OnTriggerEnter does.
 */
#include "battle/Fire.h"

#include "battle/AttRun.h"
#include "battle/Buff.h"
#include "battle/Enemy.h"
#include "battle/User.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/io/Numbers.h"
#include "services/Tool.h"

REGISTER_COMPONENT(Fire);

namespace {

// Skills whose hits change with what the monster carries.
constexpr int kFrostLance = 241;
constexpr int kChainShot = 11;
// The blizzard's chance to stun, and the bonus per hero-side buff on the monster of the chain shot.
constexpr char kBlizzardStun[] = "237";
constexpr char kChainBonus[] = "132";

int HeroSideBuffs(const Enemy& en) {
    int count = 0;
    for (const Buff* buff : en.Object().Require("Buffs").GetAllInChildren<Buff>()) {
        if (buff->caster == BuffCaster::kHeroSide) ++count;
    }
    return count;
}

}  // namespace

void Fire::Update(float dt) {
    if (isGo != 1 || OwnerGone()) return;
    const float step = AttRun::BattleTime(dt);
    if (skill_id != 0) {
        if (att_time >= 1) {
            att_run_time += step;
            // The test is strict and the excess is dropped: with att_time 1 and steps of 0.4 the
            // hit comes at 1.2, and counting starts again from 0, not from 0.2.
            if (att_run_time > att_time) {
                att_run_time = 0;
                Skillatt();
            }
        }
    } else if (type == kSingleShot || type == kPiercingShot) {
        Vec2 axis = position_type == 1 ? Vec2{1, 0} : Vec2{0, -1};
        if (const float turn = Object().World().rotation; turn != 0) axis = axis.Rotated(turn);
        Object().Move(axis * (spe * step));
    }
    // Ageing comes last, so a hit that falls due in the final frame is still dealt.
    if (Age(step)) Expire();
}

void Fire::Expire() {
    if (buff_id == kBlizzard) {
        // A monster that died inside took its buff with it.
        for (const Ref<Buff>& buff : special_buff) {
            if (buff && !buff->IsEnded()) buff->Die();
        }
    }
    Destroy(&Object());
}

bool Fire::OwnerGone() {
    // A mercenary lying dead or a summon that is gone strikes no more.
    if (fire_user && !fire_user->Object().IsDestroyed() && fire_user->mer_die_time <= 0) return false;
    Destroy(&Object());
    return true;
}

void Fire::OnTriggerEnter(GameObject& other) {
    if (isuser != 0 || other.tag != Enemy::kTag) return;
    Enemy* en = other.Get<Enemy>();
    if (!en || OwnerGone()) return;
    if (skill_id != 0) {
        enemys.emplace_back(en);
        if (skill_id == kBlizzard) {
            special_buff.emplace_back(&Tool::AddBuff({.buffid = kBlizzard,
                                                      .ico = 240,
                                                      .bufftrans = &other,
                                                      .type = BuffTarget::kEnemy,
                                                      .buff_att = 30}));
        }
        return;
    }
    if (type == kSingleShot) {
        // Only the contact that finds ispz at 0 goes on, so a second monster touched before the
        // object is gone takes no hit.
        if (ispz++ != 0) return;
        Hit(*en, att_per);
        Destroy(&Object());
        return;
    }
    // A copy, so that the bonus of one monster does not carry over to the next: with att_per 100,
    // a bonus of 10 and two hero-side buffs this hit is 120, and att_per stays 100.
    int percent = att_per;
    if (buff_id == kChainShot && json::Has(fire_user->alone_skill, kChainBonus))
        percent += json::Int(fire_user->alone_skill, kChainBonus) * HeroSideBuffs(*en);
    Hit(*en, percent);
}

void Fire::OnTriggerExit(GameObject& other) {
    if (other.tag != Enemy::kTag) return;
    // Only one entry leaves: a monster that came in twice is still inside.
    const auto entry = std::ranges::find(enemys, other.Get<Enemy>(), &Ref<Enemy>::Get);
    if (entry != enemys.end()) enemys.erase(entry);
}

HitResult Fire::Hit(Enemy& en, int percent) {
    User& user = *fire_user;
    // An ordinary shot ignores percent and returns before GoBuff, so it gives no on-hit effect.
    if (is_ordinary == 1) {
        if (special_att >= 1) {
            return user.OrdinaryAtt(en, {.attnum = 0, .attType = AttType::kPhysical, .addatt = special_att});
        }
        user.OneOrdinaryAttr(en);
        return {};
    }
    if (buff_id == kFrostLance) {
        // A monster whose dizziness is not empty takes triple, 150 percent becoming 450; any other
        // gets the stun instead, and this hit keeps its plain percent.
        if (!en.dizziness.empty()) {
            percent *= 3;
        } else {
            Tool::AddBuff({.bufftime = 3,
                           .buffid = Buff::kStun,
                           .ico = 245,
                           .bufftrans = &en.Object(),
                           .type = BuffTarget::kEnemy});
        }
    }
    const HitResult result = user.OrdinaryAtt(
        en, {.attnum = percent, .defnum = ClampToInt32(def_per), .attType = fire_type, .addcir = cri});
    // Comes after the hit because the effects read its kind and damage.
    GoBuff(en, result);
    return result;
}

void Fire::Skillatt() {
    if (skill_id != kDrainArea && skill_id != kBlizzard) return;
    if (OwnerGone()) return;
    User& user = *fire_user;
    // A hit may kill and so change the list.
    const std::vector<Ref<Enemy>> inside = enemys;
    for (const Ref<Enemy>& entry : inside) {
        Enemy* monster = entry;
        // An earlier hit in this loop may have felled a later entry, so each is checked just
        // before its own hit. A monster listed twice is struck twice while it remains a target.
        if (!monster || !monster->IsTarget()) continue;
        if (skill_id == kDrainArea) {
            user.OrdinaryAtt(
                *monster,
                {.attnum = att_per, .defnum = ClampToInt32(def_per), .attType = fire_type, .attlife = 100});
            continue;
        }
        if (json::Has(user.alone_skill, kBlizzardStun) &&
            Tool::Roll() <= json::Int(user.alone_skill, kBlizzardStun)) {
            Tool::AddBuff({.bufftime = 1,
                           .buffid = Buff::kStun,
                           .ico = 240,
                           .bufftrans = &monster->Object(),
                           .type = BuffTarget::kEnemy});
        }
        user.OrdinaryAtt(*monster,
                         {.attnum = att_per, .defnum = ClampToInt32(def_per), .attType = fire_type});
    }
}

void Fire::AddAnim(const Enemy& enemy, const std::string& anim, float leftx) {
    GameObject& object = Tool::LoadByName(anim, AttRun::Instance->Object().Require("Fire"));
    const Vec2 at = enemy.Object().Position();
    object.SetPosition({at.x + leftx, at.y});
}
