/*
 * Turns clicks on the crafting panel, the potion bag and the quick slots into changes of the hero
 * save and of the running battle. One component plays all these roles: `type` picks the action,
 * and a button that makes or fills another hands it the panel, the id and the item it will need.
 * Crafting finds its recipe again from `id`, takes the materials from a copy of the save and
 * stores that copy only when the craft has succeeded. Potions go from a bag row through the detail
 * to a quick slot, whose image fill holds the cooldown that `UseDrug` starts and `Update` runs
 * down.
 */
#include "progression/Drug.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "battle/AttRun.h"
#include "battle/StaticEquip.h"
#include "battle/User.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/io/Log.h"
#include "platform/io/Numbers.h"
#include "progression/Equip.h"
#include "progression/StaticMercenaryPanels.h"
#include "services/AccountSave.h"
#include "services/HeroSave.h"
#include "services/PublicText.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"

REGISTER_COMPONENT(Drug);

namespace {

enum class Restores { kLife, kEnergy };

// What a quick-slot potion gives: a fixed amount, or a share of the hero's effective max life.
struct PotionEffect {
    std::string_view id;
    Restores restores;
    int amount;
    int lifePercent = 0;
};

// Looked up by potion id in `UseDrug`. A non-zero `lifePercent` takes the place of `amount`, so
// "1024" gives 1000 life to a hero with 5000 max life, before the bonus of `GetAddDrug`.
constexpr PotionEffect kPotionEffects[] = {
    {.id = "1000", .restores = Restores::kLife, .amount = 200},
    {.id = "1006", .restores = Restores::kLife, .amount = 400},
    {.id = "1012", .restores = Restores::kLife, .amount = 700},
    {.id = "1018", .restores = Restores::kLife, .amount = 1200},
    {.id = "1024", .restores = Restores::kLife, .amount = 0, .lifePercent = 20},
    {.id = "1001", .restores = Restores::kEnergy, .amount = 20},
    {.id = "1007", .restores = Restores::kEnergy, .amount = 35},
    {.id = "1013", .restores = Restores::kEnergy, .amount = 50},
    {.id = "1019", .restores = Restores::kEnergy, .amount = 70},
    {.id = "1025", .restores = Restores::kEnergy, .amount = 90},
};

constexpr float kCooldownSeconds = 60;
constexpr float kSecondsPerTalentLevel = 5;
constexpr std::string_view kCooldownTalent = "8";

// Potion kinds, by the recipe's `type`.
constexpr int kLifePotion = 1;
constexpr int kEnergyPotion = 2;
constexpr int kDungeonPotion = 3;
constexpr int kPermanentPotion = 4;
constexpr int kFirstPotion = 1000;
constexpr int kLastPotion = 1999;

// Broken tables and saves list nothing.
const Json& Listed(const Json& list) {
    // Static, because the function returns a reference that must outlive the call. The argument
    // comes back by reference too, so the caller has to keep it alive while looping.
    static const Json kNothing = Json::array();
    return list.is_object() || list.is_array() ? list : kNothing;
}

const Json& Levels(const std::string& profession) {
    return Tables::ProfessionLevels(AttRun::Instance->specialityJob, profession);
}

// The slot key of the quick slot that shows potions of this kind.
const char* SlotKey(int kind) {
    // Anything but a life potion maps to the second slot, so the kind must be known as life or
    // energy beforehand: `CreateDrug` tests it, and `DrugContent` shows the put-on button for
    // those two only.
    return kind == kLifePotion ? savekey::kLeftDrug1 : savekey::kLeftDrug2;
}

}  // namespace

std::string Drug::MaterialLines(const Json& materials, const Json& knapsack) {
    std::string lines;
    int shown = 0;
    for (const Json& material : Listed(materials)) {
        const std::string item = json::Text(material, "id");
        // Two a line, one right after the other.
        lines += json::Text(Tables::Item(item), "name") + " " + std::to_string(json::Long(knapsack, item)) +
                 "/" + json::Text(material, "num");
        if (++shown % 2 == 0) lines += "\r\n";
    }
    return lines;
}

void Drug::Load(Fields& fields) {
    RoleButton::Load(fields);
    fields.Read("drugTra", drugTra);
    fields.Read("id", id);
    fields.Read("num", num);
    fields.Read("zbId", zbId);
}

