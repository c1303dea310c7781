// StaticSkill: the skill buttons the hero starts with, and what a cast of an active skill does.

#include <algorithm>

#include "battle/AttRun.h"
#include "battle/AudioAtt.h"
#include "battle/Buff.h"
#include "battle/Enemy.h"
#include "battle/Fire.h"
#include "battle/Remote.h"
#include "battle/Skill.h"
#include "battle/SkillCast.h"
#include "battle/SkillIds.h"
#include "battle/StaticSkill.h"
#include "battle/User.h"
#include "platform/io/Log.h"
#include "platform/io/Numbers.h"
#include "platform/ui/Image.h"
#include "services/Tables.h"
#include "services/Tool.h"

namespace {

using skill_effects::Cast;
using skill_effects::RaisedBy;
using skill_effects::Refund;
using skill_effects::RefundOthers;
using skill_effects::Sound;

// The record's "type" for skills that get a button. Any other type goes to SavePassiveSkill.
constexpr int kActive = 1;
// Handled inside SkillRun, as it fires through the button over time and not by one FireGo call.
constexpr int kVolley = 152;

// A shot as its row makes it: `value` is the attack percent before the row's inscription.
struct Shot {
    // Kept apart from order.max_num so that a `before` step can replace it while the inscription
    // still applies to the result.
    int value;
    FireOrder order;
};

enum class Amount { kNone, kBase };

// One projectile skill: a FireGo call with these columns, in the order of the arguments.
struct ShotRule {
    int skill;
    // kBase puts a in this column and kNone puts 0. Shields and similar shots that strike with
    // defence set this to kNone and `defence` to kBase.
    Amount attack = Amount::kBase;
    // Null leaves the attack percent as it is. It does not touch the defence column.
    const char* inscription = nullptr;
    int fire = AttType::kPhysical;
    float life = 3;
    // When set, the record's "buff_time" replaces `life`, whatever the row says there.
    bool lifeIsBuffTime = false;
    int type = 1;
    int pos = 1;
    Amount defence = Amount::kNone;
    int tick = 0;
    // Irregular steps before the shot, which may change its columns, and after it.
    void (*before)(const Cast&, Shot&) = nullptr;
    // Doesn't get the shot and isn't told whether one was made, so it must hold for a cast that
    // reached nothing.
    void (*after)(const Cast&) = nullptr;
    int sound = 0;
};

// Two more barrier charges when the roll is at most the passive "247".
void ComboRoll(const Cast& cast) {
    // The passive is tested first, so no roll is made for a hero without it.
    if (cast.HasPassive("247") && cast.Passive("247") >= Tool::Roll()) {
        StaticSkill::AddSkill203(cast.user, StaticSkill::kBarrierIco, 2);
    }
}

const ShotRule kShotRules[] = {
    {.skill = 11,
     .inscription = "3001",
     .fire = AttType::kDark,
     .life = 2.0f,
     .pos = 2,
     .before =
         [](const Cast& cast, Shot& shot) {
             // Passive 132 turns the standing type 1 into type 2 for this cast alone, as `shot` is
             // built afresh each time. The critical bonus of passive 196 is 10 unless inscription
             // "3017" changes it.
             if (cast.HasPassive("132")) shot.order.type = 2;
             if (cast.HasPassive("196")) shot.order.cri = StaticSkill::Inc("3017", 10);
         },
     .after =
         [](const Cast& cast) {
             // Shortens two other skills by a fixed 5 s; the passive's strength isn't read. The
             // equipment skill below works with or without this passive.
             if (cast.HasPassive("133")) {
                 StaticSkill::SkillTimeRefresh(129, 5);
                 StaticSkill::SkillTimeRefresh(131, 5);
             }
             if (cast.HasEquipSkill("76")) StaticSkill::SkillTimeRefresh(10, 5);
         },
     .sound = 6},
    {.skill = 17,
     .inscription = "2002",
     .fire = AttType::kPhysical,
     .life = 3.0f,
     .type = 2,
     .pos = 5,
     .sound = 1},
    {.skill = 27, .fire = AttType::kFrost, .life = 0.8f, .type = 3, .sound = 5},
    {.skill = 38, .fire = AttType::kHoly, .life = 1.1f, .type = 3},
    {.skill = 48,
     .fire = AttType::kHoly,
     .life = 3.0f,
     .type = 2,
     .before =
         [](const Cast& cast, Shot&) {
             // The roll must not exceed the passive's strength. The button just cast is spared, so
             // the skill can't shorten its own cooldown.
             if (cast.HasPassive("49") && cast.Passive("49") >= Tool::Roll()) RefundOthers(cast, 1);
         },
     .sound = 1},
    {.skill = 89,
     .fire = AttType::kLightning,
     .life = 2.5f,
     .type = 3,
     .before = [](const Cast& cast,
                  Shot&) { cast.user.SkillConsume(StaticSkill::Inc("2006", 0), User::kGain); },
     .sound = 6},
    {.skill = 93,
     .fire = AttType::kPoison,
     .life = 3.0f,
     .type = 1,
     .before =
         [](const Cast& cast, Shot& shot) {
             // The attack part is a flat 50 %, because a goes into the poison instead: P, plus the
             // share of maximum life that inscription "6004" grants. The total travels in
             // max_num2, here an amount and not a percentage of defence.
             shot.value = 50;
             const int64_t poison = cast.P + Percent(cast.user.MaxLife(), StaticSkill::Inc("6004", 0));
             shot.order.max_num2 = cast.user.MagicAtt(AttType::kPoison, poison);
         },
     .sound = 2},
    {.skill = 97,
     .inscription = "6007",
     .fire = AttType::kPhysical,
     .life = 3.0f,
     .type = 1,
     .before =
         [](const Cast& cast, Shot& shot) {
             if (cast.HasEquipSkill("74")) {
                 Refund("", 1);
                 // Half as much again, rounded down: 75 becomes 75 + 37 = 112. Inscription "6007"
                 // is applied afterwards, to the 112.
                 shot.value = cast.a + cast.a / 2;
             }
             if (cast.HasPassive("149")) {
                 // Replaces the row's physical damage. The passive's strength serves as the
                 // critical bonus.
                 shot.order.fire_type = AttType::kHoly;
                 shot.order.cri = cast.Passive("149");
             }
         },
     .sound = 2},
    {.skill = 105, .inscription = "2010", .fire = AttType::kDark, .life = 8.0f, .type = 4, .tick = 1},
    {.skill = 115,
     .attack = Amount::kNone,
     .fire = AttType::kPhysical,
     .life = 0.8f,
     .type = 0,
     .defence = Amount::kBase,
     .sound = 1},
    {.skill = 144, .inscription = "6009", .fire = AttType::kPhysical, .life = 3.0f, .type = 1},
    {.skill = 148, .inscription = "6013", .fire = AttType::kHoly, .life = 2.0f, .type = 3},
    {.skill = 208,
     .attack = Amount::kNone,
     .fire = AttType::kLightning,
     .life = 0.8f,
     .type = 0,
     .defence = Amount::kBase},
    {.skill = 212,
     .inscription = "6016",
     .fire = AttType::kHoly,
     .life = 3.0f,
     .type = 1,
     .after =
         [](const Cast& cast) {
             // The heal and the pet's part follow the cast itself, so they also happen when FireGo
             // found nothing in reach.
             cast.user.Treatment(Percent(cast.user.MaxLife(), 15));
             StaticSkill::PetSkill(cast.user, cast.SkillJob, 212, 0);
         }},
    {.skill = 214,
     .inscription = "7001",
     .fire = AttType::kFire,
     .life = 3.0f,
     .type = 1,
     .before =
         [](const Cast& cast, Shot& shot) {
             // The passive raises a first and inscription "7001" then works on the raised figure.
             // Skill 220 shares the passive but has no inscription.
             shot.value = RaisedBy(cast, "221");
             // The first skill keeps its cooldown.
             if (cast.HasPassive("228") && Tool::Roll() < cast.Passive("228"))
                 Refund(Skill::ObjectName(1), 1);
         }},
    {.skill = 215,
     .inscription = "7002",
     .fire = AttType::kFrost,
     .lifeIsBuffTime = true,
     .type = 4,
     .tick = 1},
    {.skill = 220,
     .fire = AttType::kFire,
     .life = 3.0f,
     .type = 1,
     .before = [](const Cast& cast, Shot& shot) { shot.value = RaisedBy(cast, "221"); }},
    {.skill = 230, .inscription = "7009", .fire = AttType::kFire, .life = 3.0f, .type = 2},
    {.skill = 235,
     .inscription = "7011",
     .fire = AttType::kFrost,
     .life = 3.0f,
     .type = 1,
     .before =
         [](const Cast& cast, Shot& shot) {
             // Rolls before the shot and apart from it, so the charges can come even if no monster
             // is in reach.
             ComboRoll(cast);
             shot.value = RaisedBy(cast, "242");
             if (cast.HasPassive("242")) shot.order.cri = 3;
         }},
    {.skill = 236, .fire = AttType::kFrost, .life = 0.8f, .type = 0},
    {.skill = 241,
     .inscription = "7014",
     .fire = AttType::kFrost,
     .life = 3.0f,
     .type = 1,
     .before = [](const Cast& cast, Shot&) { ComboRoll(cast); }},
    {.skill = 1012, .fire = AttType::kDark, .life = 3.0f, .type = 2, .sound = 6},
};

// Builds the order from the row, lets `before` change it, and applies the inscription last of all.
// Then it fires, runs `after` and plays the sound.
void FireShot(const Cast& cast, const ShotRule& rule) {
    Shot shot{
        .value = rule.attack == Amount::kBase ? cast.a : 0,
        .order = {.fire_type = rule.fire,
                  .overTimeDec = rule.lifeIsBuffTime ? json::Float(cast.SkillJob, "buff_time") : rule.life,
                  .type = rule.type,
                  .position_type = rule.pos,
                  .max_num2 = rule.defence == Amount::kBase ? cast.a : 0,
                  .atttime = rule.tick},
    };
    if (rule.before) rule.before(cast, shot);
    // Has to follow `before`: worked out earlier, the new value that skills such as 97 or 214 set
    // would be lost. It also means that a max_num written by a `before` step is overwritten here.
    shot.order.max_num = rule.inscription ? StaticSkill::Inc(rule.inscription, shot.value) : shot.value;
    // The result is dropped on purpose of the flow above: a null shot stops neither `after` nor
    // the sound.
    StaticSkill::FireGo(cast.user, cast.SkillJob, cast.id, shot.order);
    if (rule.after) rule.after(cast);
    Sound(rule.sound);
}

// The effect of every skill without one of its own: a buff of the skill's id on the caster.
void SelfBuff(const Cast& cast) {
    // SkillRun's last resort, with the duration and value straight from the record and no
    // inscription applied. A new skill that needs nothing more than this can do without a row in
    // any table.
    const Json& record = cast.SkillJob;
    Tool::AddBuff({.bufftime = json::Int(record, "buff_time"),
                   .buffid = cast.id,
                   .ico = json::Int(record, "ico"),
                   .bufftrans = &cast.user.Object(),
                   .buff_anim_name = json::Text(record, "anim"),
                   .buff_att = cast.a,
                   .buffuser = &cast.user.Object(),
                   .top = json::Float(record, "top")});
}

Enemy* FirstOf(const std::vector<Ref<Enemy>>& monsters) {
    // The list may hold empty references, so the first usable entry isn't necessarily at the
    // front.
    for (const Ref<Enemy>& monster : monsters) {
        if (monster) return monster;
    }
    return nullptr;
}

}  // namespace

