#pragma once

#include "platform/core/Component.h"
#include "platform/io/Json.h"

// The button of an active skill.
// TODO(skills): casting, cooldown, energy and auto-cast.
class Skill final : public Component {
public:
    // Null unless the hero has that skill.
    static Skill* Find(int id);

    void SkillRun(int /*neng*/) {}

    Json skillJob;
    int level = 1;
};
