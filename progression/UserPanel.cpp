/*
 * Runs the buttons of the character panel: opening it, buying strengthening points, selling the
 * bag in bulk and exchanging vouchers for equipment. OnClick picks the action from the button's
 * `type`, while `num` and `mer_id` say what it applies to. Actions that cost or earn something
 * change the save first and redraw the labels and lists from the result afterwards. The sale
 * threshold lives in the preferences, not in the save.
 */
#include "progression/UserPanel.h"

#include <algorithm>

#include "battle/AttRun.h"
#include "battle/StaticTaskItems.h"
#include "battle/User.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/io/Log.h"
#include "platform/io/Numbers.h"
#include "progression/StaticEquipPanel.h"
#include "progression/StaticMercenaryPanels.h"
#include "services/AccountSave.h"
#include "services/HeroSave.h"
#include "services/PrefKeys.h"
#include "services/PublicText.h"
#include "services/Purse.h"
#include "services/SaveKeys.h"
#include "services/Tool.h"

REGISTER_COMPONENT(UserPanel);

namespace {

// The strengthening buttons by their `num`.
struct StatPoint {
    int num;
    const char* key;
    const char* caption;
    int64_t shown_per_point;
    // Applies the bought point to the unit already in battle, since the purchase itself only
    // changes the save. Its amount must agree with `shown_per_point`.
    void (*gain)(User& unit);
};
constexpr StatPoint kStatPoints[] = {
    {.num = 1,
     .key = savekey::kStrAtt,
     .caption = "攻击+",
     .shown_per_point = 1,
     .gain = [](User& unit) { unit.att = SaturatedSum(unit.att, 1); }},
    {.num = 2,
     .key = savekey::kStrDef,
     .caption = "防御+",
     .shown_per_point = 1,
     .gain = [](User& unit) { unit.def = SaturatedSum(unit.def, 1); }},
    // The panel opens with the bare "生命"; a point bought writes the sign, as attack and defence do.
    {.num = 3,
     .key = savekey::kStrLife,
     .caption = "生命+",
     .shown_per_point = 5,
     .gain =
         [](User& unit) {
             unit.max_life = SaturatedSum(unit.max_life, 5);
             // Current life rises along with the maximum, so a unit at 80 of 100 goes to 85 of
             // 105.
             unit.life = SaturatedSum(unit.life, 5);
         }},
};

// Keeps a stored value outside the range from widening the sale: 0 counts as 1, and 9 as 5.
int SellThreshold() {
    return std::clamp(Prefs().GetInt(pref::kSellNum), UserPanel::kLowestSellQuality,
                      UserPanel::kHighestSellQuality);
}

}  // namespace

GameObject& UserPanel::Panel() {
    return AttRun::Instance->defprompt->Require("Equip");
}

GameObject& UserPanel::Strengthening() {
    return AttRun::Instance->defprompt->Require("AddMb");
}

void UserPanel::DisPlayUser() {
    AttRun& run = *AttRun::Instance;
    run.Pause();
    GameObject& panel = Panel();
    panel.SetActive(true);
    StaticEquip::SelectEquip(panel);
    // The bag starts on page 1 of slot 1, with the hero's list.
    StaticEquip::Getknapsack(panel.Require("Knapsacks"), 1, 1, nullptr);
    run.SelectHero(panel, nullptr);
    // A preference still at 0 is raised to the lowest quality before OneSellLv prints it.
    if (Prefs().GetInt(pref::kSellNum) == 0) Prefs().SetInt(pref::kSellNum, kLowestSellQuality);
    OneSellLv(panel);
}

void UserPanel::OneSellLv(const GameObject& hero) {
    const int quality = Prefs().GetInt(pref::kSellNum);
    PublicText::In(hero.Require("OneSell/Num")).text =
        Tool::GetColor(quality, std::string(Tool::QualityName(quality)));
}

// At either end a further step changes nothing: 5 and a step of 1 stay at 5.
void UserPanel::MoveSellThreshold(int step) {
    Prefs().SetInt(pref::kSellNum, std::clamp(Prefs().GetInt(pref::kSellNum) + step, kLowestSellQuality,
                                              kHighestSellQuality));
    OneSellLv(Panel());
}

