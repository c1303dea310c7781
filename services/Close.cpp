#include "services/Close.h"

#include "battle/AttRun.h"
#include "platform/core/ComponentRegistry.h"
#include "services/Tool.h"

REGISTER_COMPONENT(Close);

void Close::OnClick() {
    // The boot scene has no Tool.
    if (Tool::Instance) Tool::Instance->ClickAudio();
    if (type == kResumesBattle) AttRun::Instance->gameType = AttRun::kRunning;
    Object().RequireParent().SetActive(false);
}
