#pragma once

#include <string>
#include <vector>

#include "battle/Attribute.h"

struct BuffOrder;
class User;

// What belongs to one life of a monster, and must not follow a pooled one into its next.
struct EnemyState {
    // Friendly units in contact, in order of arrival.
    std::vector<Ref<User>> users;
    // Active skills and periodic self-buffs by id, and seconds since the last active skill.
    Json active_skills = Json::object();
    Json tim_att_buff = Json::object();
    float skill_time_run = 0;

    // The table record, and what was taken from it.
    Json enemyJob;
    std::string enemy_name;
    int exp = 0;

    int enemyType = EnemyType::kStageMonster;
    // The level its rewards are paid at.
    int level = 0;
    SpawnCause is_time_num = kKillChain;
    // 1 when a boss summoned it.
    int is_call = 0;
    // So that a second end event cannot pay the kill twice.
    bool paid = false;
};

// A monster: it walks left until it meets a friendly unit, then fights.
class Enemy final : public Attribute, public EnemyState {
public:
    static constexpr char kTag[] = "enemy";

    // Set-up and the frame. Recycle makes a pooled monster as good as new.
    void Recycle();
    void InitializationGo(const Json& enemyjob, int level);
    void Update(float dt) override;
    void OnTriggerEnter(GameObject& other) override;
    void OnTriggerExit(GameObject& other) override;

    // Attacks. Mercenaries and summons are attacked before the hero; null when nobody is in contact.
    User* GetUser() const;
    // A hit of `num` percent of attack on `us`, or else on GetUser. The result is before defences.
    HitResult OrdinaryAtt(int num, const std::string& anim, int attType, User* us = nullptr);
    void EnemyFireGo(int id, const Json& skill, int fire_type, int gotype, float top);
    // Active skills (EnemySkills.cpp): the first ready one fires, at most one in 1.5 s of battle.
    void ActiveSkills();
    // The monster that skill "61" summons, with these "att", "def" and "life" and that look.
    void CallAdd(const Json& call_attribute, const std::string& ico);
    void Treatment(int64_t life_num, const std::string& animname = "");
    // Whether shots and areas may still hit it: not back in its pool, gone or dying.
    bool IsTarget() const { return Object().IsActive() && !Object().IsDestroyed() && life > 0; }
    // Counts the lives of this object, which a pooled monster has many of, so that what a monster
    // left behind can tell whether it is still the one that made it.
    int Lives() const { return lives_; }

    // Damage taken and death (EnemyInjury.cpp). Injury returns the damage dealt; without an
    // attacker `use` the monster does not react.
    int64_t Injury(int64_t att_num, HitKind cri_type, User* use, const std::string& attanim, int att_type);
    // The end of the death animation: pays the kill and moves the run on.
    void GameOver();

private:
    void UseSkill(int id, const Json& skill);
    void RunTimers(float dt);
    void Fight(float dt);
    void OrdinaryAttack();
    void OrdinaryRand();
    void OrdinaryAttribute();
    void OrdinaryCri();
    void ConvertDrainedEnergy();
    BuffOrder SelfBuff(int id, int ico, int64_t value);
    void ShowLifeEverywhere() const;

    void InjurySkill(User& use, int64_t att_num);
    void Retaliate(User& use, int64_t damage, Enemy* source, int att_type);
    void DropQuestItems(Json& user) const;
    void RecordLevel(Json& user) const;
    void PayKill() const;
    void LeaveField();

    bool retaliating_ = false;
    int lives_ = 0;
};
