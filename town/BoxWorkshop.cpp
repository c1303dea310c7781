/*
 * Runs the workshop, where materials are combined into the next grade or split into the one below.
 * XsBox opens the panel and Display fills it for a mode; choosing a row runs ClickEquip, which
 * previews the craft and passes the material's id to the action button. Conflate or Split then
 * checks its list and the bag before changing the save. Grades are reached by adding or
 * subtracting one from an id, so the lists decide where a chain ends.
 */
#include <algorithm>

#include "battle/AttRun.h"
#include "platform/ui/Image.h"
#include "services/HeroSave.h"
#include "services/PublicText.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"
#include "town/Box.h"
#include "town/StaticTask.h"

namespace {

// The materials of each mode, in the order listed; chains of grades have consecutive ids.
constexpr int kCombineList[] = {21, 22, 23, 28, 29, 30, 35, 36, 37, 44, 45, 46, 49, 50, 51};
// The lowest grades, such as 21, are missing here, and highest ones, such as 47, are missing from
// the list above.
constexpr int kSplitList[] = {22, 23, 24, 25, 29, 30, 31, 32, 36, 37, 38, 39, 53, 52, 51, 50, 48, 47, 46, 45};
// Three pieces make one of the next grade; one splits into two of the grade below.
constexpr int kCombineCost = 3;
// Going up and back loses a piece: three of 21 make one 22, which splits into two of 21.
constexpr int kSplitYield = 2;
constexpr char kEmptySlot[] = "Img/Bg/EquipBg/Brown";

GameObject& Workshop() {
    return AttRun::Instance->city->Require("TaskTs");
}

const Json& ItemRow(int id) {
    return Tables::Item(id);
}

Sprite Icon(const Json& item) {
    return {"Img/Bg/b1", json::Int(item, "ico")};
}

template <size_t N>
bool Lists(const int (&list)[N], int id) {
    return std::ranges::find(list, id) != std::end(list);
}

}  // namespace

void Box::XsBox() const {
    StaticTask::CloseTask(AttRun::Instance->toptra->Require("Task"));
    Workshop().SetActive(true);
    Display(status);
}

// Rebuilds the rows and empties the slots, but leaves the action button's id alone, so an earlier
// choice still stands after a change of mode.
void Box::Display(int sta) const {
    const GameObject& panel = Workshop();
    GameObject& list = panel.Require("Bottom/Image");
    Tool::deleteDelGame(list);
    const Json& bag = json::Get(HeroSave::Peek(), savekey::kKnapsack);
    const auto add = [&](int material) {
        const std::string key = std::to_string(material);
        // A material used up can remain in the bag with a count of 0.
        if (json::Long(bag, key) <= 0) return;
        const GameObject& row = Tool::LoadByName("Att/City/HcEquip", list);
        row.Require("Image").Require<Image>().sprite = Icon(ItemRow(material));
        SetText(row.Require("Text"), json::Text(bag, key));
        Box& choose = row.Require<Box>();
        choose.id = key;
        choose.status = sta;
    };
    if (sta == kCombine) {
        std::ranges::for_each(kCombineList, add);
    } else {
        std::ranges::for_each(kSplitList, add);
    }
    GameObject& action = panel.Require("Top/Btn");
    action.Require<Box>().status = sta;
    SetText(action, sta == kCombine ? "合成" : "分解");
    for (const char* side : {"Top/Left", "Top/Right"}) {
        const GameObject& slot = panel.Require(side);
        slot.Require("Image").Require<Image>().sprite = {kEmptySlot};
        SetText(slot, "");
    }
}

// Runs for a row and, after a craft, for the action button itself. Three pieces of 21 read as
// "3/3" beside the name, with 22 and "+1" on the right.
void Box::ClickEquip() {
    const GameObject& panel = Workshop();
    const int material = json::ToInt(Json(id));
    const bool combine = status == kCombine;
    const Json& item = ItemRow(material);
    const GameObject& left = panel.Require("Top/Left");
    left.Require("Image").Require<Image>().sprite = Icon(item);
    const Json& held = json::Get(json::Get(HeroSave::Peek(), savekey::kKnapsack), id);
    // A material missing from the bag shows no count, just the amount needed.
    SetText(left, json::Text(item, "name") + (held.is_null() ? "" : json::ToText(held)) + (combine ? "/3" : "/1"));

    // An id at the end of its chain has no result to show.
    const Json& result = ItemRow(combine ? material + 1 : material - 1);
    const GameObject& right = panel.Require("Top/Right");
    right.Require("Image").Require<Image>().sprite = result.is_object() ? Icon(result) : Sprite{kEmptySlot};
    SetText(right, result.is_object() ? json::Text(result, "name") + (combine ? "+1" : "+2") : "");
    panel.Require("Top/Btn").Require<Box>().id = id;
}

void Box::Conflate(int id) {
    // Only the listed materials combine, whichever list the choice was made in.
    if (!Lists(kCombineList, id)) return Tool::Instance->AttNoText("该材料已是合成上限");
    const std::string key = std::to_string(id);
    if (json::Long(json::Get(HeroSave::Peek(), savekey::kKnapsack), key) < kCombineCost) {
        return Tool::Instance->AttNoText("合成材料不足");
    }
    // The cost and the product go into one change, so the save is not written with only one of
    // them.
    HeroSave::Change([&key, id](Json& user) {
        json::Add(user[savekey::kKnapsack], key, -kCombineCost);
        json::Add(user[savekey::kKnapsack], std::to_string(id + 1), 1);
    });
}

// Takes one piece and adds two of the id below, so 22 gives two of 21. The list is checked before
// the count, so an unlisted material is refused however many are held.
void Box::Split(int id) {
    if (!Lists(kSplitList, id)) return Tool::Instance->AttNoText("初级材料无法分解");
    const std::string key = std::to_string(id);
    if (json::Long(json::Get(HeroSave::Peek(), savekey::kKnapsack), key) < 1)
        return Tool::Instance->AttNoText("分解材料不足");
    HeroSave::Change([&key, id](Json& user) {
        json::Add(user[savekey::kKnapsack], key, -1);
        json::Add(user[savekey::kKnapsack], std::to_string(id - 1), kSplitYield);
    });
}
