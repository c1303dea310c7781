#include "platform/backend/sdl/MessageBox.h"

#include "platform/backend/sdl/Sdl.h"

void ShowStopMessage(const std::string& title, const std::string& text) {
    // SDL needs no set-up for this, and fails quietly where there is no display.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}
