// Tool: counted daily uses and what they pay.

#include <algorithm>

#include "services/AdBottom.h"
#include "services/AdType.h"
#include "services/GameServer.h"
#include "services/HeroSave.h"
#include "services/PrefKeys.h"
#include "services/Purse.h"
#include "services/RunControl.h"
#include "services/SaveKeys.h"
#include "services/Tool.h"

namespace {

constexpr char kStone[] = "6";

void PayDiamonds(int) {
    Tool::SaveKeyInc(pref::kMasonry, Tool::GetSignMasonry());
}

void PayStone(int) {
    HeroSave::Change([](Json& user) { json::Add(user[savekey::kKnapsack], kStone, AdType::kStonesPaid); });
}

void PayGold(int) {
    HeroSave::Change([](Json& user) { Purse::GiveGold(user, AdType::kGoldPaid); });
}

// The next frame starts the dungeon or realm.
void StartEntry(int id) {
    const GameObject& panels = Tool::Instance->defPrompt->RequireParent();
    for (const char* name : {"DungeonPanel", "PublicUser"}) {
        if (GameObject* panel = panels.Find(name)) panel->SetActive(false);
    }
    RunControl::Instance->GameOver(RunControl::kSwitched, id, 0);
}

struct AdReward {
    int type;
    // Gets the dungeon or realm id of an entry.
    void (*pay)(int id);
};
constexpr AdReward kAdRewards[] = {
    {.type = AdType::kDiamonds, .pay = PayDiamonds}, {.type = AdType::kStone, .pay = PayStone},
    {.type = AdType::kGold, .pay = PayGold},         {.type = AdType::kDungeon, .pay = StartEntry},
    {.type = AdType::kRealm, .pay = StartEntry},     {.type = AdType::kEntryByAd, .pay = StartEntry},
    {.type = AdType::kWaveRealm, .pay = StartEntry},
};

}  // namespace

void Tool::Adsave() {
    AchieveInc(savekey::achieve::kAd, 1);
    StartRoutine(SaveUserNum(Prefs().GetInt(pref::kAdType)));
}

Routine Tool::SaveUserNum(int type) {
    // Taken as the request goes out, like the type: an entry asked for before this reply must not
    // take this one's place.
    const int id = Prefs().GetInt(pref::kAdMysticNum);
    ++counting_;
    const HttpReply reply = co_await GameServer::CountDailyUse(type);
    --counting_;
    if (reply.failed) {
        AttNoText("网络连接错误");
        co_return;
    }

    RunControl& run = *RunControl::Instance;
    // Any reply pays: the server has no way to refuse. Only a whole one changes the counts.
    if (const auto counters = DailyCounters::Parse(reply.text)) {
        run.SetCounters(*counters);
        if (const GameObject* panel = defPrompt->RequireParent().Find("Ad")) AdBottom::ShowCounts(*panel);
    }
    const auto* reward = std::ranges::find(kAdRewards, type, &AdReward::type);
    if (reward != std::end(kAdRewards)) reward->pay(id);
    run.CloseLoad();
    run.TopRefresh();
}
