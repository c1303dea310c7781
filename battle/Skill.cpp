/*
 * Runs one skill button, from its cost label to the cast. CreateSkill binds the button to a row
 * and a caster; until then Update and both ways of casting do nothing. Each running frame Update
 * redraws the cost and drains the overlay's fill, and once that is empty it may cast through the
 * same SkillGo that a click uses. SkillGo checks, pays, hands the cast to StaticSkill::SkillRun
 * and fills the overlay again. Cost and cooldown are worked out anew from the caster's state at
 * each call, with two tables for the exceptions of single skills.
 */
#include "battle/Skill.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "battle/AttRun.h"
#include "battle/AudioAtt.h"
#include "battle/Halo.h"
#include "battle/StaticSkill.h"
#include "battle/User.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/PrefKeys.h"
#include "services/PublicText.h"
#include "services/Tool.h"

REGISTER_COMPONENT(Skill);

namespace {

// What a skill's "target" asks of the caster before it may be cast.
enum Target { kSelf = 1, kInContact, kInRange };

constexpr int kSealed = 66;
constexpr int kFreeCasting[] = {139, 1021};
constexpr float kShortestCooldown = 1;

// Changes of one skill's energy cost, applied in the order of the columns.
struct CostRule {
    int skill;
    // Less when the caster has this passive or this equipment skill.
    const char* passive = nullptr;
    int passiveCut = 0;
    const char* equipment = nullptr;
    int equipmentCut = 0;
    // Less by the value of this passive.
    const char* passiveValue = nullptr;
    const char* inscription = nullptr;
    // While the caster carries this buff the skill costs less, or nothing.
    int buff = 0;
    int buffCut = 0;
    bool buffFrees = false;
};
// One row per skill: RuleOf stops at the first match, so a second row for the same id would never
// be read.
constexpr CostRule kCostRules[] = {
    {.skill = 1,
     .passive = "86",
     .passiveCut = 5,
     .equipment = "20017",
     .equipmentCut = 5,
     .passiveValue = "191"},
    {.skill = 118, .passiveValue = "191"},
    {.skill = 11,
     .passive = "133",
     .passiveCut = 5,
     .equipment = "76",
     .equipmentCut = 5,
     .buff = 198,
     .buffFrees = true},
    {.skill = 33, .inscription = "4003"},
    {.skill = 97, .passive = "149", .passiveCut = 5},
    {.skill = 107, .buff = 178, .buffCut = 10},
    {.skill = 235, .buff = 246, .buffFrees = true},
    {.skill = 241, .buff = 246, .buffFrees = true},
};

// Changes of one skill's cooldown: an inscription, the value of a passive, or a buff's cut.
struct CooldownRule {
    int skill;
    const char* inscription = nullptr;
    const char* passiveValue = nullptr;
    int buff = 0;
    float buffCut = 0;
};
constexpr CooldownRule kCooldownRules[] = {
    {.skill = 11, .buff = 198, .buffCut = 3},  {.skill = 13, .inscription = "3002"},
    {.skill = 18, .inscription = "2004"},      {.skill = 21, .inscription = "1001"},
    {.skill = 27, .inscription = "1005"},      {.skill = 31, .passiveValue = "41"},
    {.skill = 38, .inscription = "4006"},      {.skill = 40, .inscription = "4007"},
    {.skill = 47, .inscription = "4014"},      {.skill = 50, .inscription = "4013"},
    {.skill = 56, .inscription = "5002"},      {.skill = 59, .inscription = "5004"},
    {.skill = 69, .inscription = "5010"},      {.skill = 84, .inscription = "2018"},
    {.skill = 90, .inscription = "6002"},      {.skill = 104, .inscription = "6018"},
    {.skill = 107, .buff = 178, .buffCut = 7}, {.skill = 131, .inscription = "3014"},
    {.skill = 139, .inscription = "5006"},     {.skill = 143, .inscription = "5009"},
    {.skill = 154, .buff = 158, .buffCut = 3}, {.skill = 158, .inscription = "4018"},
    {.skill = 162, .inscription = "5016"},     {.skill = 208, .inscription = "2016"},
    {.skill = 209, .inscription = "6015"},     {.skill = 218, .inscription = "7004"},
    {.skill = 225, .inscription = "7007"},     {.skill = 245, .inscription = "7017"},
    {.skill = 249, .inscription = "7018"},
};

template <class Rule, size_t kCount>
const Rule* RuleOf(const Rule (&rules)[kCount], int skill) {
    const auto found = std::ranges::find(rules, skill, &Rule::skill);
    return found == std::end(rules) ? nullptr : found;
}

}  // namespace

