#pragma once

#include "services/RoleButton.h"

// Buttons of the dungeon panel.
// TODO(dungeons): the lists, entries and potion slots.
class Dungeons final : public RoleButton {
public:
    enum Role { kSaveAndGoHome = 9 };

    void OnClick() override;
};
