/*
 * Plays sprite clips chosen by named on/off parameters. SetBool only edits the set of parameters
 * and marks it changed; the next Advance chooses the clip, moves its time on, writes the sprite
 * index and sends the events that were passed. Without an Image the time and the events still run.
 */
#include "platform/anim/Animator.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/FrameLists.h"
#include "platform/ui/Image.h"

REGISTER_COMPONENT(Animator);

void Animator::Load(Fields& fields) {
    fields.Read("speed", speed);
    for (const Json& entry : fields.Raw("clips")) {
        Clip clip{.when = json::Text(entry, "when"),
                  .duration = json::Float(entry, "duration"),
                  .loop = json::Get(entry, "loop") == true};
        // Advance divides by the duration, so a clip without a positive one is left out while the
        // others still load.
        if (clip.duration <= 0) {
            fields.Complain("a clip needs a duration");
            continue;
        }
        for (const Json& frame : json::Get(entry, "frames")) clip.frames.push_back(json::ToInt(frame));
        for (const Json& event : json::Get(entry, "events")) {
            // An event placed past the end is moved onto it, so it can still fire: with a duration
            // of 2, time 5 becomes 2.
            clip.events.push_back(
                {std::clamp(json::Float(event, "time"), 0.f, clip.duration), json::Text(event, "name")});
        }
        clips.push_back(std::move(clip));
    }
}

void Animator::Awake() {
    image_ = Object().Get<Image>();
}

void Animator::SetBool(std::string_view parameter, bool value) {
    // Returning early keeps each name in the list at most once.
    if (GetBool(parameter) == value) return;
    if (value) {
        setParameters_.emplace_back(parameter);
    } else {
        std::erase(setParameters_, parameter);
    }
    parametersChanged_ = true;
}

bool Animator::GetBool(std::string_view parameter) const {
    return std::ranges::find(setParameters_, parameter) != setParameters_.end();
}

void Animator::Advance(float dt) {
    // The flag starts out true, so the first call chooses a clip even if no parameter was ever
    // set.
    if (std::exchange(parametersChanged_, false)) {
        if (const auto chosen = ChooseClip(); chosen != playing_) {
            playing_ = chosen;
            time_ = kNotBegun;
        }
    }
    if (!playing_) return;

    const Clip& clip = clips[*playing_];
    const float from = time_;
    // The clock counts from 0 although `from` may be kNotBegun; only the event range uses the
    // negative start.
    const float to = std::max(from, 0.f) + std::max(dt * speed, 0.f);
    const bool wraps = clip.loop && to >= clip.duration;
    // With a loop of 1 s at 0.9 and a step of 0.3, `to` is 1.2 and the time becomes 0.2. Events in
    // (0.9, 1] are sent first, then those from the start up to 0.2. A clip that does not loop
    // stays at its duration, where the range is empty and nothing fires twice.
    time_ = wraps ? std::fmod(to, clip.duration) : std::min(to, clip.duration);

    if (image_ && !clip.frames.empty()) {
        const auto frame =
            static_cast<size_t>(time_ / clip.duration * static_cast<float>(clip.frames.size()));
        // At the very end the quotient equals the number of frames, so it is held to the last one.
        image_->sprite.index = clip.frames[std::min(frame, clip.frames.size() - 1)];
    }
    SendEvents(clip, from, std::min(to, clip.duration));
    if (wraps) SendEvents(clip, kNotBegun, time_);
}

void Animator::Enlist(FrameLists& lists) {
    lists.animators.push_back(this);
}

std::optional<size_t> Animator::ChooseClip() const {
    // The order of the clips is their priority: one without a parameter always matches, so those
    // after it are never chosen.
    for (size_t i = 0; i < clips.size(); ++i) {
        if (clips[i].when.empty() || GetBool(clips[i].when)) return i;
    }
    return std::nullopt;
}

void Animator::SendEvents(const Clip& clip, float from, float to) {
    for (const Event& event : clip.events) {
        // Activity is checked for each event, because a handler may hide the object and the
        // remaining events must then stay unsent.
        if (from < event.time && event.time <= to && Object().IsActive()) {
            Object().Send(&Component::OnAnimationEvent, event.name);
        }
    }
}
