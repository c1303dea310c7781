/*
 * Handles presses on the ad buttons, with type2 choosing between opening the panel, exchanging
 * diamonds for gold and asking for a reward. A reward request passes the cooldown, then the daily
 * limit, and puts its type into the preferences before it is paid. A VIP account goes straight to
 * Tool::Adsave; any other gets there from VideoStarted, once the video reports its start.
 */
#include "services/AdBottom.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/net/RewardedVideo.h"
#include "services/AccountSave.h"
#include "services/AdType.h"
#include "services/HeroSave.h"
#include "services/PrefKeys.h"
#include "services/PublicText.h"
#include "services/Purse.h"
#include "services/RunControl.h"
#include "services/SaveKeys.h"
#include "services/Tool.h"

REGISTER_COMPONENT(AdBottom);

namespace {

constexpr float kCooldown = 3;
constexpr float kVipCooldown = 0.3f;

// Uses of each kind a day, as the server counts them. Other kinds have no limit here.
struct DailyLimit {
    int type;
    int DailyCounters::*counter;
    int most;
};
constexpr DailyLimit kDailyLimits[] = {
    {.type = AdType::kDiamonds, .counter = &DailyCounters::ad_masonry, .most = 5},
    {.type = AdType::kStone, .counter = &DailyCounters::ad_skill, .most = 5},
    {.type = AdType::kGold, .counter = &DailyCounters::ad_money, .most = 10},
    {.type = AdType::kEntryByAd, .counter = &DailyCounters::ad_mystic, .most = 20},
};

const DailyLimit* LimitOf(int type) {
    const auto* limit = std::ranges::find(kDailyLimits, type, &DailyLimit::type);
    return limit == std::end(kDailyLimits) ? nullptr : limit;
}

// The server's counts, kept by the run controller.
int Used(const DailyLimit& limit) {
    const DailyCounters& today = *RunControl::Instance;
    return today.*limit.counter;
}

// "5/10": used today, out of how many.
std::string UsedToday(int type) {
    // The type must have a row in kDailyLimits, since the result is used without a null check;
    // ShowCounts passes three that do.
    const DailyLimit& limit = *LimitOf(type);
    return std::to_string(Used(limit)) + "/" + std::to_string(limit.most);
}

}  // namespace

void AdBottom::Load(Fields& fields) {
    fields.Read("type", type);
    fields.Read("type2", type2);
    fields.Read("cav", cav);
}

void AdBottom::Update(float dt) {
    if (spe_time > 0) spe_time = std::max(spe_time - dt, 0.f);
}

void AdBottom::OnClick() {
    Tool::Instance->ClickAudio();
    if (type2 == kOpenPanel) {
        cav->SetActive(true);
        ShowCounts(*cav);
        RunControl::Instance->Pause();
    } else if (type2 == kExchange) {
        GetMoney();
    } else {
        Watch();
    }
}

void AdBottom::Watch() {
    if (spe_time > 0) return Tool::Instance->AttNoText("数据加载中");
    // The wait starts before SaveAd looks at the limit, so a press refused there costs it as well.
    spe_time = json::Int(AccountSave::Read(), savekey::kVip) != 0 ? kVipCooldown : kCooldown;
    SaveAd();
}

void AdBottom::SaveAd() {
    const Json account = AccountSave::Read();
    // The offer closes even if the limit below then refuses the entry.
    if (type == AdType::kEntryByAd) Object().RequireParent().SetActive(false);
    // A type without a row passes unchecked. With 5 allowed, the fifth use passes at a count of 4
    // and the next is refused at 5.
    if (const DailyLimit* limit = LimitOf(type); limit && Used(*limit) >= limit->most) {
        return Tool::Instance->AttNoText("今日次数已用完");
    }
    Prefs().SetInt(pref::kAdType, type);
    RunControl::Instance->OpenLoad();
    if (json::Int(account, savekey::kVip) <= 0) {
        // Set before the call, so that a start reported from within ShowRewardedVideo is still
        // paid.
        awaitingStart_ = true;
        cav->Require<RewardedVideo>().ShowRewardedVideo(*this);
    } else {
        Tool::Instance->Adsave();
    }
}

void AdBottom::VideoStarted() {
    // The flag is cleared before Adsave runs, so even a report arriving during that call finds it
    // false.
    if (std::exchange(awaitingStart_, false)) Tool::Instance->Adsave();
}

void AdBottom::GetMoney() {
    // Checked up front because the gold is handed out before the diamonds are taken.
    if (!Purse::AffordDiamonds(kExchangeDiamonds, Purse::Scene::kLevel)) return;
    // Gold first: whatever stops the exchange halfway must not take the diamonds for nothing.
    HeroSave::Change([](Json& user) { Purse::GiveGold(user, kExchangeGold); });
    Purse::TakeDiamonds(kExchangeDiamonds);
    RunControl::Instance->TopRefresh();
}

void AdBottom::ShowCounts(const GameObject& cav) {
    const auto text = [&](std::string_view path) -> std::string& {
        return PublicText::In(cav.Require(path)).text;
    };
    text("AdCenter/Ad1/Text") =
        "观看广告可获得" + std::to_string(Tool::GetSignMasonry()) + "砖石 " + UsedToday(AdType::kDiamonds);
    text("AdCenter/Ad2/Text") =
        "观看广告可获得" + std::to_string(AdType::kStonesPaid) + "强化石 " + UsedToday(AdType::kStone);
    text("AdCenter/Ad3/Text") =
        "观看广告可获得" + std::to_string(AdType::kGoldPaid) + "金币 " + UsedToday(AdType::kGold);
}
