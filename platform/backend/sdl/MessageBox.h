#pragma once

#include <string>

// Shows the player a message that stops the game, in a box of its own, and waits until it is closed.
// Without a desktop to show it on, returns at once.
void ShowStopMessage(const std::string& title, const std::string& text);
