/*
 * Runs the town's building panel: it shows a building's level, cost and output, raises the level,
 * and picks what the two buildings with tiers make. OnClick chooses the action by num, while type
 * carries the building or, for an arrow, the arrow's own number. UpNum turns a table row and a
 * level into costs and output, which both the display and the upgrade use, so the price shown is
 * the price taken. Levels and tiers sit in the same city object of the save, under different keys.
 */
#include "town/UpLevel.h"

#include <algorithm>
#include <string>

#include "battle/AttRun.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "services/HeroSave.h"
#include "services/PublicText.h"
#include "services/Purse.h"
#include "services/SaveKeys.h"
#include "services/Tool.h"
#include "town/CityRun.h"
#include "town/DayExp.h"

REGISTER_COMPONENT(UpLevel);

namespace {

// Everything per level: a building at level lv costs and makes lv times its row.
struct BuildingRow {
    int type;
    const char* name;
    // The output line shown on the panel, around lvnum × lv; none for the two with product tiers.
    const char* output = nullptr;
    // Must be set whenever output is, since UpNum joins the two without testing this one.
    const char* per = nullptr;
    // Costs in stone, wood, iron and gold, then the output. For the main city at level 3 that
    // makes 900, 900, 300 and 3000, with an output of 360.
    int cl1, cl2, cl3, money, lvnum;
    // The gate: a building may rise while upnum × its level is below the main city's; 0 for none.
    int upnum;
};

constexpr BuildingRow kBuildings[] = {
    {.type = 1, .name = "主城", .output = "主城产出金币：", .per = "/小时",
     .cl1 = 300, .cl2 = 300, .cl3 = 100, .money = 1000, .lvnum = 120, .upnum = 0},
    {.type = 2, .name = "教会", .output = "教会产出强化石：", .per = "/每日",
     .cl1 = 2000, .cl2 = 2000, .cl3 = 400, .money = 4000, .lvnum = 1, .upnum = 5},
    {.type = 3, .name = "草药园", .cl1 = 100, .cl2 = 100, .cl3 = 20, .money = 200, .lvnum = 2, .upnum = 1},
    {.type = 4, .name = "石矿场", .output = "石矿产出", .per = "/小时",
     .cl1 = 100, .cl2 = 100, .cl3 = 20, .money = 200, .lvnum = 8, .upnum = 1},
    {.type = 5, .name = "木材场", .output = "木材产出", .per = "/小时",
     .cl1 = 100, .cl2 = 100, .cl3 = 20, .money = 200, .lvnum = 8, .upnum = 1},
    {.type = 6, .name = "铁矿场", .cl1 = 100, .cl2 = 100, .cl3 = 20, .money = 200, .lvnum = 4, .upnum = 1},
};

// Gives null for a type without a row, which callers must test. The lookup goes by the type field,
// so the order of the rows doesn't matter.
const BuildingRow* Find(int type) {
    const auto row = std::ranges::find(kBuildings, type, &BuildingRow::type);
    return row == std::end(kBuildings) ? nullptr : &*row;
}

// The materials an upgrade takes from the bag, in the order they are checked.
struct Material {
    const char* id;
    // The key of this material's price in the object UpNum builds, so the two must be spelled
    // alike.
    const char* cost;
    const char* shortage;
};
constexpr Material kMaterials[] = {
    {"66", "cl1", "石矿不足"},
    {"67", "cl2", "木材不足"},
    {"1", "cl3", "铁矿不足"},
};

// What the two buildings with tiers make: the item of the tier, and how fast higher tiers decay.
struct Product {
    int building;
    const char* tierKey;
    // Items of a building have consecutive ids, one per tier: the herb garden goes from 7 at tier
    // 1 to 11 at tier 5.
    int firstItem;
    int maxTier;
    int decay;
    // The arrows' types.
    int down;
    // These share the type field with building numbers but are read only when num is kTierArrow.
    // So 3 is the herb garden on an upgrade button and its down arrow on an arrow button. No arrow
    // number may repeat between rows, as ChangeTier finds the building by it.
    int up;
};
constexpr Product kProducts[] = {
    {.building = UpLevel::kHerbGarden, .tierKey = "3_1", .firstItem = 7, .maxTier = 5, .decay = 2, .down = 3, .up = 4},
    {.building = UpLevel::kIronMine, .tierKey = "6_1", .firstItem = 1, .maxTier = 9, .decay = 1, .down = 6, .up = 7},
};

// Tiers count from this one; a building without tiers is at it.
constexpr int kFirstTier = 1;

const Product* ProductOf(int building) {
    const auto product = std::ranges::find(kProducts, building, &Product::building);
    return product == std::end(kProducts) ? nullptr : &*product;
}

void SetText(const GameObject& tr, std::string_view path, std::string text) {
    PublicText::In(tr.Require(path)).text = std::move(text);
}

GameObject& Panel() {
    return CityRun::Instance->Object().Require("UpLevel");
}

// Past the third donation to the church, its second mark stays hidden.
constexpr int kLastDonationWithMark = 3;

}  // namespace

