#pragma once

#include "platform/backend/headless/InputScript.h"
#include "platform/backend/headless/Monkey.h"

// Runs the game without a window, in fixed steps, as fast as the machine allows.
namespace Headless {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kStep = 1.f / kFramesPerSecond;

// One frame. Game time stands still while a request is in flight, so its reply always arrives in
// the next frame and a run does not depend on the speed of the machine.
void Step(Engine& engine);
// A monkey, if one is given, plays beside the script.
void Run(Engine& engine, double seconds, InputScript& script, Monkey* monkey = nullptr);

}  // namespace Headless
