#pragma once

#include <functional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/io/Json.h"
#include "services/RoleButton.h"

class User;

// A button that stands for an item: a slot or bag cell, a button of the item detail or of its
// sell dialog, or a result-panel row. The item's owner is the cell's unit, the hero or a
// mercenary, and every role acts on that owner's worn items.
class Equip final : public RoleButton {
public:
    enum Role {
        kShow = 1,
        kAskToSell = 2,
        kWear = 3,
        kTakeOff = 4,
        kSell = 5,
        kStrengthen = 6,
        kStrengthenPanel = 7,
        kLock = 8,
        kBossCatalogue = 9,
        kCataloguePreviousPage = 10,
        kCatalogueNextPage = 11,
        kCatalogueEntry = 12,
        kLootDetail = 13,
        kResetStrengthen = 14,
        kBreakThrough = 15,
        kBreakthroughPanel = 16,
        kMercenaryBag = 17,
        // The bag list's pages; `eqnum` holds the slot that the list shows.
        kBagPreviousPage = 18,
        kBagNextPage = 19,
    };
    // Items on a page of the bag, and ids on a page of the boss catalogue.
    static constexpr int kBagPage = 36;
    static constexpr int kCataloguePage = 10;

    void Load(Fields& fields) override;
    void OnClick() override;

    // The roles.
    void DisplayEquip();
    void Sell();
    void Equipment();
    void XzEquip();
    void SellGo();
    void LockGo();
    void BagPage(int step);
    void DisplayBossEquip();
    static void EquipPage(int page);
    void CataloguePage(int step);
    void BossEquipContent();
    void KnapsackContent();
    void MerEquipList();
    void StrUpDis();
    void StrUp();
    void ResetStrengthen();
    void OvershootDis();
    void Overshoot();

    // Enhancement and breakthrough. The chance in percent of a step from `num`, 10 to 100.
    static int RandEq(int num);
    // Materials (item ids to counts, in order) of one enhancement from `qhlv`, and of one breakthrough.
    static Json StrMaterial(int qhlv);
    static Json OverMaterial();
    // What a reset from `qhlv` gives back.
    static Json StrRefund(int qhlv);
    // The cost text: each material's name, "X" and its count.
    static std::string StrXh(const Json& materials);

    // A copy of a record with its seven keys in order.
    static Json AddEquip(const Json& eq);
    // Takes a worn item's stats off the unit and puts its record at the end of the bag.
    static void AttributeDel(const Json& thiszb, Json& knapsack, User& user);
    // The panels after a change of the item this detail shows.
    void RefreshAttr();

    // Bag cells: the index in `knapsack_equips`; a mercenary's empty slot cell: the slot.
    int eqnum = 0;
    // Buttons of the detail and of its sell dialog: the cell whose item the detail shows.
    Ref<Equip> equip_hero;
    // Cells: the item's view; result rows: the run's drop entry.
    Json eqJob;
    int is_hreo_equip = 0;
    Ref<User> user;
    // The detail panel to open; unset means the hero's. A mercenary's empty slot cell: its bag list.
    Ref<GameObject> eqtr;

private:
    // The unit whose items the detail's cell shows.
    User& Owner() const;
    std::string Slot() const { return json::Text(eqJob, "type"); }
    // This detail's record in a hero save, bag or worn; null when it is gone.
    template <class J>
    J* RecordIn(J& save) const;
    // Changes this detail's record with `edit` in one write that also spends `cost`. A worn item's
    // stats come off the owner before the change and go on again after it.
    void ChangeRecord(const Json& cost, bool changes,
                      const std::function<void(Json& user, Json& record)>& edit);
    // An attempt of enhancement or breakthrough on this button's detail: unless materials are
    // short, spends `cost` and, when the roll is within `chance`, sets the record's `key` to `next`.
    bool Improve(const char* key, int next, const Json& cost, int chance, const char* failure);
    // The owner's panels after a change to a worn item.
    void RefreshOwner();
};
