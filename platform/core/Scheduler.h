#pragma once

#include <cstdint>
#include <list>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class Component;

// Names a started routine; 0 names none.
using RoutineId = uint64_t;

// Holds the routines under way and resumes them in the order they were started.
class Scheduler {
public:
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);

    void ResumeAll();
    // Frees the routines that finished, were stopped or lost their owner.
    void Sweep();

private:
    struct Entry {
        RoutineId id;
        Ref<Component> owner;
        // Tells an owner that stayed active from one switched off and on again in between.
        uint32_t activation;
        Routine routine;
        bool over = false;

        bool IsOver() const;
        void Step();
    };

    // A list, because a running routine may start others.
    std::list<Entry> entries_;
    RoutineId lastId_ = 0;
};
