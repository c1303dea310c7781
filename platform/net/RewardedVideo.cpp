/*
 * Passes a scene's video requests to the engine's service and keeps no state.
 */
#include "platform/net/RewardedVideo.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"

REGISTER_COMPONENT(RewardedVideo);

void RewardedVideo::ShowRewardedVideo(RewardedVideoListener& listener) {
    Engine::Current().Videos().ShowRewardedVideo(&listener);
}
