#pragma once

#include <vector>

#include "platform/core/Component.h"

class Enemy;
class User;

// The range sensor of a ranged unit, which stops to shoot while a monster is inside it.
class Remote final : public Component {
public:
    void OnTriggerEnter(GameObject& other) override;
    void OnTriggerExit(GameObject& other) override;

    // The first monster inside that may still be hit; null when there is none.
    Enemy* FirstTarget() const;

    // In order of arrival, once per entry.
    std::vector<Ref<Enemy>> enemys;
    Ref<User> user;
};
