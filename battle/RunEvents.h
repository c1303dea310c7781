#pragma once

#include <string>
#include <utility>

#include "platform/io/Json.h"

class GameObject;

// What the battle tells the layers above it, which fill these in at start-up (game/Wiring.cpp):
// the battle knows that something happened, they know what follows from it.
struct RunEvents {
    // The hero may hire its first mercenary: past the second stage without one, or at its first
    // death.
    static inline void (*mercenaryOffered)() = nullptr;
    // A run has been built; `day` is the settlement's, for the stamina.
    static inline void (*runStarted)(int day) = nullptr;
    // The delay after the start of a run is over: the deployed mercenary may join it.
    static inline void (*mercenaryCalled)(const Json& user, const Json& merjob) = nullptr;
    // The boss of quest `task_id` was beaten.
    static inline void (*questBossWon)(int task_id) = nullptr;
    // A field event of `type` was placed as `marker`, and one's bar has filled.
    static inline void (*fieldEventPlaced)(const GameObject& marker, int type) = nullptr;
    static inline void (*fieldEventFilled)() = nullptr;
    // A potion slot of the display now holds the potion `id`, and its cooldown is cleared.
    static inline void (*potionSlotFilled)(const GameObject& slot, std::string id) = nullptr;
    static inline void (*potionSlotReady)(const GameObject& slot) = nullptr;
    // A row of the result panel now stands for `drop`.
    static inline void (*dropListed)(const GameObject& row, Json drop) = nullptr;

    // Calls a hook that has been filled in.
    template <class... Args, class... Given>
    static void Tell(void (*hook)(Args...), Given&&... given) {
        if (hook) hook(std::forward<Given>(given)...);
    }
};
