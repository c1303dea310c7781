#pragma once

#include <string>
#include <vector>

#include "battle/Attribute.h"

class Enemy;
class Fire;
class Remote;

// One hit of a friendly unit.
struct Strike {
    // Percent of attack.
    int attnum = 100;
    // The template of a hit effect, "" for none.
    std::string anim;
    // Percent of defence.
    int defnum = 0;
    int attType = AttType::kPhysical;
    // Extra critical chance.
    int addcir = 0;
    // Whether the monster learns who hit it, and so may react.
    bool isuser = true;
    // Extra lifesteal.
    int attlife = 0;
    // Flat extra damage.
    int64_t addatt = 0;
};

// A unit on the player's side: the hero, a mercenary or a summon, told apart by their fields.
class User final : public Attribute {
public:
    static constexpr char kTag[] = "user";
    static constexpr float kMercenaryReviveSeconds = 60;

    // What happens to energy or the shield, and to combo points.
    enum Flow { kSpend = 1, kGain = 2 };
    enum Combo { kAddPoints = 1, kSpendPoints = 2 };

    // The active friendly units, in tree order.
    static std::vector<User*> All();
    // The one with the lowest life percentage; null when there is none.
    static User* GetUserMinLife();

    // Set-up and the frame.
    void Load(Fields& fields) override;
    void InitializationGo(const Json& userjob);
    void RefreshPet();
    void Update(float dt) override;
    void OnTriggerEnter(GameObject& other) override;
    void OnTriggerExit(GameObject& other) override;

    // Resources.
    void Treatment(int64_t life_num, const std::string& animname = "");
    // A cost in life that never kills.
    void LifeDel(int64_t life_num);
    void SkillConsume(int skillcon, Flow mana_type);
    void ShieldHandle(int64_t shield_num, Flow shield_type);
    void AssassinHandle(int num, Combo assassType);
    void SkillRun(const std::string& id, Json& SkillJob, User* use);

    // Attacks (UserAttacks.cpp). All hero-side damage to a monster goes through OrdinaryAtt.
    HitResult OrdinaryAtt(Enemy& enemy, const Strike& strike);
    void OneOrdinaryAttr(Enemy& enemy);
    void RemoteAtt();

    // Damage taken and death (UserInjury.cpp). `enemy` is the attacker, if any; `noblock` rules
    // out both block and dodge.
    void Injury(int64_t att_num, HitKind cri_type, Enemy* enemy, const std::string& attanim, int att_type,
                bool noblock = false);
    float GetBlock() const;
    // Starts the death animation, whose end calls GameOver.
    void UserOver();
    void GameOver();

    // The hero's share of a kill (UserRewards.cpp). AddExp and AddKnapsack change the given save,
    // which the caller writes; AddArtifact writes the account save itself. An `id` of 0 or less
    // asks AddKnapsack for a random crafting material.
    void EnemyOver(int lv, int entype, int exp);
    void AddExp(int addexp, Json& user) const;
    static void AddArtifact(int jcnum);
    static void AddKnapsack(Json& user, int id, int jcnum);

    // Summons (UserSummons.cpp): one of kind `callid` lasting `call_time` seconds (0 for no
    // limit), whose stats are the given percentages of this unit's; an unknown kind makes none.
    void CreateCall(int callid, int call_time, int call_att, int call_def, int call_life);
    User& CallAdd(const std::string& textname, const std::string& animname, int iscall, int call_time, int64_t att,
                  int64_t def, int64_t life, const Json& call_attribute, int call_id);

    // Parent of the hit effects of this unit's attacks.
    Ref<GameObject> attAnim;
    // Monsters in contact, in order of arrival.
    std::vector<Ref<Enemy>> enemys;
    int ishero = 0;
    // Set exactly on ranged units.
    Ref<Remote> remote_user;
    // Combo points.
    int assassin = 0;
    int max_assassin = 5;
    // Counters that skills keep for this unit.
    Json userSingle = Json::object();

    // A summon's kind, lifetime (0 for no limit) and age.
    int call_id = 0;
    float max_call_time = 0;
    float call_time = 0;
    // What this unit's summons get on top.
    int pet_att = 0;
    int pet_def = 0;
    int pet_life = 0;
    int pet_skill_att = 0;
    int pet_skill_def = 0;
    // A mirror image lends its summoner its range sensor; these are what the summoner had before,
    // given back when the image ends.
    Ref<User> summoner;
    Ref<Remote> summoner_sensor;
    int summoner_att_status = 0;

    // A mercenary's id, skills by id, seconds until it revives and seconds since its last cast.
    int mercenary_id = 0;
    Json mercenarySkill;
    float mer_die_time = 0;
    float skill_time_run = 0;

private:
    void LieDead(float dt);
    void MoveOrAttack(float dt);
    void Regenerate();
    void TimeRunSkill(float dt);
    void MercenarySkillRun(float dt);
    // Tells whether the other skills must wait for the next frame.
    bool CastMercenarySkill(const std::string& id, Json& skill);
    void ShowLifeEverywhere() const;
    void ShowShield() const;

    void OrdinaryCir();
    void OrdinaryAttribute(Enemy& enemy);
    void OrdinaryRand(Enemy& enemy);
    void ChanceEffect(const std::string& id, Enemy& enemy);
    void CriAttAll(int attType);
    Routine SkillSj(float time_num);
    Fire& LaunchFire(const std::string& templateName, Vec2 offset) const;

    bool AbsorbsWholly(int64_t att_num, int att_type);
    int64_t Rebound(int64_t att_num, Enemy* enemy, int att_type);
    int64_t BlockSkill(int64_t att_num);
    int64_t AfterShield(int64_t damage);
    void InjurySkill(bool isblock, int64_t att_num, bool isdodge);
    void TalentBeReborn(int64_t rem_life);
    static void EndHero();

    void GiveBackSensor();

    bool HasEquipSkill(std::string_view id) const { return json::Has(equip_skill_id, id); }
    // A value of the hero's summon skills; null when it has not that one, or there is no hero.
    static const Json& HeroCallSkill(std::string_view id);
    static void GiveHeroEnergy(int amount);

    // So that a second end event cannot end the unit twice.
    bool ended_ = false;
};
