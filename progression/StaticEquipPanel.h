#pragma once

#include <string>

#include "battle/StaticEquip.h"
#include "platform/core/Color.h"
#include "platform/io/Json.h"

class GameObject;
class User;

// The panels of equipment: the tooltip, the slot cells and the bag pages.
namespace StaticEquip {

// The tooltip of a view on a detail panel, its stat rows under `rows`.
void DisEquipCon(const GameObject& panel, GameObject& rows, Json& view);
void AddEquipAttr(GameObject& parent, std::string text, Color colour);
// The hero's nine slot cells on the panel.
void SelectEquip(const GameObject& panel);
// A unit's nine slot cells, for its worn items. Unless `detail` is null (the hero), the cells
// open that detail panel, and the empty ones open the bag list `bag` for their slot.
void ShowSlots(const GameObject& panel, const Json& worn, User& unit, GameObject* detail, GameObject* bag);
// A page of the bag's items of one slot; a null unit means the hero's list.
void Getknapsack(GameObject& list, int slot, int page, User* unit);

}  // namespace StaticEquip
