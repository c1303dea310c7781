/*
 * Derives a monster level from the saved stage progress and adds quest goods and equipment to a
 * save's JSON. The adding functions change the save object they are given in memory.
 */
#include "battle/StaticTaskItems.h"

#include <iterator>

#include "battle/AttRun.h"
#include "battle/StaticEquip.h"
#include "services/HeroSave.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"

int StaticTask::GetMaxLv() {
    const Json& user = HeroSave::Peek();
    const Json& region = Tables::Region(json::Int(user, savekey::kBarrierMax));
    // The first stage has the region's minimum level itself, hence the minus one: minimum 11 and
    // stage 3 give 13.
    return json::Int(region, "min_level") + json::Int(user, savekey::kBarrierMaxNum) - 1;
}

void StaticTask::AddTaskEquip(Json& user, const Json& taskjob) {
    const Json& goods = json::Get(taskjob, "num");
    if (!goods.is_object() || goods.empty()) return;
    // One good is drawn per call; if it turns out to be currency or already complete, no other is
    // tried.
    const auto wanted = std::next(goods.begin(), Tool::GetRandom(0, static_cast<int>(goods.size())));
    // A quest may also ask for gold or diamonds, which are no items of the bag.
    if (wanted.key() == kGold || wanted.key() == kDiamonds) return;
    if (json::Long(user[savekey::kKnapsack], wanted.key()) >= json::ToLong(*wanted)) return;
    json::Add(user[savekey::kKnapsack], wanted.key(), 1);
    AttRun::Instance->overEquip.push_back({{"type", RunDrop::kItem}, {"id", wanted.key()}});
}

const Json& StaticTask::GetEquipId(int equipid) {
    return StaticEquip::Row(std::to_string(equipid));
}

Json StaticTask::SaveTaskEquip(Json& user, const Json& eqid, int lv, int qu) {
    Json record = StaticEquip::NewEquip(eqid, lv, qu);
    Json& bag = user[savekey::kKnapsackEquips];
    if (!bag.is_array()) bag = Json::array();
    // The bag stores a copy, so changing the returned record does not alter the saved item.
    bag.push_back(record);
    return record;
}
