#include "town/Task.h"

#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(Task);