Skill* Skill::Find(int id) {
    const GameObject* bar = AttRun::Instance->Object().Find(kBar);
    const GameObject* button = bar ? bar->Child(ObjectName(id)) : nullptr;
    return button ? button->Get<Skill>() : nullptr;
}

std::vector<Skill*> Skill::All() {
    const GameObject* bar = AttRun::Instance->Object().Find(kBar);
    return bar ? bar->GetAllInChildren<Skill>(Search::kIncludeInactive) : std::vector<Skill*>{};
}

void Skill::Awake() {
    timage = &Object().Require("Img").Require<Image>();
    damageText = &PublicText::In(Object().Require("Num"));
    costText_ = &PublicText::In(Object().Require("Image"));
}

// Must come before GetNeng, GetCoolingTime or TimeRefresh, which use `user` without a test. key_
// and tableCost_ are worked out once here because Update may need them every frame.
void Skill::CreateSkill(const Json& skill, User& hero, int lv) {
    skillJob = skill;
    user = &hero;
    id = json::Int(skill, "id");
    level = lv;
    key_ = std::to_string(id);
    tableCost_ = json::Int(skill, "neng");
}

void Skill::Update(float dt) {
    const AttRun& run = *AttRun::Instance;
    // quicken multiplies the drain below. When it is under 1, or the fight is not running, the
    // whole button stands still, volley wait and labels included.
    if (run.quicken < 1 || !AttRun::IsRunning() || !user) return;
    // Never below 0, so that the first shot of the next volley also waits its whole step.
    if (toptextsop > 0) toptextsop = std::max(toptextsop - dt, 0.0f);
    const int cost = GetNeng();
    // Into the label's own storage: every button does this every frame.
    std::array<char, 12> digits;
    // A positive int has at most ten digits, so to_chars cannot run out of room. A cost of 0 gives
    // an empty range and so a blank label.
    char* end =
        cost > 0 ? std::to_chars(digits.data(), digits.data() + digits.size(), cost).ptr : digits.data();
    costText_->text.assign(digits.data(), end);
    if (!IsReady()) {
        const float seconds = GetCoolingTime();
        // The fill is a share of the cooldown, not seconds: at 10 s and quicken 2, a frame of 0.05
        // s takes off 0.01. When a buff changes the cooldown midway, the share stays and the
        // seconds left change.
        timage->SetFill(timage->Fill() - dt / seconds * static_cast<float>(run.quicken));
        return ShowCooldown(seconds);
    }
    if (WantsAutoCast()) SkillGo();
}

// The seal and the missing points are reported before the cooldown is tested, so a click names
// them even while the skill cools down. Cooldown, dizziness and too little energy refuse without a
// word.
void Skill::SkillGo() {
    if (!user) return;
    User& caster = *user;
    if (caster.FindBuff(kSealed)) return Tool::Instance->NoText("技能被封印中，无法使用");
    if (json::Has(skillJob, "assassin") && caster.assassin <= 0) {
        return Tool::Instance->NoText("终结技至少需要1点连击点");
    }
    if (!IsReady()) return;
    if (!caster.dizziness.empty() && !json::Has(skillJob, "dizziness")) return;
    if (!HasTarget()) return Tool::Instance->NoText("没有找到可以释放的单位");
    // Read once, so that the sum tested, spent and told to the effects is the same even if a buff
    // changes in between.
    const int cost = GetNeng();
    if (caster.neng < cost) return;
    caster.SkillConsume(cost, User::kSpend);
    StaticSkill::SkillRun(caster, skillJob, level, id, cost, this, nullptr);
    // Comes after the effects, so a refund they make to this very button during the call is
    // overwritten and the cooldown starts full.
    timage->SetFill(1);
}

// `neng` is only passed on as the energy spent: nothing is taken from the caster, and SkillGo's
// checks are skipped.
void Skill::SkillRun(int neng) {
    if (user) StaticSkill::SkillRun(*user, skillJob, level, id, neng, this, nullptr);
}

bool Skill::HasTarget() const {
    switch (json::Int(skillJob, "target")) {
        case kInContact: return StaticSkill::FirstInContact(*user) != nullptr;
        case kInRange: return StaticSkill::FirstInRange(*user) != nullptr;
        default: return true;
    }
}

// Unlike a click, auto-casting waits without a word while there is nothing to cast at.
bool Skill::WantsAutoCast() const {
    const Json* flags = Prefs().Document(pref::kAutomatic);
    // A text that is no JSON object reads as no flags at all.
    if (!flags || !user || json::ToInt(json::Get(*flags, key_)) != 1) return false;
    if (json::Int(skillJob, "target") == kInContact && user->isWalk) return false;
    return HasTarget();
}

