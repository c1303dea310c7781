/*
 * Registers the component, which has no fields or behaviour of its own.
 */
#include "services/DelTransform.h"

#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(DelTransform);
