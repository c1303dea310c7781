/*
 * Turns time elapsed on the server's clock into stamina, offline experience and town income, and
 * runs the daily reset. RefreshStamina starts a routine that waits for the server time, loads the
 * save, lets Settle change it and then writes it back. Settle does no waiting and shows nothing:
 * it returns the text for the gains panel, and an empty text means no panel and no pause.
 */
#include "town/DayExp.h"

#include <algorithm>

#include "battle/AttRun.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/io/Log.h"
#include "platform/io/Numbers.h"
#include "services/AccountSave.h"
#include "services/DateText.h"
#include "services/GameServer.h"
#include "services/HeroSave.h"
#include "services/PublicText.h"
#include "services/Purse.h"
#include "services/SaveKeys.h"
#include "town/StaticDimension.h"
#include "town/UpLevel.h"

REGISTER_COMPONENT(DayExp);

namespace {

// Key of the public talent that raises the cap on paid periods.
constexpr char kPeriodsTalent[] = "22";
// Bag ids: this one is paid by the church, the next two by the stone quarry and the lumber yard.
constexpr char kStone[] = "6";
constexpr char kStone2[] = "66";
constexpr char kWood[] = "67";

// What each building pays for `periods` while the game was closed, appended to `text`. The church
// pays at the daily reset instead.
std::string PayTown(Json& user, int64_t periods, std::string text) {
    // A copy: paying adds members to the save, which would move a reference into it.
    const Json city = json::Get(user, savekey::kCity);
    // Relies on the building numbers running on from the main city to the iron mine. A number
    // without a case below pays nothing.
    for (int building = UpLevel::kMainCity; building <= UpLevel::kIronMine; ++building) {
        const Json row = UpLevel::UpNum(json::Long(city, std::to_string(building)), building);
        // Half of `lvnum` for each period, rounded down once at the end: 3 periods at 5 give 15 /
        // 2 = 7. The clamp keeps the 64-bit product within an int.
        const int base = ClampToInt32(periods * json::Long(row, "lvnum") / 2);
        switch (building) {
            case UpLevel::kMainCity:
                Purse::GiveGold(user, base);
                text += std::to_string(base) + "金币 ";
                break;
            case UpLevel::kHerbGarden: {
                // The tier picks the herb: tier 1 pays item "7", tier 2 item "8".
                const int tier = UpLevel::Tier(user, building);
                text = DayExp::TaskSaveUser(AttRun::GetLvnum(base, tier, 2), std::move(text),
                                            std::to_string(tier + 6), user);
                break;
            }
            case UpLevel::kStoneQuarry:
                text = DayExp::TaskSaveUser(base, std::move(text), kStone2, user);
                break;
            case UpLevel::kLumberYard: text = DayExp::TaskSaveUser(base, std::move(text), kWood, user); break;
            case UpLevel::kIronMine: {
                // Here the tier is itself the bag id, so tier 2 pays item "2".
                const int tier = UpLevel::Tier(user, building);
                text = DayExp::TaskSaveUser(AttRun::GetLvnum(base, tier, 1), std::move(text),
                                            std::to_string(tier), user);
                break;
            }
            default: break;
        }
    }
    return text;
}

}  // namespace

void DayExp::Load(Fields& fields) {
    fields.Read("tra", tra);
}

void DayExp::RefreshStamina(int type) {
    StartRoutine(StaminaAdd(type));
}

Routine DayExp::StaminaAdd(int type) {
    const HttpReply reply = co_await GameServer::GetTime();
    AttRun& run = *AttRun::Instance;
    // A failed request or a reply that is no number leaves this empty. Nothing is settled then,
    // and `run.day` stays as it was.
    const std::optional<int64_t> s = reply.failed ? std::nullopt : ParseNumber<int64_t>(reply.text);
    if (reply.failed) GameServer::LogReply("server time", reply);
    if (s) {
        // Read after the wait, so that changes saved while the request was under way are not
        // overwritten.
        Json user = HeroSave::Read();
        const std::string text = Settle(user, *s, type);
        if (!text.empty()) {
            GameObject& panel = tra->Require("DayExp");
            panel.SetActive(true);
            PublicText::In(panel.Require("Title")).text = text;
            run.Pause();
        }
        PublicText::In(Object().Require("Bottom/Top/Tn")).text =
            "耐力：" + json::Text(user, savekey::kStamina);
        HeroSave::Write(std::move(user));
        // Offline time is counted once a visit, whichever build's settlement gets through first.
        if (type == 0) run.day = 1;
    }
    run.SelectExp();
    run.TopRefresh();
}

std::string DayExp::Settle(Json& user, int64_t s, int type) {
    const int64_t sinceStamina = s - json::Long(user, savekey::kTaskTime);
    // 750 s give 2 points and move the stamp on by 600 s, so the other 150 s count towards the
    // next point. Exactly 300 s is not yet enough. The stamp also moves when the cap of 100 cuts
    // the points.
    if (sinceStamina > kStaminaSeconds) {
        const int32_t n = static_cast<int32_t>(sinceStamina / kStaminaSeconds);
        user[savekey::kStamina] = std::min<int64_t>(json::Long(user, savekey::kStamina) + n, kMaxStamina);
        user[savekey::kTaskTime] = json::Long(user, savekey::kTaskTime) + int64_t{n} * kStaminaSeconds;
    }
    // Later runs of the visit count the next visit's time away from their start.
    if (type != 0) {
        // The larger value is kept, so an earlier server time cannot set the stamp back and
        // lengthen the time away.
        user[savekey::kDayExp] = std::max(json::Long(user, savekey::kDayExp), s);
        return "";
    }

    std::string text;
    const int64_t away = s - json::Long(user, savekey::kDayExp);
    if (away > kPeriodSeconds) {
        const int64_t talent =
            json::Long(json::Get(AccountSave::Read(), savekey::kPublicTalent), kPeriodsTalent);
        // A talent level of 1 raises the cap from 24 to 34 periods, which is 17 hours.
        const int64_t periods = std::min(away / kPeriodSeconds, kPeriods + kPeriodsPerTalentLevel * talent);
        // For example, 2 periods with a best region of 2 and a best stage number of 5 give 2 * (60
        // + 5 - 30) * 10 = 700.
        const int64_t gain =
            periods *
            (json::Long(user, savekey::kBarrierMax) * 30 + json::Long(user, savekey::kBarrierMaxNum) - 30) *
            10;
        json::Add(user, savekey::kExp, gain);
        // Set to now, not moved on by whole periods: after 4000 s, 2 periods are paid and the
        // other 400 s lapse.
        user[savekey::kDayExp] = s;
        text = PayTown(user, periods, " 你获得了经验" + std::to_string(gain) + " ");
    }

    const std::string today = ServerDateText(s);
    // Storing the new date first thing makes the reset run once per server day, even with several
    // settlements.
    if (json::Text(user, savekey::kQhDay) != today) {
        user[savekey::kQhDay] = today;
        user[savekey::kDayTask] = 0;
        const Json church = UpLevel::UpNum(UpLevel::Level(user, UpLevel::kChurch), UpLevel::kChurch);
        text = TaskSaveUser(json::Int(church, "lvnum"), std::move(text), kStone, user);
        // RefreshCareer takes its price from this entry, so the first redraw of the day costs
        // nothing.
        user[savekey::kDayRef] = 0;
        StaticDimension::Career(user);
    }
    return text;
}
