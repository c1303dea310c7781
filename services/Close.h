#pragma once

#include "services/RoleButton.h"

// Closes the panel that is its parent.
class Close final : public RoleButton {
public:
    // The `type` of a button whose panel paused the battle.
    static constexpr int kResumesBattle = 1;

    void OnClick() override;
};
