/*
 * Pays out gathered items and keeps the table of what each region yields. Ore and Medicine look up
 * the row of the hero's region and pay its grants in turn, while Wood works its amount out from
 * the region number. Both ways end in the rolled TaskSaveUser, which adds to the bag in the
 * caller's save and extends the message. Writing the save is left to the caller.
 */
#include <algorithm>
#include <cstdint>
#include <span>

#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"
#include "town/DayExp.h"

namespace {

// A bag id and its base amount, before the rolled bonus and the `day_num` factor.
struct Grant {
    const char* id;
    int tasknum;
};

// The yields of one region, granted in this order.
struct GatheringRow {
    int barrier;
    std::span<const Grant> ore;
    std::span<const Grant> medicine;
};

// From region 2 on, a row pays 20 of the ore before and 10 of the next one. The herbs follow the
// same pattern with 16 and 8.
constexpr Grant kOre1[] = {{"1", 20}};
constexpr Grant kOre2[] = {{"1", 20}, {"2", 10}};
constexpr Grant kOre3[] = {{"2", 20}, {"3", 10}};
constexpr Grant kOre4[] = {{"3", 20}, {"4", 10}};
constexpr Grant kOre5[] = {{"4", 20}, {"5", 10}};
constexpr Grant kHerbs1[] = {{"7", 16}};
constexpr Grant kHerbs2[] = {{"7", 16}, {"9", 8}};
constexpr Grant kHerbs3[] = {{"9", 16}, {"11", 8}};
constexpr Grant kHerbs4[] = {{"11", 16}, {"13", 8}};
constexpr Grant kHerbs5[] = {{"13", 16}, {"15", 8}};
constexpr Grant kHerbsBeyond[] = {{"13", 8}, {"15", 16}, {"16", 4}};

// The last row serves every region that has no row of its own.
constexpr GatheringRow kGatheringYields[] = {
    {.barrier = 1, .ore = kOre1, .medicine = kHerbs1},
    {.barrier = 2, .ore = kOre2, .medicine = kHerbs2},
    {.barrier = 3, .ore = kOre3, .medicine = kHerbs3},
    {.barrier = 4, .ore = kOre4, .medicine = kHerbs4},
    {.barrier = 5, .ore = kOre5, .medicine = kHerbs5},
    {.barrier = 0, .ore = kOre5, .medicine = kHerbsBeyond},
};

// Wood and stone grow by region up to this one.
constexpr int kLastWoodRegion = 5;
// Region 3 gives a base of 90 and region 5 one of 150; any other number, 0 included, gives 180.
constexpr int kWoodPerRegion = 30;
constexpr int kWoodBeyond = 180;

const GatheringRow& YieldsOf(const Json& user) {
    const int barrier = json::Int(user, savekey::kBarrier);
    // The search stops before the last row. When nothing matches, the result is therefore that
    // last row and can be dereferenced: region 7 gets it, region 3 the third.
    const auto found = std::find_if(std::begin(kGatheringYields), std::end(kGatheringYields) - 1,
                                    [barrier](const GatheringRow& row) { return row.barrier == barrier; });
    return *found;
}

// Passes the text through each grant, so the message lists the items in table order.
std::string Pay(Json& user, std::string st, std::span<const Grant> grants, int day_num) {
    for (const Grant& grant : grants) st = DayExp::TaskSaveUser(grant.tasknum, std::move(st), grant.id, user, day_num);
    return st;
}

}  // namespace

std::string DayExp::ItemName(std::string_view id) {
    return json::Text(Tables::Item(id), "name");
}

// An id unknown to the table is still added to the bag; just its name is missing from the text.
std::string DayExp::TaskSaveUser(int tasknum, std::string taskstr, std::string_view id, Json& user) {
    json::Add(user[savekey::kKnapsack], id, tasknum);
    return taskstr + std::to_string(tasknum) + ItemName(id);
}

std::string DayExp::TaskSaveUser(int tasknum, std::string taskstr, std::string_view id, Json& user, int day_num) {
    const int r = Tool::GetRandom(0, 15);
    // The bonus is rounded down: 16 with a roll of 14 gives 16 + 2 = 18, and 54 for a `day_num` of
    // 3. Widening before the multiplication keeps large factors from overflowing an int.
    const int64_t amount = static_cast<int64_t>(day_num) * (tasknum + tasknum * r / 100);
    json::Add(user[savekey::kKnapsack], id, amount);
    return taskstr + std::to_string(amount) + ItemName(id) + " ";
}

std::string DayExp::Ore(Json& user, std::string st, int day_num) {
    return Pay(user, std::move(st), YieldsOf(user).ore, day_num);
}

std::string DayExp::Medicine(Json& user, std::string st, int day_num) {
    return Pay(user, std::move(st), YieldsOf(user).medicine, day_num);
}

// `tasknum` is the bag id to pay here, not an amount; the caller chooses the item with it.
std::string DayExp::Wood(Json& user, std::string st, std::string_view tasknum, int day_num) {
    const int barrier = json::Int(user, savekey::kBarrier);
    const int base = barrier >= 1 && barrier <= kLastWoodRegion ? barrier * kWoodPerRegion : kWoodBeyond;
    return TaskSaveUser(base, std::move(st), tasknum, user, day_num);
}
