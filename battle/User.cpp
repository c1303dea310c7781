/*
 * Runs a friendly unit's frame and keeps its resources. For a standing unit, Update ages a summon,
 * then moves or attacks, regenerates, and runs timed effects and mercenary casts, in that order; a
 * fallen mercenary only counts down to its revival. Contact events fill enemys and switch isWalk,
 * which decides between marching and striking. Life, energy, shield and combo points are changed
 * by methods that also redraw their display, and those methods call each other: absorbed shield
 * points, for instance, can turn into energy.
 */
#include "battle/User.h"

#include <algorithm>

#include "battle/AttRun.h"
#include "battle/AudioAtt.h"
#include "battle/Buff.h"
#include "battle/Enemy.h"
#include "battle/Halo.h"
#include "battle/Remote.h"
#include "battle/StaticEquip.h"
#include "battle/StaticSkill.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/io/Numbers.h"
#include "platform/ui/Image.h"
#include "services/BackGround.h"
#include "services/PublicText.h"
#include "services/SaveKeys.h"
#include "services/Tool.h"

REGISTER_COMPONENT(User);

namespace {

constexpr float kRallySpeed = 0.5f;
// One pause shared by all skills of a mercenary, on top of the charge of each skill.
constexpr float kSecondsBetweenCasts = 1.5f;

// The "target" of a mercenary skill: when, and on whom, it is cast.
enum CastRule { kAlways = 1, kInMelee, kInRange, kWhenHurt, kOnHurtFriend, kOnEveryFriend };

GameObject& InScene(std::string_view path) {
    return AttRun::Instance->Object().Require(path);
}

// Advances a timed effect's record and returns its new time.
float AdvanceTime(Json& record, float dt) {
    const float time = json::Float(record, "time") + dt;
    record["time"] = time;
    return time;
}

}  // namespace

std::vector<User*> User::All() {
    return InScene("Users").GetAllInChildren<User>();
}

// The empty check must come first, since min_element would return an end iterator that may not be
// dereferenced. Among equal percentages the first unit in tree order wins.
User* User::GetUserMinLife() {
    const std::vector<User*> units = All();
    return units.empty() ? nullptr : *std::ranges::min_element(units, {}, &User::LifePercent);
}

void User::Load(Fields& fields) {
    Attribute::Load(fields);
    fields.Read("attAnim", attAnim);
}

void User::InitializationGo(const Json& userjob) {
    Initialization(userjob);
    if (json::Has(userjob, savekey::kEquips)) {
        const Json& equips = json::Get(userjob, savekey::kEquips);
        for (const auto& [slot, item] : equips.items()) {
            // A slot whose item gives no view adds nothing.
            if (Json view = StaticEquip::View(item); !view.is_null())
                StaticEquip::AddHeroAttribute(*this, view, kAdd);
        }
        StaticEquip::RefreshEquipSkill(*this, equips);
    }
    enemys.clear();
    // Only a record that holds a level makes the unit the hero; ishero is not cleared here.
    if (json::Has(userjob, savekey::kLevel)) ishero = 1;
}

void User::RefreshPet() {
    pet_att = pet_def = pet_life = pet_skill_att = pet_skill_def = 0;
}

void User::Update(float frameTime) {
    if (!AttRun::IsRunning()) return;
    const float dt = AttRun::BattleTime(frameTime);
    // Returning here keeps a fallen mercenary from moving, regenerating or casting while it waits.
    if (mer_die_time > 0 && mercenary_id >= 1) return LieDead(dt);
    if (max_call_time > 0) {
        call_time += dt;
        // Stays true on later frames, so UserOver may run repeatedly; it only sets the same
        // animation flag again, and GameOver guards against ending twice.
        if (call_time >= max_call_time) UserOver();
    }
    // A stun stops only movement and the ordinary attack. Regeneration, timed effects and
    // mercenary casts go on.
    if (dizziness.empty()) MoveOrAttack(dt);
    if (TickIsDue(dt)) Regenerate();
    TimeRunSkill(dt);
    MercenarySkillRun(dt);
}

