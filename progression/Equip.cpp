/*
 * Runs the item detail and what is reached from it: wearing, taking off, selling, locking,
 * enhancement and breakthrough, besides the bag pages, the catalogue and the loot detail. A cell
 * holds the shown item in `eqJob`, and the detail's buttons reach that cell through `equip_hero`.
 * The save keeps records, and the views built from them carry the stats, so a change to what a
 * worn item gives takes the old view off its owner and puts the new one on. After the save has
 * changed, the cell's own copy and the panels are brought into line with it.
 */
#include "progression/Equip.h"

#include "battle/AttRun.h"
#include "battle/User.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/io/Log.h"
#include "platform/io/Numbers.h"
#include "platform/io/Text.h"
#include "platform/ui/Image.h"
#include "progression/Drug.h"
#include "progression/StaticEquipPanel.h"
#include "progression/StaticMercenaryPanels.h"
#include "services/AccountSave.h"
#include "services/HeroSave.h"
#include "services/PublicText.h"
#include "services/Purse.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"

REGISTER_COMPONENT(Equip);

namespace {

constexpr int kLocked = 1;
constexpr Color kEnchantColor{0, 1, 0, 1};

GameObject& HeroPanel() {
    return AttRun::Instance->defprompt->Require("Equip");
}

// The owner's worn items in a hero save: the hero's own, or a mercenary's.
Json WornOf(const Json& save, const User& owner) {
    // Returned as a copy, and as an empty object where the save has no worn items, so a caller may
    // edit it freely but has to hand it back through `PutWorn`.
    const Json& worn =
        owner.mercenary_id == 0
            ? json::Get(save, savekey::kEquips)
            : json::Get(json::Get(json::Get(save, savekey::kMer), std::to_string(owner.mercenary_id)),
                        savekey::kEquips);
    return worn.is_object() ? worn : Json::object();
}
void PutWorn(Json& save, const User& owner, Json worn) {
    if (owner.mercenary_id == 0) {
        save[savekey::kEquips] = std::move(worn);
    } else {
        // Missing levels come into being here, so a mercenary without an entry in the save gets
        // one.
        save[savekey::kMer][std::to_string(owner.mercenary_id)][savekey::kEquips] = std::move(worn);
    }
}
GameObject& Catalogue() {
    return AttRun::Instance->defprompt->Require("BossEquip");
}
Json BagOf(const Json& save) {
    const Json& bag = json::Get(save, savekey::kKnapsackEquips);
    return bag.is_array() ? bag : Json::array();
}

}  // namespace

void Equip::Load(Fields& fields) {
    RoleButton::Load(fields);
    fields.Read("eqtr", eqtr);
}

void Equip::OnClick() {
    Tool::Instance->ClickAudio();
    switch (type) {
        case kShow: return DisplayEquip();
        case kAskToSell: return Sell();
        case kWear: return Equipment();
        case kTakeOff: return XzEquip();
        case kSell: return SellGo();
        case kLock: return LockGo();
        case kBagPreviousPage: return BagPage(-1);
        case kBossCatalogue: return DisplayBossEquip();
        case kCataloguePreviousPage: return CataloguePage(-1);
        case kCatalogueNextPage: return CataloguePage(1);
        case kCatalogueEntry: return BossEquipContent();
        case kLootDetail: return KnapsackContent();
        case kMercenaryBag: return MerEquipList();
        case kStrengthen: return StrUp();
        case kStrengthenPanel: return StrUpDis();
        case kResetStrengthen: return ResetStrengthen();
        case kBreakThrough: return Overshoot();
        case kBreakthroughPanel: return OvershootDis();
        case kBagNextPage: return BagPage(1);
        default: return;
    }
}

User& Equip::Owner() const {
    // A cell with no `user` belongs to the hero.
    return user ? *user : *AttRun::Instance->hreo;
}

