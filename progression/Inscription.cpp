/*
 * Registers Inscription as a component; its click handler is empty.
 */
#include "progression/Inscription.h"

#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(Inscription);
