/*
 * Settles quests and challenges against a parsed copy of the hero's save and shows the outcome on
 * the dialogue and blind-box panels. OverTask reads the copy, takes the price, moves the quest
 * from the active to the finished list, adds the reward and writes once near the end, so the
 * helpers here that receive the save leave the writing to their caller. Two kinds leave that path
 * early: Challenge reads and writes for itself, and a change of career is written by the run.
 * Diamonds and the merchant's favour lie outside the copy and change at once.
 */
#include "town/StaticTask.h"

#include <algorithm>

#include "battle/AttRun.h"
#include "battle/StaticSkill.h"
#include "battle/User.h"
#include "platform/core/Engine.h"
#include "platform/io/Text.h"
#include "platform/ui/Image.h"
#include "progression/StaticEquipPanel.h"
#include "services/HeroSave.h"
#include "services/PlotText.h"
#include "services/Purse.h"
#include "services/SaveKeys.h"
#include "services/Tool.h"

namespace {

// Items of the challenge rewards: rounded down to a tier of five monster levels, plus five.
constexpr int kLevelsPerTier = 5;
constexpr int kRewardTierBonus = 5;

// A challenge's permanent stat, by its `drug_type`.
constexpr const char* kPermanentStats[] = {savekey::kDrugCri, savekey::kDrugCrs, savekey::kDrugBlock,
                                           savekey::kDrugTenacity, savekey::kDrugDodge};

// Values of a quest's `reward_type`.
enum RewardType { kEquipment = 1, kItems = 2, kCareer = 3 };

GameObject& Dialog() {
    return AttRun::Instance->toptra->Require("Task");
}

// The dialogue panel with only its typewriter and the way out.
void ShowStory(const std::string& portrait, std::string text) {
    GameObject& dialog = Dialog();
    dialog.SetActive(true);
    dialog.Require("Bottom/Btns/Task").SetActive(false);
    dialog.Require("Bottom/Btns/BoxBtn").SetActive(false);
    dialog.Require("Bottom/Btns/Image").SetActive(true);
    // The empty text is only a filler: TaskDis sets the typewriter without resetting it, so the
    // story itself goes through Say, which does.
    StaticTask::TaskDis(dialog, "Img/Bg/Task/" + portrait, "", 1);
    StaticTask::Say(dialog, std::move(text));
}

// Takes the goods a quest asks for; the caller has checked that they are there.
void TakeGoods(Json& user, const Json& goods) {
    for (const auto& [good, count] : goods.items()) {
        const int64_t amount = json::ToLong(count);
        if (good == StaticTask::kGold) {
            Purse::TakeGold(user, amount);
        } else if (good == StaticTask::kDiamonds) {
            Purse::TakeDiamonds(amount);
        } else {
            json::Add(user[savekey::kKnapsack], good, -amount);
        }
    }
}

// Removes one entry of the quest, however often a damaged save lists it.
void RemoveQuest(Json& user, int task_id) {
    Json& active = user[savekey::kTask];
    if (!active.is_array()) return;
    const auto found =
        std::ranges::find_if(active, [task_id](const Json& id) { return json::ToInt(id) == task_id; });
    if (found != active.end()) active.erase(found);
}

// A hero in the battle takes the experience itself and is handed the same save copy the caller
// writes afterwards; without one the save's total is raised directly.
void GiveExp(int exp, Json& user) {
    if (const Ref<User>& hero = AttRun::Instance->hreo) {
        hero->AddExp(exp, user);
    } else {
        json::Add(user, savekey::kExp, exp);
    }
}

}  // namespace

void StaticTask::TaskDis(const GameObject& tasktra, std::string img, std::string describe, int imgtype) {
    GameObject& portrait = tasktra.Require("Right");
    portrait.SetActive(imgtype == 1);
    tasktra.Require("Right2").SetActive(imgtype != 1);
    if (imgtype == 1) portrait.Require<Image>().sprite = {std::move(img)};
    tasktra.Require("Bottom/Text").Require<PlotText>().spe_text = std::move(describe);
}

void StaticTask::CloseTask(GameObject& tasktra) {
    tasktra.SetActive(false);
    tasktra.Require("Bottom/Text").Require<PlotText>().Reset();
}

void StaticTask::Say(const GameObject& tasktra, std::string text) {
    PlotText& typewriter = tasktra.Require("Bottom/Text").Require<PlotText>();
    typewriter.Reset();
    typewriter.spe_text = std::move(text);
}

// Each good is checked on its own against Held, and a quest with no object of goods, or an empty
// one, passes. A price of 100 gold and 3 of an item fails on 500 gold and 2 of the item.
bool StaticTask::HasGoods(const Json& user, const Json& goods) {
    if (!goods.is_object()) return true;
    return std::ranges::all_of(goods.items(), [&user](const auto& good) {
        return Held(user, good.key()) >= json::ToLong(good.value());
    });
}

int64_t StaticTask::Held(const Json& user, std::string_view good) {
    if (good == StaticTask::kGold) return Purse::Gold(user);
    if (good == StaticTask::kDiamonds) return Purse::Diamonds();
    return json::Long(json::Get(user, savekey::kKnapsack), good);
}

// Splits the list and compares whole ids: with "11,12" passed, career "1" is not found, though a
// search in the plain text would hit it.
bool StaticTask::HasPassed(const Json& user, std::string_view career) {
    const std::vector<std::string> passed = text::Split(json::Text(user, savekey::kWorkAll), ",");
    return std::ranges::find(passed, career) != passed.end();
}

// A missing or damaged list is replaced by an empty one first. The id is stored as an int whatever
// form it came in.
void StaticTask::AddQuest(Json& user, const Json& task_id) {
    Json& active = user[savekey::kTask];
    if (!active.is_array()) active = Json::array();
    const int id = json::ToInt(task_id);
    if (std::ranges::none_of(active, [id](const Json& held) { return json::ToInt(held) == id; }))
        active.push_back(id);
}

