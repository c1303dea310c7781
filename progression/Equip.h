#pragma once

#include "platform/io/Json.h"
#include "services/RoleButton.h"

// A button that stands for an item.
// TODO(equipment panel): show, wear and sell the item on a click.
class Equip final : public RoleButton {
public:
    Json eqJob;
};
