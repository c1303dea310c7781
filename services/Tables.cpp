/*
 * Turns each named section into a chain of json::Get calls on fixed keys, handing back references
 * into tables held elsewhere. The helpers at the top reach the scene's tables through
 * Tool::Instance, so Tool::Awake must have run first. The accessors that take a speciality, task
 * or mercenary table look at nothing but that argument. Two accessors return a mutable reference
 * and index with operator[], which adds a missing key where the others read null.
 */
#include "services/Tables.h"

#include "services/Tool.h"

namespace {

// The reference points into Tool's own field, so it must not be kept beyond the scene. A section
// read before the load is done is null.
const Json& EquipSection(std::string_view section) {
    return json::Get(Tool::Instance->equipJob, section);
}
const Json& LevelSection(std::string_view section) {
    return json::Get(Tool::Instance->levelJob, section);
}
const Json& UserSection(std::string_view section) {
    return json::Get(Tool::Instance->userJob, section);
}
const Json& TalentSection(std::string_view section) {
    return json::Get(Tool::Instance->talentJob, section);
}

}  // namespace

const Json& Tables::PlainEquipment() {
    return EquipSection("1");
}
const Json& Tables::Sets() {
    return EquipSection("2");
}
const Json& Tables::SetOfPiece() {
    return EquipSection("10000");
}
const Json& Tables::Artifacts() {
    return EquipSection("3000");
}
const Json& Tables::Items() {
    return EquipSection("20000");
}
const Json& Tables::TeacherGoods(int profession) {
    return json::Get(json::Get(EquipSection("10001"), profession), "1");
}
const Json& Tables::TeacherLevels(int profession) {
    return json::Get(json::Get(EquipSection("10002"), profession), "1");
}
// Shares section 10002 with TeacherLevels; the last key alone tells tasks, "2", from levels, "1".
const Json& Tables::TeacherTasks(int profession) {
    return json::Get(json::Get(EquipSection("10002"), profession), "2");
}
const Json& Tables::Gems() {
    return EquipSection("10003");
}
const Json& Tables::BlindBoxes() {
    return EquipSection("4000");
}

const Json& Tables::Regions() {
    return LevelSection("1");
}
const Json& Tables::Runs(std::string_view section) {
    return LevelSection(section);
}
const Json& Tables::Achievements() {
    return LevelSection("4");
}
const Json& Tables::Traits() {
    return LevelSection("6");
}

const Json& Tables::Skills() {
    return UserSection("skill");
}
const Json& Tables::Careers() {
    return UserSection("work");
}
const Json& Tables::HeroClasses() {
    return UserSection("user");
}
const Json& Tables::PublicSkills() {
    return UserSection("public_skill");
}
// Later calls of Skills() see what is written here, as both use userJob. A mark made before the
// user table has loaded is lost when LoadTable assigns the field.
Json& Tables::SkillToMark(const std::string& id) {
    return Tool::Instance->userJob["skill"][id];
}

const Json& Tables::Monsters() {
    return json::Get(Tool::Instance->enemyJob, "enemy");
}
const Json& Tables::MonsterSkills() {
    return json::Get(Tool::Instance->enemyJob, "enemy_skill");
}

const Json& Tables::Stunts() {
    return TalentSection("stunt");
}
const Json& Tables::Talents() {
    return TalentSection("talent");
}
const Json& Tables::TalentRows() {
    return TalentSection("talent_num");
}

// The result may point into `speciality`, so the caller's table has to outlive it.
const Json& Tables::ProfessionLevels(const Json& speciality, std::string_view profession) {
    return json::Get(json::Get(speciality, profession), "lv");
}
const Json& Tables::Inscriptions(const Json& speciality) {
    return json::Get(json::Get(speciality, "4"), "data");
}
const Json& Tables::EnchantmentLevels(const Json& speciality) {
    return json::Get(speciality, "1000");
}

const Json& Tables::MerchantQuests(const Json& task) {
    return json::Get(json::Get(task, "1"), "task");
}
const Json& Tables::MerchantShop(const Json& task) {
    return json::Get(json::Get(task, "1"), "shop");
}
const Json& Tables::Quests(const Json& task) {
    return json::Get(task, "2");
}
const Json& Tables::CareerQuests(const Json& task) {
    return json::Get(task, "3");
}
const Json& Tables::People(const Json& task) {
    return json::Get(task, "4");
}
const Json& Tables::CareerSkillPools(const Json& task) {
    return json::Get(task, "5");
}

const Json& Tables::Mercenaries(const Json& mercenary) {
    return json::Get(mercenary, "user");
}
const Json& Tables::MercenarySkills(const Json& mercenary) {
    return json::Get(mercenary, "skill");
}
// Changes show in MercenarySkills of the same table.
Json& Tables::MercenarySkillsToChange(Json& mercenary) {
    return mercenary["skill"];
}
