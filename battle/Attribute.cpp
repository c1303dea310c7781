/*
 * Derives a battle unit's effective stats from base, equipment and skill parts, and from them the
 * hits it deals and takes. Setup methods fill the inherited stat fields; the getters compute from
 * those on each call, so a changed field counts at once. Two constant tables steer the rules, one
 * indexed by AttType, the other searched by special-attribute code. RefreshAttribute or ResetStats
 * has to come before the methods that add to the fields, since these add onto whatever is there.
 */
#include "battle/Attribute.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "battle/AttRun.h"
#include "battle/AttText.h"
#include "battle/Buff.h"
#include "battle/Halo.h"
#include "battle/User.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/io/Log.h"
#include "platform/io/Numbers.h"
#include "platform/ui/Image.h"
#include "services/PublicText.h"
#include "services/SaveKeys.h"
#include "services/Tool.h"

namespace {

using FloatStat = float Attribute::*;

constexpr int kLifePerPoint = 5;
constexpr float kTickSeconds = 5;
constexpr float kFlashSeconds = 0.5f;

// By AttType.
struct HitRule {
    // A null member means the type has no such stat. MagicAtt reads the bonus from the unit that
    // strikes, Reduction reads the reduction from the unit that is struck.
    FloatStat bonus = nullptr;
    FloatStat reduction = nullptr;
    FloatStat resistance = nullptr;
    int blockShare = 0;
    int tenacityFactor = 100;
    const char* color = nullptr;
};
using A = Attribute;
// The position in the list is the AttType, so an entry inserted in the middle would shift the
// rules after it. Entries 1 to 6 need a resistance, because Initialization, AddMagic and
// GetMaxAttOrDef dereference it without a test.
constexpr HitRule kHitRules[] = {
    {.bonus = &A::magic_att7, .tenacityFactor = 50, .color = "#FF8319"},
    {.bonus = &A::magic_att1,
     .reduction = &A::reduction1,
     .resistance = &A::magic1,
     .blockShare = 30,
     .color = "#FBFFB3"},
    {.bonus = &A::magic_att2,
     .reduction = &A::reduction2,
     .resistance = &A::magic2,
     .blockShare = 30,
     .color = "#BC6194"},
    {.bonus = &A::magic_att3,
     .reduction = &A::reduction3,
     .resistance = &A::magic3,
     .blockShare = 30,
     .color = "#FF5B00"},
    {.bonus = &A::magic_att4,
     .reduction = &A::reduction4,
     .resistance = &A::magic4,
     .blockShare = 30,
     .color = "#C6D133"},
    {.bonus = &A::magic_att5,
     .reduction = &A::reduction5,
     .resistance = &A::magic5,
     .blockShare = 30,
     .color = "#4C8FAA"},
    {.bonus = &A::magic_att6,
     .reduction = &A::reduction6,
     .resistance = &A::magic6,
     .tenacityFactor = 70,
     .color = "#08A147"},
    {.bonus = &A::magic_att7, .reduction = &A::reduction7, .blockShare = 50, .color = "#FFFFFF"},
    {.color = "#00FF36"},
    {.color = "#FFFFFF"},
};

// A type outside the table gets the default rule: no bonus, reduction or block share, tenacity
// counted in full, and no colour.
HitRule RuleFor(int attType) {
    return attType >= 0 && attType < std::ssize(kHitRules) ? kHitRules[attType] : HitRule{};
}

// By special-attribute code, in order: what a special changes, and how tooltips show it. Codes
// 18 to 23 are entries of `ordinary_attribute`, keyed by the AttType whose damage they add.
struct Special {
    // Each row sets just one of fraction, whole and element, and AddSpecial branches on which one
    // it is. An element of 0 means none, which works because no row adds AttType::kTrue damage.
    int code;
    FloatStat fraction = nullptr;
    int Attribute::*whole = nullptr;
    int element = 0;
    // An empty prefix hides the row from SpecialText, as with kMaxEnergy.
    const char* prefix = "";
    const char* suffix = "";
};
constexpr const char* kElementHit = "普通攻击附带+";
constexpr Special kSpecials[] = {
    {.code = SpecialCode::kBlock, .fraction = &A::block, .prefix = "格挡+", .suffix = "%"},
    {.code = SpecialCode::kCritical, .fraction = &A::cri, .prefix = "暴击+", .suffix = "%"},
    {.code = SpecialCode::kCriticalDamage, .fraction = &A::crs, .prefix = "暴击伤害+", .suffix = "%"},
    {.code = SpecialCode::kLifesteal, .fraction = &A::att_life, .prefix = "吸血+", .suffix = "%"},
    {.code = SpecialCode::kAttackPercent, .fraction = &A::equip_att_per, .prefix = "攻击+", .suffix = "%"},
    {.code = SpecialCode::kDefencePercent, .fraction = &A::equip_def_per, .prefix = "防御+", .suffix = "%"},
    {.code = SpecialCode::kLifePercent, .fraction = &A::equip_life_per, .prefix = "生命+", .suffix = "%"},
    {.code = SpecialCode::kTenacity, .fraction = &A::tenacity, .prefix = "韧性+", .suffix = "%"},
    {.code = SpecialCode::kHolyResistance, .fraction = &A::magic1, .prefix = "光明抗性+"},
    {.code = SpecialCode::kDarkResistance, .fraction = &A::magic2, .prefix = "黑暗抗性+"},
    {.code = SpecialCode::kFireResistance, .fraction = &A::magic3, .prefix = "火焰抗性+"},
    {.code = SpecialCode::kLightningResistance, .fraction = &A::magic4, .prefix = "闪电抗性+"},
    {.code = SpecialCode::kFrostResistance, .fraction = &A::magic5, .prefix = "冰霜抗性+"},
    {.code = SpecialCode::kPoisonResistance, .fraction = &A::magic6, .prefix = "毒抗性+"},
    {.code = SpecialCode::kHolyHit, .element = AttType::kHoly, .prefix = kElementHit, .suffix = "%神圣伤害"},
    {.code = SpecialCode::kDarkHit, .element = AttType::kDark, .prefix = kElementHit, .suffix = "%黑暗伤害"},
    {.code = SpecialCode::kFireHit, .element = AttType::kFire, .prefix = kElementHit, .suffix = "%火焰伤害"},
    {.code = SpecialCode::kLightningHit,
     .element = AttType::kLightning,
     .prefix = kElementHit,
     .suffix = "%闪电伤害"},
    {.code = SpecialCode::kFrostHit,
     .element = AttType::kFrost,
     .prefix = kElementHit,
     .suffix = "%冰霜伤害"},
    {.code = SpecialCode::kPoisonHit,
     .element = AttType::kPoison,
     .prefix = kElementHit,
     .suffix = "%毒素伤害"},
    {.code = SpecialCode::kDodge, .fraction = &A::dodge, .prefix = "闪避+", .suffix = "%"},
    {.code = SpecialCode::kMaxEnergy, .whole = &A::max_neng},
    {.code = SpecialCode::kEnergyRegen, .whole = &A::neng_num, .prefix = "每5秒额外恢复", .suffix = "点能量"},
    {.code = SpecialCode::kDamageReduction,
     .fraction = &A::reduction0,
     .prefix = "所有伤害降低+",
     .suffix = "%"},
    {.code = SpecialCode::kLifeRegen, .whole = &A::five_life, .prefix = "每5秒额外恢复", .suffix = "%生命值"},
    {.code = SpecialCode::kHealing, .whole = &A::att_treatment, .prefix = "治疗效果+", .suffix = "%"},
    {.code = SpecialCode::kHolyDamage, .fraction = &A::magic_att1, .prefix = "神圣伤害+", .suffix = "%"},
    {.code = SpecialCode::kDarkDamage, .fraction = &A::magic_att2, .prefix = "黑暗伤害+", .suffix = "%"},
    {.code = SpecialCode::kFireDamage, .fraction = &A::magic_att3, .prefix = "火焰伤害+", .suffix = "%"},
    {.code = SpecialCode::kLightningDamage, .fraction = &A::magic_att4, .prefix = "闪电伤害+", .suffix = "%"},
    {.code = SpecialCode::kFrostDamage, .fraction = &A::magic_att5, .prefix = "冰霜伤害+", .suffix = "%"},
    {.code = SpecialCode::kPoisonDamage, .fraction = &A::magic_att6, .prefix = "毒素伤害+", .suffix = "%"},
    {.code = SpecialCode::kDamagePercent,
     .fraction = &A::damage_att_per,
     .prefix = "所有伤害增加+",
     .suffix = "%"},
    {.code = SpecialCode::kShieldRegen,
     .fraction = &A::five_shield,
     .prefix = "每5秒额外获得生命+",
     .suffix = "%护盾值"},
};

const Special* FindSpecial(int code) {
    const Special* special = std::ranges::find(kSpecials, code, &Special::code);
    return special == std::end(kSpecials) ? nullptr : special;
}

// The equipment percentage counts the base alone; the skill percentage counts everything.
int64_t Effective(int64_t stat, int64_t equipFlat, float equipPercent, int64_t flat, float skillPercent) {
    // With stat 100, equipFlat 20, equipPercent 10, flat 30 and skillPercent 50, base is 120,
    // value is 12 + 150 = 162, and the result is 162 + 81 = 243.
    const int64_t base = WrapSum({stat, equipFlat});
    const float value =
        equipPercent * static_cast<float>(base) / 100 + static_cast<float>(WrapSum({base, flat}));
    return Truncate(value + value * skillPercent / 100);
}

}  // namespace

