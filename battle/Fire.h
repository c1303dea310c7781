#pragma once

#include <cstdint>
#include <vector>

#include "battle/BattleTypes.h"
#include "battle/Projectile.h"

class Buff;
class Enemy;
class GameObject;
class User;

// A shot or area of the hero's side: it flies or stays, hits the monsters it touches through its
// owner's attack, and puts the on-hit effect of `buff_id` on them.
class Fire final : public Projectile {
public:
    // The only skills whose lasting areas hit.
    static constexpr int kDrainArea = 105;
    static constexpr int kBlizzard = 215;

    void Update(float dt) override;
    void OnTriggerEnter(GameObject& other) override;
    void OnTriggerExit(GameObject& other) override;

    // The periodic hit of a lasting area.
    void Skillatt();
    // The on-hit effect of `buff_id` after a hit that came out as `enatt`.
    void GoBuff(Enemy& en, const HitResult& enatt);
    // An effect below the battle's "Fire", at the monster's feet moved by `leftx`.
    static void AddAnim(const Enemy& enemy, const std::string& anim, float leftx);

    // Contacts a single-target shot has had; only the first hits.
    int ispz = 0;
    // A lasting area's skill, the seconds between its hits and the time toward the next.
    int skill_id = 0;
    int att_time = 0;
    float att_run_time = 0;
    // The monsters inside a lasting area, once per entry.
    std::vector<Ref<Enemy>> enemys;
    Ref<User> fire_user;
    // Percent of its owner's attack and defence in a hit; some on-hit effects take `def_per` as
    // their amount, which may be large.
    int att_per = 0;
    int64_t def_per = 0;
    // Moving kinds fly along their own x axis at 1, else down their y axis.
    int position_type = 1;
    // 1 for the shot of an ordinary attack.
    int is_ordinary = 0;
    // Extra critical chance.
    int cri = 0;
    // A fixed amount some ordinary shots carry instead of the unit's attack.
    int64_t special_att = 0;
    // The buffs a blizzard put on the monsters inside; they end with it.
    std::vector<Ref<Buff>> special_buff;

private:
    // True when the owner is gone, in which case the object is destroyed.
    bool OwnerGone();
    HitResult Hit(Enemy& en, int percent);
    void Expire();
};