// Buys one point of the stat `num` for the hero or mercenary `mer_id`. Checks and payment happen
// together inside one change of the save, and the captured locals carry the new numbers out to the
// labels. An unknown `num` does nothing.
void UserPanel::AddAttributeGo() {
    const auto stat = std::ranges::find(kStatPoints, num, &StatPoint::num);
    if (stat == std::end(kStatPoints)) return;
    const bool forMercenary = mer_id >= 1;
    const std::string id = std::to_string(mer_id);
    AttRun& run = *AttRun::Instance;
    // May be null for a mercenary that is not in the battle; the purchase still goes through, and
    // only the live update is left out.
    User* unit = forMercenary ? StaticMercenary::Unit(id) : run.hreo.Get();

    int64_t price = 0;
    int64_t points = 0;
    int64_t exp = 0;
    int64_t total = 0;
    bool refused = false;
    HeroSave::Change([&](Json& save) {
        exp = json::Long(save, savekey::kExp);
        // For the hero the points lie in the save itself; for a mercenary `target` moves to its
        // record, while the experience is still taken from `save`.
        Json* target = &save;
        if (forMercenary) {
            Json& mercenaries = save[savekey::kMer];
            // Checked before indexing, because `mercenaries[id]` would add an entry for an id that
            // is not there.
            if (!mercenaries.is_object() || !json::Get(mercenaries, id).is_object()) {
                Log::Error("no mercenary " + id + " to strengthen");
                refused = true;
                return;
            }
            target = &mercenaries[id];
        }
        points = json::Long(*target, stat->key);
        price = StaticMercenary::GetExpNum(points, mer_id);
        // Too little experience refuses without a message; having exactly the price is enough.
        if (exp < price) {
            refused = true;
            return;
        }
        if (forMercenary) {
            // Totals over all three stats are compared, before the new point is added. With 50 on
            // the hero the limit is 60: a mercenary at 59 may buy and reach 60, one at 60 is
            // refused. With none on the hero the limit is 0, so a mercenary cannot buy at all.
            const int64_t hero = StaticMercenary::Strength(save);
            // A mercenary's total stays below 1.2 times the hero's; h / 5 is h × 2 / 10 without overflow.
            if (StaticMercenary::Strength(*target) >= SaturatedSum(hero, hero / 5)) {
                Tool::Instance->AttNoText("佣兵强化等级不得大于英雄强化等级的1.2倍");
                refused = true;
                return;
            }
        }
        exp -= price;
        save[savekey::kExp] = exp;
        points = SaturatedSum(points, 1);
        (*target)[stat->key] = points;
        total = StaticMercenary::Strength(*target);
    });
    // The refusals above return before any experience or points are changed, so the labels are
    // still right.
    if (refused) return;

    // The button sits inside its stat's cell, so its parent holds the "Num" and "Exp" labels that
    // DisplayAddMb filled.
    const GameObject& cell = Object().RequireParent();
    PublicText::In(cell.Require("Num")).text =
        stat->caption + std::to_string(SaturatedProduct(points, stat->shown_per_point));
    // `points` already includes the purchase, so this is the price of the next one: going from 14
    // to 15 cost the hero 40, and the label now says 80.
    PublicText::In(cell.Require("Exp")).text =
        "经验消耗+" + std::to_string(StaticMercenary::GetExpNum(points, mer_id));
    if (unit) stat->gain(*unit);
    const GameObject& strengthening = Strengthening();
    PublicText::In(strengthening.Require("Exp")).text = "剩余经验：" + std::to_string(exp);
    PublicText::In(strengthening.Require("Num")).text = std::to_string(total);
    run.SelectExp();
    run.SelectLife();
    // The attribute sheet reads the live unit, so it is redrawn only after `gain` has run.
    if (forMercenary && unit) {
        if (const GameObject* sheet = run.defprompt->Find("Mercenary"))
            StaticMercenary::DisAttribute(*unit, *sheet);
    }
}