void Attribute::Load(Fields& fields) {
    fields.Read("attText", attText);
    fields.Read("textPositon", textPositon);
}

void Attribute::Awake() {
    // Reads the run number through AttRun::Instance, so the run has to exist before a unit awakes.
    ResetStats();
    lifeImage = &Object().Require("Red/Greed").Require<Image>();
}

void Attribute::RefreshAttribute() {
    // Assigning through the base reference replaces only the RefreshedStats part; anim and the run
    // number stay.
    static_cast<RefreshedStats&>(*this) = RefreshedStats();
    cri = 5;
    crs = 150;
    isWalk = true;
    att_status = AttType::kPhysical;
}

// Attack, defence and life are assigned, but the rest is added onto the values already there, so a
// second call without RefreshAttribute in between would count those parts twice.
void Attribute::Initialization(const Json& user) {
    att = WrapSum({json::Long(user, savekey::kAtt), json::Long(user, savekey::kStrAtt),
                   json::Long(user, savekey::kDrugAtt)});
    def = WrapSum({json::Long(user, savekey::kDef), json::Long(user, savekey::kStrDef),
                   json::Long(user, savekey::kDrugDef)});
    const int64_t lifePoints =
        WrapSum({json::Long(user, savekey::kStrLife), json::Long(user, savekey::kDrugLife)});
    max_life = WrapSum({json::Long(user, savekey::kLife), WrapMul(kLifePerPoint, lifePoints)});
    cri += json::Float(user, savekey::kDrugCri);
    crs += json::Float(user, savekey::kDrugCrs);
    block += json::Float(user, savekey::kDrugBlock);
    tenacity += json::Float(user, savekey::kDrugTenacity);
    dodge += json::Float(user, savekey::kDrugDodge);
    const Json& magic = json::Get(user, savekey::kMagic);
    for (int type = AttType::kHoly; type <= AttType::kPoison; ++type) {
        // The saved list starts at 0 and the elements at 1, so kFire, which is 3, reads entry 2.
        this->*kHitRules[type].resistance += json::ToFloat(json::At(magic, type - 1));
    }
}