namespace skill_effects {

// Gives the number stored for the passive. Where its absence must be told apart from a strength of
// 0, callers ask HasPassive first.
int Cast::Passive(std::string_view key) const {
    return json::Int(user.alone_skill, key);
}
bool Cast::HasPassive(std::string_view key) const {
    return json::Has(user.alone_skill, key);
}
// Looks in the ids of the equipment's skills, a separate store from the passives, so the same key
// can mean different things in the two.
bool Cast::HasEquipSkill(std::string_view key) const {
    return json::Has(user.equip_skill_id, key);
}

void Sound(int number) {
    // Rows without a sound pass their default 0 and stay silent, as does a battle without an
    // AudioAtt.
    if (number > 0 && AudioAtt::Instance) AudioAtt::Instance->AudioPay(number);
}

void Refund(const std::string& spared, float seconds) {
    for (Skill* button : Skill::All()) {
        // Compares object names, which SaveSkill sets with Skill::ObjectName. Renaming a button's
        // object would take away its protection here.
        if (button->Object().name != spared) button->TimeRefresh(seconds);
    }
}
void RefundOthers(const Cast& cast, float seconds) {
    Refund(Skill::ObjectName(cast.id), seconds);
}

// With a at 200 and the passive at 15, the result is 200 + 30 = 230. The sum is clamped to the int
// range, and without the passive a is returned unchanged.
int RaisedBy(const Cast& cast, std::string_view passive) {
    if (!cast.HasPassive(passive)) return cast.a;
    return ClampToInt32(cast.a + Percent(cast.a, cast.Passive(passive)));
}

// Parent of the shots from FireGo and of the effects from AddAnim. The running battle must have a
// child named "Fire".
GameObject& EffectLayer() {
    return AttRun::Instance->Object().Require("Fire");
}

}  // namespace skill_effects

