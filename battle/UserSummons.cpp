// User: making summons, the units that fight beside their summoner for a while.

#include <algorithm>

#include "battle/AttRun.h"
#include "battle/Remote.h"
#include "battle/StaticSkill.h"
#include "battle/User.h"
#include "platform/core/Engine.h"
#include "platform/io/Numbers.h"
#include "services/HeroSave.h"
#include "services/Tool.h"

namespace {

constexpr int kMirror = 218;
constexpr int kClone = 69;
constexpr int kPet = 90;
// CallAdd names a summon's object after its anim, so this string is both the pet's look and the
// name CreateCall searches for.
constexpr char kBasicPet[] = "call5";
// Summons rally to the hero's point; drawn apart from it and from a mercenary, all can be seen.
constexpr Vec2 kDrawOffset{-0.5f, 0.25f};

// The powers a skill gives, as percentages, and the summoner's stats they apply to.
struct Power {
    int64_t att;
    int64_t def;
    int64_t life;
};
// Stats are read once per summoning, so everything a kind computes rests on the same numbers. The
// reference to the user is valid only during that call.
struct Summoner {
    const User& user;
    int64_t attack;
    int64_t defence;
    int64_t maxLife;
    bool Has(std::string_view key) const { return json::Has(user.call_skill, key); }
    int Value(std::string_view key) const { return json::Int(user.call_skill, key); }
    bool HasEquipSkill(std::string_view key) const { return json::Has(user.equip_skill_id, key); }
};

// What a kind makes of them.
struct Made {
    // Anim picks the look and also becomes the object's name. Extras holds traits by key, which
    // CallAdd applies to the finished unit.
    std::string anim;
    int64_t att;
    int64_t def;
    int64_t life;
    Json extras = Json::object();
};

int64_t Of(int64_t stat, int64_t percent) {
    return Percent(stat, percent);
}

// The hero's own look, for the clone and the mirror image.
std::string OwnLook() {
    return HeroSave::LookKey(HeroSave::Peek());
}

// Attack, defence and life are all shares of the summoner's attack. With a life power of 100,
// armour makes it 130, skill 20016 doubles it to 260, and the factor 3 gives 780 percent of attack
// before the 3003 increase.
Made Skeleton(const Summoner& s, Power p) {
    const bool armoured = s.Has("74");
    if (armoured) {
        p.life += Of(p.life, 30);
        p.def += Of(p.def, 30);
    }
    int64_t life = p.life;
    if (s.HasEquipSkill("20016")) life *= 2;
    const float lifePoints = static_cast<float>(Of(s.attack, life * 3));
    Made made{.anim = armoured ? "call2" : "call1",
              .att = Of(s.attack, p.att),
              .def = Of(s.attack, p.def),
              .life = Truncate(StaticSkill::Inc("3003", lifePoints))};
    // Written even when it is 0, so the unit's block is set either way and not left as
    // RefreshAttribute made it.
    made.extras["call_block"] = armoured ? StaticSkill::Inc("3005", 30) : 0;
    if (s.Has("172")) made.extras["call_reduction0"] = StaticSkill::Inc("3007", s.Value("172"));
    return made;
}

// Takes the summoner's stats whole; the table's lambdas drop the power, so the skill's percentages
// have no effect on a copy.
Made Copy(const Summoner& s, int id) {
    Made made{.anim = OwnLook(), .att = s.attack, .def = s.defence, .life = s.maxLife};
    made.extras["id"] = id;
    if (id == kClone) made.extras["dodge"] = 30;
    return made;
}

// Like the skeleton, it draws on attack alone: a life power of 100 becomes 400 percent of attack,
// or 800 with skill 20016.
Made Dragon(const Summoner& s, Power p) {
    int64_t life = p.life * 4;
    if (s.HasEquipSkill("20016")) life *= 2;
    Made made{.anim = "call3", .att = Of(s.attack, p.att), .def = Of(s.attack, p.def), .life = Of(s.attack, life)};
    made.extras["call_reduction0"] = StaticSkill::Inc("3010", 20);
    return made;
}

Made Pet(const Summoner& s, Power p) {
    std::string anim = kBasicPet;
    int reduction = 0;
    if (s.Has("95")) {
        p.life += 40;
        anim = "call4";
        reduction = 10;
    }
    // Comes after skill 95 on purpose of order: its look and reduction replace that skill's, while
    // its life factor also multiplies the added 40. A life power of 100 becomes 140, then 280 if
    // the factor stays at 200.
    if (s.Has("100")) {
        anim = "call6";
        reduction = 20;
        p.att = p.att * 3 / 2;
        p.life = p.life * StaticSkill::Inc("6017", 200) / 100;
    }
    Json extras = Json::object();
    int64_t regain = 0;
    if (s.Has("101")) regain += s.Value("101");
    if (s.Has("166")) regain += s.Value("166");
    extras["call_five_life"] = regain;
    if (s.Has("99")) extras["call_cri"] = s.Value("99");
    if (s.Has("103")) extras["call_thump"] = s.Value("103");
    if (s.Has("165")) p.def += Of(p.def, s.Value("165"));
    // Applied after the half added by skill 100, so the two multiply: an attack power of 100
    // becomes 150, and a value of 20 here makes it 180.
    if (s.Has("167")) p.att += Of(p.att, s.Value("167"));
    extras["call_reduction0"] = reduction;
    return {.anim = anim,
            .att = Of(s.attack, p.att),
            .def = Of(s.defence, p.def),
            .life = Of(s.maxLife, p.life),
            .extras = std::move(extras)};
}

Made BloodBat(const Summoner& s, Power p) {
    return {.anim = "call7", .att = Of(s.attack, p.att), .def = Of(s.defence, p.def), .life = Of(s.attack, p.life)};
}

struct SummonKind {
    int call_id;
    const char* textname;
    int iscall;
    Made (*make)(const Summoner&, Power);
};

// CreateCall looks kinds up by call_id and ignores an id without a row, so a new kind needs an
// entry here as well as its make function.
const SummonKind kSummonKinds[] = {
    {.call_id = 10, .textname = "骷髅", .iscall = 2, .make = Skeleton},
    {.call_id = kClone, .textname = "分身", .iscall = 1, .make = [](const Summoner& s, Power) { return Copy(s, kClone); }},
    {.call_id = 76, .textname = "魔龙", .iscall = 2, .make = Dragon},
    {.call_id = kPet, .textname = "宠物", .iscall = 3, .make = Pet},
    {.call_id = 174, .textname = "血蝠", .iscall = 4, .make = BloodBat},
    {.call_id = kMirror, .textname = "镜像", .iscall = 1, .make = [](const Summoner& s, Power) { return Copy(s, kMirror); }},
};

GameObject& Units() {
    return AttRun::Instance->Object().Require("Users");
}

}  // namespace

