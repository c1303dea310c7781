#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Ref.h"

class GameObject;
class InputField;
class Layout;

// Collects what the player does between frames and hands it to the scene at the start of the next.
class Input {
public:
    struct Event {
        enum class Kind { kMove, kPress, kRelease, kScroll, kText, kBackspace };

        Kind kind;
        // Pointer events: where, in world units.
        Vec2 point;
        // kScroll: pixels further down the list under the pointer.
        float distance = 0;
        // kText: UTF-8.
        std::string text;
    };

    // For backends.
    void Push(Event event) { queue_.push_back(std::move(event)); }
    InputField* Focus() const { return focus_; }

    // For game code.
    Vec2 PointerPosition() const { return pointer_; }
    bool WentDownThisFrame() const { return wentDown_; }

    // The topmost active button, input field or blocking image at the point; null when there is none.
    static GameObject* HitTest(GameObject& root, Vec2 point);

    // Called by the engine.
    void Dispatch(GameObject& root);

private:
    // A press in a scrolling list, which scrolls it once the pointer has moved far enough.
    struct Drag {
        Ref<Layout> list;
        Vec2 start;
        Vec2 last;
        bool moving = false;
    };

    void Press(GameObject* target);
    void Release(GameObject* target);
    void DragTo(Vec2 point);
    void SetFocus(InputField* field);

    std::vector<Event> queue_;
    Vec2 pointer_;
    bool wentDown_ = false;
    Ref<GameObject> pressed_;
    std::optional<Drag> drag_;
    Ref<InputField> focus_;
};
