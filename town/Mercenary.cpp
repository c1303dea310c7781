/*
 * Carries out clicks on the mercenary buttons, in the battle and in the town. OnClick checks the
 * button's id against the mercenary table and passes control to one role. A skill list creates row
 * buttons that carry `id` and `num`; a click on a row describes that skill, and in battle this
 * also aims the learn button at it. Learn and Deploy change the save through HeroSave::Change and
 * redraw afterwards, while the other roles only read it. The roles find their panels through the
 * AttRun and Tool instances, so both must exist before a click.
 */
#include "town/Mercenary.h"

#include "battle/AttRun.h"
#include "battle/User.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/io/Log.h"
#include "platform/io/Numbers.h"
#include "platform/io/Text.h"
#include "platform/ui/Image.h"
#include "services/HeroSave.h"
#include "services/PublicText.h"
#include "services/Purse.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"
#include "town/StaticMercenary.h"

REGISTER_COMPONENT(Mercenary);

namespace {

constexpr Color kNotLearned{1, 0, 0, 1};
constexpr Color kLearned{1, 1, 1, 1};
constexpr const char* kNextLevelColour = "#2DAA44";

GameObject& BattlePanel() {
    return AttRun::Instance->defprompt->Require("Mercenary");
}

const Json& SkillTable() {
    return Tables::MercenarySkills(AttRun::Instance->mercenaryJob);
}

// The skill's description with its value in place of every "A".
std::string Described(const Json& sk, int64_t value) {
    return text::ReplaceAll(json::Text(sk, "describe"), "A", std::to_string(value));
}
// Grows in equal steps from level 1: with `num` 10 and `num_lv` 3, level 1 gives 10 and level 4
// gives 10 + 3 * 3 = 19. The level is widened to 64 bits before 1 is taken off, and the saturating
// helpers keep large table values from overflowing.
int64_t ValueAt(const Json& sk, int lv) {
    return SaturatedSum(json::Long(sk, "num"), SaturatedProduct(json::Long(sk, "num_lv"), int64_t{lv} - 1));
}

// Learnable now: a known skill below its top level, or a new one that the strengthening unlocks.
bool CanLearn(const Json& row, const Json& record, const Json& sk, const std::string& skill, int lv) {
    // A learned skill needs only room below its top: with `max_lv` 5, level 4 passes and level 5
    // does not. The strengthening is not asked for again.
    if (lv > 0) return lv < json::Int(sk, "max_lv");
    const Json& unlocks = json::Get(row, "up_skill");
    // A skill at level 0 that `up_skill` does not list is refused whatever the strengthening.
    // Reaching the threshold exactly is enough: 30 unlocks a skill listed with 30.
    return json::Has(unlocks, skill) && StaticMercenary::Strength(record) >= json::Long(unlocks, skill);
}

}  // namespace

// `user` is not among the fields: Spawn in StaticMercenary sets it on the battle button once the
// unit exists.
void Mercenary::Load(Fields& fields) {
    RoleButton::Load(fields);
    fields.Read("id", id);
    fields.Read("num", num);
    fields.Read("type_num", type_num);
}

void Mercenary::OnClick() {
    Tool::Instance->ClickAudio();
    // Every role names a mercenary, and paths are made only from ids that the table knows.
    if (type < kOpenPanel || type > kDeploy || !StaticMercenary::Row(Key())) return;
    switch (type) {
        case kOpenPanel:
        case kOpenFromRoster: return DisplayMercenary();
        case kStrengthen: return Strengthen();
        case kSkills: return type_num == kInTown ? TownSkills() : BattleSkills();
        case kDescribe: return type_num != 0 ? TownDescribe() : BattleDescribe();
        case kLearn: return Learn();
        case kDeploy: return Deploy();
        default: return;
    }
}

void Mercenary::DisplayMercenary() {
    // The panel shows and changes a unit's stats, so without one in the battle it has nothing to show.
    if (!user) return Log::Info("the mercenary " + Key() + " is not in the battle");
    AttRun& run = *AttRun::Instance;
    run.Pause();
    // The roster and the detail panel take each other's place; MerList does the reverse.
    run.defprompt->Require("MerLists").SetActive(false);
    GameObject& panel = BattlePanel();
    panel.SetActive(true);
    panel.Require("Image").Require<Image>().sprite = {"Img/Bg/Mercenary/" + Key()};
    StaticMercenary::SelectEquip(panel, Key(), *user);
    run.SelectHero(panel, user.Get());
    StaticMercenary::DisAttribute(*user, panel);
    // These buttons belong to the one panel that all mercenaries share, so each opening must aim
    // them again, or they would act on the mercenary shown before.
    panel.Require("Btn/Attribute").Require<Mercenary>().id = id;
    panel.Require("Btn/Skill").Require<Mercenary>().id = id;
}

