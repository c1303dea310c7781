/*
 * Lets the player browse the account's public skills during a battle and choose those the hero
 * carries. One class serves every button, and type picks the role. The path runs from opening the
 * panel to the list, whose rows hold id and lv, then to the detail, which hands its row to the two
 * switch buttons through skillgo. Carrying is stored in the hero's save, auto-cast in a
 * preference.
 */
#include "progression/AttPublicSkill.h"

#include "battle/AttRun.h"
#include "battle/Skill.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "progression/AutoCastFlags.h"
#include "progression/SkillText.h"
#include "services/AccountSave.h"
#include "services/HeroSave.h"
#include "services/PublicText.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"

REGISTER_COMPONENT(AttPublicSkill);

namespace {

// Cell 0 shows a switch that is off, cell 1 one that is on.
const SpriteSheet kSwitch{"Img/Bg/kgt"};
// A row of a skill that the hero leaves behind.
constexpr Color kLeftBehind{245.f / 255, 245.f / 255, 245.f / 255, 84.f / 255};
constexpr char kExtraSlotTalent[] = "14";

GameObject& Panels() {
    return *AttRun::Instance->defprompt;
}
}  // namespace

void AttPublicSkill::OnClick() {
    Tool::Instance->ClickAudio();
    switch (type) {
        case kOpen: return GetPanel();
        case kList: return GetPubilcSkills();
        case kShow: return SkillBotGo();
        case kCarry: return PublicSkillCount();
        case kAutoCast: return Automatic();
        default: return;
    }
}

void AttPublicSkill::GetPanel() {
    GameObject& panel = Panels().Require("PublicUser");
    panel.SetActive(true);
    panel.Require("Image/Cjb").SetActive(json::Long(AccountSave::Read(), savekey::kVip) > 0);
    AttRun::Instance->Pause();
}

void AttPublicSkill::GetPubilcSkills() {
    // The menu to hide is two levels above this button.
    if (GameObject* menu = Object().Parent() ? Object().Parent()->Parent() : nullptr) menu->SetActive(false);
    GameObject& panel = Panels().Require("PublicSkill");
    panel.SetActive(true);
    GameObject& list = panel.Require("Skills");
    // Built once a scene; carrying and dropping recolour its rows.
    if (list.ChildCount() > 0) return;
    // Both saves use the same key: the hero's entry holds what is carried, the account's holds the
    // levels owned.
    const Json& carried = json::Get(HeroSave::Peek(), savekey::kPublicSkill);
    const Json owned = json::Get(AccountSave::Read(), savekey::kPublicSkill);
    for (const std::string& skill : json::Keys(owned)) {
        const Json& record = Tables::Skill(skill);
        // An owned skill without a table record gets no row.
        if (!record.is_object()) continue;
        GameObject& row = Tool::LoadByName("Att/PublicSkill", list);
        Image& icon = row.Require<Image>();
        icon.sprite = Tool::Instance->skill_ico[json::Int(record, "ico")];
        // Other rows keep the colour they were loaded with.
        if (json::Has(carried, skill)) icon.color = kWhite;
        AttPublicSkill& button = row.Require<AttPublicSkill>();
        // SkillBotGo reads id and lv from the row itself, so they must be set before the row can
        // be clicked.
        button.id = json::Int(record, "id");
        button.lv = json::Int(owned, skill);
    }
}

void AttPublicSkill::SkillBotGo() {
    GameObject& bottom = Panels().Require("PublicSkill/Bottom");
    bottom.SetActive(true);
    const Json& record = Tables::Skill(id);
    PublicText::In(bottom.Require("Name")).text = json::Text(record, "name") + " Lv" + std::to_string(lv);
    PublicText::In(bottom.Require("Describe")).text =
        SkillText::Effect(record, SkillText::LevelValue(record, lv));
    const std::string key = std::to_string(id);
    GameObject& toggle = bottom.Require("RightBtn");
    GameObject& carry = bottom.Require("LeftBtn");
    toggle.Require<Image>().sprite = kSwitch[AutoCastFlags::IsOn(key) ? 1 : 0];
    const bool carried = json::Int(json::Get(HeroSave::Peek(), savekey::kPublicSkill), key) == 1;
    carry.Require<Image>().sprite = kSwitch[carried ? 1 : 0];
    // Both switches act on the row shown last. Until a row has been shown, skillgo is empty and
    // their clicks change nothing.
    toggle.Require<AttPublicSkill>().skillgo = this;
    carry.Require<AttPublicSkill>().skillgo = this;
}

void AttPublicSkill::PublicSkillCount() {
    AttRun& run = *AttRun::Instance;
    if (run.dungeons_num > 0) return Tool::Instance->AttNoText("地下城内不能设置公共技能");
    if (!skillgo) return;
    AttPublicSkill& row = *skillgo;
    const std::string key = std::to_string(row.id);
    // A talent level of 2 gives a limit of 5.
    const int64_t limit =
        kCarried + json::Long(json::Get(AccountSave::Read(), savekey::kPublicTalent), kExtraSlotTalent);
    // The skill's battle button, null when the run has none for it yet.
    Skill* button = Skill::Find(row.id);
    Image& look = row.Object().Require<Image>();

    // Changes go into a local object that is written only at the end, so a refusal at the limit
    // leaves the save as it was.
    Json user = HeroSave::Read();
    Json& carried = user[savekey::kPublicSkill];
    if (!carried.is_object()) carried = Json::object();
    // Dropping is tested before the limit, so a full hero can still put a skill down.
    if (json::Has(carried, key)) {
        carried.erase(key);
        Object().Require<Image>().sprite = kSwitch[0];
        // Hidden rather than destroyed: picking the skill again in this battle finds the button
        // and shows it, without giving the skill a second time.
        if (button) button->Object().SetActive(false);
        look.color = kLeftBehind;
    } else if (static_cast<int64_t>(carried.size()) < limit) {
        carried[key] = 1;
        Object().Require<Image>().sprite = kSwitch[1];
        if (button) {
            button->Object().SetActive(true);
        } else {
            // First pick in this run: the skill is handed over at the row's account level.
            run.GivePublicSkill(Tables::Skill(row.id), row.lv);
        }
        look.color = kWhite;
    } else {
        return Tool::Instance->AttNoText("你最多只能选择" + std::to_string(limit) + "个公共技能");
    }
    HeroSave::Write(std::move(user));
}

void AttPublicSkill::Automatic() {
    if (!skillgo) return;
    // Toggle returns the stored 0 or 1, which is also the cell to show. A skill with no entry yet
    // stores 0, so its first click leaves the switch off and the second turns it on.
    Object().Require<Image>().sprite = kSwitch[AutoCastFlags::Toggle(std::to_string(skillgo->id))];
}