void User::OnTriggerEnter(GameObject& other) {
    if (other.tag != Enemy::kTag) return;
    BackGround::Instance->type = 2;
    enemys.emplace_back(&other.Require<Enemy>());
    SetWalking(false);
}

void User::OnTriggerExit(GameObject& other) {
    if (other.tag != Enemy::kTag) return;
    std::erase(enemys, other.Get<Enemy>());
    // With another monster still in contact, the unit keeps standing and the background keeps its
    // type.
    if (!enemys.empty()) return;
    // A ranged unit keeps shooting while its sensor still has a target.
    SetWalking(!remote_user || remote_user->enemys.empty());
    BackGround::Instance->type = AttRun::Instance->barrier;
}

// Heals at least 1 before the modifiers. With att_treatment 20 and a "die_treatment" penalty of
// 50, a heal of 100 grows to 120 and then shrinks to 60. The clamp lets the penalty cancel a heal
// but never turn it into damage. The number displayed is the amount before the cap at maximum
// life.
void User::Treatment(int64_t life_num, const std::string& animname) {
    int64_t amount = std::max<int64_t>(life_num, 1);
    if (att_treatment >= 1) amount += Percent(amount, att_treatment);
    amount -= Percent(amount, std::clamp(GetDelJob("die_treatment"), 0, 100));
    life = std::min(SaturatingAdd(life, amount), MaxLife());
    GetAttText("+" + std::to_string(amount), AttType::kHealText);
    ShowEffect(animname);
    ShowLifeEverywhere();
}

void User::LifeDel(int64_t life_num) {
    life = SaturatingSub(life, life_num);
    GetAttText("-" + std::to_string(life_num), AttType::kPhysical);
    if (life < 0) life = 1;
    ShowLifeEverywhere();
}

void User::SkillConsume(int skillcon, Flow mana_type) {
    if (skillcon == 0) return;
    int64_t change = mana_type == kSpend ? -int64_t{skillcon} : skillcon;
    Json& auras = Halo::Instance->haloSkills;
    // While this entry exists, half of each gain is diverted into it: of 20 energy, 10 reach the
    // unit and 10 are added to the entry. Spending is untouched.
    if (mana_type != kSpend && json::Has(auras, "enemy_64")) {
        const int64_t withheld = Percent(skillcon, 50);
        json::Add(auras, "enemy_64", withheld);
        change -= withheld;
    }
    // The sum is made in 64 bits before it is narrowed. A cost above the current energy empties
    // the bar instead of being refused, so a caller that needs the full price must check it
    // beforehand.
    neng = ClampToInt32(std::max<int64_t>(std::min<int64_t>(neng + change, max_neng), 0));
    AttRun::Instance->SelectNeng();
}

void User::ShieldHandle(int64_t shield_num, Flow shield_type) {
    if (shield_type == kGain) {
        shield = std::min(SaturatingAdd(shield, shield_num),
                          WrapMul(MaxLife(), json::Has(alone_skill, "232") ? 2 : 1));
        return ShowShield();
    }
    shield = std::max<int64_t>(SaturatingSub(shield, shield_num), 0);
    // Every full percent of maximum life absorbed gives energy; the rest carries over.
    if (json::Has(alone_skill, "234_num")) {
        // With 5000 maximum life a step is 50 points. If 30 were carried over and 90 are absorbed
        // now, 120 make two steps and 20 stay for next time. Below 100 maximum life the step is 0,
        // and the check on the next lines avoids dividing by it.
        const int64_t step = MaxLife() / 100;
        const int64_t absorbed = json::Long(alone_skill, "234_num") + shield_num;
        const int64_t steps = step > 0 ? absorbed / step : 0;
        alone_skill["234_num"] = absorbed - steps * step;
        SkillConsume(ClampToInt32(json::Int(alone_skill, "234") * steps), kGain);
    }
    ShowShield();
}

