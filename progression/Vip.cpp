/*
 * Hands out the VIP gift items and opens their panel. A claim checks the account's tier, then the
 * hero's bag, and only then changes the hero's save.
 */
#include "progression/Vip.h"

#include <algorithm>

#include "battle/StaticEquip.h"
#include "battle/StaticTaskItems.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "services/AccountSave.h"
#include "services/HeroSave.h"
#include "services/SaveKeys.h"
#include "services/Tool.h"

REGISTER_COMPONENT(Vip);

void Vip::KnapsackEquips(Json& user, int id, int lv) {
    // `lv` is passed on as the item's quality; its level is the constant kVipLevel, whatever the
    // caller gives.
    StaticTask::SaveTaskEquip(user, id, StaticEquip::kVipLevel, lv);
}

void Vip::AddEquip() const {
    // Any id other than the greater gift's asks for tier 2.
    const int needed = id == kGreaterGift ? 3 : 2;
    if (json::Int(AccountSave::Read(), savekey::kVip) < needed) {
        Tool::Instance->AttNoText("VIP等级不足");
        return;
    }
    // The bag belongs to the hero, the tier to the account, so the two checks read different
    // saves.
    const Json& bag = json::Get(HeroSave::Peek(), savekey::kKnapsackEquips);
    // Only the bag is looked at, so a gift that was worn or sold can be claimed again.
    if (bag.is_array() && std::ranges::any_of(bag, [this](const Json& record) {
            return json::Int(record, savekey::item::kId) == id;
        })) {
        Tool::Instance->AttNoText("你已经领取过该装备");
        return;
    }
    HeroSave::Change([this](Json& save) { KnapsackEquips(save, id, kGiftQuality); });
    Tool::Instance->AttNoText("领取成功");
}

void Vip::Load(Fields& fields) {
    RoleButton::Load(fields);
    fields.Read("id", id);
    fields.Read("tra", tra);
}

void Vip::OnClick() {
    switch (type) {
        case kClaim: return AddEquip();
        case kShowPanel:
            // A button without a target panel ignores the click.
            if (tra) tra->SetActive(true);
            return;
        default: return;
    }
}
