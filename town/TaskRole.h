#pragma once

#include "platform/io/Json.h"
#include "services/RoleButton.h"

// The town's NPCs and the buttons of their dialogue. `type` is the NPC, 1 to 7, or the church or
// the way out; `num` says whether the NPC is spoken to or its offer taken.
class TaskRole final : public RoleButton {
public:
    static constexpr int kChurch = 20;
    static constexpr int kClose = 100;
    enum Num { kTalkTo = 0, kTakeCareerQuest = 1, kTakeSpecialQuest = 2 };
    // The church's offer is taken as the special quest's is.
    static constexpr int kDonate = kTakeSpecialQuest;

    void Load(Fields& fields) override;
    void OnClick() override;

    int num = 0;

private:
    void TalkTo(Json& user, const Json& npc) const;
    void TakeQuest(Json& user, const Json& npc) const;
    void Church(Json& user) const;
};
