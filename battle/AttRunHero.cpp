// AttRun: building the hero from its save at the start of a run.

#include <algorithm>

#include "battle/AttRun.h"
#include "battle/Remote.h"
#include "battle/StaticSkill.h"
#include "battle/StaticTaskItems.h"
#include "battle/User.h"
#include "platform/io/Log.h"
#include "platform/io/Numbers.h"
#include "platform/io/Text.h"
#include "services/AccountSave.h"
#include "services/HeroSave.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"

namespace {

// What a dungeon potion raises: a percentage of the stat block, or a special attribute.
struct PotionEffect {
    std::vector<int> ids;
    float User::*percent = nullptr;
    int special = 0;
};
const PotionEffect kPotionEffects[] = {
    {.ids = {1002, 1008, 1014, 1020, 1026, 1037}, .percent = &User::skill_life_per},
    {.ids = {1004, 1010, 1016, 1022, 1028}, .percent = &User::skill_def_per},
    {.ids = {1005, 1011, 1017, 1023, 1029, 1038}, .percent = &User::skill_att_per},
    {.ids = {1003, 1009, 1015, 1021, 1027}, .special = SpecialCode::kMaxEnergy},
    {.ids = {1030}, .special = SpecialCode::kCritical},
    {.ids = {1031}, .special = SpecialCode::kDodge},
    {.ids = {1032}, .special = SpecialCode::kEnergyRegen},
    {.ids = {1036}, .special = SpecialCode::kDamageReduction},
};

}  // namespace

void AttRun::CreateUser(const Json& user) {
    GameObject& object = Tool::LoadByName("Att/User", At("Users"));
    hreo = &object.Require<User>();
    hreo->LoadLook("Anim/User/" + HeroSave::LookKey(user));
    hreo->RefreshAttribute();
    hreo->InitializationGo(user);
    hreo->ishero = 1;
    hreo->isuser = true;
    hreo->HeroExclusive(json::Int(user, savekey::kClass));
    hreo->AssassinHandle(0, User::kAddPoints);
    object.Require("Remote").SetActive(false);
    hreo->RefreshPet();
    // A damaged entry must not keep every run from starting, so it is passed over.
    for (const std::string& part : text::Split(json::Text(user, savekey::kWorkAll), ",")) {
        if (const auto career = ParseNumber<int>(part)) TransferSave(*career);
    }
    for (const Json& stunt : json::Get(user, savekey::kStunt))
        StaticSkill::StuntSave(*hreo, json::ToInt(stunt));
}

void AttRun::UpdateHeroType(User& use, GameObject& rem) {
    rem.SetActive(true);
    use.remote_user = &rem.Require<Remote>();
    use.remote_user->user = &use;
}

void AttRun::DrugAtt(int drug_id, AddType herotype) {
    for (const PotionEffect& effect : kPotionEffects) {
        if (std::ranges::find(effect.ids, drug_id) == effect.ids.end()) continue;
        const float strength = json::Float(GetFm(std::to_string(drug_id), Tables::kPotions), "num");
        const float value = strength + strength * static_cast<float>(hreo->drug_per) / 100;
        if (effect.percent) {
            (*hreo).*effect.percent += value;
        } else {
            hreo->AddSpecial(value, effect.special, herotype);
        }
    }
}

void AttRun::BuildHero(Json& user) {
    // The family chooses the inscriptions that the skills below read, so it must be the hero's
    // own already on the first run of a visit.
    hreo_work_equip = json::Text(user, savekey::kWorkEquip);
    UserIns(json::Get(user, savekey::kIns));
    CjbEquip(user);
    CreateUser(user);
    StaticSkill::SaveHeroSkill(json::Get(user, savekey::kSkill), json::Get(user, savekey::kCareerSkill));
    StaticSkill::SaveArtifact();
    GetPublicSkills(json::Get(user, savekey::kPublicSkill));
    StaticSkill::SaveTalentAchieve(*hreo);
}

void AttRun::UserIns(const Json& ins) {
    user_ins = Json::object();
    for (const Json& id : ins) user_ins[json::ToText(id)] = 1;
}

// VIP gift items grow with the furthest stage reached.
void AttRun::CjbEquip(Json& user) {
    const int level = LevelOfStep(StaticTask::GetMaxLv());
    if (json::Int(user, savekey::kVipGkLevel) < level) user[savekey::kVipGkLevel] = level;
}

void AttRun::GetPublicSkills(const Json& public_skill) {
    public_skills_given_.clear();
    const Json owned = json::Get(AccountSave::Read(), savekey::kPublicSkill);
    const Json& skills = Tables::Skills();
    for (const std::string& id : json::Keys(public_skill)) {
        // After a login to another account the hero may list skills that it does not own.
        if (!json::Has(owned, id)) continue;
        const Json& record = json::Get(skills, id);
        if (!record.is_object()) {
            Log::Info("the public skill " + id + " is unknown; it is left out");
            continue;
        }
        GivePublicSkill(record, json::Int(owned, id));
    }
}

void AttRun::GivePublicSkill(const Json& record, int lv) {
    if (!public_skills_given_.insert(json::Int(record, "id")).second) return;
    StaticSkill::SaveSkill(record, lv, 1);
}

void AttRun::DrugCreate(Json& user) {
    const Json slots = json::Get(user, savekey::kDefaultDrug);
    for (const Json& slot : slots) {
        const std::string id = json::ToText(slot);
        if (id.empty() || json::Long(user[savekey::kKnapsack], id) <= 0) continue;
        json::Add(user[savekey::kKnapsack], id, -1);
        DrugAtt(json::ToInt(slot), kAdd);
    }
}
