/*
 * Fills the strengthening panel for the hero or a mercenary and supplies the sums behind it: a
 * record's total of points and the price of the next one. UserPanel charges by the same GetExpNum
 * that is printed here, so the cost on a cell is the cost taken. Nothing here writes to a save.
 */
#include "progression/StaticMercenaryPanels.h"

#include <algorithm>

#include "battle/AttRun.h"
#include "battle/User.h"
#include "platform/io/Log.h"
#include "platform/io/Numbers.h"
#include "progression/UserPanel.h"
#include "services/HeroSave.h"
#include "services/PublicText.h"
#include "services/SaveKeys.h"

namespace {

struct StatLine {
    const char* cell;
    const char* key;
    const char* caption;
    int64_t shown_per_point;
};
constexpr StatLine kStatLines[] = {
    {.cell = "Center/Nu1", .key = savekey::kStrAtt, .caption = "攻击+", .shown_per_point = 1},
    {.cell = "Center/Nu2", .key = savekey::kStrDef, .caption = "防御+", .shown_per_point = 1},
    {.cell = "Center/Nu3", .key = savekey::kStrLife, .caption = "生命", .shown_per_point = 5},
};

}  // namespace

// `user` is taken by value, so putting the hero's experience into it below alters the copy and not
// the mercenary's record.
void StaticMercenary::DisplayAddMb(Json user, GameObject& tr, int mer_id) {
    tr.SetActive(true);
    AttRun::Instance->Pause();
    const bool forMercenary = mer_id >= 1;
    // Mercenaries spend the hero's experience; the record itself has none.
    if (forMercenary) user[savekey::kExp] = json::Get(HeroSave::Peek(), savekey::kExp);
    Log::Info("strengthening " +
              (forMercenary ? "mercenary " + std::to_string(mer_id) : std::string("the hero")) + " with " +
              json::Text(user, savekey::kExp) + " experience");

    PublicText::In(tr.Require("Exp")).text = "剩余经验：" + json::Text(user, savekey::kExp);
    for (const StatLine& line : kStatLines) {
        const int64_t points = json::Long(user, line.key);
        const GameObject& cell = tr.Require(line.cell);
        PublicText::In(cell.Require("Num")).text =
            line.caption + std::to_string(SaturatedProduct(points, line.shown_per_point));
        PublicText::In(cell.Require("Exp")).text = "经验消耗+" + std::to_string(GetExpNum(points, mer_id));
        // Hero and mercenaries share this panel, so the buttons must be told at each opening whose
        // points they buy.
        cell.Require("Image").Require<UserPanel>().mer_id = mer_id;
    }
    PublicText::In(tr.Require("Num")).text = std::to_string(Strength(user));
}

// Null when the battle holds no such unit; callers must check before using it.
User* StaticMercenary::Unit(const std::string& id) {
    const GameObject* unit = AttRun::Instance->Object().Find("Users/mer" + id);
    return unit ? unit->Get<User>() : nullptr;
}

int64_t StaticMercenary::Strength(const Json& record) {
    int64_t total = 0;
    for (const char* key : kStrengthKeys) total = SaturatedSum(total, json::Long(record, key));
    return total;
}

int64_t StaticMercenary::GetExpNum(int64_t num, int mer_id) {
    constexpr int64_t kStep = 15;
    constexpr int64_t kPerStep = 40;
    // The price rises by 40 every 15 points: 0 to 14 points cost 40, 15 cost 80, 30 cost 120, and
    // from 3735 on it stays at 10000. A mercenary with 15 points pays 40.
    constexpr int64_t kMost = 10000;
    // Past the most, the product could only overflow.
    const int64_t cost = num >= kMost * kStep ? kMost : std::min(num / kStep * kPerStep + kPerStep, kMost);
    return mer_id >= 1 ? cost / 2 : cost;
}
