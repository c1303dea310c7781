/*
 * Shows a prompt for a limited time, as a routine its caller must start.
 */
#include "services/Prompt.h"

#include "services/PublicText.h"

Routine ShowPrompt(Ref<GameObject> panel, std::string text, float seconds) {
    panel->SetActive(true);
    PublicText::In(*panel).text = std::move(text);
    co_await Wait(seconds);
    // The panel may have been destroyed during the wait.
    if (panel) panel->SetActive(false);
}
