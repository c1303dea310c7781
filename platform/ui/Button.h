#pragma once

#include "platform/core/Component.h"

// Makes its object's rectangle take the pointer: the object's components get OnPointerDown,
// OnPointerUp and, when the pointer is let go over the same button, OnClick.
class Button final : public Component {
public:
    void OnPointerDown() override { pressed_ = true; }
    void OnPointerUp() override { pressed_ = false; }

    bool IsPressed() const { return pressed_; }

private:
    bool pressed_ = false;
};