void Equip::DisplayEquip() {
    GameObject& detail = eqtr ? *eqtr : HeroPanel().Require("EquipContent");
    detail.SetActive(true);
    GameObject& rows = detail.Require("Center");
    Tool::deleteDelGame(rows);
    StaticEquip::DisEquipCon(detail, rows, eqJob);
    const int vip = json::Int(HeroSave::Peek(), savekey::kVipGkLevel);
    SetLabel(detail.Require("Money"), "出售价：" + std::to_string(StaticEquip::SalePrice(eqJob, vip)));

    GameObject& buttons = detail.Require("Bottom");
    // Items in the bag and worn items have different actions, and the flag of this cell decides
    // which of the two is shown.
    buttons.Require("Hero").SetActive(is_hreo_equip != 1);
    buttons.Require("He").SetActive(is_hreo_equip == 1);
    // These buttons have no item of their own. Each reaches the shown item, its bag index and its
    // owner through `equip_hero`, which is replaced whenever another item is displayed.
    for (const char* name : {"Hero", "He", "Pay", "Qh", "Lock", "Tp"}) {
        if (Equip* button = buttons.Require(name).Get<Equip>()) button->equip_hero = this;
    }
    SetLabel(buttons.Require("Lock"), json::Int(eqJob, savekey::item::kLock) == kLocked ? "解锁" : "上锁");

    if (const std::string fm = json::Text(eqJob, savekey::item::kFm); !fm.empty()) {
        StaticEquip::AddEquipAttr(
            rows, "附魔:" + json::Text(AttRun::Instance->GetFm(fm, Tables::kEnchanting), "describe"),
            kEnchantColor);
    }
    if (const GameObject* enchant = buttons.Child("Enchant")) enchant->Require<Drug>().equip_hero = this;
    const int quality = json::Int(eqJob, "quality");
    const GameObject& sockets = detail.Require("Zb");
    for (int socket = 1; socket <= 3; ++socket) {
        GameObject& cell = sockets.Require("Zb" + std::to_string(socket));
        // Quality 4 opens the first socket only, 5 the second as well, and 6 or more all three.
        cell.SetActive(socket == 1 || (socket == 2 && quality >= 5) || (socket == 3 && quality >= 6));
        if (Drug* cutting = cell.Get<Drug>()) cutting->equip_hero = this;
        // Every cell first gets the text of an empty socket, because the cells stay from one item
        // to the next and would keep the last item's gems. The filled ones are relabelled below.
        SetLabel(cell.Require("LeftText"), "可嵌入珠宝");
    }
    buttons.Require("Tp").SetActive(quality >= 6);
    const Json& gems = json::Get(eqJob, savekey::item::kBs);
    // A record built by `AddEquip` can hold null here, when the item it was copied from had no
    // gems.
    if (gems.is_object()) {
        for (const auto& [socket, gem] : gems.items()) {
            GameObject* cell = sockets.Child("Zb" + socket);
            const Json& recipe = AttRun::Instance->GetFm(json::ToText(gem), Tables::kGemCutting);
            if (cell) SetLabel(cell->Require("LeftText"), json::Text(recipe, "describe"), kEnchantColor);
        }
    }
}

void Equip::Sell() {
    Equip& detail = *equip_hero;
    // The lock is tested before the dialog opens. Its confirm button is then handed the cell and
    // not this button, because `SellGo` needs the item and its bag index.
    if (json::Int(detail.eqJob, savekey::item::kLock) == kLocked)
        return Tool::Instance->AttNoText("请先解锁后出售");
    const GameObject& panel = AttRun::Instance->defprompt->Require(
        detail.Owner().mercenary_id == 0 ? "Equip/EquipContent" : "Mercenary/EquipContent");
    GameObject& dialog = panel.Require("Sell");
    dialog.SetActive(true);
    dialog.Require("Img1").Require<Equip>().equip_hero = &detail;
}

// Changes the bag and the owner's worn items in the hero save, and returns the worn items.
template <class Edit>
Json ChangeWornAndBag(const User& owner, Edit&& edit) {
    // `edit` works on copies that are stored together in one change of the save, so a swap is
    // never saved half done. The worn items live outside the lambda because the caller still needs
    // them for the skills.
    Json worn;
    HeroSave::Change([&](Json& save) {
        Json bag = BagOf(save);
        worn = WornOf(save, owner);
        edit(bag, worn);
        save[savekey::kKnapsackEquips] = std::move(bag);
        PutWorn(save, owner, worn);
    });
    return worn;
}

void Equip::Equipment() {
    Equip& detail = *equip_hero;
    User& owner = detail.Owner();
    const std::string slot = detail.Slot();
    const Json worn = ChangeWornAndBag(owner, [&](Json& bag, Json& worn) {
        // The order matters. The record is copied before its bag entry is erased, and the item
        // worn until now is appended only after that, so `eqnum` still points at the right entry.
        // With bag [a, b, c], index 1 and d worn, the bag becomes [a, c, d] and b is worn.
        Json record = AddEquip(json::At(bag, detail.eqnum));
        bag.erase(bag.begin() + detail.eqnum);
        if (json::Has(worn, slot)) AttributeDel(worn[slot], bag, owner);
        worn[slot] = record;
        // The view is built from the saved record, so the stats added are those of the stored item
        // and not of the copy in the cell.
        Json view = StaticEquip::GetEquipAttr(json::Text(record, savekey::item::kId));
        StaticEquip::GetEquipJob(view, record);
        StaticEquip::AddHeroAttribute(owner, view, kAdd);
    });
    StaticEquip::RefreshEquipSkill(owner, worn);
    RefreshAttr();
}

