/*
 * Runs the hero's skill panel and career page, where rows and buttons alike are this one component
 * and `type` picks what a click does. Opening a tab rebuilds the rows, and each row carries a copy
 * of its skill's record, its id and its level. Clicking a row fills the detail and makes the row
 * the target of the level-up button, which either spends stones or opens an offer to pay the
 * missing ones with diamonds. Levels live both in the hero save and on the row, so a level-up must
 * raise the two together before the detail is redrawn. The career page uses the same records to
 * learn skills, preview other careers and change to one.
 */
#include "progression/SkillText.h"

#include <algorithm>

#include "battle/AttRun.h"
#include "battle/StaticSkill.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/io/Numbers.h"
#include "platform/io/Text.h"
#include "platform/ui/Image.h"
#include "progression/AutoCastFlags.h"
#include "progression/StaticMercenaryPanels.h"
#include "services/HeroSave.h"
#include "services/PublicText.h"
#include "services/Purse.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"

REGISTER_COMPONENT(SkillText);

namespace {

// The item id of the skill stones in the save's bag, which is keyed by text.
constexpr char kStone[] = "6";
// The price of a level for a skill whose record has no "up_num".
constexpr int64_t kStonesPerLevel = 2;
const SpriteSheet kSwitch{"Img/Bg/kgt"};
// Sprite of a career's look that shows it in a list.
constexpr int kPortrait = 8;

GameObject& Panels() {
    return *AttRun::Instance->defprompt;
}
GameObject& SkillPanel() {
    return Panels().Require("SkillPanel");
}

void ShowText(GameObject& object, std::string text) {
    object.SetActive(true);
    SetText(object, std::move(text));
}

const Json& CareerRecord(std::string_view id) {
    return Tables::Career(id);
}

// The mark is written by DisPlaySkill into the loaded table before the row copies the record, so
// it travels with the row into the detail.
bool IsCareerSkill(const Json& sk) {
    return json::Int(sk, "is_career") == 1;
}
int64_t StonesPerLevel(const Json& sk) {
    return json::Has(sk, "up_num") ? json::Long(sk, "up_num") : kStonesPerLevel;
}
// Stones still missing for a level; 0 or less when the bag holds enough.
int64_t Shortfall(const Json& user, const Json& sk) {
    const int64_t held = json::Long(json::Get(user, savekey::kKnapsack), kStone);
    return WrapSub(StonesPerLevel(sk), std::max<int64_t>(held, 0));
}

// A row with the skill's icon, name and first-level effect.
void DescribeRow(GameObject& row, const Json& sk) {
    row.Require("Ico").Require<Image>().sprite = Tool::Instance->skill_ico[json::Int(sk, "ico")];
    SetText(row.Require("Name"), json::Text(sk, "name"));
    // "num" is the value at level 1, the same that LevelValue gives there.
    SetText(row.Require("Describe"), SkillText::Effect(sk, json::Long(sk, "num")));
}

// The career page of the character panel.
GameObject& CareerPage() {
    return Panels().Require("Equip/Work");
}

}  // namespace

void SkillText::OnClick() {
    Tool::Instance->ClickAudio();
    switch (type) {
        case kOpen:
            SkillPanel().SetActive(true);
            AttRun::Instance->Pause();
            return ShowTab(kActive);
        case kShow: return ShowDetail();
        case kOpenCareer: return OpenCareer();
        case kLearn: return Learn();
        case kListCareers: return ListCareers();
        // AddWork put the id of the chosen career on this button.
        case kTransfer: {
            Json user = HeroSave::Read();
            return AttRun::Instance->TransferSave(user, id);
        }
        case kCareerSkills: return CareerSkills();
        case kActiveTab: return ShowTab(kActive);
        case kPassiveTab: return ShowTab(kPassive);
        case kAttributes: return ShowAttributes();
        case kLevelUp:
            // ShowDetail sets the row; before a detail has been shown there is nothing to level.
            if (skillTextClass) LevelUp(*skillTextClass);
            return;
        case kAutoCast: return AutoCast();
        case kLevelUpWithDiamonds:
            // The offer belongs to one row; once that row is gone it offers nothing.
            if (skillTextClass) LevelUpWithDiamonds(*skillTextClass);
            return;
        default: return;
    }
}

std::string SkillText::Effect(const Json& sk, int64_t value) {
    // Replaces each capital A in the description, so a template can't use that letter for anything
    // else: "Gain A% armour" with 5 becomes "Gain 5% armour".
    return text::ReplaceAll(json::Text(sk, "describe"), "A", std::to_string(value));
}

