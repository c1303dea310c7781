#include <algorithm>

#include "battle/AttRun.h"
#include "platform/core/Engine.h"
#include "platform/io/Numbers.h"
#include "platform/ui/Image.h"
#include "services/AccountSave.h"
#include "services/HeroSave.h"
#include "services/PublicText.h"
#include "services/Purse.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"
#include "town/DayExp.h"
#include "town/StaticMercenary.h"
#include "town/StaticTask.h"
#include "town/Task.h"

namespace {

// The stock of a shop item, by id; any other has the usual stock.
struct Stock {
    int id;
    int stock;
};
constexpr Stock kStocks[] = {
    {.id = 18, .stock = 3},  {.id = 19, .stock = 3},  {.id = 20, .stock = 3},  {.id = 25, .stock = 3},
    {.id = 32, .stock = 3},  {.id = 39, .stock = 3},  {.id = 48, .stock = 3},  {.id = 53, .stock = 3},
    {.id = 46, .stock = 20}, {.id = 51, .stock = 20}, {.id = 47, .stock = 10}, {.id = 52, .stock = 10},
};
constexpr int kUsualStock = 100;
// An offer of her second list is a single piece.
constexpr char kOfferStock[] = "1";

// The items she takes as gifts, and the favour each wins.
struct Gift {
    const char* id;
    int favour;
};
constexpr Gift kGifts[] = {{.id = "59", .favour = 2}, {.id = "60", .favour = 5}, {.id = "61", .favour = 10}};

// Kinds of shop rows: bag items by id, and offers given whole.
enum ShopKind { kItemRows = 1, kOfferRows = 2 };
// Item rows at favour level 0; every level adds one, and every second level an offer.
constexpr int kFirstItemRows = 3;
// An offer's `pay_type` in gold; any other is in diamonds.
constexpr int kPaidInGold = 1;
// The favour level at which the merchant joins the hero, and the mercenary she is.
constexpr int kJoiningFavour = 4;
constexpr char kMerchantMercenary[] = "3";
// A chapter's lines that the storyline has no chapter for, and her arrival as a mercenary.
constexpr char kFallbackChapter[] = "100";
constexpr char kJoiningChapter[] = "101";
// An introduction to a hero of an account that knows her starts at this line.
constexpr int kAcquaintedLine = 2;
// The line's `task_type` of a quest that asks for items.
constexpr int kBringItems = 2;

GameObject& Merchant() {
    return AttRun::Instance->city->Require("Merchant");
}

const Json& Chapters() {
    return Tables::MerchantQuests(AttRun::Instance->taskJob);
}

const Json& ItemRow(std::string_view id) {
    return Tables::Item(id);
}

int StockOf(int id) {
    const auto found = std::ranges::find(kStocks, id, &Stock::id);
    return found == std::end(kStocks) ? kUsualStock : found->stock;
}

// The storyline never goes back: the fallback and the arrival chapters lead to its first place.
void ReachChapter(Json& user, int lnid) {
    user[savekey::kLn] = std::max(json::Int(user, savekey::kLn), lnid);
}

void ShowDialogue(const GameObject& merchant) {
    merchant.Require("Task").SetActive(false);
    merchant.Require("BottomText").SetActive(true);
}

}  // namespace

void Task::GetSaiLin() {
    AttRun& run = *AttRun::Instance;
    run.Pause();
    GameObject& town = *run.city;
    town.SetActive(true);
    town.Require("Bg").SetActive(false);
    town.Require("Center").SetActive(false);
    town.Require("Bg2").SetActive(true);

    GameObject& merchant = Merchant();
    GameObject& shop = merchant.Require("Shop");
    GameObject& rows = shop.Require("Center");
    Tool::deleteDelGame(rows);
    const Json account = AccountSave::Read();
    const int favour = json::Int(account, savekey::kLnLv);
    const Json& stock = Tables::MerchantShop(run.taskJob);
    ShopList(json::Get(stock, "1"), favour + kFirstItemRows, kItemRows, rows);
    ShopList(json::Get(stock, "2"), favour >= 2 ? favour / 2 : 0, kOfferRows, rows);
    SetText(shop.Require("Describe"), "");
    SetText(shop.Require("Money/Text"), "");
    // Nothing is chosen on a new visit, and the rows of the last one are gone.
    shop.Require("Btn").Require<Task>().tra = nullptr;
    merchant.SetActive(true);
    shop.SetActive(false);
    merchant.Require("Gifts").SetActive(false);

    Json user = HeroSave::Read();
    Json& mercenaries = user[savekey::kMer];
    if (!mercenaries.is_object()) mercenaries = Json::object();
    if (json::Int(user, savekey::kLn) == 0) {
        tasktype = kSay;
        ShowDialogue(merchant);
        const bool acquainted = favour != 0 || json::Long(account, savekey::kLnExp) != 0;
        TaskGo(json::Get(json::Get(Chapters(), "1"), "text"), acquainted ? kAcquaintedLine : 0, 1);
    } else if (favour == kJoiningFavour && !json::Has(mercenaries, kMerchantMercenary)) {
        tasktype = kSay;
        ShowDialogue(merchant);
        TaskGo(json::Get(json::Get(Chapters(), kJoiningChapter), "text"), 0, 1);
        StaticMercenary::SaveMercenary(user, kMerchantMercenary);
        HeroSave::Write(std::move(user));
    } else {
        merchant.Require("Task").SetActive(true);
        merchant.Require("BottomText").SetActive(false);
    }
    StaticTask::GetExp();
}

