/*
 * Builds the save of a new hero and gives the rest of the game its way to the stored one. Create
 * only returns a document; nothing is kept until Write puts it under the one preference key that
 * Exists and Peek also use. The functions that take a document work on whatever they are given and
 * do not touch the store.
 */
#include "services/HeroSave.h"

#include "platform/core/Engine.h"
#include "platform/io/Numbers.h"
#include "services/AccountSave.h"
#include "services/DateText.h"
#include "services/PrefKeys.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"

Json HeroSave::Create(const Choices& choices) {
    // Read once, so that both time fields of the new save start at the same second.
    const int64_t now = Engine::Current().Clock().UnixSeconds();
    // The shared starting record of the four crafts: level 1, task 1, no skills.
    const Json profession = {{savekey::profession::kLv, 1},
                             {savekey::profession::kTask, 1},
                             {savekey::profession::kSkill, Json::array()}};
    // The three chosen stats are stored as texts, just as the labels showed them, while most other
    // amounts are numbers. No server id is written, which is why ServerId answers "0" for a new
    // hero and IsRegistered is false.
    return {
        {savekey::kClass, choices.heroClass},
        {savekey::kExp, 0},
        {savekey::kStrAtt, 0},
        {savekey::kStrDef, 0},
        {savekey::kStrLife, 0},
        {savekey::kDrugAtt, 0},
        {savekey::kDrugDef, 0},
        {savekey::kDrugLife, 0},
        {savekey::kDrugCri, 0},
        {savekey::kDrugCrs, 0},
        {savekey::kDrugBlock, 0},
        {savekey::kDrugTenacity, 0},
        {savekey::kDrugDodge, 0},
        {savekey::kAtt, choices.att},
        {savekey::kDef, choices.def},
        {savekey::kLife, choices.life},
        {savekey::kBarrier, 1},
        {savekey::kBarrierNum, 1},
        {savekey::kBarrierMax, 1},
        {savekey::kBarrierMaxNum, 1},
        {savekey::kEquips, Json::object()},
        {savekey::kKnapsackEquips, Json::array()},
        {savekey::kKnapsack, Json::object()},
        {savekey::kMoney, 0},
        {savekey::kWork, 1},
        {savekey::kWorkAll, "1"},
        {savekey::kWorkEquip, 100},
        {savekey::kSkill, Json::object()},
        {savekey::kSideline,
         {{Tables::kPotions, profession},
          {Tables::kEnchanting, profession},
          {Tables::kGemCutting, profession},
          {Tables::kForging, profession}}},
        {savekey::kDefaultDrug, Json::object()},
        {savekey::kSecretRealm, Json::object()},
        {savekey::kPublicSkill, AccountSave::StartingPublicSkills()},
        {savekey::kDungeonsNum, 1},
        {savekey::kType, 1},
        {savekey::kStamina, 100},
        {savekey::kTaskTime, now},
        {savekey::kDayExp, now},
        {savekey::kVipGkLevel, 1},
        {savekey::kLn, 0},
        {savekey::kTask, Json::array({100})},
        {savekey::kOldTask, Json::array()},
        {savekey::kArtTask, Json::object()},
        {savekey::kStunt, Json::array({choices.stunt})},
        {savekey::kIns, Json::object()},
        {savekey::kCity,
         {{"1", 1}, {"2", 1}, {"3", 1}, {"3_1", 1}, {"4", 1}, {"5", 1}, {"6", 1}, {"6_1", 1}}},
        {savekey::kDayTask, 0},
        {savekey::kContribute, 0},
        {savekey::kDayRef, 0},
        {savekey::kRole, Json::object()},
        {savekey::kCareerSkill, Json::object()},
        {savekey::kMaxEnemyLv, 0},
        {savekey::kQhDay, LocalDateText()},
    };
}

bool HeroSave::Exists() {
    return Prefs().Document(pref::kUser) != nullptr;
}

// Asks the preferences anew at each call, so it follows the latest Write. It throws rather than
// return an empty document, which a caller might change and store as if it were the hero.
const Json& HeroSave::Peek() {
    if (const Json* user = Prefs().Document(pref::kUser)) return *user;
    ThrowMissing();
}

void HeroSave::Write(Json user) {
    Prefs().SetDocument(pref::kUser, std::move(user));
}

// Lets the Change template in the header reach the preferences without the header including the
// engine.
Preferences& HeroSave::Store() {
    return Prefs();
}

void HeroSave::ThrowMissing() {
    throw ContentError("there is no readable hero save");
}

// Strengthening of 12 in attack, 8 in defence and 5 in life gives 25. A new hero has 0, since
// Create sets all three to 0.
int64_t HeroSave::Strength(const Json& user) {
    return WrapSum({json::Long(user, savekey::kStrAtt), json::Long(user, savekey::kStrDef),
                    json::Long(user, savekey::kStrLife)});
}

// Class 2 in career 1 gives "2_1", the form of key that Hero::Portrait takes.
std::string HeroSave::LookKey(const Json& user) {
    return json::Text(user, savekey::kClass) + "_" + json::Text(user, savekey::kWork);
}

// An empty id becomes "0", so that callers have a single text to compare with for an unregistered
// hero.
std::string HeroSave::ServerId(const Json& user) {
    const std::string id = json::Text(user, savekey::kUserId);
    return id.empty() ? "0" : id;
}