void Equip::XzEquip() {
    Equip& detail = *equip_hero;
    User& owner = detail.Owner();
    const std::string slot = detail.Slot();
    const Json worn = ChangeWornAndBag(owner, [&](Json& bag, Json& worn) {
        // This has to come before the erase, since it needs the record in the slot: the stats
        // leave the owner and the item goes to the end of the bag.
        if (json::Has(worn, slot)) AttributeDel(worn[slot], bag, owner);
        worn.erase(slot);
    });
    StaticEquip::RefreshEquipSkill(owner, worn);
    if (owner.mercenary_id == 0) HeroPanel().Require("HeroEquip/Eq" + slot).Require<Equip>().type = 0;
    RefreshAttr();
}

void Equip::SellGo() {
    Equip& detail = *equip_hero;
    User& owner = detail.Owner();
    const std::string slot = detail.Slot();
    GameObject& dialog = Object().RequireParent();
    // A worn item is sold straight from its slot. It never passes through the bag, so its stats
    // must come off here.
    if (detail.is_hreo_equip == 1) {
        Json worn;
        HeroSave::Change([&](Json& save) {
            worn = WornOf(save, owner);
            Json view = StaticEquip::View(json::Get(worn, slot));
            if (!view.is_null()) {
                StaticEquip::AddHeroAttribute(owner, view, kRemove);
                Purse::GiveGold(save, StaticEquip::SalePrice(view, json::Int(save, savekey::kVipGkLevel)));
            }
            worn.erase(slot);
            // Stored as a copy, since `RefreshEquipSkill` still needs `worn` after the change.
            PutWorn(save, owner, worn);
        });
        if (owner.mercenary_id == 0) HeroPanel().Require("HeroEquip/Eq" + slot).Require<Equip>().type = 0;
        StaticEquip::RefreshEquipSkill(owner, worn);
        dialog.SetActive(false);
        RefreshAttr();
    } else {
        HeroSave::Change([&](Json& save) {
            Json bag = BagOf(save);
            // The price comes from the bag entry, so the view is built before the entry is erased.
            const Json view = StaticEquip::View(json::At(bag, detail.eqnum));
            if (!view.is_null())
                Purse::GiveGold(save, StaticEquip::SalePrice(view, json::Int(save, savekey::kVipGkLevel)));
            if (detail.eqnum >= 0 && detail.eqnum < std::ssize(bag)) bag.erase(bag.begin() + detail.eqnum);
            save[savekey::kKnapsackEquips] = std::move(bag);
        });
        AttRun& run = *AttRun::Instance;
        const bool forMercenary = owner.mercenary_id != 0;
        GameObject& list =
            run.defprompt->Require(forMercenary ? "Mercenary/Equips/Knapsacks" : "Equip/Knapsacks");
        // The entries behind the sold one have moved up by one, and rows listed earlier would hold
        // old indices. The list is therefore built anew, from page 1 and for the same item type.
        StaticEquip::Getknapsack(list, json::Int(detail.eqJob, "type"), 1, forMercenary ? &owner : nullptr);
        dialog.SetActive(false);
        dialog.RequireParent().SetActive(false);
        run.SelectHero(HeroPanel(), nullptr);
    }
    AttRun::Instance->TopRefresh();
}

void Equip::LockGo() {
    Equip& detail = *equip_hero;
    const int lock = json::Int(detail.eqJob, savekey::item::kLock) == kLocked ? 0 : kLocked;
    // The shown copy and the saved record are both switched. With the copy alone the lock would
    // not be kept, and with the record alone `Sell` would go on testing the old value.
    detail.eqJob[savekey::item::kLock] = lock;
    // The label names what the next click does, so a locked item reads "解锁".
    SetLabel(Object(), lock == kLocked ? "解锁" : "上锁");
    const User& owner = detail.Owner();
    HeroSave::Change([&](Json& save) {
        if (detail.is_hreo_equip == 1) {
            Json worn = WornOf(save, owner);
            if (json::Has(worn, detail.Slot())) worn[detail.Slot()][savekey::item::kLock] = lock;
            PutWorn(save, owner, std::move(worn));
        } else if (Json& bag = save[savekey::kKnapsackEquips];
                   bag.is_array() && detail.eqnum < std::ssize(bag)) {
            bag[detail.eqnum][savekey::item::kLock] = lock;
        }
    });
}

