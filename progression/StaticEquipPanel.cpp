/*
 * Fills the equipment panels: the tooltip of one item, the nine slot cells of the hero or another
 * unit, and a paged bag list for one slot. Saved records are turned into views, and a view is
 * moved or stored into the Equip button that shows it, along with the unit and the place it came
 * from, so that a later click knows what to act on. Lists are emptied and rebuilt on each call.
 * Before the bag list is emptied, a detail that depends on one of its rows is closed.
 */
#include "progression/StaticEquipPanel.h"

#include <algorithm>

#include "battle/AttRun.h"
#include "battle/User.h"
#include "platform/io/Numbers.h"
#include "platform/ui/Image.h"
#include "progression/Equip.h"
#include "services/HeroSave.h"
#include "services/PublicText.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"

namespace {

// Slots count from 1, and the same number names the cell ("Eq1" to "Eq9"), the key in the worn
// items and the tab of the bag list.
constexpr int kSlots = 9;
constexpr const char* kSetName = "#90E954";
constexpr const char* kWornPiece = "#11AC0C";
constexpr const char* kMissingPiece = "#C4C2C2";

// Text that can't be read as a colour gives white.
Color Hex(const char* text) {
    return Color::FromHex(text).value_or(kWhite);
}

// The set's rows, and its tiers in place of the description, counted by what the hero wears.
void SetRows(const GameObject& panel, const Json& view) {
    GameObject& rows = panel.Require("Tz");
    // Emptied before the early return, so a plain item doesn't keep the rows of a set shown
    // earlier.
    Tool::deleteDelGame(rows);
    const std::string id = json::Text(view, savekey::item::kId);
    // Ids up to kLastPlainItem belong to no set. An id that isn't a number counts as 0 and so as
    // plain.
    if (ParseNumber<int64_t>(id).value_or(0) <= StaticEquip::kLastPlainItem) return;
    // Two lookups: from the piece's id to its set's id, then to the set.
    const Json& set = json::Get(Tables::Sets(), json::Text(Tables::SetOfPiece(), id));
    StaticEquip::AddEquipAttr(rows, json::Text(set, "name"), Hex(kSetName));

    const Json& worn = json::Get(HeroSave::Peek(), savekey::kEquips);
    const Json& pieces = json::Get(set, "equip");
    const auto wears = [&worn](const std::string& piece) {
        return std::ranges::any_of(worn.items(), [&](const auto& item) {
            return json::Text(item.value(), savekey::item::kId) == piece;
        });
    };
    int count = 0;
    for (const auto& [piece, row] : pieces.items()) {
        const bool worn_now = worn.is_object() && wears(piece);
        // The loop goes over the set's pieces and not over the worn items, so the same piece worn
        // twice counts once.
        count += worn_now ? 1 : 0;
        StaticEquip::AddEquipAttr(rows, json::Text(row, "name"), Hex(worn_now ? kWornPiece : kMissingPiece));
    }
    std::string tiers;
    for (const Json& tier : json::Get(set, "lv")) {
        // With two pieces worn, a tier with "num" 2 gets the colour of worn pieces and one with
        // "num" 4 stays grey. Unreached tiers are still listed.
        const bool reached = count >= json::Int(tier, "num");
        tiers.append("<color=").append(reached ? kWornPiece : kMissingPiece).append(">(");
        tiers.append(json::Text(tier, "num")).append(")件").append(json::Text(tier, "describe"));
        tiers.append("</color>\r\n");
    }
    PublicText::In(panel.Require("Describe")).text = tiers;
}

}  // namespace

