/*
 * Checks how a pacer turns clock readings into a number of fixed steps and a time to wake next.
 * Time is made up from an empty time point, so nothing sleeps. StepsDue uses up the steps it
 * reports, so a second call at the same moment gives 0.
 */
#include "platform/backend/sdl/FramePacer.h"

#include <gtest/gtest.h>

namespace {

using Clock = FramePacer::Clock;
constexpr Clock::duration kStep = FramePacer::kStep;

TEST(FramePacer, OnTimeWakesTakeOneStepEachAndKeepUpWithTheClock) {
    const Clock::time_point start{};
    FramePacer pacer(start);
    EXPECT_EQ(pacer.StepsDue(start), 1) << "the first frame at once";
    EXPECT_EQ(pacer.StepsDue(start), 0);
    int steps = 1;
    // Lateness runs from 0 to 1.8 ms and must not add up: at 0.9 ms on average, 599 wakes would
    // drift by about half a second and break the limit below.
    for (int frame = 1; frame < 600; ++frame) {
        // Woken a little late, as sleeping is.
        const Clock::time_point wake = pacer.NextWake(true) + std::chrono::microseconds(frame % 7 * 300);
        ASSERT_EQ(pacer.StepsDue(wake), 1) << frame;
        ++steps;
    }
    EXPECT_EQ(steps, 600);
    EXPECT_LT(pacer.NextWake(true) - start, std::chrono::seconds(10) + kStep);
}

TEST(FramePacer, ASlowFrameIsMadeUpAndAStallIsLetGo) {
    const Clock::time_point start{};
    FramePacer pacer(start);
    pacer.StepsDue(start);
    EXPECT_EQ(pacer.StepsDue(start + kStep * 5 / 2), 2);
    EXPECT_EQ(pacer.NextWake(true), start + 3 * kStep) << "the half step is kept";

    // Ten steps have passed and two were taken, so 8 are due; the test counts on kMostSteps being
    // no more than that. The surplus is dropped, but the quarter step is kept, so wakes stay on
    // the same grid.
    const Clock::time_point late = start + kStep * 10 + kStep / 4;
    EXPECT_EQ(pacer.StepsDue(late), FramePacer::kMostSteps);
    EXPECT_EQ(pacer.StepsDue(late), 0);
    EXPECT_EQ(pacer.NextWake(true), late - kStep / 4 + kStep);
    EXPECT_EQ(pacer.StepsDue(late + std::chrono::seconds(60)), FramePacer::kMostSteps);
}

TEST(FramePacer, AHiddenWindowWakesSeldomAndStillTakesEveryStep) {
    const Clock::time_point start{};
    FramePacer pacer(start);
    pacer.StepsDue(start);
    const Clock::time_point wake = pacer.NextWake(false);
    // The longest sleep that loses nothing, since a later wake would have more steps due than are
    // handed out at once.
    EXPECT_EQ(wake - start, FramePacer::kMostSteps * kStep);
    EXPECT_EQ(pacer.StepsDue(wake), FramePacer::kMostSteps);
}

}  // namespace