void Equip::BagPage(int step) {
    // The current page is read back from the page display, and stepping back stops at 1. On the
    // page buttons, as in `MerEquipList`, `eqnum` is not a bag index but the item type to list.
    const int page = std::max(Tool::ShownPage(Object().RequireParent()).first + step, 1);
    GameObject& list = Object().RequireParent().RequireParent().Require("Knapsacks");
    StaticEquip::Getknapsack(list, eqnum, page, user);
}

void Equip::DisplayBossEquip() {
    Catalogue().SetActive(true);
    AttRun::Instance->Pause();
    EquipPage(1);
}

void Equip::EquipPage(int page) {
    GameObject& catalogue = Catalogue();
    GameObject& rows = catalogue.Require("Equips");
    Tool::deleteDelGame(rows);
    const Json& ids = AttRun::Instance->boss_equips;
    const int count = ids.is_array() ? static_cast<int>(ids.size()) : 0;
    // Pages count from 1 and the last one may be short, since the bound stops at the end of the
    // list. An empty list gives no rows and reads "1/1".
    for (int m = (page - 1) * kCataloguePage; m < std::min(page * kCataloguePage, count); ++m) {
        const std::string id = json::ToText(ids[m]);
        const Json& entry = StaticEquip::Row(id);
        if (!entry.is_object()) {
            Log::ErrorOnce("the equipment table has no item " + id);
            // An unknown id still uses up its place, so the page is one row shorter and the
            // following pages do not shift.
            continue;
        }
        GameObject& row = Tool::LoadByName("Att/BossEquip", rows);
        // A copy, so that the detail's level and quality never reach the table.
        Equip& cell = row.Require<Equip>();
        cell.eqJob = entry;
        cell.eqJob[savekey::item::kId] = id;
        row.Require("Left/EquipImg").Require<Image>().sprite = {"Img/" + json::Text(entry, "ico")};
        SetLabel(row.Require("Text"), json::Text(entry, "name"),
                 Tool::GetColor(json::Int(entry, "max_quality")));
    }
    const int pages = std::max((count + kCataloguePage - 1) / kCataloguePage, 1);
    PublicText::In(catalogue.Require("Page/Num")).text = std::to_string(page) + "/" + std::to_string(pages);
}

void Equip::CataloguePage(int step) {
    const auto [page, pages] = Tool::ShownPage(Object().RequireParent());
    // Paging stops at both ends and does not wrap round.
    EquipPage(step < 0 ? std::max(page - 1, 1) : std::min(page + 1, pages));
}

void Equip::BossEquipContent() {
    GameObject& detail = Catalogue().Require("EquipContent");
    detail.SetActive(true);
    // The entry is shown at its best quality, at level 1 and without enhancement. These fields
    // must be set before `DisEquipCon`, which is given `eqJob` to show.
    eqJob[savekey::item::kQhlv] = 0;
    eqJob[savekey::item::kLv] = 1;
    eqJob["quality"] = json::Get(eqJob, "max_quality");
    GameObject& rows = detail.Require("Center");
    Tool::deleteDelGame(rows);
    StaticEquip::DisEquipCon(detail, rows, eqJob);
}

void Equip::KnapsackContent() {
    const GameObject& result = AttRun::Instance->defprompt->Require("GameOver");
    GameObject& equipment = result.Require("EquipContent");
    GameObject& material = result.Require("Knapsack");
    // Of the two detail panels only the one that fits the kind is left open; a kind outside the
    // three handled leaves both as they were.
    const int kind = json::Int(eqJob, "type");
    if (kind == RunDrop::kEquipment) {
        material.SetActive(false);
        equipment.SetActive(true);
        // Shown at level 1, whatever level it dropped at.
        eqJob[savekey::item::kQhlv] = 0;
        eqJob[savekey::item::kLv] = 1;
        GameObject& rows = equipment.Require("Center");
        Tool::deleteDelGame(rows);
        StaticEquip::DisEquipCon(equipment, rows, eqJob);
    } else if (kind == RunDrop::kItem || kind == RunDrop::kArtifactFragment) {
        equipment.SetActive(false);
        material.SetActive(true);
        const std::string id = json::Text(eqJob, "id");
        const bool artifact = kind == RunDrop::kArtifactFragment;
        const Json& record = artifact ? Tables::Artifact(id) : Tables::Item(id);
        // An artifact's effect per level stands in for its placeholder.
        const std::string describe = artifact ? text::ReplaceAll(json::Text(record, "describe"), "A",
                                                                 FloatText(json::Float(record, "num")))
                                              : json::Text(record, "describe");
        SetLabel(material.Require("Name"), json::Text(record, "name"));
        PublicText::In(material.Require("Describe")).text = describe;
    }
}

