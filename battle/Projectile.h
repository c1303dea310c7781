#pragma once

#include "battle/BattleTypes.h"
#include "platform/core/Component.h"

// What the projectiles and areas of both sides share. They are not paused with the battle.
class Projectile : public Component {
public:
    enum Kind { kSingleShot = 1, kPiercingShot = 2, kArea = 3, kPeriodicArea = 4 };

    void Load(Fields& fields) override;

    int type = kSingleShot;
    // Flight speed in scene units per second.
    float spe = 2;
    // 1 once armed; before that it does not age.
    int isGo = 0;
    // Lifetime and age in seconds.
    float overTimeDec = 1;
    float overTime = 0;
    // The on-hit effect, 0 for none.
    int buff_id = 0;
    // Nonzero for an object that ignores every contact.
    int isuser = 0;
    int fire_type = AttType::kPhysical;

protected:
    // Adds the frame's share of battle time to the age; true once the lifetime is over.
    bool Age(float step);
};