void Drug::Awake() {
    // A child "Bk" marks a quick slot. On other buttons both refs stay null, and `UseDrug`,
    // `Update` and `ClearCooldown` take a null `timage` as the sign to do nothing.
    if (GameObject* fill = Object().Find("Bk")) {
        timage = &fill->Require<Image>();
        damageText = &PublicText::In(Object().Require("Text"));
    }
}

void Drug::OnClick() {
    switch (type) {
        case kShowLevel: return DisplayRight(id, Panel());
        case kShowRecipe: return RefreshBottom();
        case kOpenProfession: return DisplayDrug();
        case kCraft: return CreateDrug();
        case kOpenBag: return DrugKnapsack();
        case kShowPotion: return DrugContent();
        case kPutOnSlot: return DrugDefault();
        case kDrink: return UseDrug();
        default: return;
    }
}

GameObject& Drug::Panel() const {
    if (drugTra) return *drugTra;
    // The test relies on the order of the enum: roles 5 to 7 share the bag, and the rest, `kDrink`
    // included, fall to the crafting panel.
    const bool potions = type >= kOpenBag && type <= kPutOnSlot;
    return Tool::Instance->defPrompt->RequireParent().Require(potions ? "DrugKnapsack" : "Sideline");
}

void Drug::PassOn(Drug& next, const std::string& nextId) const {
    // The panel is resolved here, so the new button has it set and does not choose one by its own
    // role. `drugjob` is not carried over; the potion code sets it itself.
    next.drugTra = &Panel();
    next.id = nextId;
    next.num = num;
    next.equip_hero = equip_hero;
    next.zbId = zbId;
}

bool Drug::WorksOnAnItem() const {
    return num == Tables::kEnchanting || num == Tables::kGemCutting;
}

const Json& Drug::Recipe() const {
    // For "3_1006" the part before the underscore, "3", picks the level and `RecipeId` gives
    // "1006". Without an underscore `substr` takes the whole id as the level and the recipe id is
    // empty.
    const Json& level = json::Get(Levels(num), std::string_view(id).substr(0, id.find('_')));
    return json::Get(json::Get(level, "data"), RecipeId());
}

std::string Drug::RecipeId() const {
    const size_t cut = id.find('_');
    return cut == std::string::npos ? "" : id.substr(cut + 1);
}

void Drug::DisplayDrug() {
    GameObject& panel = Panel();
    panel.SetActive(true);
    panel.Require("Bottom").SetActive(false);
    GameObject& left = panel.Require("Left");
    Tool::deleteDelGame(left);

    const Json& user = HeroSave::Peek();
    const int64_t reached =
        json::Long(json::Get(json::Get(user, savekey::kSideline), num), savekey::profession::kLv);
    const Json& levels = Levels(num);
    for (const auto& [key, level] : Listed(levels).items()) {
        const std::optional<int> number = ParseNumber<int>(key);
        if (!number || *number > reached) continue;
        GameObject& row = Tool::LoadByName("Att/Sideline/DrugLeft", left);
        SetText(row, json::Text(level, "name"));
        PassOn(row.Require<Drug>(), key);
    }
    DisplayRight("1", panel);
    panel.Require("Btn").SetActive(num == Tables::kPotions);
}

void Drug::DisplayRight(const std::string& level, GameObject& tra) {
    GameObject& right = tra.Require("Right");
    Tool::deleteDelGame(right);
    // An item profession opened without an item has nothing to fit.
    if (WorksOnAnItem() && !equip_hero) return;
    const Json& recipes = json::Get(json::Get(Levels(num), level), "data");
    for (const auto& [key, recipe] : Listed(recipes).items()) {
        if (num == Tables::kPotions) {
            CreateRight(level, recipe, key, right, tra);
        } else if (WorksOnAnItem()) {
            const Json& slots = json::Get(recipe, "type");
            const int slot = json::Int(equip_hero->eqJob, "type");
            // `type` lists the equipment slots the recipe fits: with [1, 3] it is shown for an
            // item of type 3 and not for one of type 2.
            for (const Json& fits : Listed(slots)) {
                if (json::ToInt(fits) == slot) CreateRight(level, recipe, key, right, tra);
            }
        }
    }
}

void Drug::CreateRight(const std::string& level, const Json& recipe, const std::string& key, GameObject& tr,
                       GameObject& tra) const {
    GameObject& row = Tool::LoadByName("Att/Sideline/DrugRight", tr);
    SetText(row, json::Text(recipe, "name"));
    Drug& drug = row.Require<Drug>();
    PassOn(drug, level + "_" + key);
    drug.drugTra = &tra;
}