void User::AssassinHandle(int num, Combo assassType) {
    if (assassType == kAddPoints) {
        assassin += num;
    } else {
        // Spending can hand points back: with 5 points, a cost of 5 and a refund of 1, one point
        // remains.
        assassin += json::Int(alone_skill, "64") - num;
        SkillConsume(json::Int(alone_skill, "55"), kGain);
    }
    assassin = std::min(assassin, max_assassin);
    const GameObject& stars = InScene("Bottom/Xing");
    for (int i = 1; i <= max_assassin; ++i) {
        if (GameObject* star = stars.Child(std::to_string(i))) star->SetActive(i <= assassin);
    }
}

void User::SkillRun(const std::string& id, Json& SkillJob, User* use) {
    // Restarts the pause between casts, so a mercenary's next skill has to wait again.
    skill_time_run = 0;
    SkillJob["max_time_spe"] = 0;
    StaticSkill::SkillRun(*this, SkillJob, json::Int(SkillJob, "lv"), ParseNumber<int>(id).value_or(0), 0,
                          nullptr, use);
}

void User::LieDead(float dt) {
    mer_die_time -= dt;
    GameObject& reviveBar = leftLife->Require("Red/Fh");
    if (mer_die_time > 0) {
        // The bar fills as the wait runs out: with 45 of 60 seconds left it shows 15 of 60.
        return reviveBar.Require<Image>().SetFill(kMercenaryReviveSeconds - mer_die_time,
                                                  kMercenaryReviveSeconds);
    }
    // GameOver left this set. Without clearing it, the next death would be ignored.
    ended_ = false;
    // Three times the maximum, so that a healing penalty of up to two thirds still leaves the unit
    // at full life; Treatment caps the rest.
    Treatment(3 * MaxLife());
    Object().SetPosition(InScene("Users").Position());
    reviveBar.Require<Image>().SetFill(0);
    reviveBar.SetActive(false);
    SetWalking(true);
}

void User::MoveOrAttack(float dt) {
    // Only melee units march to the rally point. A ranged unit stays where it is, and neither kind
    // attacks while isWalk is set.
    if (isWalk) {
        if (!remote_user)
            Object().SetPosition(
                MoveTowards(Object().Position(), InScene("Call").Position(), kRallySpeed * dt));
        return;
    }
    if (!AttackIsDue(dt)) return;
    // Looks up its target on every call, because the first strike may have removed the monster
    // that the second would have hit.
    const auto strike = [this] {
        if (remote_user) {
            if (remote_user->FirstTarget()) RemoteAtt();
        } else if (!enemys.empty()) {
            OneOrdinaryAttr(*enemys.front());
        }
    };
    // Played once even for a double strike. Ranged units get their sound in RemoteAtt, with each
    // shot.
    if (!remote_user) AudioAtt::Instance->AudioPay(1);
    strike();
    if (AttacksAgain()) strike();
}

void User::Regenerate() {
    if (ishero == 1) SkillConsume(neng_num, kGain);
    if (five_life >= 1) Treatment(Percent(MaxLife(), five_life));
    // A five_shield of 2 at 5000 maximum life gives 100 points per tick.
    if (five_shield > 0) ShieldHandle(Truncate(five_shield * static_cast<float>(MaxLife()) / 100), kGain);
}

// A buff's effect may add to these maps, so nothing here uses a record after making one.
void User::TimeRunSkill(float dt) {
    GameObject* self = &Object();
    for (const std::string& id : json::Keys(time_run_skill)) {
        Json& record = time_run_skill[id];
        if (AdvanceTime(record, dt) < json::Float(record, "run_time")) continue;
        record["time"] = 0;
        // Other ids merely have their timer restarted.
        if (id != "114") continue;
        Buff::Stack({.buffid = 114,
                     .ico = json::Int(record, "ico"),
                     .bufftrans = self,
                     .buff_att = json::Long(record, "num"),
                     .buffuser = self},
                    StaticSkill::Inc("2012", 20));
    }

    if (HasEquipSkill("115")) {
        Json& record = equip_skill_id["115"];
        if (AdvanceTime(record, dt) > json::Float(record, "run_time")) {
            record["time"] = 0;
            Buff::Stack({.buffid = 30115, .ico = 10, .bufftrans = self, .buff_att = 2, .buffuser = self}, 10);
        }
    }

    for (const std::string& id : json::Keys(injury_skill_time)) {
        Json& record = injury_skill_time[id];
        // Time advances before the life check, so a unit above 30 % life keeps its effect ready,
        // and it fires on the first frame that finds life at 30 % or less.
        const bool ready = AdvanceTime(record, dt) > json::Float(record, "run_time");
        if (id != "talent_19" || !ready || LifePercent() > 30) continue;
        record["time"] = 0;
        Tool::AddBuff({.bufftime = 20, .buffid = 3019, .ico = json::Int(record, "ico"), .bufftrans = self});
    }
}