Json Equip::AddEquip(const Json& eq) {
    // Only the fields listed go into the record and everything else in `eq` is dropped, so a new
    // saved field has to be added here or it is lost when the item is put on. A field that `eq`
    // lacks is stored as null.
    Json copy = Json::object();
    for (const char* key : {savekey::item::kId, savekey::item::kLv, savekey::item::kQu, savekey::item::kQhlv,
                            savekey::item::kFm, savekey::item::kBs, savekey::item::kLock})
        copy[key] = json::Get(eq, key);
    return copy;
}

void Equip::AttributeDel(const Json& thiszb, Json& knapsack, User& user) {
    Json view = StaticEquip::View(thiszb);
    // An item without a view takes no stats off, but its record still goes into the bag, so it is
    // not lost.
    if (!view.is_null()) StaticEquip::AddHeroAttribute(user, view, kRemove);
    knapsack.push_back(thiszb);
}

void Equip::RefreshAttr() {
    Equip& detail = *equip_hero;
    User& owner = detail.Owner();
    AttRun& run = *AttRun::Instance;
    if (owner.mercenary_id != 0) {
        GameObject& panel = run.defprompt->Require("Mercenary");
        // For a mercenary the item list and the detail both close here, and the function ends
        // without touching the hero's panel.
        panel.Require("Equips").SetActive(false);
        panel.Require("EquipContent").SetActive(false);
        StaticMercenary::SelectEquip(panel, std::to_string(owner.mercenary_id), owner);
        run.SelectHero(panel, &owner);
        StaticMercenary::DisAttribute(owner, panel);
        return;
    }
    GameObject& panel = HeroPanel();
    const std::string slot = detail.Slot();
    GameObject& cell = panel.Require("HeroEquip/Eq" + slot);
    cell.Require("Equip").Require<Image>().sprite = {"Img/" + json::Text(detail.eqJob, "ico")};
    cell.Require("Border").Require<Image>().color = StaticEquip::kEmptySlotBorder;
    StaticEquip::Getknapsack(eqtr ? *eqtr : panel.Require("Knapsacks"), json::Int(detail.eqJob, "type"), 1,
                             nullptr);
    // The detail's buttons and the confirm button of its sell dialog both lie two levels below the
    // detail, so this closes it from either.
    Object().RequireParent().RequireParent().SetActive(false);
    run.SelectHero(panel, nullptr);
    StaticEquip::SelectEquip(panel);
}

void Equip::MerEquipList() {
    if (!eqtr) return;
    StaticEquip::Getknapsack(*eqtr, eqnum, 1, user);
    eqtr->RequireParent().SetActive(true);
}

