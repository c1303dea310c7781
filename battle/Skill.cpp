#include "battle/Skill.h"

#include "battle/AttRun.h"
#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(Skill);

Skill* Skill::Find(int id) {
    const GameObject* button =
        AttRun::Instance->Object().Find("Bottom/Btm/Skills/skill" + std::to_string(id));
    return button ? button->Get<Skill>() : nullptr;
}
