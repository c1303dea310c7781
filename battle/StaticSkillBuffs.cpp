// StaticSkill: the rules of running buffs that other rules call.

#include <algorithm>

#include "battle/Buff.h"
#include "battle/StaticSkill.h"

void StaticSkill::AddBuffTime(Buff& bf, int timenum) {
    bf.spe_time = std::max(bf.spe_time - static_cast<float>(timenum), 0.f);
}
