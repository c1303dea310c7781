/*
 * Reads the shared projectile settings and advances the age, which must exceed the lifetime to end
 * it.
 */
#include "battle/Projectile.h"

#include "battle/AttRun.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"

void Projectile::Load(Fields& fields) {
    fields.Read("spe", spe);
    fields.Read("isuser", isuser);
}

bool Projectile::Age(float step) {
    overTime += step;
    return overTime > overTimeDec;
}
