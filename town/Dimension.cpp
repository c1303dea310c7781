/*
 * Handles the buttons that buy, redraw, choose and delete career skills, and the one that buys a
 * stunt. Each purchase works on a copy of the hero save and writes it after the payment went
 * through. When the slots are full, buying opens the list of held skills instead. A click on a row
 * there puts its id into the delete button, and a click on that button removes the skill.
 */
#include "town/Dimension.h"

#include <algorithm>

#include "battle/AttRun.h"
#include "battle/Skill.h"
#include "battle/StaticSkill.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/io/Log.h"
#include "platform/io/Numbers.h"
#include "platform/ui/Image.h"
#include "services/AccountSave.h"
#include "services/HeroSave.h"
#include "services/PublicText.h"
#include "services/Purse.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"
#include "town/StaticDimension.h"

REGISTER_COMPONENT(Dimension);

namespace {

// Key of the public talent whose level is added to the number of slots.
constexpr char kSlotTalent[] = "24";
constexpr Color kRowColor{1, 1, 1, 0.16470589f};
constexpr Color kChosenRowColor{0, 1, 0.3254902f, 0.16470589f};

GameObject& Panel() {
    return AttRun::Instance->toptra->Require("CareerSkills");
}

}  // namespace

void Dimension::Load(Fields& fields) {
    RoleButton::Load(fields);
    fields.Read("id", id);
}

void Dimension::OnClick() {
    Log::Info("career offers: role " + std::to_string(type));
    switch (type) {
        case kBuyStunt: return StuntCount();
        case kBuyOffer: return PaySkill();
        case kRedraw: return RefreshCareer();
        case kDelete: return DelCareer();
        case kChoose: return SelectCareer();
        default: return;
    }
}

// Swaps the hero's first stunt for this button's `id`. Without enough gold the copy is dropped and
// the old stunt stays.
void Dimension::StuntCount() {
    Json user = HeroSave::Read();
    if (!Purse::SpendGold(user, kStuntPrice, Purse::Scene::kLevel)) return;
    // A save without a stunt gets one.
    if (!user[savekey::kStunt].is_array() || user[savekey::kStunt].empty())
        user[savekey::kStunt] = Json::array({""});
    // Overwrites the first entry; any further entries are kept.
    user[savekey::kStunt][0] = id;
    HeroSave::Write(std::move(user));
}

void Dimension::PaySkill() {
    Json user = HeroSave::Read();
    const Json& account = AccountSave::Read();
    // A talent level of 1 makes 2 + 1 = 3 slots.
    const int64_t slots = kCareerSlots + json::Long(json::Get(account, savekey::kPublicTalent), kSlotTalent);
    const Json& held = json::Get(user, savekey::kCareerSkill);
    // Tested before the gold, so a hero with full slots is led to the delete list whatever the
    // purse holds.
    if (held.is_object() && std::ssize(held) >= slots) return MyCareerList();
    // Only checks the price. The gold is taken further down, once the skill is known to be new.
    if (!Purse::AffordGold(user, kOfferPrice, Purse::Scene::kLevel)) return;
    if (json::Has(json::Get(user, savekey::kSkill), id)) return Tool::Instance->AttNoText("技能已学习");

    if (!user[savekey::kCareerSkill].is_object()) user[savekey::kCareerSkill] = Json::object();
    user[savekey::kCareerSkill][id] = 1;
    Purse::TakeGold(user, kOfferPrice);
    StaticSkill::SaveSkill(Tables::Skill(id), 1, 1);
    // Takes the bought skill out of the day's offers, so it is not offered again from this draw.
    if (user[savekey::kDaySkill].is_object()) user[savekey::kDaySkill].erase(id);
    HeroSave::Write(std::move(user));
    Tool::Instance->AttNoText("学习成功");
    StaticDimension::CareerList();
    AttRun::Instance->TopRefresh();
}

void Dimension::RefreshCareer() {
    Json user = HeroSave::Read();
    // The save holds the price of the next redraw. After the daily reset it is 0, then 10000,
    // 20000 and so on up to 100000, where it stays.
    const int64_t price = json::Long(user, savekey::kDayRef);
    if (!Purse::SpendGold(user, price, Purse::Scene::kLevel)) return;
    // Draws into the copy, so the new offers and the new price are written together.
    StaticDimension::Career(user);
    user[savekey::kDayRef] = std::min(price + kRedrawStep, kHighestRedraw);
    HeroSave::Write(std::move(user));
    StaticDimension::CareerList();
    AttRun::Instance->TopRefresh();
}

void Dimension::MyCareerList() {
    GameObject& list = Panel().Require("DelCareerSkills");
    list.SetActive(true);
    GameObject& rows = list.Require("DelCareerAll");
    Tool::deleteDelGame(rows);
    // Nothing is chosen until a row is.
    list.Require("DelBtn").Require<Dimension>().id.clear();
    const Json& held = json::Get(HeroSave::Peek(), savekey::kCareerSkill);
    // A save without career skills gives an empty list, not an error.
    for (const auto& [skill, flag] : json::ObjectOrEmpty(held).items()) {
        const GameObject& row = Tool::LoadByName("Att/City/CareerDel", rows);
        const Json& record = Tables::Skill(skill);
        row.Require("Image").Require<Image>().sprite = Tool::Instance->skill_ico[json::Int(record, "ico")];
        PublicText::In(row.Require("Name")).text = json::Text(record, "name");
        // SelectCareer reads this `id` from the clicked row.
        row.Require<Dimension>().id = skill;
    }
}

// Runs on the clicked row. It just marks the row and hands its `id` to the delete button; nothing
// is removed yet.
void Dimension::SelectCareer() {
    const GameObject& list = Panel().Require("DelCareerSkills");
    list.Require("DelBtn").Require<Dimension>().id = id;
    // The clicked row is among these children, so it has to be coloured after the loop or its mark
    // would be wiped.
    for (GameObject* row : list.Require("DelCareerAll").Children()) row->Require<Image>().color = kRowColor;
    Object().Require<Image>().color = kChosenRowColor;
}

// Runs on the delete button, whose `id` is empty until a row is chosen. The id must also still be
// held in the save.
void Dimension::DelCareer() {
    Json user = HeroSave::Read();
    if (id.empty() || !json::Has(json::Get(user, savekey::kCareerSkill), id)) {
        return Tool::Instance->AttNoText("请选择删除的技能");
    }
    user[savekey::kCareerSkill].erase(id);
    HeroSave::Write(std::move(user));
    Object().RequireParent().SetActive(false);
    // The skill may also have a button in the battle, which has to go with it. This needs `id`, so
    // it comes before the clearing.
    if (Skill* button = Skill::Find(ParseNumber<int>(id).value_or(0))) AttRun::AttDestroy(&button->Object());
    // A second press then asks for a choice again.
    id.clear();
    Tool::Instance->AttNoText("删除成功");
}