void Task::Talk() {
    tasktype = kSay;
    ShowDialogue(Merchant());
    const Json& user = HeroSave::Peek();
    const int next = json::Int(user, savekey::kLn) + 1;
    const Json& chapter = json::Get(Chapters(), next);
    const Json& fallback = json::Get(json::Get(Chapters(), kFallbackChapter), "text");
    if (!chapter.is_object()) return TaskGo(fallback, 0, 1);
    const int64_t needed = json::Long(chapter, "lv_num");
    if (HeroSave::Strength(user) >= needed) return TaskGo(json::Get(chapter, "text"), 0, next);
    // Her refusal names what is missing, for this talk only.
    Json lines = fallback;
    if (!lines.empty() && lines[0].is_object()) {
        lines[0]["text"] = "你当前等级太低了，等强化等级达到" + std::to_string(needed) + "再来吧";
    }
    TaskGo(lines, 0, 1);
}

void Task::TaskGo(const Json& taskjob, int num, int lnid) {
    GameObject& merchant = Merchant();
    GameObject& next = merchant.Require("BottomText/Btn");
    SetText(next, "继续");
    merchant.Require("BottomText/Btn1").SetActive(false);
    // A copy: the lines may be this button's own, which the first step replaces.
    const Json line = json::At(taskjob, num);
    Task& button = next.Require<Task>();
    switch (tasktype) {
        case kSay:
            SetText(merchant.Require("BottomText/Text"), json::Text(line, "text"));
            button.id = json::Int(line, "num");
            button.tasktype = json::Int(line, "type");
            button.taskjarray = taskjob;
            button.lnid = lnid;
            break;
        case kShop:
            merchant.Require("BottomText").SetActive(false);
            GetShop();
            HeroSave::Change([lnid](Json& user) { ReachChapter(user, lnid); });
            break;
        case kOfferQuest: {
            const Json& wanted = json::Get(line, "task_num");
            const Json& bag = json::Get(HeroSave::Peek(), savekey::kKnapsack);
            const bool ready = json::Int(line, "task_type") == kBringItems && wanted.is_object() &&
                               std::ranges::all_of(wanted.items(), [&bag](const auto& item) {
                                   return json::Has(bag, item.key()) &&
                                          json::Long(bag, item.key()) >= json::ToLong(item.value());
                               });
            SetText(merchant.Require("BottomText/Text"),
                    ready ? "哦？你好像已经获取到物品了，太好了，给我吧" : "是否接受此任务");
            button.tasktype = ready ? kHandIn : kTakeQuest;
            SetText(next, ready ? "完成" : "接受");
            merchant.Require("BottomText/Btn1").SetActive(true);
            break;
        }
        case kMenu:
            merchant.Require("BottomText").SetActive(false);
            merchant.Require("Task").SetActive(true);
            break;
        case kHandIn:
            StaticTask::OverTask(json::Int(line, "task_id"), lnid);
            ShopReturn();
            break;
        case kTakeQuest: AcceptTask(); break;
        default: break;
    }
}

void Task::AcceptTask() {
    const Json quest = json::Get(json::At(taskjarray, id), "task_id");
    HeroSave::Change([this, &quest](Json& user) {
        ReachChapter(user, lnid);
        StaticTask::AddQuest(user, quest);
    });
    Tool::Instance->AttNoText("任务领取成功");
    ShopReturn();
}

void Task::GetShop() const {
    tra->Require("Shop").SetActive(true);
    tra->Require("Task").SetActive(false);
}

void Task::ShopReturn() const {
    Object().RequireParent().SetActive(false);
    tra->Require("Task").SetActive(true);
}

