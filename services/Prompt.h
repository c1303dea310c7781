#pragma once

#include <string>

#include "platform/core/GameObject.h"

// Shows a text on a prompt panel, then hides the panel after so many seconds.
Routine ShowPrompt(Ref<GameObject> panel, std::string text, float seconds);