int64_t SkillText::LevelValue(const Json& sk, int64_t lv) {
    // Level 1 is worth "num" and each further level adds "num_lv": with 10 and 3, level 4 gives 10
    // + 3 * 3 = 19. The sum and product saturate, so huge table values stop at the limit and don't
    // wrap round.
    return SaturatedSum(json::Long(sk, "num"), SaturatedProduct(json::Long(sk, "num_lv"), lv - 1));
}

std::string SkillText::WithNextLevel(const std::string& current, const std::string& next) {
    return "当前等级 " + current + "\r\n下一级  <color=#2DAA44>" + next + "</color>";
}

// Lists the learned skills whose type is the tab's number, then, on the active tab, the career
// skills whatever their type.
void SkillText::DisPlaySkill(int num) {
    GameObject& center = SkillPanel().Require("Center");
    Tool::deleteDelGame(center);
    const Json& user = HeroSave::Peek();
    const auto addRow = [&center](const std::string& id, const Json& sk, int lv) {
        GameObject& row = Tool::LoadByName("Att/SkillText", center);
        row.Require<Image>().sprite = Tool::Instance->skill_ico[json::Int(sk, "ico")];
        SkillText& text = row.Require<SkillText>();
        // The row works from its own copy of the record, id and level, so ShowDetail needs neither
        // the table nor the save. The level is a snapshot, which is why a level-up has to raise it
        // as well.
        text.skillJob = sk;
        text.id = id;
        text.level = lv;
    };
    const Json& skills = json::Get(user, savekey::kSkill);
    for (const std::string& id : json::Keys(skills)) {
        const Json& sk = Tables::Skill(id);
        if (sk.is_object() && json::Int(sk, "type") == num) addRow(id, sk, json::Int(skills, id));
    }
    if (num != kActive) return;
    const Json& career = json::Get(user, savekey::kCareerSkill);
    for (const std::string& id : json::Keys(career)) {
        // Tested before SkillToMark, so that an id without a record is never marked.
        if (!Tables::Skill(id).is_object()) continue;
        // The mark stays on the loaded table, and so on this skill id, until the scene reloads it.
        Json& sk = Tables::SkillToMark(id);
        sk["is_career"] = 1;
        addRow(id, sk, json::Int(career, id));
    }
}

// Also called after a level-up, with the row's raised level, to refresh the open detail.
void SkillText::SkillTextXs(const GameObject& tr, const Json& sk, int lv) {
    SetText(tr.Require("Name"),
            json::Text(sk, "name") + " 等级" + std::to_string(lv) + "/" + json::Text(sk, "max_lv"));
    std::string effect = Effect(sk, LevelValue(sk, lv));
    // Shown at the top level too, where no level follows.
    if (!IsCareerSkill(sk))
        effect = WithNextLevel(effect, Effect(sk, LevelValue(sk, int64_t{lv} + 1)));
    else
        effect = "当前等级 " + effect;
    SetText(tr.Require("Center"), std::move(effect));
    SetText(tr.Require("UpText"), "升级需要 技能石 " + std::to_string(StonesPerLevel(sk)));
}

void SkillText::ShowDetail() {
    GameObject& panel = SkillPanel();
    // An offer left open would still belong to the row shown before.
    panel.Require("MasonrySkill").SetActive(false);
    GameObject& bottom = panel.Require("Bottom");
    bottom.SetActive(true);
    SkillTextXs(bottom, skillJob, level);
    // From here on the level-up button acts on this row, until another row's detail is opened.
    bottom.Require("UpBtn").Require<SkillText>().skillTextClass = this;

    const bool active = json::Int(skillJob, "type") != kPassive;
    GameObject& toggle = bottom.Require("RightBtn");
    bottom.Require("RightText").SetActive(active);
    toggle.SetActive(active);
    if (active) {
        // AutoCast runs on the switch button and not on the row, so the button needs the skill's
        // id for itself. Passive skills have no switch, and it is hidden for them.
        toggle.Require<SkillText>().id = id;
        toggle.Require<Image>().sprite = kSwitch[AutoCastFlags::IsOn(id) ? 1 : 0];
    }
    // Career skills can't be levelled here, so both the button and its price go. They are set both
    // ways, because the same detail serves the next row.
    const bool levels = !IsCareerSkill(skillJob);
    bottom.Require("UpBtn").SetActive(levels);
    bottom.Require("UpText").SetActive(levels);
}

