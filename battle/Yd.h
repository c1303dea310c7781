#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Geometry.h"

class PathGrid;

// Walks its object along a path of the grid on the same object, or on its parent, to where the
// player clicks.
class Yd final : public Component {
public:
    static constexpr float kSpeed = 3;
    // How near a waypoint counts as reached, in x and in y.
    static constexpr float kReach = 0.05f;

    void Start() override;
    void Update(float dt) override;

    Ref<PathGrid> mSeeker;
    std::vector<Vec2> mPointlist;
    int mnum = 0;
};
