#pragma once

#include "services/RoleButton.h"

// Buttons of the town screens.
// TODO(town shop): the shop, the teachers and the guild.
class City final : public RoleButton {
public:
    enum Role { kOpenTown = 1, kLeaveTown = 2 };

    void OnClick() override;
};
