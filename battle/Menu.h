#pragma once

#include "services/RoleButton.h"

// Pays the rewards of 30 ordinary kills of the current stage at once. It costs nothing and has no
// limit, so the scene keeps it on an object that it leaves inactive.
class Menu final : public RoleButton {
public:
    static constexpr int kKills = 30;

    void OnClick() override;
};
