/*
 * Checks each frame for a new line and types it into the label. Starting one sets `type` to 2,
 * which blocks further starts until Reset.
 */
#include "services/PlotText.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/io/Text.h"

REGISTER_COMPONENT(PlotText);

void PlotText::Load(Fields& fields) {
    fields.Read("spe_time", spe_time);
    fields.Read("spe_text", spe_text);
}

void PlotText::Update(float) {
    if (type != 1) return;
    // The old line would otherwise go on typing into the new one.
    StopRoutine(std::exchange(reveal_, 0));
    if (spe_text.empty()) return;
    type = 2;
    is_end = 1;
    DmgText().text.clear();
    reveal_ = StartRoutine(Reveal(spe_text));
}

void PlotText::Reset() {
    StopRoutine(std::exchange(reveal_, 0));
    type = 1;
    spe_text.clear();
    DmgText().text.clear();
}

// Works on its own copy, since `spe_text` may change during the waits.
Routine PlotText::Reveal(std::string line) {
    for (const std::string& character : text::Characters(line)) {
        DmgText().text += character;
        // The lower limit keeps a zero or negative `spe_time` from removing the pause between
        // characters.
        co_await Wait(std::max(spe_time, 0.01f));
    }
    is_end = 2;
}