void User::CreateCall(int callid, int call_time, int call_att, int call_def, int call_life) {
    const SummonKind* kind = std::ranges::find(kSummonKinds, callid, &SummonKind::call_id);
    if (kind == std::end(kSummonKinds)) return;
    if (callid == kPet) {
        // A new pet takes the place of a basic one, side bar and all.
        if (GameObject* old = Units().Child(kBasicPet)) {
            // The side bar hangs under LeftBloods, not under the unit, so it has to be destroyed
            // separately and while the unit can still be asked for it.
            if (const User* pet = old->Get<User>()) Destroy(pet->leftLife);
            Destroy(old);
        }
    }
    const Summoner summoner{.user = *this, .attack = Attack(), .defence = Defence(), .maxLife = MaxLife()};
    // Widened before adding, so that a large skill value plus the pet bonus cannot overflow an
    // int.
    const Power power{.att = int64_t{call_att} + pet_att, .def = int64_t{call_def} + pet_def,
                      .life = int64_t{call_life} + pet_life};
    const Made made = kind->make(summoner, power);
    CallAdd(kind->textname, made.anim, kind->iscall, call_time, made.att, made.def, made.life, made.extras, callid);
}

// Runs on the summoner: bare names such as call_skill, pet_skill_att and att_status are the
// summoner's, and only those behind unit belong to the new summon.
User& User::CallAdd(const std::string& textname, const std::string& animname, int iscall, int call_time,
                    int64_t att, int64_t def, int64_t life, const Json& call_attribute, int call_id) {
    const bool large = animname == "call3" || animname == "call6";
    GameObject& object = Tool::LoadByName(large ? "Att/User2" : "Att/User", Units());
    object.name = animname;
    for (GameObject* part : object.Children()) {
        // The sensor stays where it was, so the offset changes the picture and not the place from
        // which the unit senses.
        if (part->name != "Remote") part->Move(kDrawOffset);
    }
    User& unit = object.Require<User>();
    unit.LoadLook("Anim/User/" + animname);

    // Must precede the assignments below, which replace what it sets with the summon's own values.
    unit.RefreshAttribute();
    unit.iscall = iscall;
    unit.att = att;
    unit.def = def;
    // The summoner's Life bonus comes on top: 1000 with a bonus of 20 gives 1200, and the unit
    // starts at full life.
    unit.max_life = SaturatedSum(life, Percent(life, json::Int(call_skill, "Life")));
    unit.life = unit.max_life;
    unit.call_id = call_id;
    unit.max_call_time = static_cast<float>(call_time);
    unit.damage_att_per = static_cast<float>(pet_skill_att) + json::Float(call_skill, "Damage_att_per");
    unit.isuser = true;
    unit.AddSideBar("Att/Sideline/LeftBlood", AttRun::Instance->Object().Require("LeftBloods"), textname);
    GameObject& sensor = object.Require("Remote");
    sensor.SetActive(false);

    // Keys must match those the make functions write; one without a branch here is silently
    // dropped.
    for (const auto& [key, value] : call_attribute.items()) {
        if (key == "call_reduction0") {
            unit.reduction0 = json::ToFloat(value);
        } else if (key == "dodge") {
            unit.dodge = json::ToFloat(value);
        } else if (key == "id") {
            const int id = json::ToInt(value);
            unit.alone_skill[std::to_string(id)] = 1;
            if (id != kMirror) continue;
            // The summoner shoots fire through the image's sensor while it lasts; a sensor lent by
            // an earlier image is not its own, so the one it had before that is kept.
            const User* lender = remote_user ? remote_user->Object().Parent()->Get<User>() : nullptr;
            // If image B is made while A's sensor is in use, A is the lender and B takes over the
            // sensor A had stored. Storing A's own would leave the summoner with a dead sensor
            // once A is gone.
            const bool borrowed = lender && lender->summoner.Get() == this;
            unit.summoner = this;
            unit.summoner_sensor = borrowed ? lender->summoner_sensor : remote_user;
            // Saved before the switch to fire below, or the earlier attack type would be lost.
            unit.summoner_att_status = borrowed ? lender->summoner_att_status : att_status;
            AttRun::UpdateHeroType(*this, sensor);
            att_status = AttType::kFire;
        } else if (key == "call_thump") {
            json::Add(ordinary_rand, "thump", json::ToLong(value));
        } else if (key == "call_block") {
            unit.block = json::ToFloat(value);
        } else if (key == "call_cri") {
            unit.cri += json::ToFloat(value);
        } else if (key == "call_five_life") {
            unit.five_life = json::ToInt(value);
        }
    }
    if (animname == "call3" && json::Has(call_skill, "77")) unit.att_life += json::Float(call_skill, "77");
    // Added after the loop, because call_reduction0 assigns the field and would wipe out the
    // bonus.
    unit.reduction0 += static_cast<float>(pet_skill_def);
    unit.ShowLife();
    return unit;
}

// Undoes the mirror image's loan, but only while the summoner still uses this unit's sensor. If a
// later image has taken over, the earlier one changes nothing when it ends, and the later one
// holds the original to return.
void User::GiveBackSensor() {
    User* owner = summoner;
    if (!owner || !owner->remote_user || &owner->remote_user->Object() != Object().Find("Remote")) return;
    owner->remote_user = summoner_sensor;
    owner->att_status = summoner_att_status;
    // The sensor must point back at its owner too; there may be none if the summoner had no sensor
    // before.
    if (Remote* own = summoner_sensor) own->user = owner;
}