void StaticEquip::DisEquipCon(const GameObject& panel, GameObject& rows, Json& view) {
    // The picture and slot label are optional, so panels with different layouts can share this
    // method. The name must exist, either under "Top" or directly on the panel.
    if (GameObject* picture = panel.Find("Top/Left/EquipImg"))
        picture->Require<Image>().sprite = {"Img/" + json::Text(view, "ico")};
    if (GameObject* slot = panel.Find("Top/Lv"))
        SetLabel(*slot, "类型：" + std::string(Tool::EquipType(json::Int(view, "type"))));
    const GameObject* name = panel.Find("Top/Name");
    SetLabel(name ? *name : panel.Require("Name"), json::Text(view, "name"),
             Tool::GetColor(json::Int(view, "quality")));

    for (const Json& line : json::Get(view, "attribute")) {
        // The view is passed as mutable because GetEqnum may write a VIP gift's level into it. The
        // rows are appended to `rows`, which isn't emptied here.
        const auto [base, bonus] = GetEqnum(line, view);
        // Widened before adding, so two large ints can't overflow. A value of 120 with a bonus of
        // 30 shows 150, or 750 when the line is life.
        const int64_t value = int64_t{base} + bonus;
        switch (json::Int(line, "type")) {
            case 1: AddEquipAttr(rows, "攻击+" + std::to_string(value), kWhite); break;
            case 2: AddEquipAttr(rows, "防御+" + std::to_string(value), kWhite); break;
            case 3: AddEquipAttr(rows, "生命+" + std::to_string(value * kShownLifeFactor), kWhite); break;
            default: AddEquipAttr(rows, "", kWhite);
        }
    }
    for (const Json& line : json::Get(view, "special"))
        AddEquipAttr(rows, AttRun::GetSpecial(SpecialValue(line, view), json::Int(line, "type")),
                     kSpecialColor);
    // Must come before SetRows, which replaces this text with the tiers when the item belongs to a
    // set.
    PublicText::In(panel.Require("Describe")).text = json::Text(view, "describe");
    SetRows(panel, view);
}

void StaticEquip::AddEquipAttr(GameObject& parent, std::string text, Color colour) {
    SetLabel(Tool::LoadByName("Att/EquipText", parent), std::move(text), colour);
}

void StaticEquip::SelectEquip(const GameObject& panel) {
    // The null `detail` marks these as the hero's own cells. The hero must already exist in the
    // battle, since it is dereferenced here.
    ShowSlots(panel, json::Get(HeroSave::Peek(), savekey::kEquips), *AttRun::Instance->hreo, nullptr,
              nullptr);
}

void StaticEquip::ShowSlots(const GameObject& panel, const Json& worn, User& unit, GameObject* detail,
                            GameObject* bag) {
    for (int slot = 1; slot <= kSlots; ++slot) {
        GameObject& cell = panel.Require("HeroEquip/Eq" + std::to_string(slot));
        Image& picture = cell.Require("Equip").Require<Image>();
        Equip& button = cell.Require<Equip>();
        const Json& record = json::Get(worn, std::to_string(slot));
        Json view = record.is_object() ? View(record) : Json();
        // Covers a slot with no record and also a record whose id has no table row; both are drawn
        // as empty.
        if (view.is_null()) {
            picture.sprite = {"Img/Bg/Equip/" + std::to_string(slot)};
            if (!detail) continue;
            // A mercenary's empty slot lists the bag's items for it.
            cell.Require("Border").Require<Image>().color = kEmptySlotBorder;
            button.type = Equip::kMercenaryBag;
            // For an empty cell the target is the bag list and `eqnum` is the slot to list, where
            // a filled cell below targets the detail.
            button.eqtr = bag;
            button.eqnum = slot;
            button.user = &unit;
            continue;
        }
        button.type = Equip::kShow;
        // `view` is moved from here, so the lines below read the button's copy.
        button.eqJob = std::move(view);
        button.is_hreo_equip = 1;
        button.user = &unit;
        if (detail) button.eqtr = detail;
        picture.sprite = {"Img/" + json::Text(button.eqJob, "ico")};
        cell.Require("Border").Require<Image>().color = Tool::GetColor(json::Int(record, savekey::item::kQu));
    }
}

