#pragma once

#include <SDL_mixer.h>

#include <string>
#include <unordered_map>

#include "platform/audio/AudioDevice.h"
#include "platform/backend/sdl/Sdl.h"
#include "platform/core/Assets.h"

// Plays the clips under audio/ on the default sound device. One that cannot be read is logged and
// stays silent.
class Mixer final : public AudioDevice {
public:
    static constexpr int kMusicChannel = 0;

    // Throws sdl::Error when there is no sound device.
    explicit Mixer(const Assets& assets);
    ~Mixer() override;

    void PlayEffect(const std::string& clip, float volume) override;

    void PlayMusic(const std::string& clip, float volume) override;
    void SetMusicVolume(float volume) override;
    void StopMusic() override;

private:
    void Play(const std::string& clip, int channel, float volume, int loops);

    const Assets& assets_;
    sdl::Subsystem audio_{SDL_INIT_AUDIO, "sound"};
    std::unordered_map<std::string, sdl::Owned<Mix_Chunk, Mix_FreeChunk>> clips_;
};
