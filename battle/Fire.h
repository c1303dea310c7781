#pragma once

#include "battle/Projectile.h"

class User;

// A projectile or area of the hero's side.
// TODO(projectiles): flight, contact and on-hit effects.
class Fire final : public Projectile {
public:
    Ref<User> fire_user;
    // Percent of its owner's attack.
    int att_per = 0;
    // 1 for the shot of an ordinary attack.
    int is_ordinary = 0;
};
