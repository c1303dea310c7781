// StaticSkill: the rules of running buffs that other rules call.

#include <algorithm>

#include "battle/Attribute.h"
#include "battle/Buff.h"
#include "battle/StaticSkill.h"

void StaticSkill::AddBuffTime(Buff& bf, int timenum) {
    bf.spe_time = std::max(bf.spe_time - static_cast<float>(timenum), 0.f);
}

void StaticSkill::IceBuff(Buff& buff, int spe_att) {
    Attribute* unit = buff.Carrier();
    if (!unit) return;
    buff.att_spe = static_cast<float>(spe_att);
    unit->freeze.emplace_back(&buff);
    unit->RefreshAnimSpeed();
}

void StaticSkill::IceDie(Buff& buff) {
    Attribute* unit = buff.Carrier();
    if (!unit) return;
    std::erase_if(unit->freeze,
                  [&buff](const Ref<Buff>& freeze) { return !freeze || freeze.Get() == &buff; });
    unit->RefreshAnimSpeed();
}
