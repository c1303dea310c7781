#include "battle/EnemyFire.h"

#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(EnemyFire);
