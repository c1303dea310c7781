#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/io/Json.h"

// Settles stamina, offline gains and the daily reset against the server's clock, and holds the
// yields of the gathering field events.
class DayExp final : public Component {
public:
    static inline Ref<DayExp> Instance;

    // Seconds for a point of stamina, and for a period of offline gains.
    static constexpr int64_t kStaminaSeconds = 300;
    static constexpr int kMaxStamina = 100;
    static constexpr int64_t kPeriodSeconds = 1800;
    static constexpr int64_t kPeriods = 24;
    static constexpr int64_t kPeriodsPerTalentLevel = 10;

    void Load(Fields& fields) override;
    void Awake() override { Instance = this; }

    // Settles against the server's clock: stamina always; with `type` 0 also the offline gains and,
    // on a new server day, the daily reset. The run controller passes 0 until such a settlement of
    // the visit has succeeded.
    void RefreshStamina(int type);
    Routine StaminaAdd(int type);
    // The settlement at server time `s`, on the given save; returns what the gains panel says.
    static std::string Settle(Json& user, int64_t s, int type);

    // Grants (DayExpGathering.cpp). Each adds to the bag of the given save, which the caller
    // writes, and returns `taskstr` followed by what was paid.
    // Exactly `tasknum` of the item, its name after the amount.
    static std::string TaskSaveUser(int tasknum, std::string taskstr, std::string_view id, Json& user);
    // `tasknum` plus a rolled bonus of up to 14 %, times `day_num`, a blank after the name.
    static std::string TaskSaveUser(int tasknum, std::string taskstr, std::string_view id, Json& user, int day_num);
    // The gathering yields of the hero's region.
    static std::string Ore(Json& user, std::string st, int day_num);
    static std::string Medicine(Json& user, std::string st, int day_num);
    static std::string Wood(Json& user, std::string st, std::string_view tasknum, int day_num);

    // The name of a bag item; empty when the table has none.
    static std::string ItemName(std::string_view id);

    // The panels' root, whose child "DayExp" tells what was collected.
    Ref<GameObject> tra;
};
