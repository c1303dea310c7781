/*
 * Sets the effect and music volumes from the player's settings at Start and plays effect clips by
 * number; arrvolume, read once there, also serves as AudioPay's mute switch.
 */
#include "battle/AudioAtt.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "services/SoundSettings.h"
#include "services/Tool.h"

REGISTER_COMPONENT(AudioAtt);

void AudioAtt::Load(Fields& fields) {
    fields.Read("audioTra", audioTra);
    for (int number = 1; std::string& clip : clips) fields.Read("clip" + std::to_string(number++), clip);
}

void AudioAtt::Start() {
    const SoundSettings arrange = SoundSettings::Read();
    arrvolume = arrange.arr1.Volume();
    // Muted effects never play, so their source keeps the volume it has.
    if (arrvolume > 0) audioTra->Require<AudioSource>().SetVolume(arrvolume);
    Tool::Instance->Object().Require<AudioSource>().SetVolume(arrange.arr2.Volume());
}

void AudioAtt::AudioPay(int type) {
    if (arrvolume <= 0) return;
    AudioSource& source = audioTra->Require<AudioSource>();
    // Clips count from 1, so type 3 plays clips[2]; a number out of range keeps the clip already
    // set.
    if (type >= 1 && type <= std::ssize(clips)) source.clip = clips[static_cast<size_t>(type - 1)];
    source.Play();
}
