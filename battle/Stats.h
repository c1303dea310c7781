#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/io/Json.h"

class Buff;
class GameObject;

// The numbers of a unit, as plain data so that resetting them is one assignment that cannot miss
// a field. Percentages are plain numbers: 5 means 5 %.

// What Attribute::RefreshAttribute resets.
struct RefreshedStats {
    // Base values, and the flat adds of equipment and of everything else.
    int64_t att = 0;
    int64_t def = 0;
    int64_t max_life = 0;
    int64_t equip_append_att = 0;
    int64_t equip_append_def = 0;
    int64_t equip_append_life = 0;
    int64_t append_att = 0;
    int64_t append_def = 0;
    int64_t append_life = 0;
    float skill_att_per = 0;
    float skill_def_per = 0;
    float skill_life_per = 0;

    int64_t life = 0;
    int64_t shield = 0;

    // Attacking: critical chance and damage, lifesteal, damage bonuses by AttType and for all.
    float cri = 0;
    float crs = 0;
    float att_life = 0;
    float magic_att1 = 0, magic_att2 = 0, magic_att3 = 0, magic_att4 = 0, magic_att5 = 0, magic_att6 = 0;
    float magic_att7 = 0;
    float damage_att_per = 0;

    // The ordinary attack: its AttType, seconds between two, speed bonus, timer, chance of a second.
    int att_status = 0;
    float att_spe = 1.5f;
    float spe_att = 0;
    float spe_time = 0;
    float attack = 0;

    // Defending: resistances and reductions by AttType.
    float block = 0;
    float tenacity = 0;
    float magic1 = 0, magic2 = 0, magic3 = 0, magic4 = 0, magic5 = 0, magic6 = 0;
    float reduction1 = 0, reduction2 = 0, reduction3 = 0, reduction4 = 0, reduction5 = 0, reduction6 = 0;
    // The largest fraction of a hit that defence removes.
    float def_max_per = 0.8f;
    // Extra damage taken.
    int att_increase = 0;

    // Life regained every 5 s, and bonuses to healing, potions and gold.
    int five_life = 0;
    int att_treatment = 0;
    int drug_per = 0;
    int money_per = 0;
    // Longer friendly buffs, shorter hostile ones.
    int buff_add = 0;
    int buff_def = 0;

    bool isWalk = false;
    // Stuns and freezes in force, and how fast a frozen unit's animation plays.
    std::vector<Ref<Buff>> dizziness;
    std::vector<Ref<Buff>> freeze;
    float frozen_anim_speed = 0.4f;

    // Effects that skills, talents and equipment switch on, by id.
    Json alone_skill = Json::object();
    Json call_skill = Json::object();
    Json cri_skill = Json::object();
    Json equip_skill_id = Json::object();
    Json injury_skill = Json::object();
    Json injury_skill_time = Json::object();
    Json ordinary_attribute = Json::object();
    Json ordinary_cri = Json::object();
    Json ordinary_rand = Json::object();
    Json passive_skill_random = Json::object();
    Json time_run_skill = Json::object();
    // Named penalties: "negative_att", "negative_def" and "die_treatment".
    Json del_job = Json::object();

    // The small life bar at the side of the screen, for units that have one.
    Ref<GameObject> leftLife;

    bool operator==(const RefreshedStats&) const = default;
};

// What it leaves alone.
struct LastingStats {
    // Energy, and how much of it comes back every 5 s.
    int neng = 100;
    int max_neng = 100;
    int neng_num = 5;
    // The timer of that 5 s tick.
    float neng_spe_time = 0;
    // Shield gained at each tick, in percent of maximum life.
    float five_shield = 0;

    float equip_att_per = 0;
    float equip_def_per = 0;
    float equip_life_per = 0;
    // Extra percent of attack, and percent of defence, in an ordinary attack.
    int ordinary_att = 0;
    int ordinary_def = 0;
    // Reductions of all damage and of physical damage.
    float reduction0 = 0;
    float reduction7 = 0;
    float dodge = 0;
    // Immune while above 0: a count, so that immunities that overlap end one by one.
    int invincible = 0;
    int exp_add = 0;

    // The kind of summon, 0 for any other unit.
    int iscall = 0;
    int isuser = 0;

    bool operator==(const LastingStats&) const = default;
};
