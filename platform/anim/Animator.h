#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

class Image;

// Plays one of its clips on the Image of its object: the first whose `when` parameter is set, or
// that has none. A clip starts over only when it is newly chosen, never because its parameter is
// set again.
class Animator final : public Component {
public:
    struct Event {
        float time = 0;
        std::string name;
    };
    struct Clip {
        std::string when;
        // Sprite-sheet indices, spread evenly over the duration.
        std::vector<int> frames;
        float duration = 1;
        bool loop = false;
        std::vector<Event> events;
    };

    void Load(Fields& fields) override;
    void Awake() override;

    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;

    // Called by the engine. Events go by name to the components of this object.
    void Advance(float dt);

    std::vector<Clip> clips;
    float speed = 1;

private:
    void Enlist(FrameLists& lists) override;
    std::optional<size_t> ChooseClip() const;
    void SendEvents(const Clip& clip, float from, float to);

    Ref<Image> image_;
    std::vector<std::string> setParameters_;
    bool parametersChanged_ = true;
    std::optional<size_t> playing_;
    // Seconds into the clip, or kNotBegun so that an event at time 0 is still ahead.
    static constexpr float kNotBegun = -1;
    float time_ = kNotBegun;
};
