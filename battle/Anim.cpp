/*
 * Destroys its object on the exact event "delete"; AnimDie's "Delete" does nothing here.
 */
#include "battle/Anim.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"

REGISTER_COMPONENT(Anim);

void Anim::OnAnimationEvent(std::string_view name) {
    if (name == "delete") Destroy(&Object());
}
