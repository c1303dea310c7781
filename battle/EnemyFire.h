#pragma once

#include <cstdint>
#include <string>

#include "battle/Projectile.h"

class Enemy;
class GameObject;
class User;

// A bolt or blast of a monster's skill, made below a friendly unit. A bolt (type 2) flies and
// hits every friendly unit it enters, and its template's animation ends it (its lifetime, when the
// template has no such clip); a blast (types 3 and 4) hits whoever touches it and ends with its
// lifetime.
class EnemyFire final : public Projectile {
public:
    // Ids of `buff_id` that do more on a hit.
    static constexpr int kFrostBite = 1;
    static constexpr int kShadowFlame = 33;
    static constexpr int kFelMeteor = 58;
    static constexpr int kLavaBurn = 47;

    // The template `anim` below `parent`, not yet armed, made by `monster`.
    static EnemyFire& Make(const std::string& anim, GameObject& parent, Enemy& monster);

    void Load(Fields& fields) override;
    void Update(float dt) override;
    void OnTriggerEnter(GameObject& other) override;

    void GoBuff(User& en);
    void RotateFire(float startPos_x, float startPos_y, float targetPos_x, float targetPos_y);

    // The monster that made it while that life of it lasts, else null: a monster that died, or a
    // pooled one come back as another, is credited with nothing.
    Enemy* Attacker() const;

    Ref<Enemy> fire_enemy;
    // Damage before the target's defences.
    int64_t att = 0;

private:
    // Which life of `fire_enemy` made it, and its attack then.
    int enemy_life_ = 0;
    int64_t enemy_attack_ = 0;
};