void StaticTask::OverTask(int task_id, int lnid) {
    AttRun& run = *AttRun::Instance;
    const Json q = run.Quest(task_id);
    Json user = HeroSave::Read();
    // The larger value wins, so a quest cannot set the storyline back: with 7 in the save, a lnid
    // of 1 leaves 7 and one of 8 gives 8.
    if (lnid > 0) user[savekey::kLn] = std::max(json::Int(user, savekey::kLn), lnid);
    const int type = json::Int(q, "type");
    if (type == kChallengeReward) return Challenge(q);

    // Goods spent since the quest was offered, such as during its boss run, are no longer there.
    const Json& goods = json::Get(q, "num");
    if (type != kStrengthGoal) {
        // Everything is checked before anything is taken. Returning drops the local copy, but
        // diamonds are taken outside it and would stay spent.
        if (!HasGoods(user, goods)) return Tool::Instance->AttNoText("材料不足");
        TakeGoods(user, goods);
    }
    // Has to come before next_id is added below: AddQuest skips an id that is still listed, so a
    // quest that leads to itself would be lost.
    RemoveQuest(user, task_id);
    if (!user[savekey::kOldTask].is_array()) user[savekey::kOldTask] = Json::array();
    user[savekey::kOldTask].push_back(task_id);
    if (json::Has(q, kGold)) Purse::GiveGold(user, json::Long(q, kGold));

    if (const Json& branches = json::Get(q, "reward_branch"); branches.is_object()) {
        // Every passed career pays its branch, and one branch can give both rewards: a hero with
        // "1,11" gets branches 1 and 11. With branches present, reward_type is not looked at.
        for (const auto& [career, branch] : branches.items()) {
            if (!HasPassed(user, career)) continue;
            if (json::Has(branch, "reward_equip_id")) {
                SaveTaskEquip(user, branch["reward_equip_id"], json::Int(branch, "lv"),
                              json::Int(branch, "qu"));
            }
            if (json::Has(branch, "reward_work_id"))
                StaticSkill::AddTransfer(user, json::Text(branch, "reward_work_id"));
        }
    } else {
        switch (json::Int(q, "reward_type")) {
            case kEquipment:
                SaveTaskEquip(user, json::Get(q, "reward_id"), json::Int(q, "lv"), json::Int(q, "qu"));
                break;
            case kItems:
                json::Add(user[savekey::kKnapsack], json::Text(q, "reward_id"), json::Long(q, "reward_num"));
                break;
            case kCareer:
                // The change of career writes the save; its story is the whole of the reward's display.
                run.TransferSave(user, json::Text(q, "reward_id"));
                ShowStory(json::Text(q, "task_img"), json::Text(q, "task_text"));
                return;
            default: break;
        }
    }

    // Favour goes straight to the account's save, not into user, which is why GetExp can read it
    // back below.
    if (json::Has(q, "ln_exp")) AddLnExp(json::Int(q, "ln_exp"));
    if (json::Has(q, "exp")) GiveExp(json::Int(q, "exp"), user);
    if (json::Has(q, "next_id")) AddQuest(user, q["next_id"]);

    // user is moved away here and must not be read afterwards.
    HeroSave::Write(std::move(user));
    GetExp();
    run.SelectExp();
    run.TopRefresh();
    Tool::Instance->AttNoText("任务完成");
}

void StaticTask::Challenge(const Json& tasp) {
    Json user = HeroSave::Read();
    const int drug_type = json::Int(tasp, "drug_type");
    // Types count from 1 and the table from 0: 3 picks entry 2, kDrugBlock. Zero and anything
    // above 5 skip the step instead of reading outside the table.
    if (drug_type >= 1 && drug_type <= static_cast<int>(std::size(kPermanentStats))) {
        const char* stat = kPermanentStats[drug_type - 1];
        user[stat] = json::FromFloat(json::Float(user, stat) + json::Float(tasp, "drug_num"));
    }
    if (json::Has(tasp, "role")) {
        json::Add(user[savekey::kRole], json::Text(tasp, "role"), 1);
        ShowStory(json::Text(tasp, "task_img"), json::Text(tasp, "task_text"));
    }
    if (const Json& equips = json::Get(tasp, "equips"); equips.is_array() && !equips.empty()) {
        const Json& id = equips[Tool::GetRandom(0, static_cast<int>(equips.size()))];
        AttRun::Instance->toptra->Require("BlindBox").SetActive(true);
        GetEquip(user, json::ToInt(id));
    }
    HeroSave::Write(std::move(user));
}

void StaticTask::GetEquip(Json& user, int equipid) {
    GameObject& box = AttRun::Instance->toptra->Require("BlindBox");
    box.Require("Knapsack").SetActive(false);
    const Json& row = GetEquipId(equipid);
    const int qu = StaticSkill::GetQuality(json::Int(row, "max_quality"), json::Int(row, "quality"));
    // The item's level uses integer division: 23 from GetMaxLv gives 23 / 5 + 5 = 9, as does
    // anything from 20 to 24.
    const Json record = SaveTaskEquip(user, equipid, GetMaxLv() / kLevelsPerTier + kRewardTierBonus, qu);
    Json view = StaticEquip::View(record);
    // The item has been made by now, so a record without a view only goes undisplayed.
    if (view.is_null()) return;
    GameObject& detail = box.Require("EquipContent");
    detail.SetActive(true);
    GameObject& rows = detail.Require("Center");
    Tool::deleteDelGame(rows);
    StaticEquip::DisEquipCon(detail, rows, view);
}
