/*
 * Binds the town's views from the scene's fields, for the town buttons to reach through
 * `Instance`.
 */
#include "town/CityRun.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"

REGISTER_COMPONENT(CityRun);

void CityRun::Load(Fields& fields) {
    fields.Read("shop", shop);
    fields.Read("home", home);
    fields.Read("payGo", payGo);
    fields.Read("skills", skills);
    fields.Read("Task", Task);
}
