#pragma once

#include "platform/core/Component.h"

// Marks a passing effect or a side life bar, and removes it at the animation event "delete".
class Anim final : public Component {
public:
    void OnAnimationEvent(std::string_view name) override;
};
