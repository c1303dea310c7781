#include "platform/backend/sdl/FramePacer.h"

int FramePacer::StepsDue(Clock::time_point now) {
    if (now < stepped_ + kStep) return 0;
    const Clock::duration behind = now - stepped_;
    const auto steps = behind / kStep;
    // Whole steps beyond the limit are dropped; the part of a step already under way is kept.
    stepped_ = steps > kMostSteps ? now - behind % kStep : stepped_ + steps * kStep;
    return steps > kMostSteps ? kMostSteps : static_cast<int>(steps);
}

FramePacer::Clock::time_point FramePacer::NextWake(bool visible) const {
    return stepped_ + (visible ? 1 : kMostSteps) * kStep;
}
