/*
 * Drives coroutines by polling: an await stores a condition in the promise, and Step resumes the
 * body once it holds.
 */
#include "platform/core/Routine.h"

#include "platform/core/Engine.h"

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::Step() {
    // Resuming a finished coroutine is undefined behaviour.
    if (handle_.done()) return true;
    promise_type& promise = handle_.promise();
    if (promise.until && !promise.until()) return false;
    // Cleared before resuming, since the body may set its next condition during resume.
    promise.until = nullptr;
    handle_.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
    return handle_.done();
}

void Wait::await_suspend(Routine::Handle routine) const {
    // Summed float steps may fall a hair short; that must not cost a whole frame.
    constexpr double kSlack = 1e-6;
    const Engine& engine = Engine::Current();
    routine.promise().until = [frame = engine.Frame(), due = engine.Time() + seconds_ - kSlack] {
        // The frame test keeps Wait(0) from ending within the frame it began in.
        return Engine::Current().Frame() > frame && Engine::Current().Time() >= due;
    };
}
