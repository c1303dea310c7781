#include "platform/backend/sdl/Mixer.h"

#include <dlfcn.h>

#include <algorithm>

#include "platform/backend/sdl/ResourceFile.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
// Few enough that a crowded battle does not add up to noise.
constexpr int kEffectChannels = 8;
constexpr int kEffectGroup = 1;
constexpr int kForever = -1;

// ALSA writes lines of its own to the terminal when it finds no sound card, before SDL hands on its
// reason, which is all the player needs. This keeps it quiet while it lives.
class QuietAlsa {
public:
    QuietAlsa() {
        // Only if SDL has loaded it: what is not loaded says nothing.
        library_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
        if (library_) setHandler_ = reinterpret_cast<SetHandler>(dlsym(library_, "snd_lib_error_set_handler"));
        if (setHandler_) setHandler_(&Ignore);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;
    ~QuietAlsa() {
        // Back to ALSA's own handler.
        if (setHandler_) setHandler_(nullptr);
        if (library_) dlclose(library_);
    }

private:
    using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
    using SetHandler = int (*)(Handler);

    static void Ignore(const char*, int, const char*, int, const char*, ...) {}

    void* library_ = nullptr;
    SetHandler setHandler_ = nullptr;
};

void SetVolume(int channel, float volume) {
    Mix_Volume(channel, volume > 0 ? static_cast<int>(std::ceil(std::min(volume, 1.f) * MIX_MAX_VOLUME)) : 0);
}

}  // namespace

Mixer::Mixer(const Assets& assets) : assets_(assets) {
    const QuietAlsa quiet;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        throw sdl::Error("cannot open the sound device");
    }
    Mix_AllocateChannels(1 + kEffectChannels);
    Mix_GroupChannels(kMusicChannel + 1, kEffectChannels, kEffectGroup);
}

Mixer::~Mixer() {
    clips_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void Mixer::PlayEffect(const std::string& clip, float volume) {
    int channel = Mix_GroupAvailable(kEffectGroup);
    if (channel < 0) channel = Mix_GroupOldest(kEffectGroup);
    if (channel >= 0) Play(clip, channel, volume, 0);
}

void Mixer::PlayMusic(const std::string& clip, float volume) {
    StopMusic();
    Play(clip, kMusicChannel, volume, kForever);
}

void Mixer::SetMusicVolume(float volume) {
    SetVolume(kMusicChannel, volume);
}

void Mixer::StopMusic() {
    Mix_HaltChannel(kMusicChannel);
}

void Mixer::Play(const std::string& clip, int channel, float volume, int loops) {
    const auto [entry, isNew] = clips_.try_emplace(clip);
    if (isNew)
        entry->second.reset(
            LoadResource(assets_, clip, ".wav", [](const char* file) { return Mix_LoadWAV(file); }));
    if (!entry->second) return;
    SetVolume(channel, volume);
    Mix_PlayChannel(channel, entry->second.get(), loops);
}
