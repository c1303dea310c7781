#pragma once

#include "battle/BattleTypes.h"
#include "platform/core/Component.h"

// What the projectiles and areas of both sides share. They are not paused with the battle.
class Projectile : public Component {
public:
    enum Kind { kSingleShot = 1, kPiercingShot = 2, kArea = 3 };

    void Update(float dt) override;

    int type = kSingleShot;
    // 1 once armed; before that it does not age.
    int isGo = 0;
    // Lifetime and age in seconds.
    float overTimeDec = 1;
    float overTime = 0;
    int fire_type = AttType::kPhysical;
    // The on-hit effect, 0 for none.
    int buff_id = 0;
};
