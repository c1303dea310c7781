#include <algorithm>

#include "battle/AttRun.h"
#include "battle/User.h"
#include "platform/ui/Image.h"
#include "services/AccountSave.h"
#include "services/PublicText.h"
#include "services/SaveKeys.h"
#include "town/StaticTask.h"

namespace {

// The points that leave each favour level; any other level, 0 among them, needs the first.
constexpr int kThresholds[] = {50, 120, 300, 550, 800};
// Energy regained a second by the hero once the merchant gives her artifact.
constexpr int kArtifactEnergy = 3;
// The account talent that lowers shop prices, 3 % a level.
constexpr char kTradingTalent[] = "12";
constexpr int kPercentPerTalentLevel = 3;

}  // namespace

int StaticTask::GetExp(int lnnum) {
    return lnnum >= 1 && lnnum < static_cast<int>(std::size(kThresholds)) ? kThresholds[lnnum]
                                                                          : kThresholds[0];
}

void StaticTask::AddLnExp(int exp) {
    AccountSave::Change([exp](Json& account) {
        const int level = json::Int(account, savekey::kLnLv);
        if (level >= kTopFavour) return;
        int64_t total = json::Long(account, savekey::kLnExp) + exp;
        // One level a gift at most; what is left over stays, even past the next threshold.
        const int threshold = GetExp(level);
        const bool levelUp = total >= threshold;
        if (levelUp) {
            account[savekey::kLnLv] = level + 1;
            total -= threshold;
        }
        account[savekey::kLnExp] = total;
        if (!levelUp || level + 1 < kTopFavour) return;
        // An artifact the account has is kept as it is, whatever level it has grown to.
        Json& amulet = account[savekey::kAmulet];
        if (!json::Has(amulet, kMerchantArtifact))
            amulet[kMerchantArtifact] = {{savekey::artifact::kLv, 1}, {savekey::artifact::kExp, 0}};
        if (const Ref<User>& hero = AttRun::Instance->hreo) hero->neng_num += kArtifactEnergy;
    });
}

void StaticTask::GetExp() {
    const GameObject& top = AttRun::Instance->city->Require("Merchant/Top");
    const Json account = AccountSave::Read();
    const int level = json::Int(account, savekey::kLnLv);
    PublicText::In(top.Require("Left")).text = "好感度：LV" + std::to_string(level);
    Image& bar = top.Require("Red/Image").Require<Image>();
    if (level >= kTopFavour) {
        PublicText::In(top.Require("Right")).text = "MAX";
        bar.SetFill(1);
        return;
    }
    const int64_t points = json::Long(account, savekey::kLnExp);
    const int threshold = GetExp(level);
    PublicText::In(top.Require("Right")).text = std::to_string(points) + "/" + std::to_string(threshold);
    bar.SetFill(points, threshold);
}

int64_t StaticTask::ShopPrice(int64_t money) {
    const Json account = AccountSave::Read();
    const int64_t level = json::Long(json::Get(account, savekey::kPublicTalent), kTradingTalent);
    return std::max<int64_t>(money + money * level * kPercentPerTalentLevel / -100, 0);
}
