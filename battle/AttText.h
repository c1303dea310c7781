#pragma once

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

// A damage or heal number that drifts upward and removes itself, whether or not the battle runs.
class AttText final : public Component {
public:
    void Update(float dt) override;

    Label& DmgText() const { return Object().RequireInChildren<Label>(); }

    // World units per second.
    Vec2 v3{0, 0.2f};

private:
    float age_ = 0;
};
