#include "battle/Halo.h"

#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(Halo);
