/*
 * Drives the engine frame by frame: input is queued before each step, and requests in flight are
 * waited for after it.
 */
#include "platform/backend/headless/Headless.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/io/Numbers.h"

namespace Headless {

void Step(Engine& engine) {
    engine.Step(kStep);
    // Longer than the transport's own time-out, which therefore decides.
    if (HttpTransport* http = engine.Http()) http->Finish(std::chrono::minutes(1));
}

void Run(Engine& engine, double seconds, InputScript& script, Monkey* monkey) {
    // Rounding first keeps a product that lands just under a whole number, such as 5.9999, from
    // losing a frame.
    for (int64_t frames = Truncate(std::round(seconds * kFramesPerSecond)); frames > 0; --frames) {
        script.Play(engine);
        if (monkey) monkey->Play(engine);
        Step(engine);
    }
}

}  // namespace Headless
