/*
 * A press plays the click, resumes the battle if the type says so, then hides the button's parent
 * panel.
 */
#include "services/Close.h"

#include "platform/core/ComponentRegistry.h"
#include "services/RunControl.h"
#include "services/Tool.h"

REGISTER_COMPONENT(Close);

void Close::OnClick() {
    // The boot scene has no Tool.
    if (Tool::Instance) Tool::Instance->ClickAudio();
    if (type == kResumesBattle) RunControl::Instance->Resume();
    Object().RequireParent().SetActive(false);
}
