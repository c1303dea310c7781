#pragma once

#include "platform/io/Json.h"

class User;

// Rules of equipment.
class StaticEquip {
public:
    // TODO(equipment): add the stats and equipment skills of each worn item to the unit.
    static void WearAll(User& /*unit*/, const Json& /*equips*/) {}
};
