#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Assets.h"
#include "platform/core/FrameLists.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scheduler.h"
#include "platform/io/Preferences.h"
#include "platform/io/Random.h"
#include "platform/io/WallClock.h"
#include "platform/net/Http.h"
#include "platform/net/RewardedVideoService.h"
#include "platform/physics/Contacts.h"
#include "platform/ui/Input.h"

// The running scene and the services it stands on. There is one at a time, on the main thread; a
// backend calls Step once a frame and may then draw Root.
class Engine {
public:
    struct Setup {
        std::vector<std::filesystem::path> assetFolders;
        Preferences preferences = Preferences::InMemory();
        // Without one every request fails, as on a phone with no network.
        std::unique_ptr<HttpTransport> http;
        // Without one, the desktop's stand-in.
        std::unique_ptr<RewardedVideoService> videos;
        uint32_t seed = 0;
    };

    explicit Engine(Setup setup);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();
    static Engine& Current() { return *current_; }

    // One frame: replies and videos, input, updates, routines, contacts, animation, destroys, scene
    // switch, layout.
    void Step(float dt);
    uint64_t Frame() const { return frame_; }
    double Time() const { return time_; }

    // The scene. OpenScene switches at once and is for use between frames; game code calls
    // LoadScene. A scene that cannot be read leaves the current one running.
    GameObject& Root() const { return *root_; }
    const std::string& SceneName() const { return sceneName_; }
    bool OpenScene(const std::string& name);
    void LoadScene(std::string name) { nextScene_ = std::move(name); }
    void Destroy(GameObject& object);
    // Asks the device to keep its screen on until the scene ends.
    void KeepAwake() { keepAwake_ = true; }
    bool IsKeptAwake() const { return keepAwake_; }

    // Services.
    Assets& Files() { return assets_; }
    Preferences& Prefs() { return preferences_; }
    Random& Chance() { return random_; }
    WallClock& Clock() { return clock_; }
    Input& Controls() { return input_; }
    Scheduler& Routines() { return scheduler_; }
    HttpTransport* Http() { return http_.get(); }
    RewardedVideoService& Videos() { return *videos_; }
    // Null while the game is silent. The backend that sets a device also takes it away again.
    AudioDevice* Audio() { return audio_; }
    void SetAudio(AudioDevice* device) { audio_ = device; }

private:
    friend class GameObject;

    void TreeChanged() { listsStale_ = true; }
    const FrameLists& Lists();
    void Gather(const GameObject& object);
    void StartNewComponents();
    void FreeDestroyed();
    void CloseScene();
    void ArrangeLayouts();
    static void SayDestroyed(GameObject& object);

    static inline Engine* current_ = nullptr;

    Assets assets_;
    Preferences preferences_;
    std::unique_ptr<HttpTransport> http_;
    std::unique_ptr<RewardedVideoService> videos_;
    Random random_;
    WallClock clock_;
    AudioDevice* audio_ = nullptr;
    Input input_;
    Contacts contacts_;
    Scheduler scheduler_;

    std::unique_ptr<GameObject> root_ = std::make_unique<GameObject>("Root");
    std::string sceneName_;
    std::optional<std::string> nextScene_;
    bool keepAwake_ = false;
    std::vector<Ref<GameObject>> destroyed_;
    FrameLists lists_;
    bool listsStale_ = true;
    uint64_t frame_ = 0;
    double time_ = 0;
};

// What game code asks of the current engine.

// A copy of a template as the parent's last child, at the parent's position, named `name` or else
// after the template. A template that cannot be read gives an empty object and a log line.
GameObject& Instantiate(std::string_view templateName, GameObject& parent, std::string name = "");
// Takes effect at the end of the frame. Null is ignored.
void Destroy(GameObject* object);
// Takes effect at the end of the frame.
void LoadScene(std::string name);
Preferences& Prefs();
