#pragma once

#include "services/RoleButton.h"

// Buttons of the town workshop and of dialogues.
// TODO(town): the workshop, blind-box and challenge roles.
class Box final : public RoleButton {
public:
    enum Role {
        kWorkshop = 1,
        kLadder = 5,
        kLeaveRift = 8,
        kCareerSkills = 10,
        kHireFirstMercenary = 12,
        kMercenaryList = 13,
    };

    void Load(Fields& fields) override;
    void OnClick() override;

    // The workshop's mode: 1 combines, any other splits.
    int status = 0;

private:
    static void FirstOneTask();
};
