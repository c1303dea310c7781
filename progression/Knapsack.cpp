/*
 * Fills the materials bag from the hero's save, a page of cells at a time, and answers clicks on
 * its buttons. DisplayKnapsack clears the list and builds it anew, storing each item's table row
 * in its cell; a click on the cell then writes that row's name and description below the list. The
 * page on show is kept in no field: the pager buttons ask Tool::ShownPage for it.
 */
#include "progression/Knapsack.h"

#include <algorithm>
#include <charconv>

#include "battle/AttRun.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/ui/Image.h"
#include "services/HeroSave.h"
#include "services/PublicText.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"

REGISTER_COMPONENT(Knapsack);

namespace {

// A material's id, or nothing for a key that names no material.
std::optional<int> MaterialId(std::string_view key) {
    int id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    // The whole key must be a number, so "12a" is refused, as are ids from 1000 on.
    if (error != std::errc() || end != key.data() + key.size() || id >= Knapsack::kFirstConsumable) return {};
    return id;
}

}  // namespace

GameObject& Knapsack::Panel() {
    return Tool::Instance->defPrompt->RequireParent().Require("KnapsackPanel");
}

void Knapsack::DisplayKnapsack(int page) {
    GameObject& panel = Panel();
    PublicText::In(panel.Require("BottomText")).text = "";
    panel.SetActive(true);
    GameObject& list = panel.Require("Knapsacks");
    Tool::deleteDelGame(list);
    const SpriteSheet sheet{"Img/Bg/b1"};
    const Json& items = Tables::Items();
    const Json& bag = json::Get(HeroSave::Peek(), savekey::kKnapsack);
    int kept = 0;
    if (bag.is_object()) {
        for (const auto& [key, count] : bag.items()) {
            if (!MaterialId(key) || json::ToLong(count) <= 0) continue;
            // A material the table does not know cannot be shown, nor counted on a page.
            const Json& row = json::Get(items, key);
            if (!row.is_object()) continue;
            ++kept;
            // Materials off the page are still counted, since the page total needs them. Page 2
            // shows the 36th to the 70th.
            if (kept <= kPage * (page - 1) || kept > kPage * page) continue;
            GameObject& cell = Tool::LoadByName("Att/KnapsackBtn", list);
            cell.name = key;
            PublicText::In(cell.Require("Num")).text = json::ToText(count);
            cell.Require("Equip").Require<Image>().sprite = sheet[json::Int(row, "ico")];
            cell.Require<Knapsack>().knaJob = row;
        }
    }
    // Rounds up: 36 materials make 2 pages. An empty bag still counts as one page.
    const int pages = std::max((kept + kPage - 1) / kPage, 1);
    PublicText::In(panel.Require("Page/Num")).text = std::to_string(page) + "/" + std::to_string(pages);
}

void Knapsack::KnapsackText() const {
    PublicText::In(Panel().Require("BottomText")).text =
        json::Text(knaJob, "name") + "\r\n" + json::Text(knaJob, "describe");
}

void Knapsack::Load(Fields& fields) {
    RoleButton::Load(fields);
}

void Knapsack::OnClick() {
    switch (type) {
        case kOpen: AttRun::Instance->Pause(); return DisplayKnapsack(1);
        case kShowItem: return KnapsackText();
        case kPrevious:
        case kNext: {
            const auto [page, pages] = Tool::ShownPage(Object().RequireParent());
            // Stops at the first and last page instead of wrapping round.
            return DisplayKnapsack(type == kPrevious ? std::max(page - 1, 1) : std::min(page + 1, pages));
        }
        default: return;
    }
}
