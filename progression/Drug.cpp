#include "progression/Drug.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "services/PublicText.h"

REGISTER_COMPONENT(Drug);

void Drug::ClearCooldown() {
    const GameObject& cooldown = Object().Require("Cooldown");
    cooldown.Require<Image>().SetFill(0);
    PublicText::In(cooldown).text.clear();
}