// Skill 1 at a table cost of 30, with "86", "20017" and a "191" of value 3, costs 30 - 5 - 5 - 3 =
// 17. The sum may fall below zero on the way; the last line lifts it to 0.
int Skill::GetNeng() const {
    const User& caster = *user;
    int cost = tableCost_;
    if (json::Has(caster.alone_skill, "neng")) cost -= json::Int(caster.alone_skill, "neng");
    if (const CostRule* rule = RuleOf(kCostRules, id)) {
        if (rule->passive && json::Has(caster.alone_skill, rule->passive)) cost -= rule->passiveCut;
        if (rule->equipment && json::Has(caster.equip_skill_id, rule->equipment)) cost -= rule->equipmentCut;
        if (rule->passiveValue && json::Has(caster.alone_skill, rule->passiveValue)) {
            cost -= json::Int(caster.alone_skill, rule->passiveValue);
        }
        if (rule->inscription) cost = StaticSkill::Inc(rule->inscription, cost);
        if (rule->buff && caster.FindBuff(rule->buff)) cost = rule->buffFrees ? 0 : cost - rule->buffCut;
    }
    for (const int buff : kFreeCasting) {
        if (caster.FindBuff(buff)) return 0;
    }
    return std::max(cost, 0);
}

// Skill 107 at 12 s with buff 178 takes 12 - 7 = 5 s; at 6 s it would reach -1 and is raised to 1.
// That floor also keeps Update and TimeRefresh from dividing by zero.
float Skill::GetCoolingTime() const {
    const User& caster = *user;
    float seconds = json::Float(skillJob, "cooling_time");
    if (Halo::Instance && json::Has(Halo::Instance->haloSkills, "enemy_skill_time")) {
        seconds += json::Int(Halo::Instance->haloSkills, "enemy_skill_time");
    }
    if (const CooldownRule* rule = RuleOf(kCooldownRules, id)) {
        if (rule->inscription) seconds = StaticSkill::Inc(rule->inscription, seconds);
        if (rule->passiveValue && json::Has(caster.alone_skill, rule->passiveValue)) {
            seconds -= json::Int(caster.alone_skill, rule->passiveValue);
        }
        if (rule->buff && caster.FindBuff(rule->buff)) seconds -= rule->buffCut;
    }
    return std::max(seconds, kShortestCooldown);
}

// `num` is multiplied by quicken as in Update: 3 s off a 12 s cooldown at quicken 2 lowers the
// fill by 0.5.
void Skill::TimeRefresh(float num) {
    const float seconds = GetCoolingTime();
    timage->SetFill(timage->Fill() - num / seconds * static_cast<float>(AttRun::Instance->quicken));
    ShowCooldown(seconds);
}

// Clears the label itself, because Update redraws it only while the skill is cooling down.
void Skill::FinishCooldown() {
    timage->SetFill(0);
    damageText->text = "";
}

bool Skill::IsReady() const {
    return timage->Fill() <= 0;
}

// Fractions are cut off: 10 s at a fill of 0.07 shows "0". Only a fill of exactly 0 blanks the
// label.
void Skill::ShowCooldown(float seconds) {
    const float left = seconds * timage->Fill();
    damageText->text = left == 0 ? "" : std::to_string(static_cast<int>(left));
}

void Skill::StartDelayStaTime(int max_num, float time_num, int calltype) {
    StartRoutine(StaTime(max_num, time_num, calltype));
}

Routine Skill::StaTime(int max_num, float time_num, int calltype) {
    co_await Wait(time_num);
    // Tested after the wait, since the caster may have gone in the meantime.
    if (!user) co_return;
    const int lifetime = json::Int(skillJob, "buff_time");
    // Kind 2 summons with fixed numbers and ignores max_num; a kind other than 1 or 2 summons
    // nothing.
    if (calltype == 2) {
        user->CreateCall(174, lifetime, 100, 100, 35);
    } else if (calltype == 1) {
        user->CreateCall(10, lifetime, max_num, max_num, max_num);
    }
}

void Skill::SkillSopRun(int max_num, int fire_type) {
    // Raised before the routine starts, so three shots queued in one frame wait 0.2, 0.4 and 0.6
    // s. Update drains the sum again, which lets a later volley start afresh.
    toptextsop += kVolleyStep;
    StartRoutine(SopRun(max_num, fire_type));
}

Routine Skill::SopRun(int max_num, int fire_type) {
    co_await Wait(toptextsop);
    if (!user) co_return;
    StaticSkill::FireGo(
        *user, skillJob, id,
        {.max_num = max_num, .fire_type = fire_type, .overTimeDec = 3, .type = 1, .position_type = 1});
    if (AudioAtt::Instance) AudioAtt::Instance->AudioPay(2);
}
