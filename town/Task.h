#pragma once

#include <string>

#include "platform/io/Json.h"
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

// The buttons of the field events, of the travelling merchant and of the quest list. On a
// field-event marker `type` is the event; on the panel's buttons it is their role.
// TODO(merchant): the merchant's dialogue, shop and gifts. TODO(quests): the quest list.
class Task final : public RoleButton {
public:
    enum Role { kAccept = 5, kCloseResult = 6, kClose = 10 };
    // What a field event costs.
    static constexpr int kStaminaCost = 10;

    void Load(Fields& fields) override;
    void OnClick() override;

    // Field events: ask about the event this marker stands for, pay for it and start it, and
    // pay out what it gives once its bar has filled.
    void GetTask();
    void GoTask();
    void SkillOver();
    // The travelling merchant's view on the town's root.
    void GetSaiLin();

    // The accepted event, the next dialogue line or a quest, by role.
    int id = 0;
    // The kind of a merchant dialogue step.
    int tasktype = 0;
    // The panel the button acts on.
    Ref<GameObject> tra;
    // The merchant's dialogue lines being shown, and what a shop button sells.
    Json taskjarray = Json::array();
    Json equips = Json::object();
    // Where in the merchant's storyline the dialogue leads.
    int lnid = 0;
};