// Sells each unlocked bag item whose quality is at most the threshold. At threshold 3, an unlocked
// item of quality 3 goes, while quality 4 or a locked item stays.
void UserPanel::OneSell() {
    const int threshold = SellThreshold();
    HeroSave::Change([threshold](Json& save) {
        Json& bag = save[savekey::kKnapsackEquips];
        if (!bag.is_array()) return;
        const int vipLevel = json::Int(save, savekey::kVipGkLevel);
        int64_t earned = 0;
        // Kept records are moved into a new array, which then replaces the bag; this preserves
        // their order and avoids erasing from the array being walked.
        Json kept = Json::array();
        for (Json& record : bag) {
            // What cannot be priced, a damaged entry or an item of an unknown id, is kept.
            const Json* row =
                record.is_object() ? &StaticEquip::Row(json::Text(record, savekey::item::kId)) : nullptr;
            if (!row || !row->is_object() || json::Int(record, savekey::item::kLock) == 1 ||
                json::Int(record, savekey::item::kQu) > threshold) {
                kept.push_back(std::move(record));
                continue;
            }
            // The price needs only these two of the item's view.
            const Json priced = {{"money", json::Get(*row, "money")},
                                 {savekey::item::kLv, json::Get(record, savekey::item::kLv)}};
            earned = SaturatedSum(earned, StaticEquip::SalePrice(priced, vipLevel));
        }
        bag = std::move(kept);
        // The gold is added in the same change that removes the items, so one is not saved without
        // the other.
        Purse::GiveGold(save, earned);
    });
    AttRun& run = *AttRun::Instance;
    StaticEquip::Getknapsack(Panel().Require("Knapsacks"), 1, 1, nullptr);
    run.TopRefresh();
}

// Lists the account's vouchers, stored as an object from equipment id to count. Also called after
// a claim to show the new counts.
void UserPanel::ListVouchers() {
    GameObject& list = Panel().Require("Vouchers");
    list.SetActive(true);
    GameObject& rows = list.Require("Center");
    Tool::deleteDelGame(rows);
    const Json vouchers = json::Get(AccountSave::Read(), savekey::kEquip);
    if (!vouchers.is_object()) return;
    for (const auto& [key, count] : vouchers.items()) {
        const Json& row = StaticEquip::Row(key);
        const int64_t held = json::ToLong(count);
        // A voucher of an unknown item could only make a broken one.
        if (row.is_null() || held < 1) continue;
        GameObject& line = Tool::LoadByName("Att/Voucher", rows);
        line.name = key;
        PublicText::In(line.Require("Name")).text = json::Text(row, "name");
        PublicText::In(line.Require("Num")).text = std::to_string(held);
        // The row's button carries the equipment id in `num`, which is where GetEquip finds it.
        line.Require("Btn").Require<UserPanel>().num = json::ToInt(Json(key));
    }
}

// Exchanges one voucher for the item `num`. The count is read again from the account, since the
// row clicked may no longer match it.
void UserPanel::GetEquip() {
    const std::string id = std::to_string(num);
    if (json::Long(json::Get(AccountSave::Read(), savekey::kEquip), id) < 1) {
        Tool::Instance->AttNoText("没有该装备的兑换券");
        return;
    }
    // The item is saved before the voucher goes, so that a failure between them loses nothing.
    HeroSave::Change(
        [this](Json& save) { StaticTask::SaveTaskEquip(save, num, kVoucherLevel, kVoucherQuality); });
    AccountSave::Change([&id](Json& account) {
        Json& vouchers = account[savekey::kEquip];
        // The last voucher takes its key with it rather than leaving a 0: a count of 2 becomes 1,
        // a count of 1 is erased.
        if (json::Long(vouchers, id) <= 1) {
            vouchers.erase(id);
        } else {
            json::Add(vouchers, id, -1);
        }
    });
    Tool::Instance->AttNoText("领取成功");
    // The rows are rebuilt only while the voucher list is open, because ListVouchers would open
    // it.
    if (const GameObject& list = Panel().Require("Vouchers"); list.IsActiveSelf()) ListVouchers();
    StaticEquip::Getknapsack(Panel().Require("Knapsacks"), 1, 1, nullptr);
}

void UserPanel::Load(Fields& fields) {
    RoleButton::Load(fields);
    fields.Read("num", num);
    fields.Read("mer_id", mer_id);
}

void UserPanel::OnClick() {
    switch (type) {
        case kOpen: return DisPlayUser();
        case kOpenStrengthening: return StaticMercenary::DisplayAddMb(HeroSave::Peek(), Strengthening(), 0);
        case kSellLower: return MoveSellThreshold(-1);
        case kSellHigher: return MoveSellThreshold(1);
        case kStrengthen: return AddAttributeGo();
        case kShowSlot: return StaticEquip::Getknapsack(Panel().Require("Knapsacks"), num, 1, nullptr);
        case kSellAll: return OneSell();
        case kListVouchers: return ListVouchers();
        case kClaimVoucher: return GetEquip();
        case kToggleStay:
            // Flips between 0 and 1; a negative value counts as off and becomes 1.
            Prefs().SetInt(pref::kLevelRun, Prefs().GetInt(pref::kLevelRun) <= 0 ? 1 : 0);
            return AttRun::ShowStayChoice(Object());
        default: return;
    }
}