void Attribute::HeroExclusive(int id) {
    switch (id) {
        case 1:
            block += 5;
            exp_add += 5;
            json::Add(ordinary_rand, "thump", 10);
            break;
        case 2:
            att_life += 3;
            magic_att2 += 20;
            // A negative reduction makes the unit take more: with nothing else in play, Reduction
            // turns a holy hit of 100 into 130.
            reduction1 -= 30;
            reduction3 -= 15;
            reduction5 += 15;
            break;
        case 3:
            dodge += 5;
            cri += 2;
            magic_att6 += 10;
            break;
        case 4:
            magic6 += 200;
            magic_att2 += 20;
            reduction7 -= 7;
            reduction1 -= 30;
            skill_att_per += 5;
            break;
    }
}

void Attribute::AddEquipAttribute(int64_t num, int type, AddType addtype) {
    // Wrapping arithmetic makes removal the exact inverse of adding, even after an overflow. For
    // type 3, 4 points change equip_append_life by 20.
    const int64_t amount = addtype == kAdd ? num : WrapSub(0, num);
    if (type == 1) equip_append_att = WrapSum({equip_append_att, amount});
    if (type == 2) equip_append_def = WrapSum({equip_append_def, amount});
    if (type == 3) equip_append_life = WrapSum({equip_append_life, WrapMul(amount, kLifePerPoint)});
}

