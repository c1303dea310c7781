#pragma once

#include <string>
#include <string_view>

#include "platform/io/Json.h"

// The one door to the sections of the eight tables: no other file spells a section's key. Five tables
// are the scene's own, kept by Tool, and read here straight away; the run keeps the other three
// (speciality, quest and mercenary), and their sections are read from the table it hands in. A row
// or section that is missing reads as null, as json::Get does.
class Tables {
public:
    // Equip.json: worn items up to the last plain one, and sets with their pieces.
    static const Json& PlainEquipment();
    static const Json& Sets();
    // The set of each piece that belongs to one.
    static const Json& SetOfPiece();
    static const Json& Artifacts();
    // Materials and the other items of the bag.
    static const Json& Items();
    // What the town's teacher of a profession sells, the levels it teaches by level, and its tasks by
    // number.
    static const Json& TeacherGoods(int profession);
    static const Json& TeacherLevels(int profession);
    static const Json& TeacherTasks(int profession);
    // Gems by grade, then quality.
    static const Json& Gems();
    // The blind box's prizes by tier.
    static const Json& BlindBoxes();
    template <class Id>
    static const Json& Item(const Id& id) {
        return json::Get(Items(), id);
    }
    template <class Id>
    static const Json& Artifact(const Id& id) {
        return json::Get(Artifacts(), id);
    }

    // Level.json: regions of stages, the kinds of runs by section, achievements and monster traits.
    static const Json& Regions();
    static const Json& Region(int number) { return json::Get(Regions(), number); }
    static constexpr char kDungeons[] = "2";
    static constexpr char kRealms[] = "3";
    static constexpr char kWaveRealms[] = "5";
    static const Json& Runs(std::string_view section);
    static const Json& Achievements();
    static const Json& Traits();

    // User.json: skills, careers, hero classes, and the public skills on offer.
    static const Json& Skills();
    static const Json& Careers();
    static const Json& HeroClasses();
    static const Json& PublicSkills();
    template <class Id>
    static const Json& Skill(const Id& id) {
        return json::Get(Skills(), id);
    }
    template <class Id>
    static const Json& Career(const Id& id) {
        return json::Get(Careers(), id);
    }
    // The loaded record itself, made when missing, for a mark that lasts until the scene reloads.
    static Json& SkillToMark(const std::string& id);

    // Enemy.json.
    static const Json& Monsters();
    static const Json& MonsterSkills();
    template <class Id>
    static const Json& Monster(const Id& id) {
        return json::Get(Monsters(), id);
    }

    // Talent.json: stunts, talents, and the talents' rows on their panel.
    static const Json& Stunts();
    static const Json& Talents();
    static const Json& TalentRows();

    // Speciality.json, by profession: the number that keys a profession's section here is the one that
    // keys its progress in the hero save.
    static constexpr std::string_view kPotions = "1";
    static constexpr std::string_view kEnchanting = "2";
    static constexpr std::string_view kGemCutting = "3";
    static constexpr std::string_view kForging = "5";
    // Each profession's levels, the inscriptions of each career family, and the level
    // key of each enchantment.
    static const Json& ProfessionLevels(const Json& speciality, std::string_view profession);
    static const Json& Inscriptions(const Json& speciality);
    static const Json& EnchantmentLevels(const Json& speciality);

    // Task.json: the merchant's quests and shop, quests, career quests, the town's people, and the
    // career skill pools of each family.
    static const Json& MerchantQuests(const Json& task);
    static const Json& MerchantShop(const Json& task);
    static const Json& Quests(const Json& task);
    static const Json& CareerQuests(const Json& task);
    static const Json& People(const Json& task);
    static const Json& CareerSkillPools(const Json& task);

    // Mercenary.json: mercenaries and their skills; the skills can be changed in the loaded table.
    static const Json& Mercenaries(const Json& mercenary);
    static const Json& MercenarySkills(const Json& mercenary);
    static Json& MercenarySkillsToChange(Json& mercenary);
};
