/*
 * Drives the panel of dungeons and secret realms: listing them, paging, entering, and the potion
 * slot and boss information beside them. Both kinds share one panel, so each list hides the parts
 * of the other and then builds its rows from the tables and the hero's progress. The section shown
 * travels in the `num` of the page buttons, and the current page is kept just in the page label.
 * The slot and the permanent potions change the hero save and then refresh what is on screen.
 */
#include "town/Dungeons.h"

#include <algorithm>

#include "battle/AttRun.h"
#include "battle/User.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/io/Numbers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/Drug.h"
#include "services/AdType.h"
#include "services/HeroSave.h"
#include "services/PrefKeys.h"
#include "services/PublicText.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"
#include "town/SecretRealm.h"
#include "town/StaticDimension.h"

REGISTER_COMPONENT(Dungeons);

namespace {

// This realm is open from the start, as it has none before it to clear.
constexpr char kFirstRealm[] = "1001";
// The realm list opens once the dungeon before it is cleared, the wave realms once this realm is.
constexpr int kRealmDungeon = 7;
constexpr char kWaveRealmGate[] = "1007";
// The slot's key in the save. It also names the slot's row, "Du1", by which FillSlot finds it
// again.
constexpr char kOnlySlot[] = "1";
constexpr Color kLockedRealm{0.47058824f, 0.47058824f, 0.47058824f, 1};

// A permanent potion: what the save counts and what the hero gains at once.
struct PermanentPotion {
    // `stat` is a pointer to a member, so one piece of code can raise whichever stat the row
    // names. For "1033" the save's count grows by 1 and the hero's `max_life` by 5.
    const char* id;
    const char* saveKey;
    int64_t RefreshedStats::*stat;
    int64_t gain;
};
constexpr PermanentPotion kPermanentPotions[] = {
    {.id = "1033", .saveKey = savekey::kDrugLife, .stat = &RefreshedStats::max_life, .gain = 5},
    {.id = "1034", .saveKey = savekey::kDrugDef, .stat = &RefreshedStats::def, .gain = 1},
    {.id = "1035", .saveKey = savekey::kDrugAtt, .stat = &RefreshedStats::att, .gain = 1},
};

// The bag lies beside the prompt object, below the same parent.
GameObject& PotionBag() {
    return Tool::Instance->defPrompt->RequireParent().Require("DrugKnapsack");
}

// `used` counts the entries already made today; the label shows what is left of the free ones.
void RemainingText(const GameObject& panel, int used) {
    SetText(panel.Require("SyNum"), "今日剩余次数:" + std::to_string(Dungeons::kFreeEntries - used));
}

// Built once a panel, when a list first opens.
void BuildPotionSlot(const GameObject& panel) {
    GameObject& slots = panel.Require("Drug");
    // Switching between the lists comes here again, and the row already there is kept.
    if (slots.ChildCount() > 0) return;
    GameObject& row = Tool::LoadByName("Att/Sideline/DungeonDrug", slots);
    row.name = std::string("Du") + kOnlySlot;
    Dungeons::ShowSlot(row, kOnlySlot);
}

}  // namespace

void Dungeons::Load(Fields& fields) {
    RoleButton::Load(fields);
    fields.Read("num", num);
    fields.Read("gameTra", gameTra);
    fields.Read("drug_id", drug_id);
}

// The type 0 that DungeonList gives to locked rows has no case here, so pressing one just plays
// the click sound.
void Dungeons::OnClick() {
    Tool::Instance->ClickAudio();
    switch (type) {
        case kShowDungeons: return DungeonList();
        case kEnterDungeon: return EnterDungeon();
        case kBossSkills: return BossSkills();
        case kEmptySlot: return EmptySlot();
        case kFillSlot: return FillSlot();
        case kShowRealms: return RealmList(Tables::kRealms);
        case kPreviousPage: return TurnPage(-1);
        case kNextPage: return TurnPage(1);
        case kSaveAndGoHome: return Tool::Instance->SaveUser(Tool::kGoHome);
        case kDrinkPermanent: return DrinkPermanent();
        case kShowWaveRealms: return RealmList(Tables::kWaveRealms);
        case kTraits: return Traits();
        default: return;
    }
}

GameObject& Dungeons::Panel() {
    return Tool::Instance->defPrompt->RequireParent().Require("DungeonPanel");
}