void Drug::RefreshBottom() {
    GameObject& bottom = Panel().Require("Bottom");
    bottom.SetActive(true);
    const Json& recipe = Recipe();
    const Json& knapsack = json::Get(HeroSave::Peek(), savekey::kKnapsack);
    std::string caption = "制造";
    std::string line;
    if (num == Tables::kPotions) {
        line = "当前拥有:" + std::to_string(json::Long(knapsack, RecipeId()));
    } else if (WorksOnAnItem()) {
        caption = num == Tables::kEnchanting ? "附魔" : "加工";
        line = json::Text(recipe, "describe");
    }
    GameObject& craft = bottom.Require("Btn");
    SetText(craft.Require("Text"), caption);
    SetText(bottom.Require("Num"), line);
    SetText(bottom.Require("Cl"), MaterialLines(json::Get(recipe, "material"), knapsack));
    Drug& button = craft.Require<Drug>();
    // Called from a recipe row, this hands the craft button the row's recipe and item. After a
    // craft it is the craft button itself that calls, and it already holds them.
    if (&button != this) PassOn(button, id);
}

void Drug::CreateDrug() {
    if (WorksOnAnItem() && !equip_hero) return;
    const Json& recipe = Recipe();
    if (recipe.is_null()) return;
    Json user = HeroSave::Read();
    Json& knapsack = user[savekey::kKnapsack];
    if (!knapsack.is_object()) knapsack = Json::object();
    // All are tested before anything is saved, so a shortage at a later material keeps the earlier.
    const Json& materials = json::Get(recipe, "material");
    for (const Json& material : Listed(materials)) {
        const std::string item = json::Text(material, "id");
        const int64_t held = json::Long(knapsack, item);
        const int64_t needed = json::Long(material, "num");
        if (held < needed) return Tool::Instance->AttNoText("材料不足");
        // Deducting at once makes a material listed twice count twice: with 5 held and two entries
        // of 3, the second entry sees 2 and the craft is refused.
        knapsack[item] = held - needed;
    }

    const std::string made = RecipeId();
    AttRun& run = *AttRun::Instance;
    if (num == Tables::kPotions) {
        json::Add(knapsack, made, 1);
        const int kind = json::Int(recipe, "type");
        // A slot already set keeps its potion.
        if ((kind == kLifePotion || kind == kEnergyPotion) && !json::Has(user, SlotKey(kind))) {
            user[SlotKey(kind)] = made;
        }
        // Saved before the refresh, since `RefreshBottom` reads the counts from the save and not
        // from `user`.
        HeroSave::Write(user);
        RefreshBottom();
        const Json& saved = HeroSave::Peek();
        for (const int slot : {kLifePotion, kEnergyPotion}) {
            if (json::Has(saved, SlotKey(slot))) run.DrugSelect(json::Text(saved, SlotKey(slot)), saved, 2);
        }
    } else if (WorksOnAnItem()) {
        // On false the save still has its materials and the item is unchanged, because `Inscribe`
        // tests the item's place before it touches the item or the stats.
        if (!Inscribe(user, made)) return;
        HeroSave::Write(std::move(user));
        equip_hero->DisplayEquip();
        Object().RequireParent().RequireParent().SetActive(false);
    }
}

