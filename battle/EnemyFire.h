#pragma once

#include <cstdint>

#include "battle/Projectile.h"

class Enemy;

// A projectile or area of a monster's skill.
// TODO(monster skills): flight, contact and on-hit effects.
class EnemyFire final : public Projectile {
public:
    Ref<Enemy> fire_enemy;
    // Damage before the target's defences.
    int64_t att = 0;
};
