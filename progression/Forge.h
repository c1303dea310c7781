#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "services/RoleButton.h"

// The buttons of the forging panel `tra`: its opener, its level and recipe rows, and the forge
// button, which makes the shown recipe's item from materials of the bag.
class Forge final : public RoleButton {
public:
    enum Role { kOpen = 1, kForge = 2, kLevel = 3, kRecipe = 4 };

    void Load(Fields& fields) override;
    void OnClick() override;

    // The roles.
    void DisplayForge();
    void GetEquip();
    static void DisplayRight(const std::string& id, GameObject& tra);
    void RefreshBottom();

    // The level of a forged item, from the monster level of the furthest stage reached.
    static int ItemLevel(int furthest);

    Ref<GameObject> tra;
    // Level rows: the level's key; recipe rows and the forge button: the level's key, "_" and the recipe's
    // id.
    std::string id;

private:
    // The recipe that `id` names; null when the table has none.
    const Json& Recipe() const;
};
