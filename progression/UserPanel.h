#pragma once

#include "services/RoleButton.h"

// Buttons of the character panel.
// TODO(character panel): strengthening, the bag, bulk selling and vouchers.
class UserPanel final : public RoleButton {
public:
    enum Role { kToggleStay = 10 };

    // Labels the stay-or-advance button with the choice that its next click makes.
    static void ShowStayChoice(const GameObject& button);

    void OnClick() override;
};
