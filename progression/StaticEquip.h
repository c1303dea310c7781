#pragma once

#include <array>
#include <string>
#include <string_view>

#include "battle/BattleTypes.h"
#include "platform/core/Color.h"
#include "platform/io/Json.h"

class GameObject;
class User;

// Rules of equipment. An item is saved as a record (id, lv, qu, qhlv, fm, bs, lock, in that
// order), defined by a row of the equipment table, and worked on as a view: a copy of its row
// with the record's values merged in, which is never saved. A worn item's stats change in one
// order: remove it with its current view, change the record, add it again with the new view.
class StaticEquip {
public:
    // The level that stands for the hero's VIP gift level.
    static constexpr int kVipLevel = 10000;
    // The border of a slot cell without an item.
    static constexpr Color kEmptySlotBorder{133.f / 255, 133.f / 255, 133.f / 255, 1};
    // The colour of special attributes on a detail.
    static constexpr Color kSpecialColor{0, 1, 0, 1};
    // Life is shown at five times the number of its attribute line.
    static constexpr int kShownLifeFactor = 5;

    // Records and views.
    // The table row of an item, plain or of a set; null when the table has none.
    static const Json& Row(std::string_view equip_id);
    // A new record, as every creator of an item makes it. The id is kept as given.
    static Json NewEquip(const Json& id, int lv, int qu);
    // The row's part of a view, and the record's part merged into it.
    static Json GetEquipAttr(const std::string& equip_id);
    static void GetEquipJob(Json& xzAddEquip, const Json& thiszb);
    // Both steps for a saved record; null, and an error logged, when its id has no row.
    static Json View(const Json& record);

    // Stats.
    // One attribute line of a view: its levelled value and its quality bonus. A VIP gift's view
    // takes the hero's VIP gift level from now on.
    static std::array<int, 2> GetEqnum(const Json& eq, Json& eqJob);
    // Adds or takes away everything that one item gives a unit.
    static void AddHeroAttribute(User& hreo, Json& eqJob, AddType herotype);
    // Equipment skills: those of worn items marked `is_skill`, and the tiers of sets reached by
    // the pieces worn. Takes the unit's old ones away and applies those of `equips`.
    static void RefreshEquipSkill(User& hreo, const Json& equips);
    // Applies (kAdd) or takes away one equipment skill's bonus; ids without one change nothing.
    static void EquipSkill(User& hreo, const std::string& id, AddType sktype);

    // Materials of the hero save's `knapsack`, item ids to counts. Whether it holds all of `cost`,
    // with the prompt "材料不足" when it does not; and taking them, once they are known to be there.
    static bool HasMaterials(const Json& user, const Json& cost);
    static void SpendMaterials(Json& user, const Json& cost);

    // The gold an item of this view sells for.
    static int SalePrice(const Json& eqJob, int vip_gk_level);

    // Panels (StaticEquipPanel.cpp).
    // The tooltip of a view on a detail panel, its stat rows under `rows`.
    static void DisEquipCon(const GameObject& panel, GameObject& rows, Json& view);
    static void AddEquipAttr(GameObject& parent, std::string text, Color colour);
    // The hero's nine slot cells on the panel.
    static void SelectEquip(const GameObject& panel);
    // A unit's nine slot cells, for its worn items. Unless `detail` is null (the hero), the cells
    // open that detail panel, and the empty ones open the bag list `bag` for their slot.
    static void ShowSlots(const GameObject& panel, const Json& worn, User& unit, GameObject* detail,
                          GameObject* bag);
    // A page of the bag's items of one slot; a null unit means the hero's list.
    static void Getknapsack(GameObject& list, int slot, int page, User* unit);
};