void Mercenary::Strengthen() {
    const Json& record = json::Get(json::Get(HeroSave::Peek(), savekey::kMer), Key());
    // OnClick has only proved that the table knows the mercenary. The save may still hold no
    // record of it, and then no panel is filled.
    if (!record.is_object()) return;
    GameObject& panel = Tool::Instance->defPrompt->RequireParent().Require("AddMb");
    StaticMercenary::DisplayAddMb(record, panel, id);
}

void Mercenary::MerList() {
    const GameObject& root = *AttRun::Instance->defprompt;
    root.Require("Mercenary").SetActive(false);
    GameObject& panel = root.Require("MerLists");
    panel.SetActive(true);
    GameObject& center = panel.Require("Center");
    // Rows of the last opening go first, or the roster would list them twice.
    Tool::deleteDelGame(center);
    const Json& mer = json::Get(HeroSave::Peek(), savekey::kMer);
    if (!mer.is_object()) return;
    for (const auto& [key, record] : mer.items()) {
        // The keys come from the save, so each is checked before RosterRow gets it.
        if (!StaticMercenary::Row(key)) continue;
        GameObject& row = StaticMercenary::RosterRow(center, key);
        // Deploying is the town's.
        row.Require("Image").SetActive(false);
        row.Require("Attribute").Require<Mercenary>().id = ParseNumber<int>(key).value_or(0);
    }
}

// `type_num` is left to the caller: TownSkills sets it to kInTown, which later sends the row's
// click to TownDescribe.
Mercenary& Mercenary::SkillDisList(const Json& sk, const std::string& key, GameObject& tr) {
    GameObject& row = Tool::LoadByName("Att/City/MerSkill", tr);
    // Learn finds the row again by this name to recolour it, so the two must stay alike.
    row.name = "skill" + key;
    Mercenary& button = row.Require<Mercenary>();
    button.id = id;
    button.num = ParseNumber<int>(key).value_or(0);
    row.Require<Image>().sprite = Tool::Instance->skill_ico[json::Int(sk, "ico")];
    return button;
}

void Mercenary::TownSkills() {
    GameObject& panel = AttRun::Instance->city->Require("MerLists/Skills");
    panel.SetActive(true);
    SetText(panel.Require("Name"), "");
    SetText(panel.Require("Des"), "");
    GameObject& center = panel.Require("Center");
    Tool::deleteDelGame(center);
    // Not null, because OnClick has already looked the id up. A call from elsewhere needs the same
    // check first, here and in the other roles that dereference Row.
    const Json& row = *StaticMercenary::Row(Key());
    for (const char* list : {"skill", "up_skill"}) {
        for (const auto& [key, value] : json::Get(row, list).items()) {
            const Json& sk = json::Get(SkillTable(), key);
            // A skill that the current job's table lacks gets no row.
            if (!sk.is_object()) continue;
            SkillDisList(sk, key, center).type_num = kInTown;
        }
    }
}

void Mercenary::BattleSkills() {
    GameObject& panel = BattlePanel().Require("Skills");
    panel.SetActive(true);
    SetText(panel.Require("Des"), "");
    SetText(panel.Require("Name"), "");
    // The price and the learn button stay hidden until a skill is described. Otherwise they could
    // still show, and act on, the skill chosen at an earlier opening.
    panel.Require("Money").SetActive(false);
    panel.Require("Btn").SetActive(false);
    GameObject& center = panel.Require("Center");
    Tool::deleteDelGame(center);
    const Json& row = *StaticMercenary::Row(Key());
    const Json& learned =
        json::Get(json::Get(json::Get(HeroSave::Peek(), savekey::kMer), Key()), savekey::kSkill);
    for (const char* list : {"skill", "up_skill"}) {
        const bool unlockable = std::string_view(list) == "up_skill";
        for (const auto& [key, value] : json::Get(row, list).items()) {
            const Json& sk = json::Get(SkillTable(), key);
            if (!sk.is_object()) continue;
            Mercenary& skill = SkillDisList(sk, key, center);
            // Only `up_skill` entries can turn red; the skills of the first list are put into the
            // record when SaveMercenary creates it.
            if (unlockable && !json::Has(learned, key)) skill.Object().Require<Image>().color = kNotLearned;
        }
    }
}

void Mercenary::TownDescribe() {
    const GameObject& panel = AttRun::Instance->city->Require("MerLists/Skills");
    const Json& sk = json::Get(SkillTable(), std::to_string(num));
    SetText(panel.Require("Name"), json::Text(sk, "name"));
    // The town shows the plain `num`, which is also what ValueAt gives for level 1, and leaves the
    // learned level out.
    SetText(panel.Require("Des"), Described(sk, json::Long(sk, "num")));
}