// Opens the panel on the dungeons and pauses the battle. Dungeons not yet unlocked are listed too,
// greyed and without an entry.
void Dungeons::DungeonList() {
    const Json& user = HeroSave::Peek();
    // Refused before the pause, so that the battle goes on.
    if (HeroSave::Strength(user) < kDungeonStrength) return Tool::Instance->AttNoText("强化等级" + std::to_string(kDungeonStrength) + "级后开启");
    AttRun& run = *AttRun::Instance;
    run.Pause();
    GameObject& panel = Panel();
    // `run.dungeons` is the count for dungeons; the realms have their own in `mystic`.
    RemainingText(panel, run.dungeons);
    panel.Require("AdDungeons").SetActive(false);
    panel.SetActive(true);
    GameObject& list = panel.Require("Dungeons");
    list.SetActive(true);
    panel.Require("Dungeons2").SetActive(false);
    panel.Require("Page").SetActive(false);
    Tool::deleteDelGame(list);

    const int64_t unlocked = json::Long(user, savekey::kDungeonsNum);
    const Json& dungeons = Tables::Runs(Tables::kDungeons);
    for (const auto& [id, dungeon] : json::ObjectOrEmpty(dungeons).items()) {
        const GameObject& row = Tool::LoadByName("Dungeons/Dungeon", list);
        const std::string name = json::Text(dungeon, "name");
        Dungeons& button = row.Require<Dungeons>();
        // With 3 unlocked, dungeon 3 can be entered, while dungeon 4 is greyed and gets type 0.
        if (ParseNumber<int64_t>(id).value_or(0) > unlocked) {
            SetText(row, "<color=#4A4A4A>" + name + "</color>");
            button.type = 0;
        } else {
            SetText(row, name);
            button.num = id;
            button.type = kEnterDungeon;
        }
    }
    BuildPotionSlot(panel);
}

void Dungeons::CountEntry(int adType, int used, int id) {
    // A second press before the reply would count twice, and its id would take the first one's place.
    if (Tool::Instance->IsCounting()) return;
    // Stored before the limit is tested, so the id is also in place when the panel below opens
    // instead of an entry.
    Prefs().SetInt(pref::kAdMysticNum, id);
    // With the free entries used up, nothing is counted and no loading starts here.
    if (used >= kFreeEntries) {
        Panel().Require("AdDungeons").SetActive(true);
        return;
    }
    Prefs().SetInt(pref::kAdType, adType);
    Tool::Instance->Adsave();
    AttRun::Instance->OpenLoad();
}

void Dungeons::EnterDungeon() const {
    // A `num` that is no number is passed on as 0.
    CountEntry(AdType::kDungeon, AttRun::Instance->dungeons, ParseNumber<int>(num).value_or(0));
}

// Checks that the section is unlocked, then opens the shared panel on its first page. A refusal
// returns before any view changes.
void Dungeons::RealmList(const char* section) {
    const Json& user = HeroSave::Peek();
    // Compared as text: two plain `const char*` would be compared by address.
    const bool waves = section == std::string_view(Tables::kWaveRealms);
    if (!waves && json::Long(user, savekey::kDungeonsNum) < kRealmDungeon) {
        return Tool::Instance->AttNoText("通关地下城炎洞后开启");
    }
    if (waves && !json::Has(json::Get(user, savekey::kSecretRealm), kWaveRealmGate)) {
        return Tool::Instance->AttNoText("击败大秘境恶魔古力德后开启");
    }
    GameObject& panel = Panel();
    panel.SetActive(true);
    panel.Require("AdDungeons").SetActive(false);
    // Realms and wave realms show the same count of entries.
    RemainingText(panel, AttRun::Instance->mystic);
    if (!waves) panel.Require("Page").SetActive(true);
    RealmPage(section, 1);
}