void SkillText::LevelUp(SkillText& row) {
    const Json& sk = row.skillJob;
    // Checked before the stones, so a skill at its top neither costs anything nor brings up the
    // diamond offer.
    if (row.level >= json::Int(sk, "max_lv")) return Tool::Instance->AttNoText("技能已满");
    const int64_t stones = StonesPerLevel(sk);
    const int64_t missing = Shortfall(HeroSave::Peek(), sk);
    // Nothing is spent on this path. With a price of 2 and 1 stone held, the offer asks for 1 * 80
    // = 80 diamonds and remembers the row for its own button.
    if (missing > 0) {
        GameObject& offer = SkillPanel().Require("MasonrySkill");
        offer.SetActive(true);
        SetText(offer.Require("Text"), "强化石不足，升级需要额外砖石" +
                                           std::to_string(SaturatedProduct(missing, kDiamondsPerStone)));
        offer.Require("Btn").Require<SkillText>().skillTextClass = &row;
        return;
    }
    // Stones and level change in one save operation, so neither is stored without the other.
    HeroSave::Change([&](Json& user) {
        json::Add(user[savekey::kKnapsack], kStone, -stones);
        json::Add(user[savekey::kSkill], row.id, 1);
    });
    // The row's level follows the save before it is passed on, since both calls below take the new
    // level.
    ++row.level;
    StaticSkill::SaveSkill(sk, row.level, 2);
    SkillTextXs(SkillPanel().Require("Bottom"), sk, row.level);
}

void SkillText::LevelUpWithDiamonds(SkillText& row) {
    const Json& sk = row.skillJob;
    GameObject& offer = SkillPanel().Require("MasonrySkill");
    // Worked out again from the save and not read from the offer's text, as the bag may have
    // changed since the offer was made.
    const int64_t missing = Shortfall(HeroSave::Peek(), sk);
    // Stones gained since the offer was made pay for the level themselves.
    if (missing <= 0) {
        offer.SetActive(false);
        return LevelUp(row);
    }
    if (row.level >= json::Int(sk, "max_lv")) return Tool::Instance->AttNoText("技能已满");
    const int64_t price = SaturatedProduct(missing, kDiamondsPerStone);
    // A refused payment returns with the save untouched and the offer still open.
    if (!Purse::SpendDiamonds(price, Purse::Scene::kLevel)) return;
    HeroSave::Change([&](Json& user) {
        // Reached only when stones are missing, so those in the bag all go towards this level:
        // with a price of 2 and 1 held, 80 diamonds replace one stone and the other is used up.
        user[savekey::kKnapsack][kStone] = 0;
        json::Add(user[savekey::kSkill], row.id, 1);
    });
    AttRun::Instance->TopRefresh();
    ++row.level;
    StaticSkill::SaveSkill(sk, row.level, 2);
    SkillTextXs(SkillPanel().Require("Bottom"), sk, row.level);
    offer.SetActive(false);
}

void SkillText::AutoCast() const {
    const int stored = AutoCastFlags::Toggle(id);
    // Toggle returns the new state, which picks the sprite just as in ShowDetail: 0 for off, 1 for
    // on.
    SkillPanel().Require("Bottom/RightBtn").Require<Image>().sprite = kSwitch[stored];
}

void SkillText::ShowTab(int num) const {
    GameObject& panel = SkillPanel();
    // The detail goes before the rows are rebuilt, because its level-up button points at a row
    // about to be deleted.
    panel.Require("Bottom").SetActive(false);
    // An open diamond offer would act on a row that the new list has replaced.
    panel.Require("MasonrySkill").SetActive(false);
    DisPlaySkill(num);
}

void SkillText::ShowAttributes() const {
    if (!AttRun::Instance->hreo) return;
    GameObject& sheet = Object().RequireParent().Require("Attribute");
    sheet.SetActive(true);
    StaticMercenary::DisAttribute(*AttRun::Instance->hreo, sheet);
}

