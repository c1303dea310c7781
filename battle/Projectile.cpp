#include "battle/Projectile.h"

#include "battle/AttRun.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"

void Projectile::Load(Fields& fields) {
    fields.Read("spe", spe);
    fields.Read("isuser", isuser);
}

void Projectile::Update(float dt) {
    if (isGo != 1) return;
    if (Age(AttRun::BattleTime(dt))) Destroy(&Object());
}

bool Projectile::Age(float step) {
    overTime += step;
    return overTime > overTimeDec;
}
