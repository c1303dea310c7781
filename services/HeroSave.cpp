#include "services/HeroSave.h"

#include "platform/core/Engine.h"
#include "platform/io/Numbers.h"
#include "services/DateText.h"
#include "services/PrefKeys.h"

Json HeroSave::Create(const Choices& choices) {
    const int64_t now = Engine::Current().Clock().UnixSeconds();
    const Json profession = {{"lv", 1}, {"task", 1}, {"skill", Json::array()}};
    return {
        {"id", choices.heroClass},
        {"exp", 0},
        {"str_att", 0},
        {"str_def", 0},
        {"str_life", 0},
        {"drug_att", 0},
        {"drug_def", 0},
        {"drug_life", 0},
        {"drug_cri", 0},
        {"drug_crs", 0},
        {"drug_block", 0},
        {"drug_tenacity", 0},
        {"drug_dodge", 0},
        {"att", choices.att},
        {"def", choices.def},
        {"life", choices.life},
        {"barrier", 1},
        {"barrier_num", 1},
        {"barrier_max", 1},
        {"barrier_max_num", 1},
        {"equips", Json::object()},
        {"knapsack_equips", Json::array()},
        {"knapsack", Json::object()},
        {"money", 0},
        {"work", 1},
        {"work_all", "1"},
        {"work_equip", 100},
        {"skill", Json::object()},
        {"sideline", {{"1", profession}, {"2", profession}, {"3", profession}, {"5", profession}}},
        {"default_drug", Json::object()},
        {"secret_realm", Json::object()},
        {"public_skill", {{"1001", 1}, {"1016", 1}}},
        {"dungeons_num", 1},
        {"type", 1},
        {"stamina", 100},
        {"task_time", now},
        {"day_exp", now},
        {"vip_gk_level", 1},
        {"ln", 0},
        {"task", Json::array({100})},
        {"old_task", Json::array()},
        {"art_task", Json::object()},
        {"stunt", Json::array({choices.stunt})},
        {"ins", Json::object()},
        {"city", {{"1", 1}, {"2", 1}, {"3", 1}, {"3_1", 1}, {"4", 1}, {"5", 1}, {"6", 1}, {"6_1", 1}}},
        {"day_task", 0},
        {"contribute", 0},
        {"day_ref", 0},
        {"role", Json::object()},
        {"career_skill", Json::object()},
        {"max_enemy_lv", 0},
        {"qh_day", LocalDateText()},
    };
}

bool HeroSave::Exists() {
    return Prefs().Document(pref::kUser) != nullptr;
}

const Json& HeroSave::Peek() {
    if (const Json* user = Prefs().Document(pref::kUser)) return *user;
    ThrowMissing();
}

void HeroSave::Write(Json user) {
    Prefs().SetDocument(pref::kUser, std::move(user));
}

Preferences& HeroSave::Store() {
    return Prefs();
}

void HeroSave::ThrowMissing() {
    throw ContentError("there is no readable hero save");
}

int64_t HeroSave::Strength(const Json& user) {
    return WrapSum({json::Long(user, "str_att"), json::Long(user, "str_def"), json::Long(user, "str_life")});
}

std::string HeroSave::LookKey(const Json& user) {
    return json::Text(user, "id") + "_" + json::Text(user, "work");
}

std::string HeroSave::ServerId(const Json& user) {
    const std::string id = json::Text(user, "user_id");
    return id.empty() ? "0" : id;
}
