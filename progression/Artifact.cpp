#include "progression/Artifact.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/io/Numbers.h"
#include "platform/io/Text.h"
#include "platform/ui/Image.h"
#include "services/AccountSave.h"
#include "services/PublicText.h"
#include "services/Tool.h"

REGISTER_COMPONENT(Artifact);

namespace {

// The effect text of `value` points: the row's description with its placeholder filled.
std::string Effect(const Json& row, int64_t value) {
    return text::ReplaceAll(json::Text(row, "describe"), "A", std::to_string(value));
}

std::string DescribeAt(const Json& row, int64_t lv) {
    const int64_t per = json::Long(row, "num");
    const int64_t most = json::Long(row, "max_lv");
    if (lv <= 0) return Effect(row, per);
    if (lv >= most) return Effect(row, SaturatedProduct(per, lv));
    return "当前等级 " + Effect(row, SaturatedProduct(per, lv)) + "\r\n下一级  <color=#2DAA44>" +
           Effect(row, SaturatedProduct(per, lv + 1)) + "</color>";
}

}  // namespace

GameObject& Artifact::Panel() {
    return Tool::Instance->Object().Require("Artifacts");
}

void Artifact::ArtifactList(int page) const {
    GameObject& panel = Panel();
    GameObject& center = panel.Require("Center");
    Tool::deleteDelGame(center);
    const Json owned = json::Get(AccountSave::Read(), "amulet");
    const Json& table = json::Get(Tool::Instance->equipJob, "3000");
    int kept = 0;
    if (table.is_object()) {
        for (const auto& [key, row] : table.items()) {
            const Json& progress = json::Get(owned, key);
            const int lv = json::Int(progress, "lv");
            if ((num == kOwned) != (lv >= 1)) continue;
            ++kept;
            if (kept <= kPage * (page - 1) || kept > kPage * page) continue;
            GameObject& line = Tool::LoadByName("Home/Artifact", center);
            line.name = key;
            PublicText::In(line.Require("Name")).text =
                json::Text(row, "name") + " LV " + std::to_string(lv) + "/" + json::Text(row, "max_lv");
            PublicText::In(line.Require("Num")).text =
                json::Has(row, "special") ? json::Text(row, "special")
                                          : "碎片数 " + std::to_string(json::Long(progress, "exp")) + "/" +
                                                std::to_string(Tool::GetArtifactExp(lv));
            line.Require("Left/EquipImg").Require<Image>().sprite = {"Img/Bg/Artifact/" +
                                                                     json::Text(row, "ico")};
            PublicText::In(line.Require("Describe")).text = DescribeAt(row, lv);
        }
    }
    const int pages = std::max((kept + kPage - 1) / kPage, 1);
    const GameObject& pager = panel.Require("Page");
    PublicText::In(pager.Require("Num")).text = std::to_string(page) + "/" + std::to_string(pages);
    // Paging keeps to the filter of the list on show.
    for (const char* button : {"Left", "Right"}) pager.Require(button).Require<Artifact>().num = num;
}

void Artifact::Load(Fields& fields) {
    RoleButton::Load(fields);
    fields.Read("num", num);
}

void Artifact::OnClick() {
    switch (type) {
        case kOpen: Panel().SetActive(true); return ArtifactList(1);
        case kFirstPage: return ArtifactList(1);
        case kPrevious:
        case kNext: {
            const auto [page, pages] = Tool::ShownPage(Object().RequireParent());
            return ArtifactList(type == kPrevious ? std::max(page - 1, 1) : std::min(page + 1, pages));
        }
        default: return;
    }
}
