/*
 * Runs the buttons of the field events, the merchant and the quest list through one component,
 * with OnClick choosing the action by type. A field event takes three steps: GetTask pauses the
 * battle, asks, and arms the panel's yes button with the event in its id; GoTask, on that button,
 * charges stamina and opens a place or sets taskrun to 1 for the bar; SkillOver pays out and turns
 * the yes button into one that closes the panel and resumes the battle. The order matters, as each
 * step relies on what the one before set up.
 */
#include "town/Task.h"

#include <algorithm>

#include "battle/AttRun.h"
#include "battle/User.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/ui/Image.h"
#include "services/HeroSave.h"
#include "services/PublicText.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"
#include "town/DayExp.h"

REGISTER_COMPONENT(Task);

namespace {

struct EventQuestion {
    int type;
    const char* question;
};

// Being listed here is what makes a type an event: OnClick tests the table before its switch, so a
// type shared with a button's role would never reach that role. A new event also needs its payout
// in SkillOver or its own case in GoTask.
constexpr EventQuestion kQuestions[] = {
    {kOreHeap, "你发现了一堆矿石是否消耗10点耐力采集"},
    {kHerbPatch, "你发现了一堆草药是否消耗10点耐力采集"},
    {kExperienceStone, "你发现了一块经验石是否消耗10点耐力采集"},
    {kTravellingMerchant, "你发现了一座木屋是否消耗10点耐力进入查看"},
    {kWoodPile, "你发现了一堆木材是否消耗10点耐力采集"},
    {kStoneQuarry, "你发现了一堆石矿是否消耗10点耐力采集"},
    {kDimension, "次元之地探索异常凶险是否消耗10点耐力进入查看"},
};

const EventQuestion* QuestionOf(int type) {
    const auto found = std::ranges::find(kQuestions, type, &EventQuestion::type);
    return found == std::end(kQuestions) ? nullptr : &*found;
}

// The rift's scrolling background.
constexpr int kRiftBackground = 9;
// Strengthening experience of an experience stone, per stage counted from a region's first.
constexpr int kExpPerStage = 30;
constexpr int kMostBonusPercent = 15;

constexpr char kGot[] = "你获得了";

}  // namespace

// The dialogue lines and the goods for sale are not loaded, as TaskGo and ShopList fill them at
// run time.
void Task::Load(Fields& fields) {
    RoleButton::Load(fields);
    fields.Read("id", id);
    fields.Read("tasktype", tasktype);
    fields.Read("tra", tra);
    fields.Read("lnid", lnid);
}

void Task::OnClick() {
    if (QuestionOf(type)) return GetTask();
    switch (type) {
        case kAccept: GoTask(); break;
        case kCloseResult:
        case kClose:
            tra->SetActive(false);
            AttRun::Instance->Resume();
            break;
        case kOpenShop: GetShop(); break;
        case kNextLine: NextTask(); break;
        case kBackToMenu: ShopReturn(); break;
        case kTalk: Talk(); break;
        case kQuestList:
            AttRun::Instance->Pause();
            TaskList();
            break;
        case kQuestDetail: TaskContent(); break;
        case kCompleteQuest: ContentOverTask(); break;
        case kShopItem: GetShopDescribe(); break;
        case kBuy: ShopPay(); break;
        case kGiftList: SendGiftsList(); break;
        case kGive: AddSendGifts(); break;
        case kQuestBoss:
            tra->SetActive(false);
            AttRun::Instance->GameOver(AttRun::kSwitched, 0, id);
            break;
        default: break;
    }
}

void Task::GetTask() {
    AttRun& run = *AttRun::Instance;
    // While a bar fills, the panel belongs to the event that was paid for.
    if (run.taskrun == 1) return;
    run.Pause();
    tra->SetActive(true);
    SetText(tra->Require("Num1/Text"), QuestionOf(type)->question);
    // SkillOver hides this button and leaves the other as kCloseResult, so both are set up again
    // for each question.
    tra->Require("Num1/Btns/Btn2").SetActive(true);
    GameObject& yes = tra->Require("Num1/Btns/Btn1");
    SetText(yes, "是");
    Task& accept = yes.Require<Task>();
    accept.type = kAccept;
    // The event moves to id because type now holds the button's role.
    accept.id = type;
    accept.tra = tra;
    // Asked is spent, whatever the answer.
    Destroy(&Object());
}

void Task::GoTask() {
    // Exactly 10 is enough and leaves 0; with 9 nothing is charged, and the question stays open
    // with the battle paused.
    if (json::Int(HeroSave::Peek(), savekey::kStamina) < kStaminaCost) {
        Tool::Instance->AttNoText("耐力不足");
        return;
    }
    HeroSave::Change([](Json& user) { json::Add(user, savekey::kStamina, -kStaminaCost); });

    AttRun& run = *AttRun::Instance;
    switch (id) {
        case kDimension:
            tra->SetActive(false);
            AttRun::BgUpdate(kRiftBackground);
            run.toptra->Require("Dimension").SetActive(true);
            break;
        case kTravellingMerchant:
            GetSaiLin();
            tra->SetActive(false);
            break;
        default:
            tra->Require("Num1").SetActive(false);
            tra->Require("Num2").SetActive(true);
            // Emptied before taskrun is set, as an earlier event may have left the bar full.
            tra->Require("Num2/Neng").Require<Image>().SetFill(0);
            run.taskrun = 1;
            break;
    }
}

void Task::SkillOver() {
    tra->Require("Num2").SetActive(false);
    tra->Require("Num1").SetActive(true);
    tra->Require("Num1/Btns/Btn2").SetActive(false);

    AttRun& run = *AttRun::Instance;
    Json user = HeroSave::Read();
    std::string text;
    switch (id) {
        case kOreHeap: text = DayExp::Ore(user, kGot, 1); break;
        case kHerbPatch: text = DayExp::Medicine(user, kGot, 1); break;
        case kWoodPile: text = DayExp::Wood(user, kGot, "67", 1); break;
        case kStoneQuarry: text = DayExp::Wood(user, kGot, "66", 1); break;
        case kExperienceStone: {
            // The save's own stage, as the run's record is a quest boss's or a dungeon's in those runs.
            const int min_level = json::Int(Tables::Region(json::Int(user, savekey::kBarrier)), "min_level");
            // A min_level of 21 and stage 4 give (21 + 4) * 30 - 30 = 720; a draw of 10 then makes
            // 720 + 10 * 720 / 100 = 792. The product is formed before the division, as 10 / 100
            // alone would be 0.
            const int base =
                (min_level + json::Int(user, savekey::kBarrierNum)) * kExpPerStage - kExpPerStage;
            const int amount = base + Tool::GetRandom(0, kMostBonusPercent) * base / 100;
            if (run.hreo) {
                run.hreo->AddExp(amount, user);
            } else {
                json::Add(user, savekey::kExp, amount);
            }
            text = kGot + std::to_string(amount) + "强化经验";
            break;
        }
        default: break;
    }
    if (!text.empty()) SetText(tra->Require("Num1/Text"), text);

    // Passed without a move, because the stamina label below still reads user.
    HeroSave::Write(user);
    run.SelectExp();
    SetText(run.Object().Require("Bottom/Top/Tn"), "耐力：" + json::Text(user, savekey::kStamina));

    GameObject& yes = tra->Require("Num1/Btns/Btn1");
    SetText(yes, "确定");
    // Without the new role a second click would run GoTask again and charge for the event once
    // more.
    yes.Require<Task>().type = kCloseResult;
}
