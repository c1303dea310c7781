#pragma once

#include "services/RoleButton.h"

// The result panel's button: ends the run as won without waiting for the panel's timer. It does
// nothing while the panel is closed.
class GameOver final : public RoleButton {
public:
    void OnClick() override;
};
