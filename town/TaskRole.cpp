/*
 * Runs the dialogue with the town's NPCs and the church. OnClick takes a working copy of the save
 * and routes it by type and num, and the helpers change that copy before it is written back. An
 * offer needs two clicks: the first stamps type and num on the accept button's own TaskRole, and
 * the second comes through OnClick again with those values and takes the offer. The NPC stages,
 * the church donations and the ladder wins share one object in the save.
 */
#include "town/TaskRole.h"

#include "battle/AttRun.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "services/HeroSave.h"
#include "services/PlotText.h"
#include "services/PublicText.h"
#include "services/Purse.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"
#include "town/Box.h"
#include "town/CityRun.h"
#include "town/StaticMercenary.h"
#include "town/StaticTask.h"

REGISTER_COMPONENT(TaskRole);

namespace {

constexpr int kFirstNpc = 1;
constexpr int kLastNpc = 7;
// The NPC who shows the second portrait, of the panel itself.
constexpr int kShadowNpc = 6;

// What an NPC offers once met: its career quest past this strengthening total, a family's special
// quest past the other, for the one family that has it without a relic.
constexpr int64_t kCareerQuestTotal = 1200;
constexpr int64_t kFamilyQuestTotal = 2000;
constexpr int kFamilyWithoutRelic = 5;
// Stages of an NPC in the save.
constexpr int kMet = 1;
constexpr int kCareerQuestTaken = 2;

// The service each NPC sets up after small talk.
struct Service {
    int npc;
    int role;
    const char* label;
};
constexpr Service kServices[] = {
    {.npc = 2, .role = Box::kWorkshop, .label = "宝石合成"},
    {.npc = 3, .role = Box::kMercenaryList, .label = "佣兵"},
    {.npc = 5, .role = Box::kLadder, .label = "挑战"},
    {.npc = 7, .role = Box::kCareerSkills, .label = "学习技能"},
};
// The workshop opens on combining.
constexpr int kCombining = 1;
// The ladder stays open until so many wins, career skills from this total.
constexpr int kLastLadderWin = 5;
constexpr int64_t kCareerSkillsTotal = 1001;

// Donations to the church, by how many were made; any later one asks the first again.
constexpr int kDonations[] = {10000, 20000, 30000, 40000};
constexpr char kChurchMercenary[] = "2";

GameObject& Dialog() {
    return AttRun::Instance->toptra->Require("Task");
}

// The accept button, offering this NPC's quest of that kind.
void Offer(int npc, int num, std::string text) {
    // The values set here decide what the next click does. With npc 3 and kTakeCareerQuest,
    // OnClick finds a type from 1 to 7 and calls TakeQuest instead of TalkTo.
    GameObject& accept = Dialog().Require("Bottom/Btns/Task");
    accept.SetActive(true);
    TaskRole& role = accept.Require<TaskRole>();
    role.type = npc;
    role.num = num;
    StaticTask::Say(Dialog(), std::move(text));
}

// The career's quest item and how many of it the hero holds; null when the career has none.
const Json& CareerItem(const Json& user) {
    return json::Get(
        json::Get(Tables::CareerQuests(AttRun::Instance->taskJob), json::Text(user, savekey::kWork)), "id");
}

int Donation(int made) {
    // The index is the number already made: 1 gives 20000 and 3 gives 40000, while 4 would run
    // past the table and falls back to 10000. A count of 0 takes the same fallback, which is the
    // right first amount.
    return made >= 1 && made < static_cast<int>(std::size(kDonations)) ? kDonations[made] : kDonations[0];
}

}  // namespace

void TaskRole::Load(Fields& fields) {
    RoleButton::Load(fields);
    fields.Read("num", num);
}

