/*
 * Passes play and volume requests to the engine's audio device, and does nothing audible when
 * there is none. playingMusic_ records whether the last Play started the looping track; only then
 * do a volume change and destruction touch the device's music.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"

REGISTER_COMPONENT(AudioSource);

void AudioSource::Load(Fields& fields) {
    fields.Read("clip", clip);
    fields.Read("music", music);
    fields.Read("volume", volume_);
}

void AudioSource::OnDestroy() {
    AudioDevice* device = Engine::Current().Audio();
    if (device && playingMusic_) device->StopMusic();
}

void AudioSource::Play() {
    AudioDevice* device = Engine::Current().Audio();
    if (!device || clip.empty()) return;
    playingMusic_ = music;
    if (music) {
        device->PlayMusic(clip, volume_);
    } else {
        device->PlayEffect(clip, volume_);
    }
}

void AudioSource::SetVolume(float volume) {
    // Stored even when no music plays, so the next Play uses it.
    volume_ = std::clamp(volume, 0.f, 1.f);
    AudioDevice* device = Engine::Current().Audio();
    if (device && playingMusic_) device->SetMusicVolume(volume_);
}
