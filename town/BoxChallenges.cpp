/*
 * Sells blind boxes and starts the ladder and rift fights. BlindBox checks the gold and draws a
 * tier, and GetBox draws the gift, shows it and charges for it. Both challenges hide their panel
 * and hand a task id to GameOver, which switches the run.
 */
#include "battle/AttRun.h"
#include "services/HeroSave.h"
#include "services/PublicText.h"
#include "services/Purse.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"
#include "town/Box.h"
#include "town/DayExp.h"
#include "town/StaticTask.h"

namespace {

// Blind-box tiers by a roll of 1 to 1000: the best up to here, the second up to there.
constexpr int kBestTierRoll = 3;
// Rolls 1 to 3 are the best tier, 4 to 100 the second and 101 to 1000 the lowest, or 0.3, 9.7 and
// 90 percent.
constexpr int kSecondTierRoll = 100;
// A roll of 1 to 100 above this gives materials, any other an item.
constexpr int kItemRoll = 10;

// The ladder's NPC.
constexpr char kLadderNpc[] = "5";
// The rift's challenges, one of which is drawn.
constexpr int kRiftChallenges[] = {2001, 2002, 2003};

GameObject& Dialog() {
    return AttRun::Instance->toptra->Require("Task");
}

}  // namespace

void Box::BlindBox() {
    const std::string shortText = Purse::kNoGold + std::to_string(kBlindBoxPrice);
    if (!Purse::AffordGold(HeroSave::Peek(), kBlindBoxPrice, Purse::Scene::kLevel, shortText)) return;
    const int roll = Tool::GetRandom(1, 1001);
    GetBox(roll <= kBestTierRoll ? "3" : roll <= kSecondTierRoll ? "2" : "1");
}

// Expects the caller to have checked the gold. The gift and the charge are made on one copy of the
// save and written together, after the empty list has been turned away.
void Box::GetBox(const std::string& tier) {
    const bool materials = Tool::GetRandom(1, 101) > kItemRoll;
    const Json& list = json::Get(json::Get(Tables::BlindBoxes(), tier), materials ? "1" : "2");
    // A box with nothing in it is not sold.
    if (!list.is_array() || list.empty()) return;
    const Json& prize = list[Tool::GetRandom(0, static_cast<int>(list.size()))];
    GameObject& panel = AttRun::Instance->toptra->Require("BlindBox");
    panel.SetActive(true);
    Json user = HeroSave::Read();
    if (materials) {
        panel.Require("EquipContent").SetActive(false);
        const std::string id = json::Text(prize, "id");
        const int64_t num = json::Long(prize, "num");
        json::Add(user[savekey::kKnapsack], id, num);
        GameObject& detail = panel.Require("Knapsack");
        detail.SetActive(true);
        PublicText::In(detail.Require("Name")).text = DayExp::ItemName(id) + "+" + std::to_string(num);
        PublicText::In(detail.Require("Describe")).text = json::Text(Tables::Item(id), "describe");
    } else {
        StaticTask::GetEquip(user, json::ToInt(prize));
    }
    Purse::TakeGold(user, kBlindBoxPrice);
    HeroSave::Write(std::move(user));
    AttRun::Instance->TopRefresh();
}

void Box::Challenge() {
    const Json& user = HeroSave::Peek();
    // Wins serve as the index of the next rung: with none the first rung is fought, and with as
    // many as there are rungs the ladder is finished.
    const int wins = json::Int(json::Get(user, savekey::kRole), savekey::role::kLadderWins);
    const Json& ladder = json::Get(json::Get(Tables::People(AttRun::Instance->taskJob), kLadderNpc), "task");
    if (!ladder.is_array() || wins < 0 || wins >= static_cast<int>(ladder.size())) {
        return StaticTask::Say(Dialog(), "已经没有可以挑战的对手了");
    }
    const Json& rung = ladder[wins];
    if (HeroSave::Strength(user) < json::Long(rung, "lv")) {
        return StaticTask::Say(Dialog(), "你等级达到" + json::Text(rung, "lv") + "再来挑战吧");
    }
    // Reached only past both refusals, which leave the town and the dialogue open.
    AttRun::Instance->city->SetActive(false);
    StaticTask::CloseTask(Dialog());
    AttRun::Instance->GameOver(AttRun::kSwitched, 0, json::Int(rung, "task_id"));
}

void Box::SpaceChallenge() {
    // The upper bound of the draw is exclusive, so a challenge added to the array is drawn without
    // further changes.
    const int challenge = kRiftChallenges[Tool::GetRandom(0, static_cast<int>(std::size(kRiftChallenges)))];
    AttRun::Instance->toptra->Require("Dimension").SetActive(false);
    AttRun::Instance->GameOver(AttRun::kSwitched, 0, challenge);
}

// Hides the blind-box panel and also whatever object the pressed button sits in.
void Box::DimensionClose() const {
    AttRun::Instance->toptra->Require("BlindBox").SetActive(false);
    Object().RequireParent().SetActive(false);
}
