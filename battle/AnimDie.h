#pragma once

#include "platform/core/Component.h"

// On a unit's look: ends the unit when its death animation reaches the event "Delete".
class AnimDie final : public Component {
public:
    enum Owner { kUser = 1, kEnemy = 2 };

    void OnAnimationEvent(std::string_view name) override;
    void Delete();

    Owner type = kUser;
};
