/*
 * Checks the accessors of Tables against small hand-made tables. The first test marks sections
 * with a text that names their place and opens them through one list of accessors, so a wrong key
 * or inner path reads back as the wrong mark. The second looks single rows up by text and by
 * number, then writes through a returned reference. Both call Enter first, since it opens the
 * scene and installs the harness's tables in Tool::Instance, and then overwrite the tables they
 * need.
 */
#include <functional>

#include "services/Tables.h"
#include "tests/support/LevelHarness.h"

namespace {

using TableSections = LevelHarness;

// Each section is marked with its own key, so that a door that opens the wrong one shows it.
Json Marked(std::initializer_list<const char*> sections) {
    Json table = Json::object();
    // Marked({"skill"}) gives {"skill": {"section": "skill"}}, so the text read back is the key
    // that was opened.
    for (const char* section : sections) table[section] = {{"section", section}};
    return table;
}

// The section is the mark expected in the opened table; for a nested section it is a path such as
// "10001/5/1". Lambdas stored in open must spell out the return type const Json&: a deduced type
// would be a Json copy, and the reference handed on would point to a destroyed temporary.
struct Door {
    const char* section;
    std::function<const Json&()> open;
};

TEST_F(TableSections, EachDoorOpensTheSectionTheStoredTablesUse) {
    Enter();
    Tool& tool = *Tool::Instance;
    tool.equipJob = Marked({"1", "2", "10000", "3000", "20000", "10003", "4000"});
    // These sections lie two keys deeper, so the mark spells the whole path. Under 10002 both "1"
    // and "2" exist, so swapping levels and tasks would show.
    tool.equipJob["10001"] = {{"5", {{"1", {{"section", "10001/5/1"}}}}}};
    tool.equipJob["10002"] = {{"5", {{"1", {{"section", "10002/5/1"}}}, {"2", {{"section", "10002/5/2"}}}}}};
    tool.levelJob = Marked({"1", "2", "3", "4", "5", "6"});
    tool.userJob = Marked({"skill", "work", "user", "public_skill"});
    tool.enemyJob = Marked({"enemy", "enemy_skill"});
    tool.talentJob = Marked({"stunt", "talent", "talent_num"});
    // This table and the next two are handed to the accessors as arguments instead of being stored
    // in Tool. The lambdas below capture them by reference, so they have to live until the loop
    // has run.
    const Json speciality = {{"5", {{"lv", {{"section", "5/lv"}}}}},
                             {"4", {{"data", {{"section", "4/data"}}}}},
                             {"1000", {{"section", "1000"}}}};
    Json task = Marked({"2", "3", "4", "5"});
    task["1"] = {{"task", {{"section", "1/task"}}}, {"shop", {{"section", "1/shop"}}}};
    const Json mercenary = Marked({"user", "skill"});
    const Door doors[] = {
        {"1", Tables::PlainEquipment},
        {"2", Tables::Sets},
        {"10000", Tables::SetOfPiece},
        {"3000", Tables::Artifacts},
        {"20000", Tables::Items},
        {"10001/5/1", []() -> const Json& { return Tables::TeacherGoods(5); }},
        {"10002/5/1", []() -> const Json& { return Tables::TeacherLevels(5); }},
        {"10002/5/2", []() -> const Json& { return Tables::TeacherTasks(5); }},
        {"10003", Tables::Gems},
        {"4000", Tables::BlindBoxes},
        {"1", Tables::Regions},
        {"2", []() -> const Json& { return Tables::Runs(Tables::kDungeons); }},
        {"3", []() -> const Json& { return Tables::Runs(Tables::kRealms); }},
        {"5", []() -> const Json& { return Tables::Runs(Tables::kWaveRealms); }},
        {"4", Tables::Achievements},
        {"6", Tables::Traits},
        {"skill", Tables::Skills},
        {"work", Tables::Careers},
        {"user", Tables::HeroClasses},
        {"public_skill", Tables::PublicSkills},
        {"enemy", Tables::Monsters},
        {"enemy_skill", Tables::MonsterSkills},
        {"stunt", Tables::Stunts},
        {"talent", Tables::Talents},
        {"talent_num", Tables::TalentRows},
        {"5/lv", [&]() -> const Json& { return Tables::ProfessionLevels(speciality, "5"); }},
        {"4/data", [&]() -> const Json& { return Tables::Inscriptions(speciality); }},
        {"1000", [&]() -> const Json& { return Tables::EnchantmentLevels(speciality); }},
        {"1/task", [&]() -> const Json& { return Tables::MerchantQuests(task); }},
        {"1/shop", [&]() -> const Json& { return Tables::MerchantShop(task); }},
        {"2", [&]() -> const Json& { return Tables::Quests(task); }},
        {"3", [&]() -> const Json& { return Tables::CareerQuests(task); }},
        {"4", [&]() -> const Json& { return Tables::People(task); }},
        {"5", [&]() -> const Json& { return Tables::CareerSkillPools(task); }},
        {"user", [&]() -> const Json& { return Tables::Mercenaries(mercenary); }},
        {"skill", [&]() -> const Json& { return Tables::MercenarySkills(mercenary); }},
    };
    // All doors share one assertion, so the section is added to the message to tell which one
    // failed; EXPECT lets the remaining doors be checked too.
    for (const Door& door : doors)
        EXPECT_EQ(json::Text(door.open(), "section"), door.section) << door.section;
}

TEST_F(TableSections, RowsAreFoundByTextOrNumberAndAMissingOneIsNull) {
    Enter();
    Tool& tool = *Tool::Instance;
    tool.equipJob = {{"20000", {{"7", {{"name", "铁矿"}}}}}, {"3000", {{"2", {{"name", "护符"}}}}}};
    tool.userJob = {{"skill", {{"5", {{"name", "斩击"}}}}}, {"work", {{"4", {{"name", "剑士"}}}}}};
    // Row keys are text in JSON, so the number 7 has to reach the key "7" as the text does.
    EXPECT_EQ(json::Text(Tables::Item("7"), "name"), "铁矿");
    EXPECT_EQ(json::Text(Tables::Item(7), "name"), "铁矿");
    EXPECT_EQ(json::Text(Tables::Artifact(2), "name"), "护符");
    EXPECT_EQ(json::Text(Tables::Skill(std::string("5")), "name"), "斩击");
    EXPECT_EQ(json::Text(Tables::Career(4), "name"), "剑士");
    EXPECT_TRUE(Tables::Item(8).is_null());
    // So is a row of a section the table lacks.
    tool.levelJob = Json::object();
    EXPECT_TRUE(Tables::Region(1).is_null());
    // A mark on a skill stays on the loaded table.
    Tables::SkillToMark("5")["is_career"] = 1;
    // The mark was written by the text key and is read by number, so both forms must reach one
    // stored row.
    EXPECT_EQ(json::Int(Tables::Skill(5), "is_career"), 1);
}

}  // namespace
