/*
 * Registers Button as a component; its press handling is inline in the header.
 */
#include "platform/ui/Button.h"

#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(Button);