void Mercenary::BattleDescribe() {
    const GameObject& panel = BattlePanel().Require("Skills");
    const std::string skill = std::to_string(num);
    const Json& sk = json::Get(SkillTable(), skill);
    const Json& row = *StaticMercenary::Row(Key());
    const Json& record = json::Get(json::Get(HeroSave::Peek(), savekey::kMer), Key());
    const int lv = json::Int(json::Get(record, savekey::kSkill), skill);

    // With level 3 of 5, `num` 10 and `num_lv` 2, the title ends in 3/5 and the text gives 14 now
    // and 16 for the next level. A skill not yet learned shows its unlock threshold and its base
    // value instead.
    if (lv > 0) {
        SetText(panel.Require("Name"),
                json::Text(sk, "name") + std::to_string(lv) + "/" + json::Text(sk, "max_lv"));
        SetText(panel.Require("Des"), "当前等级 " + Described(sk, ValueAt(sk, lv)) +
                                          "\r\n下一级  <color=" + kNextLevelColour + ">" +
                                          Described(sk, ValueAt(sk, lv + 1)) + "</color>");
    } else {
        SetText(panel.Require("Name"), json::Text(sk, "name") + "（强化等级" +
                                           json::Text(json::Get(row, "up_skill"), skill) + "级可解锁）");
        SetText(panel.Require("Des"), Described(sk, json::Long(sk, "num")));
    }

    // The table entry and the record are tested before CanLearn, so if either is missing the price
    // and the button are hidden.
    const bool shown = sk.is_object() && record.is_object() && CanLearn(row, record, sk, skill, lv);
    GameObject& money = panel.Require("Money");
    GameObject& learn = panel.Require("Btn");
    money.SetActive(shown);
    learn.SetActive(shown);
    if (!shown) return;
    Mercenary& button = learn.Require<Mercenary>();
    // Learn takes the mercenary and the skill from this button alone, so both are set anew with
    // each description.
    button.id = id;
    button.num = num;
    SetText(money.Require("Text"), json::Text(sk, "money"));
    SetText(learn, lv > 0 ? "升级" : "学习");
}

void Mercenary::Learn() {
    const std::string skill = std::to_string(num);
    // The read-only lookup comes first because indexing the changeable table with an unknown key
    // would add an empty entry to it.
    if (!json::Get(SkillTable(), skill).is_object()) return;
    Json& sk = Tables::MercenarySkillsToChange(AttRun::Instance->mercenaryJob)[skill];
    const Json& save = HeroSave::Peek();
    const Json& record = json::Get(json::Get(save, savekey::kMer), Key());
    if (!record.is_object()) return;
    const int lv = json::Int(json::Get(record, savekey::kSkill), skill);
    const int64_t price = json::Long(sk, "money");
    // Gold is checked before the level, so a player who is short of it at the top level does not
    // get the message about the cap.
    if (!Purse::AffordGold(save, price, Purse::Scene::kLevel)) return;
    // CanLearn would refuse a full level too, but only with a log line; this test tells the
    // player.
    if (lv >= json::Int(sk, "max_lv")) return Tool::Instance->AttNoText("技能等级已满");
    // A button left from before can name a skill that is still locked.
    if (!CanLearn(*StaticMercenary::Row(Key()), record, sk, skill, lv))
        return Log::Info("the mercenary skill " + skill + " is still locked");
    const int level = lv + 1;
    // Payment and level go into one change, so neither is stored without the other. `user` is the
    // save here and hides the member of that name.
    HeroSave::Change([&](Json& user) {
        Purse::TakeGold(user, price);
        user[savekey::kMer][Key()][savekey::kSkill][skill] = level;
    });

    // The save alone does not reach a unit already in the battle, so it gets the same level
    // directly. The last argument is 1 for a first learning and 2 for an upgrade; SaveSkill uses
    // it for passive skills only.
    if (User* unit = StaticMercenary::Unit(Key())) {
        StaticMercenary::SaveSkill(*unit, skill, level, sk, level == 1 ? 1 : 2);
        StaticMercenary::DisAttribute(*unit, BattlePanel());
    }
    // Only the first level changes the colour. Find lets a panel without that row pass.
    if (level == 1) {
        if (GameObject* learned = BattlePanel().Find("Skills/Center/skill" + skill))
            learned->Require<Image>().color = kLearned;
    }
    AttRun::Instance->TopRefresh();
    // Shows the values of the new level and hides the learn button once the top is reached.
    BattleDescribe();
}

void Mercenary::Deploy() {
    // The roster is rebuilt after the change, so its rows are drawn from the new save.
    HeroSave::Change([&](Json& save) { StaticMercenary::Deploy(save, Key()); });
    StaticMercenary::MerList();
}
