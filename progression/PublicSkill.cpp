/*
 * Draws the shop for public skills and talents and handles the clicks on its buttons, all of which
 * are this one component with a different `type`. The lists are rebuilt from the tables and the
 * account save, and the drawing code hands each new button its target through `pagenum` and
 * `talentJob`, so a click needs no search. The skill list keeps its current page in the visible
 * page label, which Page reads back. A purchase settles the diamonds first, then raises the level
 * in the save, then redraws from the level that was stored.
 */
#include "progression/PublicSkill.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/io/Numbers.h"
#include "platform/io/Text.h"
#include "platform/ui/Image.h"
#include "progression/SkillText.h"
#include "services/AccountSave.h"
#include "services/PublicText.h"
#include "services/Purse.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"

REGISTER_COMPONENT(PublicSkill);

namespace {

GameObject& Root() {
    return Tool::Instance->Object();
}
const Json& Talents() {
    return Tables::Talents();
}

}  // namespace

void PublicSkill::Load(Fields& fields) {
    RoleButton::Load(fields);
    fields.Read("pagenum", pagenum);
}

void PublicSkill::OnClick() {
    Tool::Instance->ClickAudio();
    switch (type) {
        case kNotOwnedTab:
        case kOwnedTab:
            // Both arrows must learn the tab before it is drawn, because Page runs on the clicked
            // arrow and draws the tab in that arrow's own `pagenum`. The two tab roles have the
            // values of kNotOwned and kOwned, so `type` serves directly as the tab.
            for (const char* name : {"Left", "Right"}) {
                Root().Require("PublicSkills/Bottom").Require(name).Require<PublicSkill>().pagenum = type;
            }
            return DisSkill(type, 1);
        case kPreviousPage: return Page(-1);
        case kNextPage: return Page(1);
        case kBuySkill: return UpSkill();
        // The detail stays hidden until SelectTalent fills it, so a reopened panel doesn't show
        // the talent chosen last time.
        case kOpenTalents: Root().Require("PublicTalent/Bottom").SetActive(false); return DisTalent();
        case kShowTalent: return SelectTalent();
        case kBuyTalent: return UpTalent();
        case kDeleteAll: return Root().Require("PublicSkills/DeleteAsk").SetActive(true);
        case kDeleteAllConfirmed:
            Prefs().DeleteAll();
            // No panel of this scene may read what is gone: the boot scene begins the account anew.
            return LoadScene("boot");
        default: return;
    }
}

void PublicSkill::DisSkill(int sktype, int page) {
    const Json account = AccountSave::Read();
    const Json& owned = json::Get(account, savekey::kPublicSkill);
    GameObject& panel = Root().Require("PublicSkills");
    panel.SetActive(true);
    GameObject& grid = panel.Require("SkillGrid");
    Tool::deleteDelGame(grid);

    // Counts the skills that belong to the tab, on whatever page they fall, since the page total
    // needs them as well as the rows drawn.
    int64_t counted = 0;
    for (const Json& entry : Tables::PublicSkills()) {
        const std::string id = json::ToText(entry);
        const Json& sk = Tables::Skill(id);
        // Keeps a skill when its ownership agrees with the tab: on tab 1 an owned id gives true !=
        // false and is skipped, on tab 2 it gives true != true and stays. Ids without a record are
        // left out of the count too.
        if (!sk.is_object() || json::Has(owned, id) != (sktype == kOwned)) continue;
        ++counted;
        // `counted` starts at 1, so page 2 takes skills 8 to 14. The page is widened before
        // multiplying, which keeps the product from overflowing an int.
        if (counted > int64_t{page - 1} * kRowsPerPage && counted <= int64_t{page} * kRowsPerPage) {
            SkillJs(sktype, sk, grid, Tool::Instance->skill_ico, sktype == kOwned ? json::Int(owned, id) : 1);
        }
    }
    // Rounds up: 15 skills give (15 + 6) / 7 = 3 pages. An empty tab still reads "1/1", which Page
    // can parse.
    const int64_t pages = std::max<int64_t>(1, (counted + kRowsPerPage - 1) / kRowsPerPage);
    SetText(panel.Require("Bottom/Page"), std::to_string(page) + "/" + std::to_string(pages));
}

