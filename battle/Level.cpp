/*
 * Turns clicks into three steps, chosen by type: show the picker and pause the battle, list a
 * region's stages, or switch to a stage. ListStages builds the rows and gives each open one the
 * num and type that GoToStage later needs. Progress is read from the hero save, and the chosen
 * stage is written there before the run is ended.
 */
#include "battle/Level.h"

#include "battle/AttRun.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/io/Log.h"
#include "platform/io/Numbers.h"
#include "platform/io/Text.h"
#include "platform/ui/Label.h"
#include "services/HeroSave.h"
#include "services/PublicText.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"

REGISTER_COMPONENT(Level);

namespace {

constexpr Color kClosedStage{0.5f, 0.5f, 0.5f, 1};

struct RegionName {
    int region;
    const char* name;
};
constexpr RegionName kRegionNames[] = {
    {.region = 2, .name = "哈拉沙漠"}, {.region = 3, .name = "雷霆高地"}, {.region = 4, .name = "极北之地"},
    {.region = 5, .name = "纳格兰"},   {.region = 6, .name = "熔岩之地"},
};
constexpr char kFirstRegion[] = "黑暗森林";

}  // namespace

void Level::Load(Fields& fields) {
    RoleButton::Load(fields);
    fields.Read("num", num);
}

void Level::OnClick() {
    switch (type) {
        case kOpen:
            Picker().SetActive(true);
            AttRun::Instance->Pause();
            break;
        case kRegion: ListStages(); break;
        case kStage: GoToStage(); break;
        default: break;
    }
}

std::string Level::GetName(int gonum) {
    for (const RegionName& row : kRegionNames) {
        if (row.region == gonum) return row.name;
    }
    return kFirstRegion;
}

GameObject& Level::Picker() {
    return AttRun::Instance->defprompt->Require("Level");
}

void Level::ListStages() const {
    const int region = ParseNumber<int>(num).value_or(0);
    const Json& user = HeroSave::Peek();
    const int furthest = json::Int(user, savekey::kBarrierMax);
    const int furthestStage = json::Int(user, savekey::kBarrierMaxNum);
    // The prompt names the furthest region reached, not the one clicked: with 2 reached and 4
    // clicked it names region 2.
    if (furthest < region) return Tool::Instance->AttNoText("请先通关" + GetName(furthest));

    GameObject& list = Picker().Require("LevelRun");
    list.SetActive(true);
    GameObject& rows = list.Require("Center");
    for (GameObject* row : rows.Children()) Destroy(row);
    const int stages = json::Int(Tables::Region(region), "max_level");
    Log::Info(std::to_string(furthest) + "__" + std::to_string(furthestStage));
    for (int k = 1; k <= stages; ++k) {
        GameObject& row = Tool::LoadByName(kRowTemplate, rows);
        Label& caption = PublicText::In(row.Require("Text"));
        caption.text = std::to_string(k);
        Level& role = row.Require<Level>();
        // Regions before the furthest are open in full, the furthest only up to furthestStage.
        // With 3 and 5 saved, all of region 2 is open, and of region 3 the rows 1 to 5.
        if (region < furthest || k <= furthestStage) {
            role.num = std::to_string(region) + "_" + std::to_string(k);
            role.type = kStage;
        } else {
            caption.color = kClosedStage;
            // 0 matches no case in OnClick, so a closed row ignores clicks.
            role.type = 0;
        }
    }
}

void Level::GoToStage() const {
    // "3_12" gives region 3 and stage 12; a text that does not split in two leaves the save
    // untouched.
    const std::vector<std::string> parts = text::Split(num, "_");
    if (parts.size() != 2) return;
    HeroSave::Change([&parts](Json& user) {
        user[savekey::kBarrier] = parts[0];
        user[savekey::kBarrierNum] = parts[1];
    });
    Picker().SetActive(false);
    // The row's list.
    if (GameObject* list = Object().Parent() ? Object().Parent()->Parent() : nullptr) list->SetActive(false);
    // Comes last, so that the ending run already finds the new stage in the save.
    AttRun::Instance->GameOver(AttRun::kSwitched, 0, 0);
}