namespace {

// The artifact whose presence raises every chance of enhancement and breakthrough.
constexpr char kLuckyArtifact[] = "103";
// Serves twice: each forging level allows ten more enhancement levels, and each ten levels form
// one tier of the cost and refund tables.
constexpr int kLevelsPerForgingLevel = 10;
// The forging level from which the cap no longer hints at forging.
constexpr int kLastHintedForgingLevel = 4;
constexpr int kResetMoney = 1000;
// Breakthrough rolls as an enhancement this many levels higher.
constexpr int kBreakthroughOffset = 10;

struct Material {
    const char* id;
    int count;
};
// One enhancement's materials, by the tens of `qhlv`; from 50 on it costs nothing.
const std::vector<Material> kStrengthenCosts[] = {
    {{.id = "1", .count = 5}},
    {{.id = "1", .count = 5}, {.id = "2", .count = 3}},
    {{.id = "2", .count = 5}, {.id = "3", .count = 3}},
    {{.id = "3", .count = 5}, {.id = "4", .count = 3}},
    {{.id = "4", .count = 5}, {.id = "5", .count = 3}},
};
// The same at every level, unlike the cost of an enhancement.
const Material kBreakthroughCost[] = {
    {.id = "5", .count = 15}, {.id = "4", .count = 50}, {.id = "25", .count = 1},
    {.id = "32", .count = 1}, {.id = "39", .count = 1},
};
// A reset's refund, by the tens of `qhlv`: `base` plus `perLevel` for each level above the ten.
struct Refund {
    const char* id;
    int base;
    int perLevel;
};
const std::vector<Refund> kRefunds[] = {
    {{.id = "1", .base = 0, .perLevel = 5}},
    {{.id = "1", .base = 50, .perLevel = 5}},
    {{.id = "1", .base = 100, .perLevel = 5}, {.id = "2", .base = 30, .perLevel = 3}},
    {{.id = "1", .base = 100, .perLevel = 0},
     {.id = "2", .base = 80, .perLevel = 5},
     {.id = "3", .base = 30, .perLevel = 3}},
    {{.id = "1", .base = 100, .perLevel = 0},
     {.id = "2", .base = 80, .perLevel = 0},
     {.id = "3", .base = 80, .perLevel = 5},
     {.id = "4", .base = 30, .perLevel = 3}},
    {{.id = "1", .base = 100, .perLevel = 0},
     {.id = "2", .base = 80, .perLevel = 0},
     {.id = "3", .base = 80, .perLevel = 0},
     {.id = "4", .base = 80, .perLevel = 5},
     {.id = "5", .base = 30, .perLevel = 3}},
};

template <class Rows>
Json Materials(const Rows& rows) {
    Json materials = Json::object();
    // An id may stand only once in a list, as a second entry would overwrite the first count and
    // not add to it.
    for (const Material& row : rows) materials[row.id] = row.count;
    return materials;
}

template <class J>
J* ChildOf(J* parent, const std::string& key) {
    // A null parent gives null again, so calls can be nested without a test at each step. Unlike
    // `operator[]` this adds no missing key, and the template keeps constness, so it also works on
    // a save that is only read.
    if (!parent || !parent->is_object()) return nullptr;
    const auto found = parent->find(key);
    return found == parent->end() ? nullptr : &*found;
}

GameObject& StrengthenPanel(const User& owner) {
    return AttRun::Instance->defprompt->Require(owner.mercenary_id == 0 ? "Equip/EquipContent/Translate"
                                                                        : "Mercenary/EquipContent/Translate");
}
GameObject& BreakthroughPanel() {
    return HeroPanel().Require("EquipContent/Overshoot");
}

void ShowStrengthen(const GameObject& panel, int qhlv) {
    SetLabel(panel.Require("EqStr"), "强化等级" + std::to_string(qhlv));
    // Chance and cost are those of the next attempt from `qhlv`. `StrUp` asks the same functions
    // with the same level, so what is shown is what is rolled and paid.
    SetLabel(panel.Require("Cgl"), "成功率：" + std::to_string(Equip::RandEq(qhlv)) + "%");
    SetLabel(panel.Require("EqStrNum"), "材料消耗：" + Equip::StrXh(Equip::StrMaterial(qhlv)));
}
// Level 5 is rated as an enhancement at 15, which shows 85% without the artifact. `Overshoot` adds
// the same offset for its roll.
void ShowBreakthrough(const GameObject& panel, int lv, int cap) {
    SetLabel(panel.Require("EqStr"), "强化等级" + std::to_string(lv) + "/" + std::to_string(cap));
    SetLabel(panel.Require("Cgl"),
             "成功率：" + std::to_string(Equip::RandEq(lv + kBreakthroughOffset)) + "%");
    SetLabel(panel.Require("EqStrNum"), "材料消耗：" + Equip::StrXh(Equip::OverMaterial()));
}
// Hands the buttons of an enhancement or breakthrough panel the detail they act on.
void HandTo(const GameObject& panel, Equip& detail) {
    for (const char* name : {"Qh", "Reset"}) {
        // A panel need not have both buttons. Those found act on `detail` from now on, in place of
        // the item handed over before.
        if (const GameObject* button = panel.Child(name)) {
            if (Equip* role = button->Get<Equip>()) role->equip_hero = &detail;
        }
    }
}

}  // namespace

// Each level costs one percent, counted from 100, or from 150 with the artifact, and the result
// stays within 10 to 100. Level 30 gives 70, or 100 with the artifact; level 95 gives 10 or 55.
int Equip::RandEq(int num) {
    const int best = json::Has(json::Get(AccountSave::Read(), savekey::kAmulet), kLuckyArtifact) ? 150 : 100;
    return static_cast<int>(std::clamp(int64_t{best} - num, int64_t{10}, int64_t{100}));
}

Json Equip::StrMaterial(int qhlv) {
    const int tier = qhlv / kLevelsPerForgingLevel;
    // Negative levels need their own test, because -3 / 10 is 0 and would pick the first tier.
    // Level 23 falls in tier 2 and costs 5 of "2" and 3 of "3".
    if (qhlv < 0 || tier >= std::ssize(kStrengthenCosts)) return Json::object();
    return Materials(kStrengthenCosts[tier]);
}

