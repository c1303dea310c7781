#pragma once

#include <string>

#include "services/RoleButton.h"

// Buttons of the dungeon panel.
// TODO(dungeons): the lists, entries and potion slots.
class Dungeons final : public RoleButton {
public:
    enum Role { kSaveAndGoHome = 9 };

    void Load(Fields& fields) override;
    void OnClick() override;

    // A dungeon or realm id, a potion slot, or a realm section.
    std::string num;
    // The dungeon panel, or the row a potion button acts on.
    Ref<GameObject> gameTra;
    // The potion of a slot or bag button.
    std::string drug_id;
};
