#pragma once

#include "platform/core/Component.h"
#include "platform/io/Json.h"

// The auras that monsters put over the whole battle for the rest of a run.
// TODO(auras): the periodic aura damage.
class Halo final : public Component {
public:
    static inline Ref<Halo> Instance;

    void Awake() override { Instance = this; }

    void RefreshSkill() { haloSkills = Json::object(); }

    // "enemy_cri" lowers every critical chance; "enemy_64" gathers energy withheld from the hero's side.
    Json haloSkills = Json::object();
};
