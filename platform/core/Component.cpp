/*
 * Hands routines to the current engine's scheduler with this component as their owner, and logs a
 * failed callback under its object's path.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/io/Log.h"

RoutineId Component::StartRoutine(Routine routine) {
    return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    Engine::Current().Routines().Stop(id);
}

void Component::Report(const std::exception& error) const {
    Log::ErrorOnce(object_->Path() + ": " + error.what());
}
