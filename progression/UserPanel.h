#pragma once

#include <string>

#include "services/RoleButton.h"

class GameObject;

// Buttons of the character panel.
class UserPanel final : public RoleButton {
public:
    enum Role {
        kOpen = 1,
        kOpenStrengthening = 2,
        kSellLower = 3,
        kSellHigher = 4,
        kStrengthen = 5,
        kShowSlot = 6,
        kSellAll = 7,
        kListVouchers = 8,
        kClaimVoucher = 9,
        kToggleStay = 10,
    };
    // The bulk sale's quality threshold: everything unlocked up to it is sold.
    static constexpr int kLowestSellQuality = 1;
    static constexpr int kHighestSellQuality = 5;
    // What a voucher gives.
    static constexpr int kVoucherLevel = 35;
    static constexpr int kVoucherQuality = 6;

    // Opens the character panel, which pauses the battle.
    static void DisPlayUser();
    // Writes the bulk sale's threshold into "OneSell/Num" of the panel `hero`.
    static void OneSellLv(const GameObject& hero);

    void Load(Fields& fields) override;
    void OnClick() override;

    // Role 5: the stat, 1 attack, 2 defence, 3 life; role 6: the slot whose items the bag shows;
    // role 9: the equipment id of the voucher.
    int num = 0;
    // Strengthening buttons: the mercenary whose points they spend, 0 or less for the hero.
    int mer_id = 0;

private:
    static GameObject& Panel();
    static GameObject& Strengthening();
    static void MoveSellThreshold(int step);
    void AddAttributeGo();
    static void OneSell();
    static void ListVouchers();
    void GetEquip();
};
