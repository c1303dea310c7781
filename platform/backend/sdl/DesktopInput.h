#pragma once

#include "platform/backend/sdl/Letterbox.h"
#include "platform/backend/sdl/Sdl.h"
#include "platform/ui/Input.h"

// Turns a window's mouse and keyboard into the engine's input events.
class DesktopInput {
public:
    DesktopInput(SDL_Window& window, Input& input) : window_(window), input_(input) {}

    void Handle(const SDL_Event& event);
    // Keeps the system's input method on, and beside the field, only while one has the keyboard.
    void FollowFocus();

private:
    Letterbox View() const;
    void PushPointer(Input::Event::Kind kind, int x, int y);
    void HandleKey(const SDL_Keysym& key);

    SDL_Window& window_;
    Input& input_;
    Vec2 pointer_;
    // While the input method has unfinished text, the editing keys are its own.
    bool composing_ = false;
};
