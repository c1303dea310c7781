#include "town/DayExp.h"

#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(DayExp);
