/*
 * Checks on each frame whether the preferences hold unsaved writes, and if so shows a prompt for
 * three seconds.
 */
#include "services/SaveWarning.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "services/Prompt.h"

REGISTER_COMPONENT(SaveWarning);

namespace {

constexpr double kRepeatSeconds = 60;
constexpr float kShownSeconds = 3;

}  // namespace

void SaveWarning::Load(Fields& fields) {
    fields.Read("prompt", prompt);
}

void SaveWarning::Update(float) {
    if (!prompt || !Prefs().HasUnsaved()) return;
    // Frame time starts again with each game, as in tests.
    const double now = Engine::Current().Time();
    // A warning at 100 keeps quiet until 160, but a time below 100 means the clock has restarted,
    // so it warns at once.
    if (lastShown_ && now >= *lastShown_ && now < *lastShown_ + kRepeatSeconds) return;
    lastShown_ = now;
    StartRoutine(ShowPrompt(prompt, "存档失败：进度没有保存，请检查存档文件夹", kShownSeconds));
}
