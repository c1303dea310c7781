#include "progression/StaticMercenaryPanels.h"

#include "battle/AttRun.h"
#include "progression/StaticEquipPanel.h"
#include "services/HeroSave.h"
#include "services/SaveKeys.h"

// A mercenary's slot cells: its worn items open the mercenary's own detail, and an empty slot
// opens its bag list.

void StaticMercenary::SelectEquip(const GameObject& hero, const std::string& id, User& user) {
    GameObject& panels = *AttRun::Instance->defprompt;
    const Json& worn = json::Get(json::Get(json::Get(HeroSave::Peek(), savekey::kMer), id), savekey::kEquips);
    StaticEquip::ShowSlots(hero, worn, user, &panels.Require("Mercenary/EquipContent"),
                           &panels.Require("Mercenary/Equips/Knapsacks"));
}
