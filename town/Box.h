#pragma once

#include "services/RoleButton.h"

// Buttons of the town workshop and of dialogues.
// TODO(town): the workshop, blind-box and challenge roles.
class Box final : public RoleButton {
public:
    enum Role { kLeaveRift = 8, kHireFirstMercenary = 12 };

    void OnClick() override;

private:
    static void FirstOneTask();
};
