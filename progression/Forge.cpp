/*
 * Turns clicks on the forging panel into lists, a recipe view and finished items. Opening the
 * panel lists the levels that the hero's forging level has reached, and a level row lists that
 * level's recipes. Each step writes the panel and an `id` into the buttons it fills, so a recipe
 * row knows its recipe and RefreshBottom can hand it on to the forge button. GetEquip then looks
 * the recipe up again from that `id` and swaps materials for the item in one save change. Tables
 * and save are read afresh on each click, so the buttons keep no recipe data.
 */
#include "progression/Forge.h"

#include <cstdint>
#include <string_view>

#include "battle/AttRun.h"
#include "battle/StaticSkill.h"
#include "battle/StaticTaskItems.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/io/Log.h"
#include "platform/io/Numbers.h"
#include "progression/Drug.h"
#include "progression/StaticEquipPanel.h"
#include "services/HeroSave.h"
#include "services/PublicText.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"

REGISTER_COMPONENT(Forge);

namespace {

// The level whose recipes the panel shows first, whichever levels are listed.
constexpr char kFirstLevel[] = "1";
// Monster levels per item level; below one step the item is of level 1.
constexpr int kMonsterLevelsPerItemLevel = 5;

const Json& LevelsTable() {
    return Tables::ProfessionLevels(AttRun::Instance->specialityJob, Tables::kForging);
}

// Broken tables list nothing.
const Json& Listed(const Json& list) {
    // Static because the function returns a reference, which must outlive the call.
    static const Json kNothing = Json::array();
    return list.is_object() || list.is_array() ? list : kNothing;
}

// A recipe's materials, item ids to counts.
Json Cost(const Json& recipe) {
    Json cost = Json::object();
    for (const Json& material : Listed(json::Get(recipe, "material")))
        json::Add(cost, json::Text(material, "id"), json::Long(material, "num"));
    return cost;
}

// The base stats of an item's row, at level 1 and without its quality's bonus.
std::string BaseStats(const Json& row) {
    std::string stats;
    for (const Json& line : Listed(json::Get(row, "attribute"))) {
        const int64_t num = json::Long(line, "num");
        switch (json::Int(line, "type")) {
            case 1: stats += "攻击+" + std::to_string(num) + " "; break;
            case 2: stats += "防御+" + std::to_string(num) + " "; break;
            case 3:
                // Life is shown multiplied by kShownLifeFactor, whereas attack and defence appear
                // as the table gives them.
                stats += "生命+" + std::to_string(SaturatedProduct(num, StaticEquip::kShownLifeFactor)) + " ";
                break;
            default: break;
        }
    }
    return stats;
}

}  // namespace

void Forge::Load(Fields& fields) {
    RoleButton::Load(fields);
    fields.Read("tra", tra);
    fields.Read("id", id);
}

void Forge::OnClick() {
    Tool::Instance->ClickAudio();
    // The display roles dereference `tra`, so a button that was never given a panel only makes the
    // click sound.
    if (!tra) return;
    switch (type) {
        case kOpen: return DisplayForge();
        case kForge: return GetEquip();
        case kLevel: return DisplayRight(id, *tra);
        case kRecipe: return RefreshBottom();
        default: return;
    }
}

int Forge::ItemLevel(int furthest) {
    // Whole division drops the remainder: 14 gives 2 and 5 gives 1. Anything below 5, zero
    // included, also gives 1, so no item gets level 0.
    return furthest >= kMonsterLevelsPerItemLevel ? furthest / kMonsterLevelsPerItemLevel : 1;
}

const Json& Forge::Recipe() const {
    const size_t split = id.find('_');
    static const Json kNone;
    // A level row's `id` has no underscore and so names no recipe. For "2_15" the part before the
    // first underscore, "2", picks the level and "15" the recipe in its "data".
    if (split == std::string::npos) return kNone;
    const Json& level = json::Get(LevelsTable(), std::string_view(id).substr(0, split));
    return json::Get(json::Get(level, "data"), std::string_view(id).substr(split + 1));
}

