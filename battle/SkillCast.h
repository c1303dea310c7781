#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/io/Json.h"

class GameObject;
class Skill;
class User;

// What the effects of one active skill share. StaticSkill::SkillRun makes the cast and hands it to
// the group of effects that knows its id, one source file a group.
namespace skill_effects {

// The `iscall` of a summon, as against the pet and the mercenaries.
constexpr int kSummonKind = 2;

struct Cast {
    User& user;
    const Json& SkillJob;
    int Level;
    int id;
    // The energy just spent; 0 for free casts and mercenaries.
    int neng;
    // Null for a mercenary's cast, which has no button and so no follow-ups.
    Skill* skill;
    // The unit a mercenary aims at; null from a button.
    User* adduser;
    // The base value, the caster's attack, and attack × a / 100.
    int a;
    int64_t ATK;
    int64_t P;

    int Passive(std::string_view key) const;
    bool HasPassive(std::string_view key) const;
    bool HasEquipSkill(std::string_view key) const;
    int BuffTime() const { return json::Int(SkillJob, "buff_time"); }
    int Ico() const { return json::Int(SkillJob, "ico"); }
    std::string Anim() const { return json::Text(SkillJob, "anim"); }
};

// Battle sound `number`; 0 plays none.
void Sound(int number);
// TimeRefresh on every button except the one of that object name ("" spares none), and on every
// button but the caster's own.
void Refund(const std::string& spared, float seconds);
void RefundOthers(const Cast& cast, float seconds);
// a + a × value / 100 when the caster has that passive, else a.
int RaisedBy(const Cast& cast, std::string_view passive);
// Where effects and shots are placed.
GameObject& EffectLayer();

// The groups. Each tells whether it knows the cast's id.
bool StrikeHealOrSummon(const Cast& cast);
bool BuffOrUtility(const Cast& cast);

}  // namespace skill_effects
