#pragma once

#include "platform/core/Component.h"

// What became of a video that a listener asked for. Reports come on the main thread, during a
// frame, and never from inside ShowRewardedVideo.
class RewardedVideoListener : public Component {
public:
    // The player sees the video now. The game rewards on this report.
    virtual void VideoStarted() {}
    // The video has closed, watched to its end or not.
    virtual void VideoFinished() {}
    // No video will be shown for this request.
    virtual void VideoFailed() {}
};

// Rewarded videos from an advertising network, one at a time. The engine owns one; the game asks
// through the RewardedVideo component of its scene. platform/README.md gives the contract.
class RewardedVideoService {
public:
    virtual ~RewardedVideoService() = default;

    // Loads and shows one video. Its reports go to `listener` while it still exists.
    virtual void ShowRewardedVideo(Ref<RewardedVideoListener> listener) = 0;
    // Called by the engine at the start of every frame: delivers the reports that have come in.
    virtual void Poll(float dt) = 0;
};