void UpLevel::Load(Fields& fields) {
    RoleButton::Load(fields);
    fields.Read("num", num);
}

// Gives an empty object for an unknown building, which SaveCity takes as a refusal. The lvstring
// and upnum keys are left out where the row has none.
Json UpLevel::UpNum(int64_t lv, int type) {
    const BuildingRow* row = Find(type);
    if (!row) return Json::object();
    Json result = Json::object();
    if (row->output) result["lvstring"] = row->output + std::to_string(row->lvnum * lv) + row->per;
    result["cl1"] = row->cl1 * lv;
    result["cl2"] = row->cl2 * lv;
    result["cl3"] = row->cl3 * lv;
    result["money"] = row->money * lv;
    result["lvnum"] = row->lvnum * lv;
    if (row->upnum != 0) result["upnum"] = row->upnum;
    return result;
}

int64_t UpLevel::Level(const Json& user, int building) {
    return json::Long(json::Get(user, savekey::kCity), std::to_string(building));
}

int UpLevel::Tier(const Json& user, int building) {
    const Product* product = ProductOf(building);
    if (!product) return kFirstTier;
    // A save without the tier reads as 0, below the first.
    const Json& tier = json::Get(json::Get(user, savekey::kCity), product->tierKey);
    // Pulls a saved value into the building's range, so the item id worked out from it stays
    // within that building's items. A stored 12 for the iron mine reads as 9.
    return std::clamp(json::ToInt(tier), kFirstTier, product->maxTier);
}

const char* UpLevel::Name(int type) {
    const BuildingRow* row = Find(type);
    return row ? row->name : "";
}

void UpLevel::OnClick() {
    Json user = HeroSave::Read();
    GameObject& panel = Panel();
    switch (num) {
        case kOpen:
            panel.SetActive(true);
            panel.Require("Image5").SetActive(true);
            if (type == kClose) {
                // Closing hides the clicked button's parent as well as the panel, and returns
                // before anything is drawn.
                Object().RequireParent().SetActive(false);
                panel.SetActive(false);
                return;
            }
            UpSelect(panel.Require("Image5"), user, type);
            break;
        case kUpgrade:
            if (SaveCity(user, type)) {
                // SaveCity has raised the level in this same copy, so the panel shows the new
                // level and the next price without reading the save again. After a refusal the
                // panel is left as it was.
                UpSelect(panel.Require("Image5"), user, type);
                AttRun::Instance->TopRefresh();
            }
            break;
        case kTierArrow:
            ChangeTier(user);
            break;
        default:
            break;
    }
}

void UpLevel::ChangeTier(Json& user) const {
    const auto product = std::ranges::find_if(kProducts, [this](const Product& p) {
        return p.down == type || p.up == type;
    });
    if (product == std::end(kProducts)) return;
    const int tier = Tier(user, product->building) + (type == product->up ? 1 : -1);
    // Clamped a second time because the step can leave the range: at tier 5 of the herb garden the
    // up arrow gives 6, which goes back to 5.
    user[savekey::kCity][product->tierKey] = std::clamp(tier, kFirstTier, product->maxTier);
    // Written at a bound too, as the arrow always does.
    HeroSave::Write(user);
    // A tier changes only the product's name and output, so the level and cost lines aren't
    // redrawn.
    UpdateNum(user, Panel().Require("Image5"), product->building);
}

