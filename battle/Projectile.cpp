#include "battle/Projectile.h"

#include "battle/AttRun.h"
#include "platform/core/Engine.h"

void Projectile::Update(float dt) {
    if (isGo != 1) return;
    overTime += AttRun::BattleTime(dt);
    if (overTime > overTimeDec) Destroy(&Object());
}
