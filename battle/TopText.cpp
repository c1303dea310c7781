/*
 * Lifts the notice by elapsed time, 0.4 units over its one second by default.
 */
#include "battle/TopText.h"

#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(TopText);

void TopText::Update(float dt) {
    if (fotext >= 1) return Object().SetActive(false);
    fotext += dt;
    Object().Move(v3 * (2 * dt));
}