void Forge::DisplayForge() {
    GameObject& panel = *tra;
    panel.SetActive(true);
    // The recipe's parts stay hidden until RefreshBottom fills them for a chosen recipe.
    for (const char* part : {"Bottom", "Top", "Center"}) panel.Require(part).SetActive(false);
    GameObject& rows = panel.Require("Left");
    Tool::deleteDelGame(rows);
    const int64_t reached =
        json::Long(json::Get(json::Get(HeroSave::Peek(), savekey::kSideline), Tables::kForging),
                   savekey::profession::kLv);
    for (const auto& [key, level] : Listed(LevelsTable()).items()) {
        const std::optional<int64_t> number = ParseNumber<int64_t>(key);
        // With a forging level of 2, the keys "1" and "2" get a row and "3" does not; a key that
        // is no number is left out as well.
        if (!number || *number > reached) continue;
        GameObject& row = Tool::LoadByName("Att/Sideline/ForgeLeft", rows);
        SetText(row.Require("Text"), json::Text(level, "name"));
        Forge& button = row.Require<Forge>();
        button.tra = &panel;
        button.id = key;
    }
    DisplayRight(kFirstLevel, panel);
}

void Forge::DisplayRight(const std::string& id, GameObject& tra) {
    GameObject& rows = tra.Require("Right");
    Tool::deleteDelGame(rows);
    const Json& recipes = json::Get(json::Get(LevelsTable(), id), "data");
    for (const auto& [key, recipe] : Listed(recipes).items()) {
        GameObject& row = Tool::LoadByName("Att/Sideline/ForgeRight", rows);
        SetText(row.Require("Text"), json::Text(recipe, "name"));
        Forge& button = row.Require<Forge>();
        button.tra = &tra;
        // Recipe splits this again: level "1" and recipe key "3" make "1_3".
        button.id = id + "_" + key;
    }
}

void Forge::RefreshBottom() {
    const Json& recipe = Recipe();
    // Set pieces are found as forging finds them, so that every recipe that forges can be shown.
    const Json& row = StaticTask::GetEquipId(json::Int(recipe, "equip_id"));
    // Checked before the panel is touched, so a bad recipe leaves the previous one on show
    // together with its forge button.
    if (!row.is_object()) {
        Log::ErrorOnce("the forging recipe " + id + " makes no item of the equipment table");
        return;
    }
    GameObject& panel = *tra;
    for (const char* part : {"Bottom", "Top", "Center"}) panel.Require(part).SetActive(true);
    SetText(panel.Require("Bottom/Btn/Text"), "制造");
    SetText(panel.Require("Bottom/Cl"), Drug::MaterialLines(json::Get(recipe, "material"),
                                                            json::Get(HeroSave::Peek(), savekey::kKnapsack)));
    SetText(panel.Require("Top"), Tool::GetColor(json::Int(row, "quality"), json::Text(row, "name")) +
                                      " 类型：" + std::string(Tool::EquipType(json::Int(row, "type"))));

    GameObject& center = panel.Require("Center");
    Tool::deleteDelGame(center);
    SetText(center.Require("Top"), BaseStats(row));
    for (const Json& line : Listed(json::Get(row, "special"))) {
        StaticEquip::AddEquipAttr(center,
                                  AttRun::GetSpecial(json::Float(line, "num"), json::Int(line, "type")),
                                  StaticEquip::kSpecialColor);
    }
    Forge& button = panel.Require("Bottom/Btn").Require<Forge>();
    button.tra = &panel;
    // Ties the forge button to the recipe on show; GetEquip goes by this `id` alone when it picks
    // what to make.
    button.id = id;
}

void Forge::GetEquip() {
    const Json& recipe = Recipe();
    const Json& equipId = json::Get(recipe, "equip_id");
    const Json& row = StaticTask::GetEquipId(json::ToInt(equipId));
    if (!row.is_object()) return;
    const Json cost = Cost(recipe);
    // Short materials end the attempt before the quality is picked or the save is changed.
    if (!StaticEquip::HasMaterials(HeroSave::Peek(), cost)) return;
    const int quality = StaticSkill::GetQuality(json::Int(row, "max_quality"), json::Int(row, "quality"));
    const int lv = ItemLevel(StaticTask::GetMaxLv());
    // Spending and adding share one change, so that neither is written without the other.
    HeroSave::Change([&](Json& user) {
        StaticEquip::SpendMaterials(user, cost);
        StaticTask::SaveTaskEquip(user, equipId, lv, quality);
    });
    Tool::Instance->AttNoText("制造成功，请在背包内查看");
}
