#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

// A label that reveals a line of dialogue character by character. To say a line, call Reset and
// set spe_text; the reveal starts on the next frame.
class PlotText final : public Component {
public:
    void Load(Fields& fields) override;
    void Update(float dt) override;

    Label& DmgText() const { return Object().RequireInChildren<Label>(); }
    void Reset();

    // 1 while a new line may start, 2 once one has.
    int type = 1;
    // Seconds per character.
    float spe_time = 0.04f;
    std::string spe_text;
    // 1 while revealing, 2 when the whole line shows.
    int is_end = 1;

private:
    Routine Reveal(std::string line);

    RoutineId reveal_ = 0;
};
