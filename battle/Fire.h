#pragma once

#include <cstdint>

#include "battle/Projectile.h"

class User;

// A projectile or area of the hero's side.
// TODO(projectiles): flight, contact and on-hit effects.
class Fire final : public Projectile {
public:
    Ref<User> fire_user;
    // Percent of its owner's attack and defence in a hit; some on-hit effects take `def_per` as
    // their amount, which may be large.
    int att_per = 0;
    int64_t def_per = 0;
    // Extra critical chance.
    int cri = 0;
    // Moving kinds fly along their own x axis at 1, else down their y axis.
    int position_type = 1;
    // A lasting area's skill and the seconds between its hits.
    int skill_id = 0;
    int att_time = 0;
    // 1 for the shot of an ordinary attack.
    int is_ordinary = 0;
    // A fixed amount some shots carry instead of a share of attack.
    int64_t special_att = 0;
};
