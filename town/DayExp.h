#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/io/Json.h"

// Settles stamina, offline gains and the daily reset against the server's clock, and holds the
// yields of the gathering field events.
class DayExp final : public Component {
public:
    static inline Ref<DayExp> Instance;

    void Awake() override { Instance = this; }

    // `type` is 0 on the first run of a visit to "Level" and 1 afterwards.
    // TODO(stamina): ask the server for the time and settle.
    void RefreshStamina(int /*type*/) {}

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
};