void Task::ShopList(const Json& jareq, int sai_num, int type, GameObject& tr) const {
    if (!jareq.is_array() || jareq.empty()) return;
    for (int row = 0; row < sai_num; ++row) {
        GameObject& button = Tool::LoadByName("Att/City/ShopBtn", tr);
        const Json& entry = jareq[Tool::GetRandom(0, static_cast<int>(jareq.size()))];
        Task& sells = button.Require<Task>();
        Image& icon = button.Require("Ico").Require<Image>();
        if (type == kItemRows) {
            const Json& item = ItemRow(json::ToText(entry));
            sells.equips = item.is_object() ? item : Json::object();
            sells.equips["id"] = entry;
            SetText(button.Require("Text"), std::to_string(StockOf(json::ToInt(entry))));
            icon.sprite = {"Img/Bg/b1", json::Int(item, "ico")};
        } else {
            sells.equips = entry;
            SetText(button.Require("Text"), kOfferStock);
            icon.sprite = {"Img/Bg/yj", json::Int(entry, "ico")};
        }
        sells.tra = tr.Parent();
    }
}

void Task::GetShopDescribe() const {
    const GameObject& shop = *tra;
    SetText(shop.Require("Describe"), json::Text(equips, "name") + "\r\n" + json::Text(equips, "describe"));
    // Only gold prices are lowered, as the trading talent says; a diamond price is what is charged.
    const bool gold = json::Int(equips, "pay_type") == kPaidInGold;
    const int64_t money = json::Long(equips, "money");
    shop.Require("Money").Require<Image>().sprite = {gold ? "Img/Bg/t5" : "Img/Bg/t6"};
    SetText(shop.Require("Money/Text"), std::to_string(gold ? StaticTask::ShopPrice(money) : money));
    shop.Require("Btn").Require<Task>().tra = &Object();
}

void Task::ShopPay() const {
    // Before a row is chosen there is nothing to buy.
    if (!tra) return;
    const Json& offer = tra->Require<Task>().equips;
    Label& stock = PublicText::In(tra->Require("Text"));
    const int left = ParseNumber<int>(stock.text).value_or(0);
    if (left <= 0) return Tool::Instance->AttNoText("数量不足");
    const int64_t money = json::Long(offer, "money");
    int64_t gold = 0;
    if (json::Int(offer, "pay_type") == kPaidInGold) {
        gold = StaticTask::ShopPrice(money);
        if (!Purse::AffordGold(HeroSave::Peek(), gold, Purse::Scene::kLevel)) return;
    } else if (!Purse::SpendDiamonds(money, Purse::Scene::kLevel)) {
        return;
    }
    HeroSave::Change([gold, &offer](Json& user) {
        Purse::TakeGold(user, gold);
        json::Add(user[savekey::kKnapsack], json::Text(offer, "id"), 1);
    });
    stock.text = std::to_string(left - 1);
    AttRun::Instance->TopRefresh();
}

void Task::SendGiftsList() const {
    GameObject& panel = *tra;
    panel.SetActive(true);
    Object().RequireParent().SetActive(false);
    GameObject& list = panel.Require("Image");
    Tool::deleteDelGame(list);
    const Json& bag = json::Get(HeroSave::Peek(), savekey::kKnapsack);
    for (const Gift& gift : kGifts) {
        const int64_t count = json::Long(bag, gift.id);
        if (count < 1) continue;
        GameObject& row = Tool::LoadByName("Att/Sideline/SendGifts", list);
        SetText(row.Require("Text"), DayExp::ItemName(gift.id) + "X" + std::to_string(count));
        row.Require("Image").Require<Image>().sprite = {"Img/Bg/b1", json::Int(ItemRow(gift.id), "ico")};
        row.Require("Btn").Require<Task>().id = ParseNumber<int>(gift.id).value_or(0);
    }
}

void Task::AddSendGifts() const {
    const std::string item = std::to_string(id);
    const int64_t count = json::Long(json::Get(HeroSave::Peek(), savekey::kKnapsack), item);
    if (count <= 0) return Tool::Instance->AttNoText("数量不足");
    const auto gift = std::ranges::find_if(kGifts, [&item](const Gift& held) { return item == held.id; });
    HeroSave::Change([&item](Json& user) { json::Add(user[savekey::kKnapsack], item, -1); });
    // Anything else that found its way here counts as the smallest gift.
    StaticTask::AddLnExp(gift == std::end(kGifts) ? kGifts[0].favour : gift->favour);
    SetText(Object().RequireParent().Require("Text"),
            DayExp::ItemName(item) + "X" + std::to_string(count - 1));
    StaticTask::GetExp();
}
