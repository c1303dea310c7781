#pragma once

#include <array>
#include <string>

#include "platform/core/GameObject.h"

// Plays the battle sounds, and sets them and the music to the player's volumes.
class AudioAtt final : public Component {
public:
    static inline Ref<AudioAtt> Instance;

    void Load(Fields& fields) override;
    void Awake() override { Instance = this; }
    void Start() override;

    // Clip 1 to 6; any other number repeats the last.
    void AudioPay(int type);

    // The object with the effects' audio source.
    Ref<GameObject> audioTra;
    std::array<std::string, 6> clips;
    float arrvolume = 0;
};
