#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/io/Json.h"

class Enemy;

// The auras that monsters put over the whole battle for the rest of a run.
class Halo final : public Component {
public:
    static inline Ref<Halo> Instance;

    void Awake() override { Instance = this; }
    void Update(float dt) override;

    void RefreshSkill();
    // The burning aura of `monster`, which replaces any other: every friendly unit takes a share
    // of its attack every second.
    void AddBurningAura(Enemy& monster);

    // "enemy_cri" lowers every critical chance; "enemy_64" gathers energy withheld from the hero's
    // side; "enemy_skill_time" lengthens every cooldown.
    Json haloSkills = Json::object();
    // Periodic auras by key: their period, time run, percent of attack and hit effect.
    Json haloSkillsTime = Json::object();
    Ref<Enemy> enemyModel;

private:
    void Burn(const Json& aura) const;

    // The attack the burning aura takes: its monster's while it lives, then the last one seen.
    int64_t modelAttack_ = 0;
};