// Adds the signed amount to the field its row names and ignores an unknown code. A removal has to
// pass the same num and type that were added.
void Attribute::AddSpecial(float num, int type, AddType addtype) {
    const Special* special = FindSpecial(type);
    if (!special) return;
    const float amount = addtype == kAdd ? num : -num;
    if (special->element) {
        // The exact sum, so that fractional values come and go without leaving a remainder.
        const std::string key = std::to_string(special->element);
        // The key is the AttType as text: kFireHit, code 20, counts up the entry "3".
        ordinary_attribute[key] = json::FromFloat(json::Float(ordinary_attribute, key) + amount);
        return;
    }
    if (special->fraction) this->*special->fraction += amount;
    if (!special->whole) return;
    const int wholeAmount = ClampToInt32(Truncate(amount));
    // Wrapping, so that what comes off is what went on, whatever a damaged save holds.
    this->*special->whole = static_cast<int>(WrapSum({this->*special->whole, wholeAmount}));
    if (type != SpecialCode::kMaxEnergy) return;
    User* hero = AttRun::Instance->hreo;
    if (addtype == kAdd) {
        if (hero) hero->SkillConsume(wholeAmount, User::kGain);
    } else if (neng > max_neng) {
        // Lowering the maximum may leave more energy than fits: with neng 110 and the maximum cut
        // from 120 to 100, neng drops to 100.
        neng = max_neng;
        if (hero == this) AttRun::Instance->SelectNeng();
    }
}

std::string Attribute::SpecialText(float num, int type) {
    const Special* special = FindSpecial(type);
    if (!special || !*special->prefix) return "";
    return special->prefix + FloatText(num) + special->suffix;
}

void Attribute::AddMagic(int magic_num) {
    for (int type = AttType::kHoly; type <= AttType::kPoison; ++type) {
        this->*kHitRules[type].resistance += static_cast<float>(magic_num);
    }
}

void Attribute::DelJobRun(std::string_view delname, int delnum, AddType deltype) {
    json::Add(del_job, delname, deltype == kAdd ? delnum : -delnum);
}

// StatCode and AttType share their numbers: 1 to 6 give a resistance, but 7 is defence here and
// physical damage there. Codes outside 1 to 9 give 0.
int64_t Attribute::GetMaxAttOrDef(int type) const {
    const auto less = [this](float percent, std::string_view penalty) {
        // The penalty lowers the skill percentage and may push it below zero: skill_def_per 10
        // with a penalty of 30 leaves -20, which takes a fifth off the defence.
        return percent - static_cast<float>(GetDelJob(penalty));
    };
    switch (type) {
        case StatCode::kDefence:
            return Effective(def, equip_append_def, equip_def_per, append_def,
                             less(skill_def_per, "negative_def"));
        case StatCode::kAttack:
            return Effective(att, equip_append_att, equip_att_per, append_att,
                             less(skill_att_per, "negative_att"));
        case StatCode::kMaxLife:
            return Effective(max_life, equip_append_life, equip_life_per, append_life, skill_life_per);
        default: return AttType::IsElement(type) ? Truncate(this->*kHitRules[type].resistance) : 0;
    }
}

int64_t Attribute::LifePercent() const {
    const int64_t maximum = MaxLife();
    // Integer division drops the fraction, so 309 of 1000 life counts as 30 percent; a maximum of
    // 0 or less skips the division.
    return maximum > 0 ? life * 100 / maximum : 0;
}

HitResult Attribute::GetCirt(int attnum, int defnum, int addcir, int64_t addatt) const {
    const int aura = json::Int(Halo::Instance->haloSkills, "enemy_cri");
    const int roll = Tool::GetRandom(1, 10001);
    const int64_t damage = WrapSum({Percent(Attack(), attnum), Percent(Defence(), defnum), addatt});
    const float chance = std::min(cri + static_cast<float>(addcir) - static_cast<float>(aura), 90.f);
    // Both sides count hundredths of a percent: a chance of 12 becomes 1200, and a roll below that
    // is critical. With crs 150, damage 250 then becomes 375.
    if (chance * 100 > static_cast<float>(roll))
        return {Truncate(crs * static_cast<float>(damage) / 100), kCriticalHit};
    return {damage, kNormalHit};
}

