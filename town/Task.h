#pragma once

#include "services/RoleButton.h"

// The `type` of a Task that marks a field event.
enum FieldEventType {
    kOreHeap = 1,
    kHerbPatch = 2,
    kExperienceStone = 3,
    kTravellingMerchant = 4,
    kWoodPile = 19,
    kStoneQuarry = 20,
    kDimension = 22,
};

// Field-event markers and the buttons of their panel.
// TODO(field events): open the event on a click and pay it in SkillOver.
class Task final : public RoleButton {
public:
    // The event's bar has filled.
    void SkillOver() {}

    // The panel this button opens.
    Ref<GameObject> tra;
};
