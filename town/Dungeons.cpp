#include "town/Dungeons.h"

#include "platform/core/ComponentRegistry.h"
#include "services/Tool.h"

REGISTER_COMPONENT(Dungeons);

void Dungeons::OnClick() {
    if (type == kSaveAndGoHome) Tool::Instance->SaveUser(Tool::kGoHome);
}
