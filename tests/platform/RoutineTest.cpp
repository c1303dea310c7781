/*
 * Checks when coroutines owned by a component resume, and what ends them early. The routines
 * report through pointers to variables of the test, so a count that stays at zero shows that a
 * routine never got past its wait.
 */
#include "tests/platform/Probe.h"
#include "tests/support/Harness.h"

namespace {

Routine CountAfter(float seconds, int* count) {
    co_await Wait(seconds);
    ++*count;
}

Routine Nested(int* count) {
    co_await CountAfter(0.5f, count);
    co_await CountAfter(0.5f, count);
    throw std::runtime_error("tripped");
}

Routine Fetch(std::string* text) {
    const HttpRequest request({.path = "/ping"});
    const HttpReply reply = co_await request;
    *text = reply.text;
}

class Routines : public Harness {
protected:
    Probe& NewOwner() { return Root().AddChild("Owner").Add<Probe>(); }

    int count = 0;
};

TEST_F(Routines, AWaitCountsFromTheFrameItBeganIn) {
    Probe& owner = NewOwner();
    int nextFrames = 0;
    owner.onUpdate = [&] {
        if (engine->Frame() > 1) return;
        owner.StartRoutine(CountAfter(0.5f, &count));
        // Even a wait of zero seconds lasts until the next frame.
        owner.StartRoutine(CountAfter(0, &nextFrames));
    };
    Step();
    EXPECT_EQ(nextFrames, 0);
    Step(29);
    EXPECT_EQ(nextFrames, 1);
    // Half a second is 30 frames. Begun in frame 1, the wait is still open after frame 30 and ends
    // in frame 31.
    EXPECT_EQ(count, 0);
    Step();
    EXPECT_EQ(count, 1);
}

TEST_F(Routines, TheyEndWithTheirOwner) {
    WriteAsset("scenes/Next.json", "{}");
    const std::function<void(Probe&, RoutineId)> endings[] = {
        [](Probe& owner, RoutineId id) { owner.StopRoutine(id); },
        [](Probe& owner, RoutineId) { Destroy(&owner.Object()); },
        [](Probe& owner, RoutineId) {
            // Switching the parent off ends the routine for good, and switching it on again does
            // not bring it back.
            owner.Object().Parent()->SetActive(false);
            owner.Object().Parent()->SetActive(true);
        },
        [](Probe&, RoutineId) { LoadScene("Next"); },
    };
    for (const auto& end : endings) {
        Probe& owner = NewOwner();
        end(owner, owner.StartRoutine(CountAfter(0.1f, &count)));
        Run(1);
    }
    EXPECT_EQ(count, 0);
}

TEST_F(Routines, OneCanAwaitAnotherAndWhatItThrowsIsLogged) {
    NewOwner().StartRoutine(Nested(&count));
    // The first inner wait is over at 0.5 s and the second at about 1 s, after which the exception
    // follows.
    Run(0.6);
    EXPECT_EQ(count, 1);
    Run(2);
    EXPECT_EQ(count, 2);
    ExpectError("Root/Owner: tripped");
}

TEST_F(Routines, AReplyResumesItsRoutineUnlessTheOwnerIsGone) {
    http->replies["/ping"] = "pong";
    http->hold = true;
    std::string kept;
    std::string dropped;
    NewOwner().StartRoutine(Fetch(&kept));
    Probe& doomed = NewOwner();
    doomed.StartRoutine(Fetch(&dropped));
    // The request is already on its way here, so its reply finds no routine to resume.
    Destroy(&doomed.Object());
    Step(5);
    EXPECT_EQ(kept, "");

    http->hold = false;
    Step();
    EXPECT_EQ(kept, "pong");
    EXPECT_EQ(dropped, "");
}

}  // namespace
