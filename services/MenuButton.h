#pragma once

#include "services/RoleButton.h"

// Connects a button of the boot scene or "Home" to an operation of that scene.
class MenuButton final : public RoleButton {
public:
    enum Role { kOpenLogin = 1, kUpload = 2 };

    void OnClick() override;
};