using skill_effects::EffectLayer;

void StaticSkill::SaveHeroSkill(const Json& skills, const Json& career_skill) {
    const Json& records = Tables::Skills();
    // One routine for both lists, each a map from skill id to level. The hero's own skills go
    // first, the career's after them.
    const auto apply = [&](const Json& learned) {
        for (const std::string& id : json::Keys(learned)) {
            const Json& record = json::Get(records, id);
            // A save from elsewhere may name a skill this game does not have.
            if (!record.is_object()) {
                Log::Info("the hero's skill " + id + " is unknown; it is left out");
                continue;
            }
            // Type 1 means learning at the stored level. Active skills get a button this way and
            // passive ones take effect inside the same call.
            SaveSkill(record, json::Int(learned, id), 1);
        }
    };
    apply(skills);
    apply(career_skill);
}

// Splits by the kind of skill: passive ones are passed on with type and level, active ones are
// either raised by one level or given a new button. Without a record or a hero it does nothing.
void StaticSkill::SaveSkill(const Json& skill, int lv, int type) {
    if (!skill.is_object() || !AttRun::Instance->hreo) return;
    User& hero = *AttRun::Instance->hreo;
    if (json::Int(skill, "type") != kActive) return SavePassiveSkill(hero, skill, type, lv);
    const int id = json::Int(skill, "id");
    if (type != 1) {
        // `lv` isn't used on this path. A skill without a button can't be raised, and the call
        // then has no effect.
        if (Skill* button = Skill::Find(id)) ++button->level;
        return;
    }
    GameObject& object = Tool::LoadByName("Att/Skill", AttRun::Instance->Object().Require(Skill::kBar));
    // Uses the level given by the caller, while the icon below is an index into the shared
    // skill_ico list taken from the record.
    object.Require<Skill>().CreateSkill(skill, hero, lv);
    object.Require<Image>().sprite = Tool::Instance->skill_ico[json::Int(skill, "ico")];
    // This name is what Refund compares with to find the button it has to spare.
    object.name = Skill::ObjectName(id);
}