Json Equip::OverMaterial() {
    return Materials(kBreakthroughCost);
}

// Level 23 is tier 2 with 3 levels above the ten, which returns 100 + 5 * 3 = 115 of "1" and 30 +
// 3 * 3 = 39 of "2". Below 0 and from 60 on the refund is empty.
Json Equip::StrRefund(int qhlv) {
    const int tier = qhlv / kLevelsPerForgingLevel;
    Json refund = Json::object();
    if (qhlv < 0 || tier >= std::ssize(kRefunds)) return refund;
    const int levels = qhlv % kLevelsPerForgingLevel;
    // Every row of the tier is written, so a reset at 0 still enters "1" in the bag.
    for (const Refund& row : kRefunds[tier]) refund[row.id] = row.base + row.perLevel * levels;
    return refund;
}

std::string Equip::StrXh(const Json& materials) {
    const Json& names = Tables::Items();
    std::string text;
    for (const auto& [id, count] : materials.items())
        text += json::Text(json::Get(names, id), "name") + "X" + json::ToText(count) + " ";
    return text;
}

// Finds the saved record behind this cell, by bag index or by owner and slot, and gives null when
// it is not there. Callers pass `Peek` to read and the save inside `Change` to edit. The pointer
// leads into that save, so it must not be kept across a change.
template <class J>
J* Equip::RecordIn(J& save) const {
    if (is_hreo_equip != 1) {
        J* bag = ChildOf(&save, savekey::kKnapsackEquips);
        if (!bag || !bag->is_array() || eqnum < 0 || eqnum >= std::ssize(*bag)) return nullptr;
        J* record = &(*bag)[eqnum];
        return record->is_object() ? record : nullptr;
    }
    const User& owner = Owner();
    J* worn = owner.mercenary_id == 0
                  ? ChildOf(&save, savekey::kEquips)
                  : ChildOf(ChildOf(ChildOf(&save, savekey::kMer), std::to_string(owner.mercenary_id)),
                            savekey::kEquips);
    J* record = ChildOf(worn, Slot());
    return record && record->is_object() ? record : nullptr;
}

void Equip::ChangeRecord(const Json& cost, bool changes, const std::function<void(Json&, Json&)>& edit) {
    User& owner = Owner();
    HeroSave::Change([&](Json& user) {
        // The cost is taken whether or not the item changes: a failed roll passes `changes` as
        // false and still pays. The record is looked up after the spending, so the pointer comes
        // from the save as it then stands.
        StaticEquip::SpendMaterials(user, cost);
        Json* record = RecordIn(user);
        if (!changes || !record) return;
        // An item in the bag adds nothing to its owner's stats, so the edit alone is enough.
        if (is_hreo_equip != 1) return edit(user, *record);
        // `old` has to be built before the edit and `fresh` after it. The owner loses what the
        // item gave and gains what it gives now; adding the fresh view alone would count the item
        // twice.
        Json old = StaticEquip::View(*record);
        if (!old.is_null()) StaticEquip::AddHeroAttribute(owner, old, kRemove);
        edit(user, *record);
        Json fresh = StaticEquip::View(*record);
        if (!fresh.is_null()) StaticEquip::AddHeroAttribute(owner, fresh, kAdd);
    });
}

void Equip::RefreshOwner() {
    Equip& detail = *equip_hero;
    if (detail.is_hreo_equip != 1) return;
    AttRun& run = *AttRun::Instance;
    run.SelectLife();
    run.SelectHero(HeroPanel(), nullptr);
    // For a mercenary `RefreshAttr` also hides the detail. The callers finish with `DisplayEquip`,
    // which sets the cell's detail active again.
    if (detail.Owner().mercenary_id != 0) RefreshAttr();
}

// One attempt at raising `key` to `next`, shared by enhancement and breakthrough. False covers
// missing materials as well as a lost roll, but only the lost roll has been paid for.
bool Equip::Improve(const char* key, int next, const Json& cost, int chance, const char* failure) {
    Equip& detail = *equip_hero;
    if (!StaticEquip::HasMaterials(HeroSave::Peek(), cost)) return false;
    const bool success = Tool::Roll() <= chance;
    detail.ChangeRecord(cost, success, [&](Json&, Json& changed) { changed[key] = next; });
    if (!success) {
        Tool::Instance->AttNoText(failure);
        return false;
    }
    // The cell keeps its own copy of the item, and `DisplayEquip` draws from that copy, so it is
    // raised along with the save.
    detail.eqJob[key] = next;
    RefreshOwner();
    return true;
}

