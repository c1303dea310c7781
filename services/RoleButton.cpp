/*
 * Reads the role from the scene's fields; an overriding Load must call this one.
 */
#include "services/RoleButton.h"

#include "platform/core/Fields.h"

void RoleButton::Load(Fields& fields) {
    fields.Read("type", type);
}