// Rebuilds the rows for one page of a section. RealmList calls it for page 1, TurnPage for the
// neighbouring ones.
void Dungeons::RealmPage(const std::string& section, int page) {
    const GameObject& panel = Panel();
    GameObject& list = panel.Require("Dungeons2");
    list.SetActive(true);
    panel.Require("Dungeons").SetActive(false);
    Tool::deleteDelGame(list);
    const GameObject& pager = panel.Require("Page");
    // TurnPage runs on these buttons and reads the section back from `num`, so both need it.
    pager.Require("Left").Require<Dungeons>().num = section;
    pager.Require("Right").Require<Dungeons>().num = section;

    const Json& cleared = json::Get(HeroSave::Peek(), savekey::kSecretRealm);
    const Json& realms = Tables::Runs(section.c_str());
    int n = 0;
    for (const auto& [id, realm] : json::ObjectOrEmpty(realms).items()) {
        ++n;
        // `n` counts the skipped realms as well, as the number of pages is worked out from it
        // after the loop. With 5 a page, page 2 would hold realms 6 to 10.
        if (n <= kRealmsPerPage * (page - 1) || n > kRealmsPerPage * page) continue;
        GameObject& row = Tool::LoadByName("Att/Sideline/SecretRealm", list);
        GameObject& enter = row.Require("Btn");
        SetText(enter, json::Text(realm, "name"));
        // The highest level on offer is one above the one cleared: 4 after clearing 3, and 1 for a
        // realm not cleared yet.
        const int level = json::Has(cleared, id) ? json::Int(cleared, id) + 1 : 1;
        SetText(row.Require("Num"), std::to_string(level));
        row.Require("Left").Require<SecretRealm>().max_num = level;
        row.Require("Right").Require<SecretRealm>().max_num = level;
        SecretRealm& button = enter.Require<SecretRealm>();
        button.tra = &row.Require("Num");
        button.id = id;
        // Realms open one after another: "1003" needs "1002" among the cleared ones. Wave realms
        // skip this test, since their section is locked as a whole in RealmList.
        if (section == Tables::kRealms && id != kFirstRealm) {
            const std::string previous = std::to_string(ParseNumber<int64_t>(id).value_or(0) - 1);
            if (!json::Has(cleared, previous)) {
                // Replaces the row's own role, so the button acts as a locked one; the grey text
                // shows it.
                button.type = SecretRealm::kLocked;
                PublicText::In(enter).color = kLockedRealm;
            }
        }
    }
    // Rounds up: 11 realms at 5 a page make 3 pages. An empty section still counts as one page,
    // shown as 1/1.
    const int pages = std::max((n + kRealmsPerPage - 1) / kRealmsPerPage, 1);
    SetText(pager.Require("Num"), std::to_string(page) + "/" + std::to_string(pages));
    BuildPotionSlot(panel);
}

void Dungeons::TurnPage(int step) const {
    // The label is where the page number is kept: "2/3" is cut at the slash and read as 2. Text
    // that is no number counts as page 1.
    const std::string shown = PublicText::In(Object().RequireParent().Require("Num")).text;
    const int current = ParseNumber<int>(shown.substr(0, shown.find('/'))).value_or(1);
    const Json& realms = Tables::Runs(num.c_str());
    const int count = realms.is_object() ? static_cast<int>(realms.size()) : 0;
    const int pages = std::max((count + kRealmsPerPage - 1) / kRealmsPerPage, 1);
    // Stepping back from page 1 or on from the last page draws the same page again.
    RealmPage(num, std::clamp(current + step, 1, pages));
}

// Draws the slot as the save has it. It runs when the slot is built and again after it is filled
// or emptied, so those write the save first.
void Dungeons::ShowSlot(const GameObject& row, const std::string& slot) {
    const Json& user = HeroSave::Peek();
    const std::string potion = json::Text(json::Get(user, savekey::kDefaultDrug), slot);
    GameObject& icon = row.Require("Kuang/Bg");
    GameObject& choose = row.Require("Btn");
    GameObject& remove = row.Require("Btn1");
    // The potion must still be in the bag. Once the last one is used, the slot looks empty
    // although the save goes on naming the potion.
    const bool filled = !potion.empty() && json::Long(json::Get(user, savekey::kKnapsack), potion) > 0;
    icon.SetActive(filled);
    choose.SetActive(!filled);
    remove.SetActive(filled);
    if (filled) {
        // The shared lookup, which also finds the potions that are not crafted.
        const Json& record = AttRun::Instance->GetFm(potion, Tables::kPotions);
        icon.Require<Image>().sprite = {"Img/Bg/yj", json::Int(record, "ico")};
        Dungeons& button = remove.Require<Dungeons>();
        // EmptySlot reads the slot from this `num` when the remove button is pressed.
        button.num = slot;
        button.drug_id = potion;
    } else {
        // An empty slot's button leads to the potion bag, and needs to know which slot the choice
        // is for.
        Drug& button = choose.Require<Drug>();
        button.zbId = ParseNumber<int>(slot).value_or(0);
        button.drugTra = &PotionBag();
    }
}

