#pragma once

#include <string_view>

#include "platform/io/Json.h"

class Enemy;
class Skill;
class User;

// Rules of skills. The battle already calls each of these where it belongs; none has an effect yet.
class StaticSkill {
public:
    // TODO(passive skills): learning, stunts, and inscriptions, which change `num`.
    static void SaveHeroSkill(const Json& /*skill*/, const Json& /*career_skill*/) {}
    static void SaveSkill(const Json& /*skillJob*/, int /*lv*/, int /*type*/) {}
    static void StuntSave(User& /*hero*/, int /*id*/) {}
    static int Inc(std::string_view /*id*/, int num) { return num; }

    // TODO(run-start bonuses): artifacts, talents, achievements and secret-realm traits.
    static void SaveArtifact() {}
    static void SaveTalentAchieve(User& /*hero*/) {}
    static void SaveSecretTrait(Enemy& /*enemy*/, const Json& /*secret_skill*/) {}

    // TODO(skills): active skills and their cooldowns.
    static void SkillRun(User& /*caster*/, const Json& /*skillJob*/, int /*lv*/, int /*id*/, int /*neng*/,
                         Skill* /*button*/, User* /*target*/) {}
    static void SkillReset(int /*id*/) {}
    static void SkillTimeRefresh(int /*id*/, int /*seconds*/) {}

    // TODO(monster skills): sort a monster's skills into its active and passive maps.
    static void EnemySkillsave(const Json& /*skills*/, Enemy& /*enemy*/) {}

    // TODO(equipment drops): roll an item into the bag; type 3 is a boss's drop.
    static void GetEquip(int /*lv_num*/, int /*type*/) {}
};
