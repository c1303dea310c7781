/*
 * Moves the shots and blasts of monsters, applies their hit and extra effect to friendly units,
 * and removes them at the end. Make loads a template and ties it to the present life of its
 * monster; the caller then fills in damage, kind and effect and sets `isGo` to 1, before which
 * Update neither moves nor ages it. Entering a friendly unit causes Injury first and GoBuff
 * second. Both name the attacker through Attacker, so a hit still lands after the monster's death
 * but is credited to nobody.
 */
#include "battle/EnemyFire.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/Anim.h"
#include "battle/AttRun.h"
#include "battle/Buff.h"
#include "battle/Enemy.h"
#include "battle/User.h"
#include "platform/anim/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/io/Numbers.h"
#include "services/Tool.h"

REGISTER_COMPONENT(EnemyFire);

namespace {

// Kinds that end with their lifetime; 10 is one no skill makes today.
bool EndsWithLifetime(int type) {
    return type == Projectile::kArea || type == Projectile::kPeriodicArea || type == 10;
}

// Whether the object's own animation removes it, as a bolt's template should.
bool EndsByItsClip(const GameObject& object) {
    const Animator* animator = object.Get<Animator>();
    // A "delete" event counts only when the object also has an Anim.
    if (!animator || !object.Get<Anim>()) return false;
    return std::ranges::any_of(animator->clips, [](const Animator::Clip& clip) {
        return std::ranges::any_of(clip.events,
                                   [](const Animator::Event& event) { return event.name == "delete"; });
    });
}

}  // namespace

EnemyFire& EnemyFire::Make(const std::string& anim, GameObject& parent, Enemy& monster) {
    EnemyFire& fire = Tool::LoadByName(anim, parent).Require<EnemyFire>();
    fire.fire_enemy = &monster;
    fire.enemy_life_ = monster.Lives();
    // The attack is copied now, so that a later burn keeps this strength even if the monster has
    // died or been reused.
    fire.enemy_attack_ = monster.Attack();
    return fire;
}

void EnemyFire::Load(Fields& fields) {
    Projectile::Load(fields);
    // A template may name the effect of its hits where the skill that fires it names none.
    fields.Read("buff_id", buff_id);
}

void EnemyFire::Update(float dt) {
    if (isGo != 1) return;
    const float step = AttRun::BattleTime(dt);
    if (type == kPiercingShot) {
        Vec2 axis{-1, 0};
        // Flight follows the object's world rotation; an unturned bolt goes straight left.
        if (const float turn = Object().World().rotation; turn != 0) axis = axis.Rotated(turn);
        Object().Move(axis * (spe * step));
    }
    // A bolt whose clip has a "delete" event passes this point when its time is up and flies on
    // until the clip ends it.
    if (!Age(step)) return;
    // A bolt whose template cannot end it ends with its lifetime, like the blasts.
    if (EndsWithLifetime(type) || (type == kPiercingShot && !EndsByItsClip(Object()))) Destroy(&Object());
}

void EnemyFire::OnTriggerEnter(GameObject& other) {
    if (isuser != 0 || other.tag != User::kTag) return;
    User* en = other.Get<User>();
    if (!en) return;
    en->Injury(att, kNormalHit, Attacker(), "", fire_type);
    GoBuff(*en);
}

void EnemyFire::GoBuff(User& en) {
    const BuffOrder order{.bufftime = 5,
                          .buffid = buff_id,
                          .bufftrans = &en.Object(),
                          .caster = BuffCaster::kEnemySide,
                          .type = BuffTarget::kUser};
    switch (buff_id) {
        case kFrostBite: {
            BuffOrder frost = order;
            frost.ico = 143;
            Tool::AddBuff(frost);
            break;
        }
        case kShadowFlame:
        // A second hit of the full `att` as fire, on top of the one that OnTriggerEnter has just
        // dealt.
        case kFelMeteor: en.Injury(att, kNormalHit, Attacker(), "", AttType::kFire); break;
        case kLavaBurn: {
            BuffOrder burn = order;
            burn.ico = 145;
            burn.att_time = 1;
            // Uses the attack stored by Make: 500 at firing time gives a burn value of 200.
            burn.buff_att = Percent(enemy_attack_, 40);
            Tool::AddBuff(burn);
            break;
        }
        default: break;
    }
}

void EnemyFire::RotateFire(float startPos_x, float startPos_y, float targetPos_x, float targetPos_y) {
    overTime = 0;
    Object().SetPosition({startPos_x, startPos_y});
    const float dx = targetPos_x - startPos_x;
    const float dy = targetPos_y - startPos_y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // When start and target practically coincide, a zero direction avoids dividing by zero, and
    // the rotation below then stays as it is.
    const Vec2 direction = length < 0.00001f ? Vec2{0, 0} : Vec2{dx / length, dy / length};
    // With x passed first, the angle is measured from straight up: a target directly to the right
    // gives 90 degrees, which are taken off the rotation the object already has.
    Object().local.rotation -= std::atan2(direction.x, direction.y) * 180 / std::numbers::pi_v<float>;
    isGo = 1;
}

Enemy* EnemyFire::Attacker() const {
    Enemy* monster = fire_enemy;
    // A pooled monster keeps its address from life to life, so the pointer alone proves nothing
    // and the counts are compared. IsTarget also rules out one that is still playing its death
    // animation.
    return monster && monster->Lives() == enemy_life_ && monster->IsTarget() ? monster : nullptr;
}
