#pragma once

#include "platform/io/Json.h"
#include "services/RoleButton.h"

class GameObject;

// Buttons of the materials bag.
class Knapsack final : public RoleButton {
public:
    enum Role { kOpen = 1, kShowItem = 2, kPrevious = 3, kNext = 4 };
    static constexpr int kPage = 35;
    // Ids from here on are consumables, which the potion bag shows.
    static constexpr int kFirstConsumable = 1000;

    static GameObject& Panel();
    // Shows page `page` of the materials the hero holds.
    static void DisplayKnapsack(int page);
    // The item's name and description at the bottom of the panel.
    void KnapsackText() const;

    void Load(Fields& fields) override;
    void OnClick() override;

    // The item row that a row of the bag shows.
    Json knaJob;
};
