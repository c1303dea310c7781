#pragma once

#include "platform/net/RewardedVideoService.h"

class GameObject;

// A button of the ad panel, of the battle screen that opens it, or of an offer to pay for an
// entry by watching a video.
class AdBottom final : public RewardedVideoListener {
public:
    // Values of type2.
    enum Role { kWatch = 0, kOpenPanel = 1, kExchange = 2 };
    // The exchange of diamonds for gold.
    static constexpr int kExchangeDiamonds = 50;
    static constexpr int64_t kExchangeGold = 5000;

    void Load(Fields& fields) override;
    void Update(float dt) override;
    void OnClick() override;
    void VideoStarted() override;
    void VideoFailed() override { awaitingStart_ = false; }

    // Checks today's limit, then shows a video, or pays at once on a VIP account.
    void SaveAd();
    void GetMoney();
    // Writes today's counts into the texts of the ad panel.
    static void ShowCounts(const GameObject& cav);

    // The AdType a watch button asks for.
    int type = 0;
    int type2 = kWatch;
    // The ad panel, which carries the video service.
    Ref<GameObject> cav;
    // Seconds before the button takes another press.
    float spe_time = 0;

private:
    void Watch();

    // Only the first start report of each video pays: some networks send more than one.
    bool awaitingStart_ = false;
};
