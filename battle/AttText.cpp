/*
 * Moves a floating number every frame and destroys its object after 0.8 seconds.
 */
#include "battle/AttText.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"

REGISTER_COMPONENT(AttText);

void AttText::Update(float dt) {
    constexpr float kLifetime = 0.8f;
    Object().Move(v3 * dt);
    age_ += dt;
    if (age_ >= kLifetime) Destroy(&Object());
}
