#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/net/RewardedVideoService.h"

// The desktop has no advertising network. This stands in for one: a video is a dark panel with
// a countdown over the whole scene, which closes itself after a few seconds of real time.
class PlaceholderVideo final : public RewardedVideoService {
public:
    // The template of the panel, and how long it stays.
    static constexpr char kPanel[] = "Ad/Video";
    static constexpr float kSeconds = 3;

    // What the next request gets; for tests. Each request takes the outcome and leaves kStarts.
    enum class Outcome {
        kStarts,
        // As some networks do on retries: a second start report for one video.
        kStartsTwice,
        kFails,
        // No panel and no report at all.
        kNeverAnswers,
    };
    void SetNextOutcome(Outcome outcome) { next_ = outcome; }
    bool IsShowing() const { return showing_; }

    void ShowRewardedVideo(Ref<RewardedVideoListener> listener) override;
    void Poll(float dt) override;

private:
    using Report = void (RewardedVideoListener::*)();

    void Close();

    Outcome next_ = Outcome::kStarts;
    bool showing_ = false;
    Ref<GameObject> panel_;
    Ref<RewardedVideoListener> viewer_;
    float left_ = 0;
    // Held for the next frame, so that no report comes from inside a request.
    std::vector<std::pair<Ref<RewardedVideoListener>, Report>> reports_;
};
