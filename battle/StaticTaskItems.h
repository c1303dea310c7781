#pragma once

#include "platform/io/Json.h"

// The part of the rules of quests that kills, crafting and rewards share: quest items, new items
// in the bag and the level of the furthest stage. The rest of StaticTask is in town/.
namespace StaticTask {

// Goods of a quest that are no items of the bag.
inline constexpr char kGold[] = "money";
inline constexpr char kDiamonds[] = "masonry";

// The monster level of the furthest stage the hero has reached.
int GetMaxLv();
// Drops one of the items a quest asks for, unless the hero has enough. The caller saves.
void AddTaskEquip(Json& user, const Json& taskjob);
// An equipment's table record, whether it stands alone or belongs to a set; null when unknown.
const Json& GetEquipId(int equipid);
// Appends a new item to the bag of the given save and returns its record.
Json SaveTaskEquip(Json& user, const Json& eqid, int lv, int qu);

}  // namespace StaticTask