void Dungeons::EmptySlot() const {
    HeroSave::Change([&](Json& user) {
        // Takes just the choice out of the save. The potions in the bag are not touched.
        if (user[savekey::kDefaultDrug].is_object()) user[savekey::kDefaultDrug].erase(num);
    });
    ShowSlot(Object().RequireParent(), num);
}

// Runs on a button that carries the slot in `num` and the potion in `drug_id`. The bag is closed,
// the choice saved and the slot redrawn.
void Dungeons::FillSlot() const {
    PotionBag().SetActive(false);
    HeroSave::Change([&](Json& user) {
        // The first choice ever made finds no object in the save, so one is created.
        if (!user[savekey::kDefaultDrug].is_object()) user[savekey::kDefaultDrug] = Json::object();
        user[savekey::kDefaultDrug][num] = drug_id;
    });
    // If the panel has no such row, the choice is saved all the same and nothing is redrawn.
    if (const GameObject* row = Panel().Find("Drug/Du" + num)) ShowSlot(*row, num);
}

// Drinks one potion of the kind shown by `gameTra`: takes it from the bag, counts it in the save
// and raises the running hero's stat.
void Dungeons::DrinkPermanent() const {
    const std::string potion = gameTra->Require<Drug>().id;
    Json user = HeroSave::Read();
    if (json::Long(json::Get(user, savekey::kKnapsack), potion) <= 0)
        return Tool::Instance->AttNoText("药剂已用完");
    const int64_t left = json::Add(user[savekey::kKnapsack], potion, -1);
    User& hero = *AttRun::Instance->hreo;
    // The search compares the ids as text, which is why the wanted one is passed as a string_view.
    const auto* effect = std::ranges::find(kPermanentPotions, std::string_view(potion), &PermanentPotion::id);
    if (effect != std::end(kPermanentPotions)) {
        json::Add(user, effect->saveKey, 1);
        // The save counts potions while the hero gains the stat itself, so the effect is felt
        // without building the hero anew.
        hero.*effect->stat = WrapSum({hero.*effect->stat, effect->gain});
        // Current life grows along with the maximum: 40 of 100 becomes 45 of 105.
        if (effect->stat == &RefreshedStats::max_life) hero.life = WrapSum({hero.life, effect->gain});
    }
    HeroSave::Write(std::move(user));
    SetText(gameTra->Require("Num"), std::to_string(left));
    AttRun::Instance->SelectLife();
}

// Lists the skills of the current enemy. The enemy's record has just their ids, so names and
// descriptions come from the monster skill table.
void Dungeons::BossSkills() const {
    GameObject& rows = StaticDimension::BossSkillText();
    const Json& skills = json::Get(AttRun::Instance->myEnemyJob, "skill");
    const Json& table = Tables::MonsterSkills();
    // An enemy without a list of skills gets an empty one, and no rows are added.
    for (const Json& id : skills.is_array() ? skills : Json::array()) {
        const Json& skill = json::Get(table, json::ToText(id));
        const GameObject& row = Tool::LoadByName("Att/EnemySkillText", rows);
        SetText(row.Require("Name"), json::Text(skill, "name"));
        SetText(row.Require("Describe"), json::Text(skill, "describe"));
    }
}

// Fills the same rows as BossSkills, but `secret_skill` already holds the full records, so no
// table is needed.
void Dungeons::Traits() const {
    GameObject& rows = StaticDimension::BossSkillText();
    for (const auto& [id, trait] : AttRun::Instance->secret_skill.items()) {
        const GameObject& row = Tool::LoadByName("Att/EnemySkillText", rows);
        SetText(row.Require("Name"), json::Text(trait, "name"));
        SetText(row.Require("Describe"), json::Text(trait, "describe"));
    }
}

// Ends the current run as a switch, as leaving the town does, but passes the dungeon's number
// where the town passes 0.
void Dungeons::GoDungeons() const {
    Object().RequireParent().RequireParent().SetActive(false);
    // This view need not exist, so it is looked up with Find and hidden when there.
    if (GameObject* other = Tool::Instance->defPrompt->RequireParent().Find("PublicUser"))
        other->SetActive(false);
    AttRun::Instance->GameOver(AttRun::kSwitched, ParseNumber<int>(num).value_or(0), 0);
}
