#pragma once

#include "services/RoleButton.h"

// Buttons of the character panel.
// TODO(character panel): strengthening, bulk selling, vouchers and the sell threshold.
class UserPanel final : public RoleButton {
public:
    enum Role { kOpen = 1, kShowSlot = 6, kToggleStay = 10 };

    // Labels the stay-or-advance button with the choice that its next click makes.
    static void ShowStayChoice(const GameObject& button);
    // Opens the character panel, which pauses the battle.
    static void DisPlayUser();

    void Load(Fields& fields) override;
    void OnClick() override;

    // Role 6: the slot whose items the bag shows.
    int num = 0;
};