// The label is the state here: "2/3" with step 1 becomes page 3, and another step stays at 3. A
// label that doesn't split into two numbers falls back to 1 for what is missing. Changing the
// label's format in DisSkill means changing this parsing as well.
void PublicSkill::Page(int step) {
    const std::vector<std::string> parts =
        text::Split(PublicText::In(Root().Require("PublicSkills/Bottom/Page")).text, "/");
    const int page = parts.size() == 2 ? ParseNumber<int>(parts[0]).value_or(1) : 1;
    const int pages = parts.size() == 2 ? ParseNumber<int>(parts[1]).value_or(1) : 1;
    // std::clamp requires its upper bound not to lie below the lower one, hence at least one page.
    DisSkill(pagenum, std::clamp(page + step, 1, std::max(pages, 1)));
}

void PublicSkill::SkillJs(int sktype, const Json& sk, GameObject& tr, const SpriteSheet& icos, int lv) {
    GameObject& row = Tool::LoadByName("Home/Skill", tr);
    row.Require("Ico").Require<Image>().sprite = icos[json::Int(sk, "ico")];
    SetText(row.Require("Name"), json::Text(sk, "name"));
    RefreshSkill(row, lv, sk, sktype);
}

// Also redraws a row in place after a purchase, so it sets the visibility of the buy parts both
// ways and not just when hiding them.
void PublicSkill::RefreshSkill(const GameObject& tr, int lv, const Json& sk, int sktype) {
    const int top = json::Int(sk, "max_lv");
    const bool owned = sktype == kOwned;
    SetText(tr.Require("Lv"), " 等级:" + std::to_string(owned ? lv : 0) + "/" + std::to_string(top));
    std::string effect;
    if (!owned) {
        // A skill not yet owned shows level 0 but the effect of its first level, which is what the
        // purchase gives.
        effect = SkillText::Effect(sk, json::Long(sk, "num"));
    } else {
        effect = SkillText::Effect(sk, SkillText::LevelValue(sk, lv));
        // At the top level no further value is shown. With "num" 10, "num_lv" 5 and level 3 the
        // text has 20 now and 25 next.
        if (lv < top)
            effect = SkillText::WithNextLevel(
                effect, SkillText::Effect(sk, SkillText::LevelValue(sk, int64_t{lv} + 1)));
    }
    SetText(tr.Require("Describe"), std::move(effect));

    const bool buyable = !owned || lv < top;
    for (const char* name : {"Btn", "Masonry", "Image"}) tr.Require(name).SetActive(buyable);
    if (!buyable) return;
    SetText(tr.Require("Masonry"), json::Text(sk, "masonry"));
    // UpSkill runs on this button and finds the skill by this id.
    tr.Require("Btn").Require<PublicSkill>().pagenum = json::Int(sk, "id");
}

void PublicSkill::UpSkill() {
    const std::string id = std::to_string(pagenum);
    const Json& sk = Tables::Skill(id);
    if (!sk.is_object()) return;
    const int64_t price = json::Long(sk, "masonry");
    // Payment comes before the save is touched, so a refused payment leaves the level as it was.
    if (!Purse::SpendDiamonds(price, Purse::Scene::kHome)) return;
    int level = 0;
    AccountSave::Change(
        [&](Json& account) { level = ClampToInt32(json::Add(account[savekey::kPublicSkill], id, 1)); });
    // The button's parent is its row. It is drawn as owned even when bought from the tab of skills
    // not owned, so it changes at once to its new level and the price of the next; it leaves that
    // tab when the list is next drawn.
    RefreshSkill(Object().RequireParent(), level, sk, kOwned);
    Tool::Instance->RefreshTop();
}

