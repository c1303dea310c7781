#pragma once

#include <array>
#include <string>
#include <string_view>

#include "battle/BattleTypes.h"
#include "platform/core/Color.h"
#include "platform/io/Json.h"
#include "services/StaticEquipRow.h"

class User;

// Rules of equipment. An item is saved as a record (id, lv, qu, qhlv, fm, bs, lock, in that
// order), defined by a row of the equipment table, and worked on as a view: a copy of its row
// with the record's values merged in, which is never saved. A worn item's stats change in one
// order: remove it with its current view, change the record, add it again with the new view.
// The panels that show items are in progression/StaticEquipPanel.h.
namespace StaticEquip {

// The level that stands for the hero's VIP gift level.
inline constexpr int kVipLevel = 10000;
// The border of a slot cell without an item.
inline constexpr Color kEmptySlotBorder{133.f / 255, 133.f / 255, 133.f / 255, 1};
// The colour of special attributes on a detail.
inline constexpr Color kSpecialColor{0, 1, 0, 1};
// Life is shown at five times the number of its attribute line.
inline constexpr int kShownLifeFactor = 5;

// Records and views.
// A new record, as every creator of an item makes it. The id is kept as given.
Json NewEquip(const Json& id, int lv, int qu);
// The row's part of a view, and the record's part merged into it.
Json GetEquipAttr(const std::string& equip_id);
void GetEquipJob(Json& xzAddEquip, const Json& thiszb);
// Both steps for a saved record; null, and an error logged, when its id has no row.
Json View(const Json& record);

// Stats.
// One attribute line of a view: its levelled value and its quality bonus. A VIP gift's view
// takes the hero's VIP gift level from now on.
std::array<int, 2> GetEqnum(const Json& eq, Json& eqJob);
// One special line of a view: its value, which grows with quality and with every full ten levels of
// enhancement, not with the level.
float SpecialValue(const Json& line, const Json& eqJob);
// Adds or takes away everything that one item gives a unit.
void AddHeroAttribute(User& hreo, Json& eqJob, AddType herotype);
// Equipment skills: those of worn items marked `is_skill`, and the tiers of sets reached by
// the pieces worn. Takes the unit's old ones away and applies those of `equips`.
void RefreshEquipSkill(User& hreo, const Json& equips);
// Applies (kAdd) or takes away one equipment skill's bonus; ids without one change nothing.
void EquipSkill(User& hreo, const std::string& id, AddType sktype);

// Materials of the hero save's `knapsack`, item ids to counts. Whether it holds all of `cost`,
// with the prompt "材料不足" when it does not; and taking them, once they are known to be there.
bool HasMaterials(const Json& user, const Json& cost);
void SpendMaterials(Json& user, const Json& cost);

// The gold an item of this view sells for.
int SalePrice(const Json& eqJob, int vip_gk_level);

}  // namespace StaticEquip
