#pragma once

#include <chrono>

// When the desktop game steps and draws, by the real clock. The game takes fixed steps of 1/60 s
// that keep up with real time; a frame is drawn after them while the window can be seen, and while
// it cannot, the game wakes a few times a second to catch up. This pace holds whether or not
// presenting a frame waits for the screen.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kStep = std::chrono::nanoseconds(1'000'000'000 / 60);
    static constexpr float kStepSeconds = 1 / 60.f;
    // After a stall the game goes on from where it was rather than leaping ahead.
    static constexpr int kMostSteps = 6;

    // The first step is due at once.
    explicit FramePacer(Clock::time_point start) : stepped_(start - kStep) {}

    // How many steps to take now. Time beyond kMostSteps is let go.
    int StepsDue(Clock::time_point now);
    // When the next steps are due: one step on while the window is seen, several while it is not.
    Clock::time_point NextWake(bool visible) const;

private:
    // How far the steps taken have come in real time.
    Clock::time_point stepped_;
};