void PublicSkill::DisTalent() {
    GameObject& panel = Root().Require("PublicTalent");
    panel.SetActive(true);
    GameObject& grid = panel.Require("SkillGrid");
    Tool::deleteDelGame(grid);
    // Copied and not bound by reference, so that it doesn't depend on the lifetime of what Read
    // returns.
    const Json owned = json::Get(AccountSave::Read(), savekey::kPublicTalent);
    int64_t total = 0;
    // The sum of the levels of all talents owned, which decides below which cells are lit.
    for (const std::string& id : json::Keys(owned)) total = SaturatedSum(total, json::Long(owned, id));

    for (const auto& [row, ids] : Tables::TalentRows().items()) {
        GameObject& line = Tool::LoadByName("Home/TalentX", grid);
        for (const Json& entry : ids) {
            const std::string id = json::ToText(entry);
            const Json& talent = json::Get(Talents(), id);
            if (!talent.is_object()) continue;
            GameObject& cell = Tool::LoadByName("Home/Talent", line);
            SetText(cell.Require("Image/Text"), json::Text(talent, "name"));
            SetText(cell.Require("Lv"),
                    std::to_string(json::Long(owned, id)) + "/" + json::Text(talent, "max_lv"));
            // A talent lights up once the total reaches its "lv_num": levels 4 and 6 make 10,
            // enough for a threshold of 10 but not 11. Other cells keep the colours they were
            // loaded with.
            if (total >= json::Long(talent, "lv_num")) {
                cell.Require("Image").Require<Image>().color = kWhite;
                PublicText::In(cell.Require("Image/Text")).color = kWhite;
            }
            PublicSkill& button = cell.Require<PublicSkill>();
            button.talentJob = talent;
            button.pagenum = json::ToInt(entry);
        }
    }
}

void PublicSkill::SelectTalent() {
    GameObject& bottom = Root().Require("PublicTalent/Bottom");
    bottom.SetActive(true);
    const Json account = AccountSave::Read();
    // The cell carries the record and the id but no level, so the level comes from the save.
    RefreshTanent(json::Int(json::Get(account, savekey::kPublicTalent), std::to_string(pagenum)), bottom,
                  talentJob);
    SetText(bottom.Require("Image"), json::Text(talentJob, "masonry"));
    PublicSkill& buy = bottom.Require("Btn").Require<PublicSkill>();
    buy.pagenum = pagenum;
    buy.talentJob = talentJob;
}

void PublicSkill::RefreshTanent(int lv, const GameObject& bottom, const Json& talentJob) {
    SetText(bottom.Require("Name"), json::Text(talentJob, "name") + "(等级:" + std::to_string(lv) + ")");
    const int64_t num = json::Long(talentJob, "num");
    // A talent's effect is "num" times the level, unlike a skill's. Level 0 shows the first
    // level's effect with no next one: with "num" 3, level 0 shows 3, and level 2 shows 6 followed
    // by 9, if its top is above 2.
    std::string effect = SkillText::Effect(talentJob, lv == 0 ? num : SaturatedProduct(num, lv));
    if (lv > 0 && lv < json::Int(talentJob, "max_lv")) {
        effect = SkillText::WithNextLevel(
            effect, SkillText::Effect(talentJob, SaturatedProduct(num, int64_t{lv} + 1)));
    }
    SetText(bottom.Require("Describe"), std::move(effect));
}

void PublicSkill::UpTalent() {
    if (!talentJob.is_object()) return;
    const std::string id = std::to_string(pagenum);
    const int64_t price = json::Long(talentJob, "masonry");
    // The order matters: the balance is checked, then the level cap, and the diamonds are taken
    // last, so a talent already at its top costs nothing.
    if (!Purse::AffordDiamonds(price, Purse::Scene::kHome)) return;
    const Json account = AccountSave::Read();
    if (json::Long(json::Get(account, savekey::kPublicTalent), id) >= json::Long(talentJob, "max_lv")) {
        return Tool::Instance->NoText("等级已满");
    }
    Purse::TakeDiamonds(price);
    int level = 0;
    AccountSave::Change(
        [&](Json& changed) { level = ClampToInt32(json::Add(changed[savekey::kPublicTalent], id, 1)); });
    RefreshTanent(level, Object().RequireParent(), talentJob);
    Tool::Instance->RefreshTop();
    // The whole grid is redrawn because one more level raises the total and can light other
    // talents. This button sits in the detail, outside the grid, so it outlives the redraw.
    DisTalent();
}
