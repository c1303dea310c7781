#include "progression/Equip.h"

#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(Equip);
