#include "battle/Fire.h"

#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(Fire);
