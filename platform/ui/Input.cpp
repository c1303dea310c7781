#include "platform/ui/Input.h"

#include <ranges>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"

namespace {

// How far the pointer moves, in pixels of the screen, before a press turns into a drag.
constexpr float kDragStart = 12;

Layout* ScrollingList(const GameObject& object) {
    Layout* layout = object.Get<Layout>();
    return layout && layout->scrolls ? layout : nullptr;
}

bool TakesPointer(const GameObject& object) {
    const Image* image = object.Get<Image>();
    return object.Get<Button>() || object.Get<InputField>() || (image && image->blocksPointer) ||
           ScrollingList(object);
}

// The scrolling list that holds the target, or is the target.
Layout* ListAround(GameObject* target) {
    for (; target; target = target->Parent()) {
        if (Layout* list = ScrollingList(*target)) return list;
    }
    return nullptr;
}

void Scroll(GameObject* target, float distance) {
    if (Layout* list = ListAround(target)) list->ScrollBy(distance);
}

}  // namespace

GameObject* Input::HitTest(GameObject& root, Vec2 point) {
    if (!root.IsActive() || (ScrollingList(root) && !root.Contains(point))) return nullptr;
    // What is drawn last lies on top.
    const std::vector<GameObject*> children = root.Children();
    for (GameObject* child : std::views::reverse(children)) {
        if (GameObject* hit = HitTest(*child, point)) return hit;
    }
    return TakesPointer(root) && root.Contains(point) ? &root : nullptr;
}

void Input::Dispatch(GameObject& root) {
    wentDown_ = false;
    if (focus_ && !focus_->Object().IsActive()) SetFocus(nullptr);
    for (const Event& event : std::exchange(queue_, {})) {
        if (event.kind != Event::Kind::kText && event.kind != Event::Kind::kBackspace) pointer_ = event.point;
        switch (event.kind) {
            case Event::Kind::kMove: DragTo(pointer_); break;
            case Event::Kind::kPress: Press(HitTest(root, pointer_)); break;
            case Event::Kind::kRelease: Release(HitTest(root, pointer_)); break;
            case Event::Kind::kScroll: Scroll(HitTest(root, pointer_), event.distance); break;
            case Event::Kind::kText:
                if (focus_) focus_->Type(event.text);
                break;
            case Event::Kind::kBackspace:
                if (focus_) focus_->Backspace();
                break;
        }
    }
}

void Input::Press(GameObject* target) {
    // In case the window never saw the last release.
    Release(nullptr);
    wentDown_ = true;
    if (Layout* list = ListAround(target)) drag_ = Drag{.list = list, .start = pointer_, .last = pointer_};
    SetFocus(target ? target->Get<InputField>() : nullptr);
    if (!target || !target->Get<Button>()) return;
    pressed_ = target;
    target->Send(&Component::OnPointerDown);
}

void Input::Release(GameObject* target) {
    drag_.reset();
    GameObject* pressed = std::exchange(pressed_, nullptr);
    if (!pressed) return;
    pressed->Send(&Component::OnPointerUp);
    if (pressed == target) pressed->Send(&Component::OnClick);
}

void Input::DragTo(Vec2 point) {
    if (!drag_ || !drag_->list) return;
    const GameObject& list = drag_->list->Object();
    // World units to the list's own, which are the screen's pixels below an interface root.
    const float scale = list.World().scale.y;
    if (!drag_->moving) {
        if ((point - drag_->start).Length() / scale < kDragStart) return;
        drag_->moving = true;
        // A drag is no click on what it started on.
        if (GameObject* pressed = std::exchange(pressed_, nullptr)) pressed->Send(&Component::OnPointerUp);
    }
    // Rows follow the pointer: moving it up goes further down the list.
    drag_->list->ScrollBy((point.y - drag_->last.y) / scale);
    drag_->last = point;
}

void Input::SetFocus(InputField* field) {
    if (focus_) focus_->SetFocused(false);
    focus_ = field;
    if (field) field->SetFocused(true);
}
