#pragma once

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

// A pooled notice that rises for a second and then frees itself by deactivating.
class TopText final : public Component {
public:
    void Update(float dt) override;

    Label& DmgText() const { return Object().RequireInChildren<Label>(); }

    // Seconds since it was shown.
    float fotext = 0;
    // Half its velocity, in world units per second.
    Vec2 v3{0, 0.2f};
};
