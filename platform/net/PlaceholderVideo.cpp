/*
 * Shows a timed panel as the video, one at a time. Requests and Close only queue reports; Poll
 * runs the countdown and then delivers the queue in order, so a start always precedes its finish.
 */
#include "platform/net/PlaceholderVideo.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/Label.h"

void PlaceholderVideo::ShowRewardedVideo(Ref<RewardedVideoListener> listener) {
    // The chosen outcome is used up even if the request fails because a video is already showing.
    const Outcome outcome = std::exchange(next_, Outcome::kStarts);
    if (showing_ || outcome == Outcome::kFails) {
        reports_.emplace_back(listener, &RewardedVideoListener::VideoFailed);
        return;
    }
    if (outcome == Outcome::kNeverAnswers) return;

    showing_ = true;
    viewer_ = listener;
    left_ = kSeconds;
    panel_ = &Instantiate(kPanel, Engine::Current().Root(), "Video");
    reports_.emplace_back(listener, &RewardedVideoListener::VideoStarted);
    if (outcome == Outcome::kStartsTwice)
        reports_.emplace_back(listener, &RewardedVideoListener::VideoStarted);
}

void PlaceholderVideo::Poll(float dt) {
    // A scene switch takes the panel away, and with it the video.
    if (showing_ && !panel_) {
        Close();
    } else if (showing_) {
        left_ -= dt;
        if (left_ <= 0) {
            Close();
        } else if (GameObject* count = panel_->Find("Count")) {
            // Rounding up keeps the count from showing 0: 2.1 seconds left reads 3, and 0.4 reads
            // 1.
            count->Require<Label>().text = std::to_string(static_cast<int>(std::ceil(left_)));
        }
    }

    // The queue is emptied first, because a handler may request another video and add to reports_;
    // that report waits for the next Poll.
    for (auto& [listener, report] : std::exchange(reports_, {})) {
        if (RewardedVideoListener* target = listener.Get()) target->Guarded([&] { (target->*report)(); });
    }
}

void PlaceholderVideo::Close() {
    showing_ = false;
    Destroy(panel_.Get());
    reports_.emplace_back(std::exchange(viewer_, nullptr), &RewardedVideoListener::VideoFinished);
}