void TaskRole::OnClick() {
    Json user = HeroSave::Read();
    const Json& npc = json::Get(Tables::People(AttRun::Instance->taskJob), type);
    GameObject& dialog = Dialog();
    dialog.SetActive(true);
    dialog.Require("Bottom/Text").Require<PlotText>().Reset();
    GameObject& accept = dialog.Require("Bottom/Btns/Task");
    // Both buttons start hidden on each click, so an offer or service from the previous NPC can't
    // linger. The branches below turn on what they need.
    accept.SetActive(false);
    dialog.Require("Bottom/Btns/BoxBtn").SetActive(false);
    // The church puts its own label on this same button, so the label has to be set back here.
    SetText(accept, "接受任务");

    if (type >= kFirstNpc && type <= kLastNpc) {
        if (num == kTakeCareerQuest || num == kTakeSpecialQuest) {
            TakeQuest(user, npc);
        } else {
            TalkTo(user, npc);
        }
    } else if (type == kChurch) {
        // Church writes the save itself, or leaves it alone when the gold can't be spent, hence
        // the return before the common write.
        Church(user);
        return;
    } else if (type == kClose) {
        StaticTask::CloseTask(dialog);
    }
    HeroSave::Write(std::move(user));
    AttRun::Instance->TopRefresh();
}

// Tries its cases in a fixed order and stops at the first that fits: first meeting, career quest,
// quest for the career's item, family quest, small talk. The service button belongs to small talk
// alone, so an NPC with an offer to make doesn't show it.
void TaskRole::TalkTo(Json& user, const Json& npc) const {
    GameObject& dialog = Dialog();
    dialog.Require("Bottom/Btns/Image").SetActive(true);
    StaticTask::TaskDis(dialog, "Img/Bg/Task/" + std::to_string(type), "", type == kShadowNpc ? 2 : 1);

    const std::string key = std::to_string(type);
    Json& stages = user[savekey::kRole];
    if (!stages.is_object()) stages = Json::object();
    // The first meeting only greets and records the stage. Quests can be offered from the next
    // click on, whatever the hero's total.
    if (!json::Has(stages, key)) {
        StaticTask::Say(dialog, json::Text(json::Get(npc, "pt1"), "1"));
        stages[key] = kMet;
        return;
    }

    const int stage = json::Int(stages, key);
    const int64_t total = HeroSave::Strength(user);
    const std::string work = json::Text(user, savekey::kWork);
    const Json& careerQuest = json::Get(json::Get(npc, "zy"), work);
    // The total must exceed the limit, so 1200 is refused and 1201 passes. Taking the quest moves
    // the stage to kCareerQuestTaken, which stops this offer from coming back.
    if (total > kCareerQuestTotal && stage == kMet && careerQuest.is_object()) {
        return Offer(type, kTakeCareerQuest, json::Text(careerQuest, "describe"));
    }
    const Json& item = CareerItem(user);
    const std::string special = json::Text(json::Get(npc, "sq"), "describe");
    // The null test comes first, so a career without an item can't match. Otherwise the hero must
    // hold at least one and this NPC must be the one whose sqid names that item.
    if (!item.is_null() && json::Long(json::Get(user, savekey::kKnapsack), json::ToText(item)) >= 1 &&
        json::Int(npc, "sqid") == json::ToInt(item)) {
        return Offer(type, kTakeSpecialQuest, special);
    }
    const int family = json::Int(user, savekey::kWorkEquip);
    if (family == json::Int(npc, "work_equip") && total > kFamilyQuestTotal &&
        family == kFamilyWithoutRelic) {
        return Offer(type, kTakeSpecialQuest, special);
    }

    // Small talk: only the first topic with another family's hero, the third only at the first stage.
    const int topics = family != json::Int(npc, "work_equip") ? 3 : stage == kMet ? 5 : 4;
    // The upper bound is left out of the draw, so 3 topics means pt2 every time, 4 means pt2 or
    // pt3, and 5 adds pt4. The pt1 lines are kept for the greeting.
    const Json& lines = json::Get(npc, "pt" + std::to_string(Tool::GetRandom(2, topics)));
    if (lines.is_object() && !lines.empty()) {
        // Lines are keyed from "1" without gaps. With three lines the draw is from 1 up to but not
        // including 4.
        const int pick = Tool::GetRandom(1, static_cast<int>(lines.size()) + 1);
        StaticTask::Say(dialog, json::Text(lines, std::to_string(pick)));
    }

    const auto service = std::ranges::find(kServices, type, &Service::npc);
    if (service == std::end(kServices)) return;
    // A fifth win still leaves the ladder open; the sixth closes it.
    if (service->role == Box::kLadder && json::Int(stages, savekey::role::kLadderWins) > kLastLadderWin)
        return;
    if (service->role == Box::kCareerSkills && total < kCareerSkillsTotal) return;
    GameObject& button = dialog.Require("Bottom/Btns/BoxBtn");
    button.SetActive(true);
    Box& box = button.Require<Box>();
    box.type = service->role;
    // Set for whichever service is found, though the value is named for the workshop.
    box.status = kCombining;
    SetText(button, service->label);
}

