/*
 * Passes the end of a death animation to the User or Enemy two levels above this object.
 */
#include "battle/AnimDie.h"

#include "battle/Enemy.h"
#include "battle/User.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"

REGISTER_COMPONENT(AnimDie);

void AnimDie::OnAnimationEvent(std::string_view name) {
    if (name == "Delete") Delete();
}

void AnimDie::Delete() {
    // Keeps a later call from ending the unit a second time.
    if (Object().IsDestroyed()) return;
    const GameObject& unit = Object().RequireParent().RequireParent();
    if (type == kUser) {
        User& user = unit.Require<User>();
        // Comes before the mercenary check, so a mercenary's GameOver runs too.
        user.GameOver();
        // A mercenary gets up again.
        if (user.mercenary_id >= 1) return;
    } else {
        unit.Require<Enemy>().GameOver();
    }
    Destroy(&Object());
}
