#include "town/Dungeons.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "services/Tool.h"

REGISTER_COMPONENT(Dungeons);

void Dungeons::Load(Fields& fields) {
    RoleButton::Load(fields);
    fields.Read("num", num);
    fields.Read("gameTra", gameTra);
    fields.Read("drug_id", drug_id);
}

void Dungeons::OnClick() {
    if (type == kSaveAndGoHome) Tool::Instance->SaveUser(Tool::kGoHome);
}
