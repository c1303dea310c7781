#pragma once

#include <exception>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Scheduler.h"

class Fields;
class GameObject;
struct FrameLists;

// Behaviour or data attached to a GameObject. Overrides of the callbacks must be public.
class Component : public Referable {
public:
    virtual ~Component() = default;

    GameObject& Object() const { return *object_; }

    // Lifecycle, in order. Load and Awake run once the asset's whole tree exists, active or not;
    // Start comes before the first Update, which comes each frame while the object is active.
    virtual void Load(Fields&) {}
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void OnDestroy() {}

    // Events, sent to every component of the object concerned.
    virtual void OnTriggerEnter(GameObject& /*other*/) {}
    virtual void OnTriggerExit(GameObject& /*other*/) {}
    virtual void OnClick() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    virtual void OnAnimationEvent(std::string_view /*name*/) {}

    // Routines end when this component's object is deactivated or destroyed, and do not start
    // while it is inactive.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);

    // Runs a callback of this component. What it throws is logged and goes no further, so that
    // one broken asset or save cannot take the game down.
    template <class Callback>
    void Guarded(Callback&& callback) {
        try {
            callback();
        } catch (const std::exception& error) {
            Report(error);
        }
    }

private:
    friend class Engine;
    friend class GameObject;

    // Lets the engine's own components join their phase of the frame.
    virtual void Enlist(FrameLists&) {}
    void Report(const std::exception& error) const;

    GameObject* object_ = nullptr;
    bool started_ = false;
    bool overridesUpdate_ = false;
};
