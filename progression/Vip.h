#pragma once

#include "platform/core/GameObject.h"
#include "platform/io/Json.h"
#include "services/RoleButton.h"

// The two gift items of VIP accounts, and the button that shows their panel.
class Vip final : public RoleButton {
public:
    enum Role { kClaim = 1, kShowPanel = 2 };
    // The gifts, and the VIP tier each needs.
    static constexpr int kLesserGift = 1000;
    static constexpr int kGreaterGift = 1001;
    static constexpr int kGiftQuality = 5;

    // Gives the account's gift `id`, once while it lies in the bag.
    void AddEquip() const;
    // Appends a gift record of quality `lv`, at the level that follows the hero's VIP gift level.
    static void KnapsackEquips(Json& user, int id, int lv);

    void Load(Fields& fields) override;
    void OnClick() override;

    int id = 0;
    Ref<GameObject> tra;
};
