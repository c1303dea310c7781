/*
 * Lists one page of the table's artifacts, owned or not by the button's filter. The table supplies
 * names and effects, the account's save supplies level and fragments, and the two are joined by
 * the artifact's key. Old rows are cleared first, and the pager gets the number of matches over
 * all pages.
 */
#include "progression/Artifact.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/io/Numbers.h"
#include "platform/io/Text.h"
#include "platform/ui/Image.h"
#include "services/AccountSave.h"
#include "services/PublicText.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"

REGISTER_COMPONENT(Artifact);

namespace {

// The effect text of `value` points: the row's description with its placeholder filled.
std::string Effect(const Json& row, int64_t value) {
    // Replaces each capital A in the description, so the table's text can't use that letter for
    // anything else.
    return text::ReplaceAll(json::Text(row, "describe"), "A", std::to_string(value));
}

std::string DescribeAt(const Json& row, int64_t lv) {
    const int64_t per = json::Long(row, "num");
    const int64_t most = json::Long(row, "max_lv");
    // An artifact at level 0 shows what its first level would give.
    if (lv <= 0) return Effect(row, per);
    // At the top level there is no next level to preview. Below it both are shown: with num 5 and
    // max_lv 10, level 3 reads 15 now and 20 next.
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
    const Json owned = json::Get(AccountSave::Read(), savekey::kAmulet);
    const Json& table = Tables::Artifacts();
    int counted = 0;
    if (table.is_object()) {
        for (const auto& [key, row] : table.items()) {
            const Json& progress = json::Get(owned, key);
            const int lv = json::Int(progress, savekey::artifact::kLv);
            // Level decides ownership, not the presence of a save entry: one with fragments but
            // level 0 is still listed as not owned.
            if ((num == kOwned) != (lv >= 1)) continue;
            if (!OnPage(++counted, page)) continue;
            GameObject& line = Tool::LoadByName("Home/Artifact", center);
            line.name = key;
            PublicText::In(line.Require("Name")).text =
                json::Text(row, "name") + " LV " + std::to_string(lv) + "/" + json::Text(row, "max_lv");
            // A row with a "special" text shows that in place of the fragment count.
            PublicText::In(line.Require("Num")).text =
                json::Has(row, "special")
                    ? json::Text(row, "special")
                    : "碎片数 " + std::to_string(json::Long(progress, savekey::artifact::kExp)) + "/" +
                          std::to_string(Tool::GetArtifactExp(lv));
            // Giving only a path leaves the index at kWhole, so no sheet cell is picked.
            line.Require("Left/EquipImg").Require<Image>().sprite = {"Img/Bg/Artifact/" +
                                                                     json::Text(row, "ico")};
            PublicText::In(line.Require("Describe")).text = DescribeAt(row, lv);
        }
    }
    ShowPager(panel, page, counted);
}