void StaticEquip::Getknapsack(GameObject& list, int slot, int page, User* unit) {
    // A detail left open on a row that goes would act on an item that may be gone, sold or moved.
    const GameObject* prompts = AttRun::Instance ? AttRun::Instance->defprompt.Get() : nullptr;
    // A mercenary's items open in the shared prompt panel, the hero's in the panel beside the
    // list. Either may be absent, and then there is no detail to close.
    GameObject* detail = unit ? (prompts ? prompts->Find("Mercenary/EquipContent") : nullptr)
                              : list.RequireParent().Child("EquipContent");
    const GameObject* lock = detail ? detail->Find("Bottom/Lock") : nullptr;
    // The lock button remembers the row its detail was opened from. If that row's parent is this
    // list, it is about to be deleted. This has to be settled before the list is emptied, while
    // the row can still be asked for its parent.
    if (const Equip* shown = lock ? lock->Get<Equip>() : nullptr;
        shown && shown->equip_hero && shown->equip_hero->Object().Parent() == &list) {
        detail->SetActive(false);
    }
    Tool::deleteDelGame(list);
    const Json& bag = json::Get(HeroSave::Peek(), savekey::kKnapsackEquips);
    // Only the items of the slot count, so a page is counted over them.
    std::vector<std::pair<int, Json>> matches;
    for (int index = 0; index < std::ssize(bag); ++index) {
        const Json& record = bag[index];
        // Places in the bag can be empty: null, blank or with the id "0".
        if (record.is_null() || json::ToText(record).empty() || json::Text(record, savekey::item::kId) == "0")
            continue;
        if (json::Int(Row(json::Text(record, savekey::item::kId)), "type") != slot) continue;
        // The position in the saved bag is kept with the record, because filtering loses it.
        matches.emplace_back(index, record);
    }
    // Rounds up, so one item more than a full page makes two pages, and no items still make one.
    const int pages = std::max(static_cast<int>((matches.size() + Equip::kBagPage - 1) / Equip::kBagPage), 1);
    // A page that no longer exists, for instance after its last item was sold, falls back to the
    // last one there is.
    page = std::clamp(page, 1, pages);
    for (int m = (page - 1) * Equip::kBagPage; m < std::min<int>(page * Equip::kBagPage, std::ssize(matches));
         ++m) {
        const auto& [index, record] = matches[m];
        GameObject& row = Tool::LoadByName("Att/Knapsack", list);
        // Numbered through all pages, while `eqnum` is the place in the saved bag: the third
        // match, found at bag index 17, is named "3" and has `eqnum` 17.
        row.name = std::to_string(m + 1);
        Equip& cell = row.Require<Equip>();
        cell.eqnum = index;
        cell.eqJob = View(record);
        cell.is_hreo_equip = 0;
        // With no unit given the items are meant for the hero.
        cell.user = unit ? unit : AttRun::Instance->hreo.Get();
        if (unit) cell.eqtr = &AttRun::Instance->defprompt->Require("Mercenary/EquipContent");
        row.Require("Equip").Require<Image>().sprite = {"Img/" + json::Text(cell.eqJob, "ico")};
        row.Require("Border").Require<Image>().color = Tool::GetColor(json::Int(record, savekey::item::kQu));
    }

    // The page buttons beside the list, where it has them.
    if (GameObject* pager = list.RequireParent().Child("KnapsackPage")) {
        PublicText::In(pager->Require("Num")).text = std::to_string(page) + "/" + std::to_string(pages);
        for (Equip* button : pager->GetAllInChildren<Equip>()) {
            // On these buttons `eqnum` is the slot and not a bag index, and a null unit keeps
            // meaning the hero, so turning a page can ask for the same list again.
            button->eqnum = slot;
            button->user = unit;
        }
    }
    if (GameObject* tabs = list.RequireParent().Child("knapsackBtn")) {
        // Every tab is repainted, which also puts the one chosen before back to blue.
        for (int tab = 1; tab <= kSlots; ++tab) {
            tabs->Require("Img" + std::to_string(tab) + "/Bg").Require<Image>().sprite = {
                tab == slot ? "Img/Bg/EquipBg/Red" : "Img/Bg/EquipBg/Blue"};
        }
    }
}
