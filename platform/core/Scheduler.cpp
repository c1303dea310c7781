/*
 * Steps the started routines, each under its owner's guard. Stop only marks an entry, so a routine
 * may stop itself while running; Sweep does the erasing and must not be called from inside a
 * routine.
 */
#include "platform/core/Scheduler.h"

#include "platform/core/GameObject.h"

RoutineId Scheduler::Start(Component& owner, Routine routine) {
    // The routine is destroyed without having run.
    if (!owner.Object().IsActive()) return 0;
    Entry& entry = entries_.emplace_back(++lastId_, &owner, owner.Object().Activation(), std::move(routine));
    entry.Step();
    return entry.id;
}

void Scheduler::Stop(RoutineId id) {
    for (Entry& entry : entries_) {
        if (entry.id == id) entry.over = true;
    }
}

void Scheduler::ResumeAll() {
    for (Entry& entry : entries_) {
        if (!entry.IsOver()) entry.Step();
    }
}

void Scheduler::Sweep() {
    entries_.remove_if([](const Entry& entry) { return entry.IsOver(); });
}

bool Scheduler::Entry::IsOver() const {
    // Switching off and on moves the count by two, say from 3 to 5, so the routine still ends.
    return over || !owner || owner->Object().Activation() != activation;
}

void Scheduler::Entry::Step() {
    // Stays true when Step throws, so a failed routine is over once Guarded returns.
    bool finished = true;
    owner->Guarded([&] { finished = routine.Step(); });
    over = over || finished;
}
