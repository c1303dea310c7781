// StaticSkill: passive skills, the inscriptions that change skill values, and a change of career.

#include <algorithm>
#include <optional>
#include <vector>

#include "battle/AttRun.h"
#include "battle/Skill.h"
#include "battle/StaticSkill.h"
#include "battle/User.h"
#include "platform/io/Log.h"
#include "platform/io/Numbers.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"

namespace {

using U = User;

// Marks the first gain of a skill, which alone brings the onLearn amounts and the extra of
// inscription 1010. Any type but kLevelUp works with the full value of the level, so a type that
// is neither of the two gets that value without these extras.
constexpr int kLearned = 1;
constexpr int kLevelUp = 2;
constexpr int kSecondNature = 67;
constexpr int kSteadyGuard = 117;
constexpr int kPackBond = 166;
constexpr int kGrowingFlesh = 114;
// Stored as the "run_time" of the timed record that the hook of kGrowingFlesh makes.
constexpr float kGrowingFleshSeconds = 10;

// What a passive does with its value v to one field or map entry.
enum class Op {
    // Adds v; an entry starts at v.
    kAdd,
    // Replaces the entry with v. A level-up, whose v is only the growth, adds it instead, so that
    // the entry reaches the new level's value.
    kReplace,
    // Sets the entry to 1.
    kSetOne,
    // Creates the entry at 0 when it is missing.
    kCreateZero,
};

// Names one target, a float field, an int field or a map entry; the table sets exactly one of the
// three in each change, and Apply skips the null ones.
struct Change {
    float User::*fraction = nullptr;
    int User::*whole = nullptr;
    Json User::*map = nullptr;
    // The map's entry; null for the skill's own id.
    const char* key = nullptr;
    // Matters for map entries alone; the two kinds of plain field are added to whatever stands
    // here.
    Op op = Op::kAdd;
    // When set, this amount instead of v, and only when the skill is learned.
    std::optional<int> onLearn;
};

// One row of the passive table; the hook runs after the changes, for irregular rows.
struct PassiveRule {
    std::vector<int> ids;
    // Applied in the listed order, each with the same v, so one skill can raise several stats by
    // one value.
    std::vector<Change> changes;
    void (*hook)(User&, const Json& skill, int type, int v) = nullptr;
};

// The type of the member pointer picks the overload, so a row reads the same for float and int
// fields.
Change Add(float User::*fraction) {
    return {.fraction = fraction};
}
Change Add(int User::*whole) {
    return {.whole = whole};
}
Change Entry(Json User::*map, const char* key = nullptr, Op op = Op::kAdd) {
    return {.map = map, .key = key, .op = op};
}

// The first row that lists an id serves it. An id found in no row adds its value to alone_skill
// under its own id, so a passive needs a row just when it acts elsewhere or in another way.
const PassiveRule kPassives[] = {
    {.ids = {2, 106}, .changes = {Add(&U::skill_life_per)}},
    {.ids = {8, 116}, .changes = {Add(&U::skill_def_per)}},
    {.ids = {24}, .changes = {Add(&U::skill_def_per), Add(&U::reduction5)}},
    {.ids = {190}, .changes = {Add(&U::skill_def_per), Add(&U::skill_life_per)}},
    {.ids = {207},
     .changes = {Add(&U::skill_att_per),
                 Add(&U::skill_def_per),
                 Add(&U::skill_life_per),
                 {.whole = &U::max_neng, .onLearn = 30}}},
    {.ids = {82, 217, 255}, .changes = {Add(&U::skill_att_per)}},
    {.ids = {4, 91}, .changes = {Add(&U::ordinary_att)}},
    {.ids = {kSteadyGuard},
     .changes = {Add(&U::ordinary_def)},
     .hook =
         [](User& user, const Json&, int type, int) {
             // Starting from 0 yields the inscription's change alone: nothing when it is not
             // owned, otherwise its number, added or subtracted. Limiting it to learning keeps
             // level-ups from counting it again.
             if (type == kLearned) user.ordinary_def += StaticSkill::Inc("1010", 0);
         }},
    {.ids = {6}, .changes = {Add(&U::block)}},
    {.ids = {45}, .changes = {Entry(&U::injury_skill, "45", Op::kSetOne), Add(&U::block)}},
    {.ids = {15}, .changes = {Add(&U::attack)}},
    {.ids = {35, 57, 147, 223}, .changes = {Add(&U::cri)}},
    {.ids = {99}, .changes = {Add(&U::cri), Entry(&U::call_skill, "99")}},
    {.ids = {63}, .changes = {Add(&U::crs)}},
    {.ids = {137}, .changes = {Add(&U::dodge)}},
    {.ids = {243}, .changes = {Add(&U::reduction0)}},
    {.ids = {244}, .changes = {Add(&U::five_shield)}},
    {.ids = {109}, .changes = {Add(&U::five_life)}},
    {.ids = {101}, .changes = {Add(&U::five_life), Entry(&U::call_skill, "101")}},
    {.ids = {226}, .changes = {Add(&U::neng_num)}},
    {.ids = {32}, .changes = {Add(&U::att_treatment)}},
    // Every application adds again, level-ups included.
    {.ids = {kSecondNature},
     .hook =
         [](User& user, const Json&, int, int) {
             // The skill's own v plays no part: the gain is 20, or 20 as changed by inscription
             // 5012.
             user.max_neng += StaticSkill::Inc("5012", 20);
             user.max_assassin += 1;
         }},
    {.ids = {12}, .changes = {Add(&U::magic_att2)}},
    {.ids = {127}, .changes = {Add(&U::magic2), Add(&U::magic_att2)}},
    {.ids = {216}, .changes = {Add(&U::magic_att3)}},
    {.ids = {87, 205}, .changes = {Add(&U::magic_att4)}},
    {.ids = {88}, .changes = {Add(&U::magic4)}},
    {.ids = {202}, .changes = {Add(&U::magic_att5), Entry(&U::alone_skill, "202", Op::kSetOne)}},
    {.ids = {239}, .changes = {Add(&U::magic_att5), {.whole = &U::max_neng, .onLearn = 30}}},
    {.ids = {142}, .changes = {Add(&U::magic_att6)}},
    {.ids = {75}, .changes = {Add(&U::damage_att_per), Entry(&U::call_skill, "Damage_att_per")}},
    {.ids = {72}, .changes = {Entry(&U::call_skill, "Life")}},
    {.ids = {74, 77, 79, 80, 95, 98, 100, 103, 165, 167, 170, 172}, .changes = {Entry(&U::call_skill)}},
    {.ids = {kPackBond},
     .hook =
         [](User& user, const Json&, int, int v) {
             // The inscription counts once, when the entry is made; later values are added plain.
             // With v 10 and an inscription of +5 the entry starts at 15, and a level-up of 3
             // makes it 18.
             if (json::Has(user.call_skill, "166")) {
                 json::Add(user.call_skill, "166", v);
             } else {
                 user.call_skill["166"] = StaticSkill::Inc("6014", v);
             }
         }},
    {.ids = {9, 51, 66}, .changes = {Entry(&U::injury_skill)}},
    {.ids = {28, 30}, .changes = {Entry(&U::injury_skill, nullptr, Op::kReplace)}},
    {.ids = {155, 211, 213}, .changes = {Entry(&U::cri_skill)}},
    {.ids = {171, 224, 248, 256}, .changes = {Entry(&U::ordinary_rand)}},
    // Fire and frost on ordinary attacks, then poison.
    {.ids = {20}, .changes = {Entry(&U::ordinary_attribute, "3"), Entry(&U::ordinary_attribute, "5")}},
    {.ids = {135}, .changes = {Entry(&U::ordinary_attribute, "6")}},
    // Every skill costs v less energy.
    {.ids = {122, 145, 238}, .changes = {Entry(&U::alone_skill, "neng")}},
    {.ids = {234},
     .changes = {Entry(&U::alone_skill, "234"), Entry(&U::alone_skill, "234_num", Op::kCreateZero)}},
    // A timed effect; as with a replaced entry, a level-up adds its growth.
    {.ids = {kGrowingFlesh},
     .hook =
         [](User& user, const Json& skill, int type, int v) {
             // Indexing creates a null entry when there is none; the is_object test then lets even
             // a level-up build the record.
             Json& record = user.time_run_skill["114"];
             if (type == kLevelUp && record.is_object()) {
                 // Touches the amount alone, so the "time" already counted in the record is not
                 // set back to 0.
                 json::Add(record, "num", v);
                 return;
             }
             record = {{"run_time", kGrowingFleshSeconds},
                       {"time", 0},
                       {"ico", json::Get(skill, "ico")},
                       {"num", v}};
         }},
};

// The passives whose value an inscription changes, and that inscription.
struct Inscribed {
    int skill;
    const char* inscription;
};
// Read for full values and not for level-ups, so an inscription changes a skill once and not again
// with each level. Skill 237 has no row in kPassives, so its changed value ends in alone_skill.
constexpr Inscribed kInscribed[] = {
    {15, "2003"},  {20, "1018"},  {30, "4001"},  {75, "3004"},  {82, "2009"},  {91, "6003"},
    {224, "7006"}, {234, "7010"}, {237, "7013"}, {243, "7016"}, {248, "7015"},
};

void Apply(User& user, const Change& change, const std::string& id, int type, int v) {
    int amount = v;
    // An onLearn amount ignores v: skill 239 adds 30 to max_neng when learned and nothing to it on
    // a level-up, while its other change still grows by v.
    if (change.onLearn) {
        if (type != kLearned) return;
        amount = *change.onLearn;
    }
    if (change.fraction) user.*change.fraction += static_cast<float>(amount);
    // Summed in 64 bits and then clamped, since an int sum could overflow before any clamp saw it.
    if (change.whole) user.*change.whole = ClampToInt32(int64_t{user.*change.whole} + amount);
    if (!change.map) return;
    Json& map = user.*change.map;
    const std::string key = change.key ? change.key : id;
    switch (change.op) {
        case Op::kAdd: json::Add(map, key, amount); break;
        // With a base of 10 and 2 per level, learning sets the entry to 10 and a level-up adds 2.
        // Applying level 2 in full sets 12 again, where kAdd would pile 12 on top.
        case Op::kReplace:
            if (type == kLevelUp) {
                json::Add(map, key, amount);
            } else {
                map[key] = amount;
            }
            break;
        case Op::kSetOne: map[key] = 1; break;
        // An entry that exists is left alone, so a level-up does not wipe a number already
        // gathered there.
        case Op::kCreateZero:
            if (!json::Has(map, key)) map[key] = 0;
            break;
    }
}

// The record of an owned inscription for the hero's career family; null when there is none.
const Json* Inscription(std::string_view id) {
    // Without a run, or when the run does not own the inscription, the result is null and both Inc
    // overloads hand their number back unchanged.
    const AttRun* run = AttRun::Instance.Get();
    if (!run || !json::Has(run->user_ins, id)) return nullptr;
    const Json& family = json::Get(Tables::Inscriptions(run->specialityJob), run->hreo_work_equip);
    const Json& record = json::Get(family, id);
    // Points into the loaded tables rather than to a copy, so it is meant for use at once.
    return record.is_object() ? &record : nullptr;
}

bool Raises(const Json& record) {
    return json::Int(record, "inc_type") == 1;
}

}  // namespace

