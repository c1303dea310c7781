#pragma once

#include "platform/io/Numbers.h"

// A stat of a unit that a table row raises by `per` times the row's value plus `fixed`: the rows
// of careers, skill bonuses and monster passives. A whole-number stat takes the sum truncated
// and saturated, so that an odd table value cannot overflow it.
template <class Unit>
struct StatRaise {
    float Unit::*fraction = nullptr;
    int Unit::*whole = nullptr;
    float per = 1;
    float fixed = 0;

    void Apply(Unit& unit, float value) const {
        const float amount = per * value + fixed;
        if (fraction) unit.*fraction += amount;
        if (whole) unit.*whole = ClampToInt32(SaturatedSum(unit.*whole, Truncate(amount)));
    }

    // By the row's value, times `per`.
    static StatRaise By(float Unit::*fraction, float per = 1) { return {.fraction = fraction, .per = per}; }
    static StatRaise By(int Unit::*whole, float per = 1) { return {.whole = whole, .per = per}; }
    // By a fixed amount, whatever the row's value.
    static StatRaise Fixed(float Unit::*fraction, float amount) {
        return {.fraction = fraction, .per = 0, .fixed = amount};
    }
    static StatRaise Fixed(int Unit::*whole, float amount) { return {.whole = whole, .per = 0, .fixed = amount}; }
};