bool Drug::Inscribe(Json& user, const std::string& recipeId) const {
    Equip& item = *equip_hero;
    // One edit serves up to three targets: the saved record, the copy the detail shows and, for a
    // worn item, the view its stats come from. An enchant is a single value and replaces the last
    // one; gems are keyed by socket, so cutting for socket 2 changes entry "2" alone.
    const auto write = [&](Json& target) {
        if (num == Tables::kEnchanting) {
            target[savekey::item::kFm] = recipeId;
        } else {
            if (!target[savekey::item::kBs].is_object()) target[savekey::item::kBs] = Json::object();
            target[savekey::item::kBs][std::to_string(zbId)] = recipeId;
        }
    };
    if (item.is_hreo_equip != 1) {
        Json& bag = user[savekey::kKnapsackEquips];
        if (!bag.is_array() || item.eqnum < 0 || item.eqnum >= std::ssize(bag)) return false;
        write(bag[item.eqnum]);
        write(item.eqJob);
        return true;
    }

    AttRun& run = *AttRun::Instance;
    User& unit = item.user ? *item.user : *run.hreo;
    const std::string slot = json::Text(item.eqJob, "type");
    Json& worn = unit.mercenary_id < 1
                     ? user[savekey::kEquips]
                     : user[savekey::kMer][std::to_string(unit.mercenary_id)][savekey::kEquips];
    if (!json::Has(worn, slot)) return false;
    Json& record = worn[slot];
    Json view = StaticEquip::View(record);
    if (view.is_null()) return false;
    // The stats come off with the view as it was and go back with the changed one. Were the view
    // written first, the removal would take away an enchant or gem that had never been added.
    StaticEquip::AddHeroAttribute(unit, view, kRemove);
    write(record);
    write(item.eqJob);
    write(view);
    if (num == Tables::kEnchanting)
        Log::Info("enchanted " + json::Dump(item.eqJob) + " saved as " + json::Dump(record));
    StaticEquip::AddHeroAttribute(unit, view, kAdd);

    run.SelectLife();
    run.SelectHero(Tool::Instance->defPrompt->RequireParent().Require("Equip"), nullptr);
    if (unit.mercenary_id >= 1) {
        if (const GameObject* panel = run.defprompt->Child("Mercenary")) {
            run.SelectHero(*panel, &unit);
            StaticMercenary::DisAttribute(unit, *panel);
        }
    }
    return true;
}

void Drug::DrugKnapsack() {
    GameObject& bag = Panel();
    bag.SetActive(true);
    bag.Require("Bottom").SetActive(false);
    GameObject& center = bag.Require("Center");
    Tool::deleteDelGame(center);

    const Json& knapsack = json::Get(HeroSave::Peek(), savekey::kKnapsack);
    for (const auto& [key, count] : Listed(knapsack).items()) {
        const int potion = ParseNumber<int>(key).value_or(0);
        if (potion < kFirstPotion || potion > kLastPotion) continue;
        const Json& record = AttRun::Instance->GetFm(key, Tables::kPotions);
        // A consumable the tables no longer know cannot be shown or used.
        if (record.is_null() || json::ToLong(count) <= 0) continue;
        // A `zbId` of 0 lists every kind of potion, a dungeon slot number lists dungeon potions
        // only, and a negative value lists nothing.
        if (zbId < 0 || (zbId > 0 && json::Int(record, "type") != kDungeonPotion)) continue;

        GameObject& row = Tool::LoadByName("Att/Sideline/DrugKn", center);
        row.Require("Image").Require<Image>().sprite = {"Img/Bg/yj", json::Int(record, "ico")};
        SetText(row.Require("Num"), std::to_string(json::ToLong(count)));
        Drug& drug = row.Require<Drug>();
        drug.id = key;
        drug.drugTra = &bag;
        drug.drugjob = record;
        drug.zbId = zbId;
    }
}

void Drug::DrugContent() {
    GameObject& bottom = Panel().Require("Bottom");
    bottom.SetActive(true);
    GameObject& put = bottom.Require("BtnBot/Btn1");
    GameObject& toSlot = bottom.Require("BtnBot/Btn2");
    GameObject& drink = bottom.Require("BtnBot/Btn3");
    const int kind = json::Int(drugjob, "type");
    // A kind with no buttons of its own leaves them, and what they act on, as they were.
    if (kind == kLifePotion || kind == kEnergyPotion || kind == kDungeonPotion || kind == kPermanentPotion) {
        put.SetActive(kind == kLifePotion || kind == kEnergyPotion);
        // A dungeon potion can be put on only when the bag was opened from a dungeon slot; with
        // `zbId` 0 none of the three buttons shows for it.
        toSlot.SetActive(kind == kDungeonPotion && zbId > 0);
        drink.SetActive(kind == kPermanentPotion);
        if (put.IsActiveSelf()) {
            Drug& button = put.Require<Drug>();
            button.id = id;
            button.drugTra = &Panel();
            button.drugjob = drugjob;
        }
        if (toSlot.IsActiveSelf() && dungeonSlotOffered) dungeonSlotOffered(toSlot, zbId, id);
        if (drink.IsActiveSelf() && permanentDrinkOffered) permanentDrinkOffered(drink, Object());
    }
    SetText(bottom.Require("Describe"),
            (kind == kDungeonPotion ? "地下城或秘境" : "") + json::Text(drugjob, "describe"));
    SetText(bottom.Require("Name"), json::Text(drugjob, "name"));
}

