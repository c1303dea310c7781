#pragma once

#include <string>

#include "services/RoleButton.h"

// The buttons of the dungeon panel: the dungeon and realm lists with their daily entries, the
// dungeon potion slot, the permanent potions, the boss and trait lists and the way home.
class Dungeons final : public RoleButton {
public:
    enum Role {
        kShowDungeons = 1,
        kEnterDungeon = 2,
        kBossSkills = 3,
        kEmptySlot = 4,
        kFillSlot = 5,
        kShowRealms = 6,
        kPreviousPage = 7,
        kNextPage = 8,
        kSaveAndGoHome = 9,
        kDrinkPermanent = 10,
        kShowWaveRealms = 11,
        kTraits = 12,
    };
    // Entries a day of each kind that need no ad.
    static constexpr int kFreeEntries = 5;
    // The strengthening total that opens the dungeons.
    static constexpr int64_t kDungeonStrength = 150;
    // Realms on a page of the list.
    static constexpr int kRealmsPerPage = 6;

    void Load(Fields& fields) override;
    void OnClick() override;

    void DungeonList();
    void EnterDungeon() const;
    void RealmList(const char* section);
    // Page `page` of the realms of a section, "3" or "5".
    static void RealmPage(const std::string& section, int page);
    void TurnPage(int step) const;
    void EmptySlot() const;
    void FillSlot() const;
    void DrinkPermanent() const;
    void BossSkills() const;
    void Traits() const;
    // Starts dungeon `num` at once; bound to no control.
    void GoDungeons() const;

    // The dungeon panel beside the prompt.
    static GameObject& Panel();
    // The potion slot row: the potion of the slot, or the way to choose one.
    static void ShowSlot(const GameObject& row, const std::string& slot);
    // Asks the server to count an entry of `adType`, or offers the ad once today's are used; nothing
    // while a count is on its way.
    static void CountEntry(int adType, int used, int id);

    // A dungeon or realm id, a potion slot, or a realm section.
    std::string num;
    // The dungeon panel, or the row a potion button acts on.
    Ref<GameObject> gameTra;
    // The potion of a slot or bag button.
    std::string drug_id;
};
