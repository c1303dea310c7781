#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleTypes.h"
#include "platform/core/Ref.h"
#include "platform/io/Json.h"

class Buff;
class Enemy;
class Fire;
class GameObject;
class Skill;
class User;

// How FireGo arms a shot or an area of the hero's side.
struct FireOrder {
    // Percent of attack, AttType, lifetime in seconds.
    int max_num = 0;
    int fire_type = AttType::kPhysical;
    float overTimeDec = 3;
    // Projectile kind, and direction of flight of the moving ones.
    int type = 1;
    int position_type = 1;
    // Percent of defence; also the amount of some on-hit effects.
    int64_t max_num2 = 0;
    // Seconds between the hits of a lasting area.
    int atttime = 0;
    // Extra critical chance.
    int cri = 0;
};

// Rules of skills. The battle already calls each of these where it belongs; those marked TODO have
// no effect yet.
class StaticSkill {
public:
    // Passive skills (StaticSkillPassive.cpp), on any friendly unit: type 2 adds one level's
    // growth, any other type applies the skill at `lv`.
    static void SavePassiveSkill(User& user, const Json& skill, int type, int lv);
    // `num` as the hero's inscription of that id changes it; unchanged without one.
    static int Inc(std::string_view id, int num);
    static float Inc(std::string_view id, float num);
    // Records a change of career in the save, which the caller writes, and gives the hero the
    // career's skills at once.
    static void AddTransfer(Json& user, const std::string& Id);

    // Bonuses at the build of a run (StaticSkillBonuses.cpp): the hero's stunt, the account's
    // artifacts, achievements and talents, and a secret realm's traits on each of its monsters.
    static void StuntSave(User& hero, int id);
    static void SaveArtifact();
    static void SaveTalentAchieve(User& user);
    static void SaveSecretTrait(Enemy& enm, const Json& secret_skill);

    // Skills the hero has (StaticSkillCast.cpp): an active one gets its button, and type 1 learns
    // a skill at `lv` where any other type raises it one level.
    static void SaveHeroSkill(const Json& skills, const Json& career_skill);
    static void SaveSkill(const Json& skill, int lv, int type);

    // Active skills (StaticSkillCast.cpp). `neng` is the energy just spent, `skill` the button
    // cast from, `adduser` the unit a mercenary aims at.
    static void SkillRun(User& user, const Json& SkillJob, int Level, int id, int neng, Skill* skill,
                         User* adduser);
    // The shot, or null when there is nothing in reach.
    static Fire* FireGo(User& user, const Json& SkillJob, int id, const FireOrder& order);
    static void AddAnim(const Json& SkillJob, const GameObject& tr, const std::string& anim, float leftx);
    // A unit's first monster in contact and in its range sensor; null when there is none.
    static Enemy* FirstInContact(const User& user);
    static Enemy* FirstInRange(const User& user);
    // Follow-ups of some strikes: buff 199 on the first monster in contact lasts longer and a roll
    // may give barrier charges; buff 203's charges; two cooldowns shorten.
    static void AddSkill200(User& user);
    static void AddSkill203(User& user, int ico, int num);
    // The look of the barrier charges that every caller of AddSkill203 gives.
    static constexpr int kBarrierIco = 287;
    static void AddSkill206(User& user);

    // Cooldowns of the buttons that exist: ended at once, or shortened by `num` seconds.
    static void SkillReset(std::initializer_list<int> ids);
    static void SkillReset(int id) { SkillReset({id}); }
    static void SkillTimeRefresh(int id, int num);

    // The pet and the summons (StaticSkillStrikes.cpp). PetSkill does nothing without a pet.
    static void PetSkill(User& user, const Json& SkillJob, int id, int max_num);
    // The last pet below "Users", and the first skeleton whose death has not begun; null for none.
    static User* GetPet();
    static User* GetSkeleton();
    // A cost of `num` % of maximum life, which never kills; returns what it took. BloodUser counts
    // those percentages and gives a stack of the blood buffs for every ten.
    static int64_t Lifedel(User& user, int level, int num);
    static void BloodUser(User& user, int level, int num);

    // A monster's skills at its spawn (StaticSkillEnemy.cpp): the active ones go into its
    // `active_skills`, ready at once, and the passive ones take effect. Ids without a record are
    // skipped.
    static void EnemySkillsave(const Json& skills, Enemy& enemy);
    static void EnemyPassiveSkill(const Json& skillJob, Enemy& enemy);

    // Buffs (StaticSkillBuffs.cpp). A lengthened buff never runs longer than its full duration from now.
    static void AddBuffTime(Buff& bf, int timenum);
    // Freezes (StaticSkillEnemy.cpp): a frozen unit is tinted blue and its animation slowed until
    // its last freeze ends. GetBuffFreeze is the strongest of the list's strengths and `spe_att`,
    // in whole numbers; without `spe_att`, 0 for an empty list.
    static void IceBuff(Buff& buff, int spe_att);
    static void IceDie(Buff& buff);
    static float GetBuffFreeze(const std::vector<Ref<Buff>>& freeze, int spe_att);
    static float GetBuffFreeze(const std::vector<Ref<Buff>>& freeze);

    // Equipment drops (StaticSkillDrops.cpp). GetEquip rolls a new item of level `lv_num` into
    // the bag; type 3 is a boss's drop. GetQuality rolls a quality within the bounds, the lower
    // bound winning when they cross.
    static void GetEquip(int lv_num, int type);
    static int GetQuality(int max_quality, int min_quality);
};