void SkillText::OpenCareer() const {
    GameObject& page = Object().RequireParent().Require("Work");
    page.SetActive(true);
    GameObject& learning = page.Require("SkillUp");
    learning.SetActive(true);
    // "SkillUp" and "WorkGo" take turns on this page; ListCareers does the reverse swap.
    page.Require("WorkGo").SetActive(false);
    GameObject& center = learning.Require("Center");
    Tool::deleteDelGame(center);

    const Json& user = HeroSave::Peek();
    const int64_t total = HeroSave::Strength(user);
    const Json& career = CareerRecord(json::Text(user, savekey::kWork));
    const int64_t next = json::Long(career, "next_level");
    GameObject& locked = learning.Require("LevelText");
    // A "next_level" below 1 means there is no level at which to change career, and then the lock
    // text is blank. With 50, a strength of 49 shows the requirement and 50 opens the change.
    const bool open = next >= 1 && total >= next;
    locked.SetActive(!open);
    learning.Require("Image").SetActive(open);
    if (!open) SetText(locked, next < 1 ? "" : "强化等级" + std::to_string(next) + "级后可转职新职业");

    const Json& learned = json::Get(user, savekey::kSkill);
    for (const Json& entry : json::Get(career, "skills")) {
        const std::string skill = json::Text(entry, "id");
        const Json& sk = Tables::Skill(skill);
        if (!sk.is_object()) continue;
        GameObject& row = Tool::LoadByName("Att/SkillStudy", center);
        DescribeRow(row, sk);
        GameObject& state = row.Require("StudyText");
        GameObject& study = row.Require("StudyBtn");
        // The strength needed to learn this skill. A row ends in one of three states: learned,
        // still locked with the level named, or open with its study button.
        const int lv = json::Int(entry, "lv");
        study.SetActive(false);
        if (json::Has(learned, skill)) {
            ShowText(state, "已学习");
        } else if (lv > total) {
            ShowText(state, "强化等级" + std::to_string(lv) + "级后可学习");
        } else {
            state.SetActive(false);
            study.SetActive(true);
            // Learn reads the record from the button it runs on, not from the row.
            study.Require<SkillText>().skillJob = sk;
        }
    }
}

void SkillText::Learn() {
    const std::string skill = json::Text(skillJob, "id");
    bool learned = false;
    // Whether the skill is known is tested inside the change, on the data being saved, so a
    // repeated click can't put a levelled skill back to 1.
    HeroSave::Change([&](Json& user) {
        learned = json::Has(json::Get(user, savekey::kSkill), skill);
        if (!learned) user[savekey::kSkill][skill] = 1;
    });
    // A skill learned already keeps its level and its one button.
    if (!learned) StaticSkill::SaveSkill(skillJob, 1, 1);
    ShowText(Object().RequireParent().Require("StudyText"), "已学习");
    // The button gives way to the "learned" text beside it, leaving the row as OpenCareer would
    // draw it for a known skill.
    Object().SetActive(false);
}

void SkillText::ListCareers() const {
    const Json& user = HeroSave::Peek();
    const Json& career = CareerRecord(json::Text(user, savekey::kWork));
    const Json& learned = json::Get(user, savekey::kSkill);
    // One unlearned skill of the present career is enough to stop here with a prompt, before the
    // page has changed.
    for (const Json& entry : json::Get(career, "skills")) {
        if (!json::Has(learned, json::Text(entry, "id"))) {
            return Tool::Instance->AttNoText("请先学习完所有技能，然后再转职");
        }
    }
    Object().RequireParent().SetActive(false);
    GameObject& choices = CareerPage().Require("WorkGo");
    choices.SetActive(true);
    GameObject& transfers = choices.Require("Transfers");
    Tool::deleteDelGame(transfers);
    const auto add = [&](const Json& ids) {
        for (const Json& next : ids) {
            const std::string id = json::ToText(next);
            AddWork(transfers, CareerRecord(id), user, id);
        }
    };
    // Careers in "next_work" are offered whatever the hero's class, those in "special_work" just
    // for the class they are keyed by.
    add(json::Get(career, "next_work"));
    add(json::Get(json::Get(career, "special_work"), json::Text(user, savekey::kClass)));
}

void SkillText::AddWork(GameObject& tr, const Json& work, const Json& wo, const std::string& id) {
    GameObject& row = Tool::LoadByName("Att/Transfer", tr);
    SetText(row.Require("Name"), json::Text(work, "name"));
    SetText(row.Require("Describe"), json::Text(work, "describe"));
    // The picture depends on both hero and career: hero id 2 and career id 5 load "Img/User/2_5".
    row.Require("Img").Require<Image>().sprite = {"Img/User/" + json::Text(wo, "id") + "_" + id, kPortrait};
    // Both buttons of the row need the career id: one to change to that career, the other to
    // preview its skills through CareerSkills.
    row.Require("TransferGo").Require<SkillText>().id = id;
    row.Require("TransferSkill").Require<SkillText>().id = id;
}

// A preview for reading: these rows get no study button and the save isn't consulted.
void SkillText::CareerSkills() const {
    GameObject& sheet = CareerPage().Require("Sc");
    sheet.SetActive(true);
    GameObject& center = sheet.Require("Center");
    Tool::deleteDelGame(center);
    for (const Json& entry : json::Get(CareerRecord(id), "skills")) {
        const Json& sk = Tables::Skill(json::Text(entry, "id"));
        if (sk.is_object()) DescribeRow(Tool::LoadByName("Att/SkillContent", center), sk);
    }
}
