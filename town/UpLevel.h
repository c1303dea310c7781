#pragma once

#include "platform/core/GameObject.h"
#include "platform/io/Json.h"
#include "services/RoleButton.h"

// The buttons of the building panel: a building's own button opens it, and the panel upgrades the
// building or changes what it makes. The buildings' levels and tiers are the hero save's `city`.
class UpLevel final : public RoleButton {
public:
    // Buildings, the keys of `city`.
    enum Building { kMainCity = 1, kChurch = 2, kHerbGarden = 3, kStoneQuarry = 4, kLumberYard = 5, kIronMine = 6 };
    // Values of `num`.
    enum Action { kOpen = 0, kUpgrade = 1, kTierArrow = 2 };
    // The `type` of the close button; the iron mine's plus arrow shares it.
    static constexpr int kClose = 7;

    void Load(Fields& fields) override;
    void OnClick() override;

    // One building at level lv: the price of the next level and the output at this one. Empty
    // for a type that is no building.
    static Json UpNum(int64_t lv, int type);
    // The building's level in the hero save; 0 in a save that has none.
    static int64_t Level(const Json& user, int building);
    // The product tier of the herb garden or the iron mine: 1 in a save that has none.
    static int Tier(const Json& user, int building);
    // The building's name; empty for a type that is no building.
    static const char* Name(int type);

    // The panel "Image5".
    static void UpSelect(GameObject& tr, const Json& user, int type);
    // Pays and writes the upgrade; false, with a prompt and nothing written, when it is refused.
    static bool SaveCity(Json& user, int type);
    static void UpdateNum(const Json& user, GameObject& tr, int tpe);

    // The role's subject, as RoleButton's `type` is the building or arrow.
    int num = 0;

private:
    void ChangeTier(Json& user) const;
};
