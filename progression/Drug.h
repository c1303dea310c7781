#pragma once

#include <string>

#include "services/RoleButton.h"

// A quick potion slot.
// TODO(potions): drinking, the cooldown and the crafting roles.
class Drug final : public RoleButton {
public:
    void ClearCooldown();

    std::string id;
};