// Changes only the working copy. OnClick writes it after this returns, so the stage or the item
// and the new quest reach the save together.
void TaskRole::TakeQuest(Json& user, const Json& npc) const {
    if (num == kTakeCareerQuest) {
        // Must match the stage TalkTo compares with, or the same career quest would be offered
        // again.
        user[savekey::kRole][std::to_string(type)] = kCareerQuestTaken;
        StaticTask::AddQuest(
            user, json::Get(json::Get(json::Get(npc, "zy"), json::Text(user, savekey::kWork)), "id"));
    } else {
        // The career's item is handed over for the quest.
        if (const Json& item = CareerItem(user); !item.is_null())
            user[savekey::kKnapsack][json::ToText(item)] = 0;
        StaticTask::AddQuest(user, json::Get(json::Get(npc, "sq"), "id"));
    }
    StaticTask::CloseTask(Dialog());
}

// The first click asks and turns the accept button into a donate button; the click on that one
// comes back with num at kDonate and pays. The amount is worked out afresh from the saved count on
// both clicks.
void TaskRole::Church(Json& user) const {
    GameObject& dialog = Dialog();
    const int made = json::Int(json::Get(user, savekey::kRole), savekey::role::kChurch);
    const int donation = Donation(made);
    dialog.Require("Bottom/Btns/Image").SetActive(true);
    StaticTask::TaskDis(dialog, "Img/Bg/Mercenary/2", "", 1);
    if (num != kDonate) {
        StaticTask::Say(dialog,
                        "欢迎来到教会，你是来捐助的吗？（是否捐助" + std::to_string(donation) + "金币）");
        GameObject& accept = dialog.Require("Bottom/Btns/Task");
        accept.SetActive(true);
        TaskRole& role = accept.Require<TaskRole>();
        role.type = kChurch;
        role.num = kDonate;
        SetText(accept, "捐助");
    } else {
        // When the spending fails the dialogue closes and neither the count nor the save is
        // touched.
        if (!Purse::SpendGold(user, donation, Purse::Scene::kLevel)) return StaticTask::CloseTask(dialog);
        user[savekey::kRole][savekey::role::kChurch] = made + 1;
        // With 2 made before, 3 < 4 gives plain thanks. With 3 made before, this is the fourth
        // donation and the mercenary joins.
        if (made + 1 < static_cast<int>(std::size(kDonations))) {
            StaticTask::Say(dialog, "非常感谢您的捐助");
        } else {
            StaticTask::Say(
                dialog,
                "感谢你在教会捐助了这么多资金，我在教会的任务也完成了。如果你之后需要我帮助的话，可以到公会来"
                "找我。（提示：你现在可以在公会泰罗处招募佣兵艾露莎）");
            Json& mercenaries = user[savekey::kMer];
            if (!mercenaries.is_object()) mercenaries = Json::object();
            // Donations can go on after the fourth and reach this point again, so the mercenary is
            // added only if the hero doesn't have it yet.
            if (!json::Has(mercenaries, kChurchMercenary))
                StaticMercenary::SaveMercenary(user, kChurchMercenary);
            // UpSelect applies the same rule when it redraws the church; hiding the mark here
            // updates a panel that is already drawn.
            CityRun::Instance->Object().Require("UpLevel/Image5/Ktln2").SetActive(false);
        }
    }
    HeroSave::Write(std::move(user));
    AttRun::Instance->TopRefresh();
}