// Applies the skill's value to the hero: a level-up brings just the growth of one level, any other
// type the whole value at lv. The calls add up on the User, so a full application on top of an
// earlier one counts most stats twice.
void StaticSkill::SavePassiveSkill(User& user, const Json& skill, int type, int lv) {
    const int id = json::Int(skill, "id");
    int64_t value = json::Long(skill, "num_lv");
    if (type != kLevelUp) {
        // Level 1 has the bare "num": with "num" 10 and "num_lv" 3, level 4 gives 10 + 3 * 3 = 19,
        // while a level-up passes 3. The saturating steps keep extreme table values from wrapping
        // round before the clamp.
        value = SaturatedSum(json::Long(skill, "num"), SaturatedProduct(value, int64_t{lv} - 1));
    }
    int v = ClampToInt32(value);
    if (type != kLevelUp) {
        if (const auto inscribed = std::ranges::find(kInscribed, id, &Inscribed::skill);
            inscribed != std::end(kInscribed)) {
            v = Inc(inscribed->inscription, v);
        }
    }

    const std::string key = std::to_string(id);
    const auto serves = [id](const PassiveRule& rule) {
        return std::ranges::find(rule.ids, id) != rule.ids.end();
    };
    const auto rule = std::ranges::find_if(kPassives, serves);
    if (rule == std::end(kPassives)) {
        // Added rather than set, so a level-up's growth joins the value from learning.
        json::Add(user.alone_skill, key, v);
        return;
    }
    for (const Change& change : rule->changes) Apply(user, change, key, type, v);
    if (rule->hook) rule->hook(user, skill, type, v);
}

