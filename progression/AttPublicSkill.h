#pragma once

#include "platform/core/Ref.h"
#include "services/RoleButton.h"

// A button of the public skills in "Level": the hero chooses which of the account's public skills
// it carries into battle, and switches their auto-cast.
class AttPublicSkill final : public RoleButton {
public:
    enum Role { kOpen = 1, kList = 2, kShow = 3, kCarry = 4, kAutoCast = 5 };
    // Public skills a hero may carry, before talent "14" adds one a level.
    static constexpr int kCarried = 3;

    void OnClick() override;

    // The roles, in their order.
    void GetPanel();
    void GetPubilcSkills();
    void SkillBotGo();
    void PublicSkillCount();
    void Automatic();

    // List rows: the public skill and its account level.
    int id = 0;
    int lv = 0;
    // The detail's two buttons: the row they act on.
    Ref<AttPublicSkill> skillgo;
};
