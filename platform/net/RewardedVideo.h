#pragma once

#include "platform/net/RewardedVideoService.h"

// The rewarded-video service as a scene carries it, on the panel whose buttons ask for videos. It
// works while its object is hidden.
class RewardedVideo final : public Component {
public:
    void ShowRewardedVideo(RewardedVideoListener& listener);
};
