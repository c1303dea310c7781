#pragma once

#include <string>

// Where a backend plays sound. Clips are named like "Audio/bg1"; volumes go from 0 to 1.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual void PlayEffect(const std::string& clip, float volume) = 0;

    // One looping track at a time.
    virtual void PlayMusic(const std::string& clip, float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void StopMusic() = 0;
};
