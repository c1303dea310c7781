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

    // In order of arrival.
    std::vector<Ref<Enemy>> enemys;
    Ref<User> user;
};
