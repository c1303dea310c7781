/*
 * Handle converts SDL's mouse, text and key events into events pushed to the shared Input, with
 * positions taken from window coordinates to the world. FollowFocus switches SDL's text input on
 * or off to match Input's focus. Both update the composing flag, which decides whether key presses
 * are acted on.
 */
#include "platform/backend/sdl/DesktopInput.h"

#include "platform/core/GameObject.h"
#include "platform/ui/InputField.h"

namespace {

using Kind = Input::Event::Kind;

constexpr float kPixelsPerNotch = 60;

}  // namespace

void DesktopInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: PushPointer(Kind::kMove, event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            PushPointer(event.type == SDL_MOUSEBUTTONDOWN ? Kind::kPress : Kind::kRelease, event.button.x,
                        event.button.y);
            break;
        case SDL_MOUSEWHEEL:
            // The wheel acts at the last pointer position, and its sign is turned round: a
            // preciseY of 1 gives a distance of -60.
            input_.Push({.kind = Kind::kScroll,
                         .point = pointer_,
                         .distance = -event.wheel.preciseY * kPixelsPerNotch});
            break;
        // Empty editing text means that nothing is being composed any more, so keys count again.
        case SDL_TEXTEDITING: composing_ = event.edit.text[0] != '\0'; break;
        case SDL_TEXTINPUT:
            composing_ = false;
            input_.Push({.kind = Kind::kText, .text = event.text.text});
            break;
        case SDL_KEYDOWN:
            if (input_.Focus() && !composing_) HandleKey(event.key.keysym);
            break;
    }
}

void DesktopInput::FollowFocus() {
    const InputField* field = input_.Focus();
    if (!field) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        composing_ = false;
        return;
    }
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!input_.WentDownThisFrame()) return;
    const GameObject& object = field->Object();
    // Minus half the size is a corner in the object's own space; it goes through world space to
    // window coordinates.
    const Vec2 corner = View().FromWorld(object.World().ToOuter(object.size * -0.5f));
    const SDL_Rect caret{static_cast<int>(corner.x), static_cast<int>(corner.y), 1, 1};
    SDL_SetTextInputRect(&caret);
}

Letterbox DesktopInput::View() const {
    int width = 0;
    int height = 0;
    // Asked afresh on each conversion, so a resized window takes effect without an event of its
    // own.
    SDL_GetWindowSize(&window_, &width, &height);
    return {width, height};
}

void DesktopInput::PushPointer(Kind kind, int x, int y) {
    pointer_ = View().ToWorld({static_cast<float>(x), static_cast<float>(y)});
    input_.Push({.kind = kind, .point = pointer_});
}

void DesktopInput::HandleKey(const SDL_Keysym& key) {
    if (key.sym == SDLK_BACKSPACE) {
        input_.Push({.kind = Kind::kBackspace});
    } else if (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) {
        const sdl::Owned<char, SDL_free> pasted(SDL_GetClipboardText());
        if (pasted) input_.Push({.kind = Kind::kText, .text = pasted.get()});
    }
}