int StaticSkill::Inc(std::string_view id, int num) {
    const Json* record = Inscription(id);
    if (!record) return num;
    const int64_t by = json::Long(*record, "num");
    // With num 20 and a record of 5, "inc_type" 1 gives 25 and any other type 15.
    return ClampToInt32(Raises(*record) ? SaturatedSum(num, by) : SaturatedSum(num, -by));
}

// Same rule as the int overload, but fractions survive and nothing is clamped.
float StaticSkill::Inc(std::string_view id, float num) {
    const Json* record = Inscription(id);
    if (!record) return num;
    const float by = json::Float(*record, "num");
    return Raises(*record) ? num + by : num - by;
}

// Changes the save passed in and leaves writing it to the caller. Skills are noted in the save
// first, and SaveSkill runs just for those that were not held before.
void StaticSkill::AddTransfer(Json& user, const std::string& Id) {
    user[savekey::kWork] = Id;
    // Appends to a comma-separated history, so "1" followed by career 2 becomes "1,2".
    user[savekey::kWorkAll] = json::Text(user, savekey::kWorkAll) + "," + Id;
    const Json& career = Tables::Career(Id);
    if (json::Has(career, "work_equip")) {
        user[savekey::kWorkEquip] = career["work_equip"];
        // Inscription looks records up by this field, so it must change before the SaveSkill calls
        // below for their inscriptions to come from the new family.
        AttRun::Instance->hreo_work_equip = json::Text(career, "work_equip");
    }

    if (!user[savekey::kSkill].is_object()) user[savekey::kSkill] = Json::object();
    Json& skills = user[savekey::kSkill];
    const Json& records = Tables::Skills();
    // A skill the hero holds already keeps its level, and its button or passive is not made twice.
    const auto learn = [&skills](const std::string& id) {
        // False for an empty id too, so a career without a first skill adds no blank entry.
        if (id.empty() || json::Has(skills, id)) return false;
        skills[id] = 1;
        return true;
    };
    // Entered in the save here, but its SaveSkill waits until the replaced skill and its button
    // are gone.
    const std::string first = json::Text(json::At(json::Get(career, "skills"), 0), "id");
    const bool firstIsNew = learn(first);
    if (json::Has(career, "skill_id")) {
        const std::string granted = json::Text(career, "skill_id");
        if (learn(granted)) SaveSkill(json::Get(records, granted), 1, 1);
    }
    if (json::Has(career, "del_skill_id")) {
        const std::string replaced = json::Text(career, "del_skill_id");
        if (json::Has(skills, replaced)) {
            const int64_t lv = json::Long(skills, replaced);
            // Levels above the first are paid back: level 5 with "up_num" 3 returns 3 * 4 = 12, or
            // 8 when the record has no "up_num". Level 1 returns nothing.
            if (lv > 1) {
                const Json& record = json::Get(records, replaced);
                const int64_t perLevel = json::Has(record, "up_num") ? json::Long(record, "up_num") : 2;
                json::Add(user[savekey::kKnapsack], "6", SaturatedProduct(perLevel, lv - 1));
            }
            skills.erase(replaced);
            // Save keys are text while buttons are found by number, so a key that is no number
            // just loses its entry. A skill without a button is passed over as well.
            if (const auto replacedId = ParseNumber<int>(replaced)) {
                if (Skill* button = Skill::Find(*replacedId)) AttRun::AttDestroy(&button->Object());
            }
        }
    }
    if (firstIsNew) SaveSkill(json::Get(records, first), 1, 1);
}