void Equip::StrUpDis() {
    if (!equip_hero) return;
    Equip& detail = *equip_hero;
    // The level comes from the save and not from the cell, and an item that is no longer in its
    // place opens no panel.
    const Json* record = detail.RecordIn(HeroSave::Peek());
    if (!record) return;
    GameObject& panel = StrengthenPanel(detail.Owner());
    panel.SetActive(true);
    ShowStrengthen(panel, json::Int(*record, savekey::item::kQhlv));
    HandTo(panel, detail);
}

void Equip::StrUp() {
    if (!equip_hero) return;
    Equip& detail = *equip_hero;
    const Json& user = HeroSave::Peek();
    const Json* record = detail.RecordIn(user);
    if (!record) return;
    const int n = json::Int(*record, savekey::item::kQhlv);
    const int forging =
        json::Int(json::Get(json::Get(user, savekey::kSideline), Tables::kForging), savekey::profession::kLv);
    // With forging level 3 an item at 29 may still be enhanced and one at 30 may not; with forging
    // level 0 none can be. The product is taken in 64 bits, so a large forging level cannot
    // overflow it.
    if (int64_t{n} >= int64_t{kLevelsPerForgingLevel} * forging) {
        return Tool::Instance->AttNoText(forging <= kLastHintedForgingLevel
                                             ? "强化已到上限,需要提升锻造等级才能继续强化"
                                             : "强化已到上限");
    }
    // `n` is the level before the attempt and sets both cost and chance. The save may have changed
    // once this returns, so `record` is not used again.
    if (!Improve(savekey::item::kQhlv, n + 1, StrMaterial(n), RandEq(n), "强化失败")) return;
    ShowStrengthen(Object().RequireParent(), n + 1);
    detail.DisplayEquip();
}

void Equip::ResetStrengthen() {
    // Only a panel opened for an item hands its buttons one.
    if (!equip_hero) return;
    Equip& detail = *equip_hero;
    const Json& user = HeroSave::Peek();
    // A gate only: the reset takes no gold.
    const std::string shortText = "重置需要" + std::to_string(kResetMoney) + "金币";
    if (!Purse::AffordGold(user, kResetMoney, Purse::Scene::kLevel, shortText)) return;
    const Json* record = detail.RecordIn(user);
    if (!record) return;
    // Worked out before the change, because it depends on the level that the change sets to 0.
    const Json refund = StrRefund(json::Int(*record, savekey::item::kQhlv));
    // There is no cost and no roll. The refund and the new level go into the same change of the
    // save, so neither is stored without the other.
    detail.ChangeRecord(Json::object(), true, [&](Json& changed, Json& item) {
        for (const auto& [id, count] : refund.items())
            json::Add(changed[savekey::kKnapsack], id, json::ToLong(count));
        item[savekey::item::kQhlv] = 0;
    });
    detail.eqJob[savekey::item::kQhlv] = 0;
    RefreshOwner();
    ShowStrengthen(StrengthenPanel(detail.Owner()), 0);
    detail.DisplayEquip();
}

void Equip::OvershootDis() {
    if (!equip_hero) return;
    Equip& detail = *equip_hero;
    const Json& user = HeroSave::Peek();
    const Json* record = detail.RecordIn(user);
    if (!record) return;
    GameObject& panel = BreakthroughPanel();
    panel.SetActive(true);
    ShowBreakthrough(panel, json::Int(*record, savekey::item::kLv), json::Int(user, savekey::kMaxEnemyLv));
    HandTo(panel, detail);
}

void Equip::Overshoot() {
    if (!equip_hero) return;
    Equip& detail = *equip_hero;
    const Json& user = HeroSave::Peek();
    const Json* record = detail.RecordIn(user);
    if (!record) return;
    const int lv = json::Int(*record, savekey::item::kLv);
    const int cap = json::Int(user, savekey::kMaxEnemyLv);
    // The item's level may not pass the `kMaxEnemyLv` entry of the save: with 7 there, an item at
    // 6 may try and one at 7 may not.
    if (lv >= cap) return Tool::Instance->AttNoText("突破已到上限，提升黑暗深渊等级后可继续突破");
    if (!Improve(savekey::item::kLv, lv + 1, OverMaterial(), RandEq(lv + kBreakthroughOffset), "突破失败"))
        return;
    // Drawn anew only after a success; a failed attempt leaves the level, and with it the chance
    // and the cost shown, as they were.
    ShowBreakthrough(BreakthroughPanel(), lv + 1, cap);
    detail.DisplayEquip();
}