// Works out the figures shared by all effects, then tries the tables in turn: shots, the volley,
// strikes with heals and summons, buffs with utilities. The first that knows the id ends the
// search, so an id listed in two of them takes effect in the earlier one.
void StaticSkill::SkillRun(User& user, const Json& SkillJob, int Level, int id, int neng, Skill* skill,
                           User* adduser) {
    // With "num" 100 and "num_lv" 10, level 5 gives 100 + 10 × 4 = 140. The sum is kept in 64 bits
    // and clamped afterwards, so a high level can't wrap round.
    const int64_t a = json::Long(SkillJob, "num") + json::Long(SkillJob, "num_lv") * (int64_t{Level} - 1);
    // Read once, so ATK and P in the cast rest on the same attack even if a later step changes it.
    const int64_t attack = user.Attack();
    const Cast cast{.user = user,
                    .SkillJob = SkillJob,
                    .Level = Level,
                    .id = id,
                    .neng = neng,
                    .skill = skill,
                    .adduser = adduser,
                    .a = ClampToInt32(a),
                    .ATK = attack,
                    .P = Percent(attack, ClampToInt32(a))};
    if (const auto rule = std::ranges::find(kShotRules, id, &ShotRule::skill); rule != std::end(kShotRules)) {
        return FireShot(cast, *rule);
    }
    if (id == kVolley) {
        // 80 % of attack as holy damage, one shot every 0.2 s.
        if (!skill) return;
        // The inscription changes the number of shots and not their strength, and it is looked up
        // once, before the first. A count of 0 or less fires nothing.
        for (int shot = StaticSkill::Inc("6011", cast.a); shot > 0; --shot)
            skill->SkillSopRun(80, AttType::kHoly);
        return;
    }
    // Both return whether they handled the skill, and the second isn't asked once the first has
    // said yes.
    if (skill_effects::StrikeHealOrSummon(cast) || skill_effects::BuffOrUtility(cast)) return;
    SelfBuff(cast);
}

