#pragma once

#include <string>

#include "platform/io/Json.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/RoleButton.h"

class Equip;
class User;

// The buttons of crafting and of potions: the crafting panel's levels, recipes and craft button,
// the openers of a profession (the enchant button and gem sockets of the item detail among them),
// the potion bag's rows and detail, and the two quick slots, which drink their potion and run the
// cooldown that their fill shows.
class Drug final : public RoleButton {
public:
    enum Role {
        kShowLevel = 1,
        kShowRecipe = 2,
        kOpenProfession = 3,
        kCraft = 4,
        kOpenBag = 5,
        kShowPotion = 6,
        kPutOnSlot = 7,
        kDrink = 8,
    };
    // However far the talent shortens it, a cooldown lasts at least this long.
    static constexpr float kShortestCooldown = 1;

    void Load(Fields& fields) override;
    void Awake() override;
    void Update(float dt) override;
    void OnClick() override;

    // Crafting.
    void DisplayDrug();
    void DisplayRight(const std::string& level, GameObject& tra);
    void RefreshBottom();
    void CreateDrug();
    // "<name> <held>/<needed>" for each material of a recipe, two to a line; forging shows its
    // costs alike.
    static std::string MaterialLines(const Json& materials, const Json& knapsack);
    // The detail's buttons that belong to the dungeons, filled in at start-up by the layer above:
    // one puts the potion `id` into dungeon slot `slot`, the other drinks the potion of `potion`
    // for good.
    static inline void (*dungeonSlotOffered)(const GameObject& button, int slot,
                                             const std::string& id) = nullptr;
    static inline void (*permanentDrinkOffered)(const GameObject& button, GameObject& potion) = nullptr;
    // One recipe row under `tr`, for the recipe `key` of level `level`.
    void CreateRight(const std::string& level, const Json& recipe, const std::string& key, GameObject& tr,
                     GameObject& tra) const;

    // Potions.
    void DrugKnapsack();
    void DrugContent();
    void DrugDefault();
    void UseDrug();
    void ClearCooldown();
    // A potion's amount with the unit's potion bonus.
    static int GetAddDrug(const User& user, int drugnum);
    // The quick slots' cooldown for the account's talent, in seconds.
    static float CooldownSeconds();

    // The panel this button works on. Left unset, it is the crafting panel "Sideline" or, for the
    // potion roles, the bag "DrugKnapsack" beside the prompt, so that item details at any depth
    // reach them.
    Ref<GameObject> drugTra;
    // A level key; "<level>_<recipe id>"; or a potion id.
    std::string id;
    // Potion rows: the potion's record.
    Json drugjob;
    // Enchanting and gem cutting: the cell whose item the detail shows.
    Ref<Equip> equip_hero;
    // The profession: Tables::kPotions, kEnchanting or kGemCutting.
    std::string num;
    // Gem cutting: the socket. The potion bag: the dungeon potion slot that opened it, else 0.
    int zbId = 0;

private:
    GameObject& Panel() const;
    bool WorksOnAnItem() const;
    // The recipe that `id` names, and its id; null and "" when there is none.
    const Json& Recipe() const;
    std::string RecipeId() const;
    // Copies what the rows and buttons of a panel carry on from the button that made them.
    void PassOn(Drug& next, const std::string& nextId) const;
    // Writes the enchant or the gem into the item of `equip_hero`, its saved record in `user` and,
    // for a worn item, its owner's stats. False when the item is no longer where the detail says.
    bool Inscribe(Json& user, const std::string& recipeId) const;

    // The slot's cooldown fill and its seconds; null on other buttons.
    Ref<Image> timage;
    Ref<Label> damageText;
    // Read at each drink, since talents change only outside the battle.
    float cooldown_ = 60;
};
