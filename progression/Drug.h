#pragma once

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/RoleButton.h"

class User;

// The buttons of crafting and of potions. On a quick slot (role 8) it drinks the slot's potion and
// runs the cooldown that the slot's fill shows.
// TODO(potions): the crafting panel, the potion bag and its detail (roles 1 to 7).
class Drug final : public RoleButton {
public:
    enum Role { kDrink = 8 };
    // However far the talent shortens it, a cooldown lasts at least this long.
    static constexpr float kShortestCooldown = 1;

    void Awake() override;
    void Update(float dt) override;
    void OnClick() override;

    void UseDrug();
    void ClearCooldown();
    // A potion's amount with the unit's potion bonus.
    static int GetAddDrug(const User& user, int drugnum);
    // The quick slots' cooldown for the account's talent, in seconds.
    static float CooldownSeconds();

    std::string id;

private:
    // The slot's cooldown fill and its seconds; null on other buttons.
    Ref<Image> timage;
    Ref<Label> damageText;
    // Read at each drink, since talents change only outside the battle.
    float cooldown_ = 60;
};
