/*
 * Shows the hero's quests and closes the finished ones. TaskList builds rows from the quest ids in
 * the save and stamps id and panel on the Task of the row's button. TaskContent uses those two
 * fields to draw one quest and work out whether its goal is met, then prepares the completion
 * button. ContentOverTask finishes the quest and returns to the list.
 */
#include "battle/AttRun.h"
#include "services/HeroSave.h"
#include "services/PublicText.h"
#include "services/SaveKeys.h"
#include "services/Tool.h"
#include "town/DayExp.h"
#include "town/StaticTask.h"
#include "town/Task.h"

namespace {

std::string GoodName(std::string_view good) {
    if (good == StaticTask::kGold) return "金币";
    if (good == StaticTask::kDiamonds) return "砖石";
    return DayExp::ItemName(good);
}

// What the hero is told it will win: by the last branch of its careers, when the quest has them.
std::string RewardText(const Json& user, const Json& quest) {
    const Json& branches = json::Get(quest, "reward_branch");
    if (!branches.is_object()) return json::Text(quest, "reward");
    std::string text;
    for (const auto& [career, branch] : branches.items()) {
        // There is no break, so a later passed branch overwrites an earlier one, and the text
        // stays empty when the hero has passed none.
        if (StaticTask::HasPassed(user, career)) text = json::Text(branch, "reward");
    }
    return text;
}

}  // namespace

void Task::TaskList() const {
    GameObject& panel = *tra;
    panel.SetActive(true);
    panel.Require("List").SetActive(true);
    panel.Require("Content").SetActive(false);
    GameObject& list = panel.Require("List");
    Tool::deleteDelGame(list);
    for (const Json& quest : json::Get(HeroSave::Peek(), savekey::kTask)) {
        GameObject& row = Tool::LoadByName("Att/City/TaskList", list);
        SetText(row.Require("Text"), json::Text(AttRun::Instance->Quest(json::ToInt(quest)), "name"));
        Task& open = row.Require("Image").Require<Task>();
        open.id = json::ToInt(quest);
        open.tra = tra;
    }
}

void Task::TaskContent() const {
    const GameObject& panel = *tra;
    panel.Require("List").SetActive(false);
    GameObject& content = panel.Require("Content");
    content.SetActive(true);
    const Json& quest = AttRun::Instance->Quest(id);
    const Json& user = HeroSave::Peek();
    SetText(content.Require("Name"), json::Text(quest, "name"));
    SetText(content.Require("Describe"), json::Text(quest, "describe"));

    const Json& goal = json::Get(quest, "num");
    bool ready = true;
    std::string goals;
    // A strength goal has a plain number as its "num", and its goal text is left empty, which also
    // wipes the text of the quest shown before.
    if (json::Int(quest, "type") == StaticTask::kStrengthGoal) {
        ready = HeroSave::Strength(user) >= json::ToLong(goal);
    } else {
        goals = "任务目标：\r\n";
        if (goal.is_object()) {
            for (const auto& [good, count] : goal.items()) {
                const int64_t held = StaticTask::Held(user, good);
                goals += GoodName(good) + std::to_string(held) + "/" + json::ToText(count) + " ";
                // One good in short supply is enough to hide the button, but the loop goes on so
                // that the text still lists the rest.
                ready = ready && held >= json::ToLong(count);
            }
        }
    }
    SetText(content.Require("Mb"), goals);
    SetText(content.Require("Reward"), "任务奖励：" + RewardText(user, quest));

    GameObject& button = content.Require("Bottom/Wc");
    button.SetActive(ready);
    // The button's id and type are set only when it is shown.
    if (!ready) return;
    Task& complete = button.Require<Task>();
    complete.id = id;
    const bool boss = json::Has(quest, "boss_id");
    complete.type = boss ? kQuestBoss : kCompleteQuest;
    SetText(button, boss ? "前往挑战" : "完成");
}

void Task::ContentOverTask() const {
    StaticTask::OverTask(id, lnid);
    // Runs last so that the list is built from the save as OverTask left it.
    TaskList();
}