// The parameter att hides the member of the same name. The percentages are summed first:
// damage_att_per 10 and a bonus of 20 turn 200 into 260.
int64_t Attribute::MagicAtt(int type, int64_t att) const {
    const FloatStat bonus = RuleFor(type).bonus;
    const float percent = damage_att_per + (bonus ? this->*bonus : 0);
    return WrapSum({att, Truncate(percent * static_cast<float>(att) / 100)});
}

// AfterDefence already applies this, so calling it on the same hit beforehand would count
// att_increase twice.
int64_t Attribute::AttIncrease(int64_t att_inc) const {
    return WrapSum({att_inc, Percent(att_inc, att_increase)});
}

int64_t Attribute::Reduction(int64_t att_num, int att_type) const {
    float percent = reduction0;
    // LifePercent drops fractions, so the extra reduction holds until life reaches 31 percent.
    if (json::Has(alone_skill, "46") && LifePercent() <= 30)
        percent += static_cast<float>(json::Int(alone_skill, "46"));
    if (const FloatStat reduction = RuleFor(att_type).reduction) percent += this->*reduction;
    // The cap of 90 leaves about a tenth of the hit: 200 at 120 percent becomes 20. There is no
    // lower limit, so a negative total enlarges the hit.
    return WrapSub(att_num, Truncate(std::min(percent, 90.f) * static_cast<float>(att_num) / 100));
}

Buff* Attribute::FindBuff(int id) const {
    GameObject* row = buffs_;
    // The cached row is looked up again when it is missing, destroyed or no longer under this
    // unit; buffs_ is mutable so that this const method can replace it.
    if (!row || row->IsDestroyed() || row->Parent() != &Object()) buffs_ = row = &Object().Require("Buffs");
    if (row->ChildCount() == 0) return nullptr;
    // The icon's name, built on the stack for the same reason.
    std::array<char, Buff::kNamePrefix.size() + 11> name;
    // Eleven characters fit the longest int, "-2147483648", so to_chars has room for any id and
    // its error code needs no test.
    char* end = std::ranges::copy(Buff::kNamePrefix, name.begin()).out;
    end = std::to_chars(end, name.data() + name.size(), id).ptr;
    // BuffRun names each icon through Buff::ObjectName, and the name built here has to agree with
    // it or running buffs would not be found.
    const GameObject* buff = row->Child({name.data(), end});
    return buff ? buff->Get<Buff>() : nullptr;
}

void Attribute::GetAttText(std::string text, int att_type, HitKind cri_type) const {
    // Scattered a little, so that numbers do not hide each other.
    const float across = static_cast<float>(Tool::GetRandom(1, 30)) / 50;
    const float up = static_cast<float>(Tool::GetRandom(1, 30)) / 600;
    // The copy hangs under the run's prompt object, not under the unit, so it neither follows the
    // unit nor goes with it.
    GameObject& object = Instantiate(attText, AttRun::Instance->defprompt->Require("AttText"));
    object.SetPosition(textPositon->Position() + Vec2{across, up});

    Label& label = object.Require<AttText>().DmgText();
    if (cri_type == kCriticalHit) {
        text = "暴击" + text;
        label.fontSize = 0.19f;
    }
    if (const char* color = RuleFor(att_type).color)
        label.text = std::string("<color=") + color + ">" + text + "</color>";
}

void Attribute::UserColor(Color co) const {
    if (!anim) return;
    for (const char* path : {"Body", "Body/Head", "Body/LegFrontL", "Body/LegFrontR", "Body/LegBackL",
                             "Body/LegBackR", "Body/Tail", "Body/WingL", "Body/WingR"}) {
        const GameObject* part = anim->Object().Find(path);
        if (Image* sprite = part ? part->Get<Image>() : nullptr) sprite->color = co;
    }
}

GameObject& Attribute::LoadLook(const std::string& templateName) {
    // A unit without a look could never finish dying, which would stall the run.
    const bool exists = Engine::Current().Files().HasTemplate(templateName);
    if (!exists) Log::ErrorOnce("there is no look " + templateName);
    GameObject& look =
        Instantiate(exists ? templateName : "Anim/Unknown", Object().Require("AnimPosition"), "anim");
    anim = &look.Require<Animator>();
    anim->SetBool("IsWalk", true);
    // A look loaded while the unit is stunned or frozen has to take on that speed at once.
    RefreshAnimSpeed();
    return look;
}

