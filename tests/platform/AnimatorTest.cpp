/*
 * Runs an animator with a one-shot clip and a looping one, and checks the sprite shown and the
 * events that reach a probe beside it.
 */
#include "platform/anim/Animator.h"

#include "platform/ui/Image.h"
#include "tests/platform/Probe.h"
#include "tests/support/Harness.h"

namespace {

class Animation : public Harness {
protected:
    Animation() {
        animator.clips = {{.when = "Die", .frames = {8, 9}, .duration = 1, .events = {{1, "Delete"}}},
                          {.frames = {0, 1}, .duration = 0.5f, .loop = true, .events = {{0.25f, "step"}}}};
    }

    Image& image = Root().Add<Image>();
    Probe& probe = Root().Add<Probe>();
    Animator& animator = Root().Add<Animator>();
};

TEST_F(Animation, ALoopShowsItsFramesAndSendsItsEventEachRoundAtItsSpeed) {
    Run(0.3);
    // At 0.3 the loop of 0.5 is past its half, 0.25, so the second frame shows.
    EXPECT_EQ(image.sprite.index, 1);
    Run(0.8);
    EXPECT_EQ(probe.Take().size(), 2u);
    animator.speed = 2;
    // At double speed clip time goes from 1.1 to 3.1, passing the event at 1.25, 1.75, 2.25 and
    // 2.75.
    Run(1);
    EXPECT_EQ(probe.Take().size(), 4u);
    animator.speed = 0;
    Run(1);
    EXPECT_EQ(probe.Take().size(), 0u);
}

TEST_F(Animation, AClipEndsOnceHoweverOftenItsParameterIsSet) {
    probe.onUpdate = [&] { animator.SetBool("Die", true); };
    Run(5);
    EXPECT_EQ(probe.Take(), Events{"Delete"});
    EXPECT_EQ(image.sprite.index, 9);

    probe.onUpdate = nullptr;
    animator.SetBool("Die", false);
    // Lets one update pass with the parameter false, so that setting it again counts as a new
    // start.
    Step();
    animator.SetBool("Die", true);
    Run(1.1);
    EXPECT_EQ(probe.Take(), Events{"Delete"});
}

}  // namespace
