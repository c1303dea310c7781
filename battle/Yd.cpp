#include "battle/Yd.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/physics/PathGrid.h"

REGISTER_COMPONENT(Yd);

// A grid is laid out from its own object, so one that moved with the walker would move its paths
// too: the grid may instead sit on the walker's parent.
void Yd::Start() {
    mSeeker = Object().Get<PathGrid>();
    if (!mSeeker && Object().Parent()) mSeeker = Object().Parent()->Get<PathGrid>();
}

// It moves by frame time, paused or not, and never by the battle's speed.
void Yd::Update(float dt) {
    const Input& input = Engine::Current().Controls();
    if (input.WentDownThisFrame() && mSeeker) {
        // A click replaces the path at once; one that finds none leaves the object where it is.
        mPointlist = mSeeker->FindPath(Object().Position(), input.PointerPosition());
        mnum = 0;
    }
    if (mPointlist.empty()) return;
    const Vec2 at = Object().Position();
    const Vec2 waypoint = mPointlist[static_cast<size_t>(mnum)];
    if (std::abs(at.x - waypoint.x) > kReach || std::abs(at.y - waypoint.y) > kReach) {
        // Never past the waypoint, however long the frame.
        Object().SetPosition(MoveTowards(at, waypoint, kSpeed * dt));
    } else if (mnum + 1 < static_cast<int>(mPointlist.size())) {
        ++mnum;
    }
}