void Attribute::ShowEffect(const std::string& templateName) const {
    if (!templateName.empty()) Tool::LoadByName(templateName, Object());
}

void Attribute::AddSideBar(std::string_view templateName, GameObject& column, std::string name) {
    leftLife = &Tool::LoadByName(templateName, column);
    PublicText::In(leftLife->Require("Red/Text")).text = std::move(name);
}

void Attribute::SetWalking(bool walking) {
    isWalk = walking;
    if (anim) anim->SetBool("IsWalk", walking);
}

void Attribute::RefreshAnimSpeed() const {
    if (!anim) return;
    // The order of the tests settles overlapping states: a stunned unit that is also frozen stands
    // still, and a dying one plays at full speed despite both. Die must be set on the animator
    // before the call.
    if (anim->GetBool("Die")) {
        anim->speed = 1;
    } else if (!dizziness.empty()) {
        anim->speed = 0;
    } else if (!freeze.empty()) {
        anim->speed = frozen_anim_speed;
    } else {
        anim->speed = 1;
    }
}

bool Attribute::IsOfCurrentRun() const {
    return run_number_ == AttRun::Instance->RunNumber();
}

Attribute::Guard Attribute::GuardAgainst(int att_type) {
    const HitRule rule = RuleFor(att_type);
    return {rule.blockShare, rule.tenacityFactor};
}

int64_t Attribute::AfterDefence(int64_t att_num, int att_type) const {
    const int64_t num = AttIncrease(att_num);
    // The increase comes before defence. Physical damage then meets full defence and no
    // resistance, an element a fifth of the defence plus its own resistance, and other types
    // neither. With 100 defence a fire hit meets 20.
    if (att_type == AttType::kPhysical) return AttRun::DefAtt(num, Defence(), 0, def_max_per);
    if (!AttType::IsElement(att_type)) return num;
    return AttRun::DefAtt(num, Percent(Defence(), 20), GetMaxAttOrDef(att_type), def_max_per);
}

bool Attribute::AttackIsDue(float dt) {
    // spe_att is a percentage of extra speed: at 50, an att_spe of 3 is passed after 2 seconds.
    // The overshoot is dropped at the reset, so one call never owes a second attack.
    spe_time += dt + dt * spe_att / 100;
    if (spe_time <= att_spe) return false;
    spe_time = 0;
    return true;
}

bool Attribute::TickIsDue(float dt) {
    neng_spe_time += dt;
    if (neng_spe_time <= kTickSeconds) return false;
    neng_spe_time = 0;
    return true;
}

bool Attribute::AttacksAgain() const {
    return attack > 0 && attack >= static_cast<float>(Tool::Roll());
}

// Clears both stat parts, unlike RefreshAttribute, and ties the unit to the present run for
// IsOfCurrentRun. anim is let go without being destroyed, so LoadLook has to follow before the
// animator methods act again.
void Attribute::ResetStats() {
    static_cast<RefreshedStats&>(*this) = RefreshedStats();
    static_cast<LastingStats&>(*this) = LastingStats();
    anim = nullptr;
    run_number_ = AttRun::Instance->RunNumber();
}

void Attribute::ShowLife() const {
    lifeImage->SetFill(static_cast<float>(life), static_cast<float>(MaxLife()));
    if (leftLife) leftLife->Require("Red/Green").Require<Image>().SetFill(lifeImage->Fill());
}

void Attribute::Flash() {
    // A frozen or otherwise tinted unit keeps its tint.
    Image* sprite = MainSprite();
    // A unit still red from an earlier hit also returns here, so hits during a flash start no
    // second routine.
    if (!sprite || sprite->color != kWhite) return;
    // Set directly as well, because a look with a single sprite has no "Body" for UserColor to
    // find.
    sprite->color = kRed;
    UserColor(kRed);
    StartRoutine(InjuryAnim());
}

Routine Attribute::InjuryAnim() {
    co_await Wait(kFlashSeconds);
    // Looked up anew, since the look or its tint may have changed during the wait. A colour other
    // than red was set by something else and is left alone.
    Image* sprite = MainSprite();
    if (!sprite || sprite->color != kRed) co_return;
    sprite->color = kWhite;
    UserColor(kWhite);
}

Image* Attribute::MainSprite() const {
    if (!anim) return nullptr;
    const GameObject* body = anim->Object().Child("Body");
    return (body ? *body : anim->Object()).Get<Image>();
}
