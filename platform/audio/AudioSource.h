#pragma once

#include <string>

#include "platform/core/Component.h"

// Plays a clip once or, with `music` set, as the looping track until its object is destroyed.
class AudioSource final : public Component {
public:
    void Load(Fields& fields) override;
    void OnDestroy() override;

    void Play();
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    std::string clip;
    bool music = false;

private:
    float volume_ = 1;
    bool playingMusic_ = false;
};
