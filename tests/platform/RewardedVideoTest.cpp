#include "platform/net/PlaceholderVideo.h"
#include "tests/support/Harness.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Viewer final : public RewardedVideoListener {
public:
    void VideoStarted() override { reports.emplace_back("started"); }
    void VideoFinished() override { reports.emplace_back("finished"); }
    void VideoFailed() override { reports.emplace_back("failed"); }

    std::vector<std::string> reports;
};

class Videos : public Harness {
protected:
    Viewer& NewViewer() const { return Root().AddChild("Viewer").Add<Viewer>(); }
    // The cast throws std::bad_cast if the engine runs another kind of video player.
    PlaceholderVideo& StandIn() { return dynamic_cast<PlaceholderVideo&>(engine->Videos()); }
    // Steps that floats hold exactly, to land on the end of the video itself.
    void Quarter() { engine->Step(PlaceholderVideo::kSeconds / 4); }
};

TEST_F(Videos, ThePlaceholderCoversTheSceneCountsDownAndReportsItsStartAndEnd) {
    Viewer& viewer = NewViewer();
    StandIn().ShowRewardedVideo(&viewer);
    EXPECT_THAT(viewer.reports, IsEmpty()) << "never from inside the request";
    EXPECT_EQ(TextAt("Video/Text"), "广告");
    EXPECT_EQ(Input::HitTest(Root(), {1, 1}), &At("Video"));

    std::vector<std::string> counts;
    for (int quarter = 1; quarter <= 3; ++quarter) {
        Quarter();
        counts.push_back(TextAt("Video/Count"));
    }
    // The count drops after each quarter, and the fourth quarter lands on the end, where the video
    // reports and removes itself.
    EXPECT_THAT(counts, ElementsAre("3", "2", "1"));
    EXPECT_THAT(viewer.reports, ElementsAre("started"));
    EXPECT_TRUE(StandIn().IsShowing());
    Quarter();
    EXPECT_THAT(viewer.reports, ElementsAre("started", "finished"));
    EXPECT_FALSE(StandIn().IsShowing() || Root().Find("Video"));
}

TEST_F(Videos, TheNextOutcomeIsChosenForOneRequest) {
    using enum PlaceholderVideo::Outcome;
    const struct {
        PlaceholderVideo::Outcome outcome;
        std::vector<std::string> reports;
    } cases[] = {{kStarts, {"started"}},
                 {kStartsTwice, {"started", "started"}},
                 {kFails, {"failed"}},
                 {kNeverAnswers, {}}};
    for (const auto& c : cases) {
        // StandIn() asks the engine afresh each time, so no reference is kept across this call.
        Reinstall();
        Viewer& viewer = NewViewer();
        StandIn().SetNextOutcome(c.outcome);
        StandIn().ShowRewardedVideo(&viewer);
        Step();
        EXPECT_EQ(viewer.reports, c.reports);
        // A video that fails or never answers leaves no object on the screen.
        EXPECT_EQ(Root().Find("Video") != nullptr, !c.reports.empty() && c.reports[0] == "started");
        // Then back to the usual.
        Root().Find("Video") ? Run(PlaceholderVideo::kSeconds) : void();
        Viewer& next = NewViewer();
        StandIn().ShowRewardedVideo(&next);
        Step();
        // No outcome was set for this request, so it starts normally, even after one that was
        // never answered.
        EXPECT_THAT(next.reports, ElementsAre("started"));
    }
}

TEST_F(Videos, OneVideoAtATimeAndAGoneListenerHearsNothing) {
    Viewer& first = NewViewer();
    Viewer& second = NewViewer();
    StandIn().ShowRewardedVideo(&first);
    StandIn().ShowRewardedVideo(&second);
    Step();
    EXPECT_THAT(first.reports, ElementsAre("started"));
    // The second request fails instead of waiting its turn, and the first video plays on.
    EXPECT_THAT(second.reports, ElementsAre("failed"));

    Destroy(&first.Object());
    // The video runs to its end although its listener is gone, and then makes way for the next.
    Run(PlaceholderVideo::kSeconds);
    EXPECT_FALSE(StandIn().IsShowing());

    // A new scene takes the video away with it.
    StandIn().ShowRewardedVideo(&NewViewer());
    WriteAsset("scenes/Empty.json", R"({"name": "Empty"})");
    engine->LoadScene("Empty");
    Step(2);
    EXPECT_FALSE(StandIn().IsShowing());
    // The player is free again after the scene change, so it takes a new request.
    StandIn().ShowRewardedVideo(&NewViewer());
    EXPECT_TRUE(StandIn().IsShowing());
}

}  // namespace