void Drug::DrugDefault() {
    Json user = HeroSave::Read();
    user[SlotKey(json::Int(drugjob, "type"))] = id;
    // Read before the save is moved into `Write`, as `user` holds nothing dependable afterwards.
    // The chosen potion replaces the one in the slot, whereas `CreateDrug` only fills an empty
    // one.
    const int64_t count = json::Long(json::Get(user, savekey::kKnapsack), id);
    HeroSave::Write(std::move(user));
    AttRun::Instance->RefreshDrug(drugjob, std::to_string(count), id);
    Tool::Instance->AttNoText("设置成功");
}

// Adds `drug_per` percent, rounded down but at least 1. With a bonus of 15, 200 becomes 230; with
// a bonus of 3, 20 has a share of 60, less than one whole point, and becomes 21. The product is
// taken in 64 bits and the sum clamped, so large values do not wrap.
int Drug::GetAddDrug(const User& user, int drugnum) {
    const int p = user.drug_per;
    if (p <= 0) return drugnum;
    const int64_t share = static_cast<int64_t>(drugnum) * p;
    return ClampToInt32(drugnum + (share < 100 ? 1 : share / 100));
}

float Drug::CooldownSeconds() {
    // Held in a local because `talent` refers into it. Talent level 4 leaves 40 seconds; level 12
    // would leave 0 and is raised to `kShortestCooldown`.
    const Json account = AccountSave::Read();
    const Json& talent = json::Get(json::Get(account, savekey::kPublicTalent), kCooldownTalent);
    if (talent.is_null()) return kCooldownSeconds;
    // From the twelfth level on the Part's rule would leave no cooldown, or one that never ends.
    return std::max(kCooldownSeconds - kSecondsPerTalentLevel * json::ToFloat(talent), kShortestCooldown);
}

void Drug::UseDrug() {
    if (!timage || timage->Fill() > 0) return;
    AttRun& run = *AttRun::Instance;
    if (!run.hreo) return;
    if (json::Long(json::Get(HeroSave::Peek(), savekey::kKnapsack), id) <= 0) return;

    User& hero = *run.hreo;
    const auto effect = std::ranges::find(kPotionEffects, std::string_view(id), &PotionEffect::id);
    if (effect != std::end(kPotionEffects)) {
        const int base = effect->lifePercent != 0 ? ClampToInt32(hero.MaxLife() * effect->lifePercent / 100)
                                                  : effect->amount;
        const int amount = GetAddDrug(hero, base);
        if (effect->restores == Restores::kLife) {
            hero.Treatment(amount, "Anim/Buff/13_2");
        } else {
            hero.SkillConsume(amount, User::kGain);
            Tool::LoadByName("Anim/Buff/13_5", hero.Object());
        }
    }

    int64_t left = 0;
    HeroSave::Change([&](Json& user) { left = json::Add(user[savekey::kKnapsack], id, -1); });
    PublicText::In(Object().Require("Num")).text = std::to_string(left);
    // `Update` divides by this value and multiplies the fill by it for the seconds shown, so it
    // must stay above 0, which the lower bound in `CooldownSeconds` ensures.
    cooldown_ = CooldownSeconds();
    timage->SetFill(1);
}

void Drug::Update(float dt) {
    const AttRun& run = *AttRun::Instance;
    if (!timage || run.quicken < 1 || run.gameType != AttRun::kRunning || timage->Fill() <= 0) return;
    // The fill drops by the share of the cooldown that has passed, times the battle speed: half a
    // second at speed 2 takes 1/60 off a 60-second cooldown.
    timage->SetFill(timage->Fill() - dt / cooldown_ * static_cast<float>(run.quicken));
    // Truncated, so the last second shows "0"; the text goes blank only when the remaining time is
    // exactly 0.
    const int64_t seconds = Truncate(cooldown_ * timage->Fill());
    damageText->text = cooldown_ * timage->Fill() == 0 ? "" : std::to_string(seconds);
}

void Drug::ClearCooldown() {
    if (!timage) return;
    // The text has to be emptied here too, as `Update` leaves early on a zero fill and would keep
    // the old seconds on screen.
    timage->SetFill(0);
    damageText->text.clear();
}