void User::MercenarySkillRun(float dt) {
    skill_time_run += dt;
    for (const std::string& id : json::Keys(mercenarySkill)) {
        Json& skill = mercenarySkill[id];
        AttRun::RefTime(skill, dt);
        // A cast sets skill_time_run to 0, so the remaining skills fail this test but still charge
        // in the loop. When CastMercenarySkill returns true, they do not even charge this frame.
        if (AttRun::IsCharged(skill) && skill_time_run > kSecondsBetweenCasts &&
            CastMercenarySkill(id, skill))
            return;
    }
}

// When the condition of a skill fails, nothing is reset, so the skill stays charged and is tried
// again next frame. A target outside CastRule casts nothing.
bool User::CastMercenarySkill(const std::string& id, Json& skill) {
    const auto castIf = [&](bool condition) {
        if (condition) SkillRun(id, skill, nullptr);
    };
    switch (json::Int(skill, "target")) {
        case kAlways: castIf(true); break;
        case kInMelee: castIf(!enemys.empty()); break;
        case kInRange: castIf(remote_user && remote_user->FirstTarget()); break;
        case kWhenHurt: castIf(LifePercent() <= json::Int(skill, "life")); break;
        case kOnHurtFriend:
            // Without a threshold the weakest unit is chosen, however healthy it is.
            if (!json::Has(skill, "life")) {
                SkillRun(id, skill, GetUserMinLife());
                break;
            }
            // Picks the first unit in tree order at or under the threshold, not the weakest: with
            // a threshold of 50 and units at 80, 45 and 20 %, the one at 45 % is chosen.
            for (User* unit : All()) {
                if (unit->LifePercent() > json::Int(skill, "life")) continue;
                SkillRun(id, skill, unit);
                return true;
            }
            break;
        case kOnEveryFriend:
            for (User* unit : All()) SkillRun(id, skill, unit);
            break;
    }
    return false;
}

void User::ShowLifeEverywhere() const {
    ShowLife();
    if (ishero == 1) AttRun::Instance->SelectLife();
}

void User::ShowShield() const {
    const auto points = static_cast<float>(shield);
    const auto maximum = static_cast<float>(MaxLife());
    if (leftLife) return leftLife->Require("Red/Shield").Require<Image>().SetFill(points, maximum);
    GameObject& bar = InScene("Bottom/Top/Dun");
    bar.SetActive(shield > 0);
    // With 1500 points at 1000 maximum life, this layer is given 1500 of 1000 and the second one
    // 500 of 1000.
    bar.Require<Image>().SetFill(points, maximum);
    // A second layer shows what exceeds maximum life.
    bar.Require("Image").Require<Image>().SetFill(points - maximum, maximum);
    PublicText::In(bar.Require("Text")).text = std::to_string(shield);
}

// Returns a reference, so the null value must be static to outlive the call. Callers test for null
// before they convert the value.
const Json& User::HeroCallSkill(std::string_view id) {
    static const Json kNone;
    const User* hero = AttRun::Instance->hreo;
    return hero ? json::Get(hero->call_skill, id) : kNone;
}

void User::GiveHeroEnergy(int amount) {
    if (User* hero = AttRun::Instance->hreo) hero->SkillConsume(amount, kGain);
}