// Loads the object named by the record's animation, places it, and copies the order into its Fire.
// The caller gets a pointer to that object's component, or null.
Fire* StaticSkill::FireGo(User& user, const Json& SkillJob, int id, const FireOrder& order) {
    Enemy* inRange = FirstInRange(user);
    Enemy* inContact = FirstInContact(user);
    const std::string anim = json::Text(SkillJob, "anim");
    // Tested before anything is loaded, so a cast without a target leaves no stray object in the
    // effect layer.
    if ((!inRange && !inContact) || anim.empty()) return nullptr;
    GameObject& object = Tool::LoadByName(anim, EffectLayer());
    // Types above 2 appear at the monster, the one in range before the one in contact; the check
    // above ensures that one of them exists. Type 3 of skill 38 thus starts at its target, and
    // type 2 of skill 48 at the caster.
    const GameObject& at = order.type > 2 ? (inRange ? inRange : inContact)->Object() : user.Object();
    object.SetPosition(at.Require("AnimPosition").Position());
    // Moves the object from the position just set, so it has to come after SetPosition.
    if (json::Has(SkillJob, "top")) object.Move({0, json::Float(SkillJob, "top")});
    Fire& fire = object.Require<Fire>();
    fire.fire_user = &user;
    fire.type = order.type;
    fire.overTimeDec = order.overTimeDec;
    fire.cri = order.cri;
    fire.fire_type = order.fire_type;
    fire.buff_id = id;
    // The names change here: max_num becomes the percent of attack and max_num2 the figure for
    // defence.
    fire.att_per = order.max_num;
    fire.def_per = order.max_num2;
    fire.position_type = order.position_type;
    // A tick given for any other type is ignored.
    if (order.type == Fire::kPeriodicArea) {
        fire.skill_id = id;
        fire.att_time = order.atttime;
    }
    // Set last, when the columns above are filled in.
    fire.isGo = 1;
    return &fire;
}

void StaticSkill::AddAnim(const Json& SkillJob, const GameObject& tr, const std::string& anim, float leftx) {
    GameObject& object = Tool::LoadByName(anim, EffectLayer());
    const Vec2 at = tr.Position();
    // `leftx` is added to x, so a positive number moves the effect towards larger x. The height
    // comes from the record's "top".
    object.SetPosition({at.x + leftx, at.y + json::Float(SkillJob, "top")});
}

Enemy* StaticSkill::FirstInContact(const User& user) {
    return FirstOf(user.enemys);
}

Enemy* StaticSkill::FirstInRange(const User& user) {
    // A unit without a sensor has nothing in range.
    return user.remote_user ? user.remote_user->FirstTarget() : nullptr;
}

void StaticSkill::AddSkill200(User& user) {
    // After a killing hit, the first monster in contact is a dying one and gets nothing.
    Enemy* enemy = FirstInContact(user);
    if (json::Has(user.alone_skill, "201") && enemy && enemy->IsTarget()) {
        // spe_time counts the time already run, so taking some off makes the buff last longer: 4 s
        // run with the passive at 3 counts as 1 s.
        if (Buff* bleed = enemy->FindBuff(HeroBuff::kWintersGrasp))
            bleed->spe_time -= json::Float(user.alone_skill, "201");
    }
    // Independent of the step above: the charges can come without a monster or a running buff. The
    // roll may equal the passive's strength.
    if (json::Has(user.alone_skill, "200") && json::Int(user.alone_skill, "200") >= Tool::Roll()) {
        AddSkill203(user, kBarrierIco, 2);
    }
}

void StaticSkill::AddSkill206(User& user) {
    if (!json::Has(user.alone_skill, "206")) return;
    // The passive's strength is itself the number of seconds, and both skills get the full amount.
    const int seconds = json::Int(user.alone_skill, "206");
    SkillTimeRefresh(84, seconds);
    SkillTimeRefresh(85, seconds);
}

void StaticSkill::AddSkill203(User& user, int ico, int num) {
    if (Buff* barrier = user.FindBuff(HeroBuff::kIceBarrier)) {
        // A running barrier just gains charges; `ico` matters for a new one alone. Three charges
        // and a call with 2 make five.
        barrier->ceng += num;
        return;
    }
    Tool::AddBuff({.buffid = HeroBuff::kIceBarrier,
                   .ico = ico,
                   .bufftrans = &user.Object(),
                   .buffuser = &user.Object(),
                   .ceng = num});
}

void StaticSkill::SkillReset(std::initializer_list<int> ids) {
    for (const int id : ids) {
        // An id whose button the hero doesn't have is skipped, so callers can list skills without
        // checking what was learnt.
        if (Skill* button = Skill::Find(id)) button->FinishCooldown();
    }
}

void StaticSkill::SkillTimeRefresh(int id, int num) {
    if (Skill* button = Skill::Find(id)) button->TimeRefresh(num);
}
