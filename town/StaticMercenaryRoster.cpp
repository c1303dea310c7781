// StaticMercenary: the town roster and deployment.

#include "battle/AttRun.h"
#include "battle/User.h"
#include "platform/io/Numbers.h"
#include "platform/ui/Image.h"
#include "services/HeroSave.h"
#include "services/PublicText.h"
#include "services/SaveKeys.h"
#include "services/Tool.h"
#include "town/Mercenary.h"
#include "town/StaticMercenary.h"

namespace {

constexpr Color kDeployedTint{0.9529412f, 0.94509804f, 0.3019608f, 0.18039216f};

bool IsDeployed(const Json& record) {
    return json::Int(record, savekey::kWar) == 1;
}

// Worn items that leave a mercenary go where taken-off items go: the end of the bag.
void ReturnToBag(Json& user, const Json& worn) {
    if (!worn.is_object() || worn.empty()) return;
    if (!json::Get(user, savekey::kKnapsackEquips).is_array()) user[savekey::kKnapsackEquips] = Json::array();
    for (const auto& [slot, record] : worn.items()) user[savekey::kKnapsackEquips].push_back(record);
}

}  // namespace

void StaticMercenary::MerList() {
    GameObject& panel = AttRun::Instance->city->Require("MerLists");
    panel.SetActive(true);
    GameObject& center = panel.Require("Center");
    Tool::deleteDelGame(center);
    const Json& mer = json::Get(HeroSave::Peek(), savekey::kMer);
    if (!mer.is_object()) return;
    for (const auto& [id, record] : mer.items()) {
        if (!Row(id)) continue;
        GameObject& row = RosterRow(center, id);
        const int number = ParseNumber<int>(id).value_or(0);
        if (IsDeployed(record)) {
            row.Require("Image").SetActive(false);
            row.Require<Image>().color = kDeployedTint;
        } else {
            Mercenary& deploy = row.Require("Image").Require<Mercenary>();
            deploy.type = Mercenary::kDeploy;
            deploy.id = number;
        }
        Mercenary& skills = row.Require("Attribute").Require<Mercenary>();
        skills.type_num = Mercenary::kInTown;
        skills.type = Mercenary::kSkills;
        skills.id = number;
    }
}

GameObject& StaticMercenary::RosterRow(GameObject& center, const std::string& id) {
    GameObject& row = Tool::LoadByName("Att/City/MerList", center);
    row.Require("Img").Require<Image>().sprite = {"Img/Bg/Mercenary/" + id};
    PublicText::In(row.Require("Name")).text = json::Text(*Row(id), "name");
    if (User* unit = Unit(id)) row.Require("Attribute").Require<Mercenary>().user = unit;
    return row;
}

void StaticMercenary::Deploy(Json& user, const std::string& id) {
    Json& mer = user[savekey::kMer];
    if (!json::Get(mer, id).is_object()) return;
    Json& chosen = mer[id];
    // The spawn takes the first deployed in key order, so that is the position that moves.
    Json* from = nullptr;
    for (auto& [key, record] : mer.items()) {
        if (key == id || !record.is_object() || !IsDeployed(record)) continue;
        if (from || IsDeployed(chosen)) {
            record[savekey::kWar] = 0;
        } else {
            from = &record;
        }
    }
    Json returned;
    if (from) {
        returned = json::Get(chosen, savekey::kEquips);
        for (const char* key : kStrengthKeys) {
            // A position that had points of its own keeps them too.
            chosen[key] = SaturatedSum(json::Long(chosen, key), json::Long(*from, key));
            (*from)[key] = 0;
        }
        const Json& worn = json::Get(*from, savekey::kEquips);
        chosen[savekey::kEquips] = worn.is_object() ? worn : Json::object();
        (*from)[savekey::kEquips] = Json::object();
        (*from)[savekey::kWar] = 0;
    }
    chosen[savekey::kWar] = 1;
    // Last, as a new key in the save would move what the references above point into.
    ReturnToBag(user, returned);
}