// One panel serves all the buildings, so whatever the previous one may have left on is reset here.
// It also hands the building on to the panel's buttons, whose next clicks depend on it.
void UpLevel::UpSelect(GameObject& tr, const Json& user, int type) {
    // Both marks go off first, since only the church turns them on again.
    tr.Require("Ktln").SetActive(false);
    tr.Require("Ktln2").SetActive(false);
    const int64_t lv = Level(user, type);
    const Json row = UpNum(lv, type);

    SetText(tr, "Name", Name(type));
    if (type == kChurch) {
        tr.Require("Ktln").SetActive(true);
        const Json& donations = json::Get(json::Get(user, savekey::kRole), savekey::role::kChurch);
        // A save with no donation count shows the mark, as do counts up to 3; the fourth donation
        // hides it.
        tr.Require("Ktln2").SetActive(donations.is_null() || json::ToLong(donations) <= kLastDonationWithMark);
    }
    SetText(tr, "Lv", "等级:" + std::to_string(lv));
    SetText(tr, "UpNum", "升级需要：石矿 " + json::Text(row, "cl1") + " 木材 " + json::Text(row, "cl2") + "铁矿 " +
                             json::Text(row, "cl3") + " 金币 " + json::Text(row, "money"));
    if (const Product* product = ProductOf(type)) {
        UpdateNum(user, tr, type);
        // Gives the arrows the numbers ChangeTier looks up, not the number of the building.
        tr.Require("Type/Left").Require<UpLevel>().type = product->down;
        tr.Require("Type/Right").Require<UpLevel>().type = product->up;
    } else {
        SetText(tr, "Num", json::Text(row, "lvstring"));
        tr.Require("Type").SetActive(false);
    }
    // The upgrade button learns its building here, and OnClick passes that type to SaveCity.
    tr.Require("Up").Require<UpLevel>().type = type;
}

// Makes all its checks before it takes anything, so a refusal leaves both the copy and the save
// unchanged. The price is that of the present level: a church going from 1 to 2 pays for level 1.
bool UpLevel::SaveCity(Json& user, int type) {
    const int64_t lv = Level(user, type);
    const Json row = UpNum(lv, type);
    const auto refuse = [](std::string prompt) {
        Tool::Instance->AttNoText(std::move(prompt));
        return false;
    };
    if (row.empty()) return false;
    if (!Purse::AffordGold(user, json::Long(row, "money"), Purse::Scene::kLevel)) return false;
    const Json& bag = json::Get(user, savekey::kKnapsack);
    for (const Material& material : kMaterials) {
        // A material missing from the bag counts as a shortage even when its price is 0. The first
        // shortage found is the one reported.
        if (!json::Has(bag, material.id) || json::Long(bag, material.id) < json::Long(row, material.cost)) {
            return refuse(material.shortage);
        }
    }
    // The main city is what the others are measured against, so it has no gate. A church at level
    // 2 gets past once the main city is at 11, since 5 × 2 must be below it.
    if (type != kMainCity) {
        const int64_t upnum = json::Long(row, "upnum");
        if (upnum * lv >= Level(user, kMainCity)) {
            return refuse("主城等级达到" + std::to_string(upnum * (lv + 1)) + "级，可以升级");
        }
    }

    Purse::TakeGold(user, json::Long(row, "money"));
    for (const Material& material : kMaterials)
        json::Add(user[savekey::kKnapsack], material.id, -json::Long(row, material.cost));
    // Comes after the payment, but row was worked out beforehand, so raising the level doesn't
    // change what was charged.
    json::Add(user[savekey::kCity], std::to_string(type), 1);
    // Payment and level go out in a single write, so the save doesn't hold one without the other.
    HeroSave::Write(user);
    return true;
}

// Draws the part of the panel that depends on the tier, and does nothing for a building without
// tiers. Both opening the panel and clicking an arrow come through here.
void UpLevel::UpdateNum(const Json& user, GameObject& tr, int tpe) {
    const Product* product = ProductOf(tpe);
    if (!product) return;
    tr.Require("Type").SetActive(true);
    const int64_t lv = Level(user, tpe);
    const int tier = Tier(user, tpe);
    // Tiers start at 1, hence the minus one: tier 3 of the herb garden is item 7 + 3 - 1 = 9.
    const std::string item = DayExp::ItemName(std::to_string(product->firstItem + tier - 1));
    // The level's full output goes in and is adjusted for the tier. A herb garden at level 4 and
    // tier 3 passes 8, 3 and a decay of 2.
    const int output = AttRun::GetLvnum(json::Float(UpNum(lv, tpe), "lvnum"), tier, product->decay);
    SetText(tr, "Num", item + "产出" + std::to_string(output) + "/小时");
    SetText(tr, "Type/TypeName", item);
}
