/*
 * Destroys the text's object when its animation raises the "ReturnTextToPool" event, and ignores
 * other events.
 */
#include "services/PublicText.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"

REGISTER_COMPONENT(PublicText);

void PublicText::ReturnTextToPool() {
    Destroy(&Object());
}

void PublicText::OnAnimationEvent(std::string_view name) {
    if (name == "ReturnTextToPool") ReturnTextToPool();
}
