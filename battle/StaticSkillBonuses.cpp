// StaticSkill: what the hero's stunt, the account's artifacts, achievements and talents, and the
// traits of a secret realm add to a unit when a run is built.

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/AttRun.h"
#include "battle/Enemy.h"
#include "battle/StatRaise.h"
#include "battle/StaticSkill.h"
#include "battle/User.h"
#include "platform/io/Numbers.h"
#include "services/AccountSave.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"

namespace {

using A = Attribute;

using Raise = StatRaise<Attribute>;
// Member pointers to float and to int are different types, so each helper comes in two overloads;
// a table row can then name either kind of field in the same way.
Raise By(float A::*fraction, float per = 1) {
    return Raise::By(fraction, per);
}
Raise By(int A::*whole, float per = 1) {
    return Raise::By(whole, per);
}
// Unlike By, the amount stands in the row itself, so the value passed at Apply plays no part.
// Tables whose ids carry no level use this form throughout.
Raise Fixed(float A::*fraction, float amount) {
    return Raise::Fixed(fraction, amount);
}
Raise Fixed(int A::*whole, float amount) {
    return Raise::Fixed(whole, amount);
}

// One row of a bonus table: the ids it serves, what they raise, and a step for irregular rows.
struct Bonus {
    // Several ids may share a row when their bonus is the same. The search stops at the first row
    // that holds the id, so an id repeated in a later row would have no effect there.
    std::vector<int> ids;
    std::vector<Raise> raises;
    // A plain function pointer, so the lambdas in the tables can't capture anything: all they need
    // must come from the unit and the value. Null means the row is complete with its raises.
    void (*hook)(Attribute&, float value) = nullptr;
};

// Finds the row for the id and applies its raises in order, then its hook. An id without a row
// changes nothing. Achievement 13, for example, lands on the row {11, 13} and gets the fixed 2 on
// skill_life_per.
void Give(std::span<const Bonus> table, int id, Attribute& unit, float value) {
    const auto serves = [id](const Bonus& row) { return std::ranges::find(row.ids, id) != row.ids.end(); };
    const auto row = std::ranges::find_if(table, serves);
    if (row == table.end()) return;
    for (const Raise& raise : row->raises) raise.Apply(unit, value);
    if (row->hook) row->hook(unit, value);
}
// Saves key their entries by text, while the tables use numbers. A key that doesn't parse as an
// int is skipped. The parsed number is an int, so the inner call picks the overload above and
// doesn't recurse.
void Give(std::span<const Bonus> table, const std::string& id, Attribute& unit, float value) {
    if (const auto number = ParseNumber<int>(id)) Give(table, *number, unit, value);
}

// By stunt id; the value is unused.
const Bonus kStunts[] = {
    {.ids = {1}, .raises = {Fixed(&A::att_life, 3)}},
    {.ids = {2}, .raises = {Fixed(&A::cri, 5)}},
    {.ids = {3}, .raises = {Fixed(&A::reduction0, 6)}},
    {.ids = {4}, .raises = {Fixed(&A::buff_def, 20)}},
    {.ids = {5}, .raises = {Fixed(&A::buff_add, 15)}},
    {.ids = {6}, .raises = {Fixed(&A::dodge, 3)}},
    {.ids = {7}, .raises = {Fixed(&A::block, 5)}},
    {.ids = {8}, .raises = {Fixed(&A::neng_num, 2)}},
    {.ids = {9}, .raises = {Fixed(&A::money_per, 20)}},
    {.ids = {10}, .raises = {Fixed(&A::exp_add, 10)}},
    {.ids = {11}, .raises = {Fixed(&A::drug_per, 15)}},
    {.ids = {12}, .raises = {Fixed(&A::att_treatment, 30)}},
};

// Must stay above kArtifacts: objects in one file are initialised from top to bottom, and the rows
// for 101, 102 and 103 copy these elements.
const Raise kThreeFives[] = {Fixed(&A::skill_att_per, 5), Fixed(&A::skill_def_per, 5),
                             Fixed(&A::skill_life_per, 5)};

// By artifact id; the value is the artifact's strength at its level.
const Bonus kArtifacts[] = {
    {.ids = {1}, .raises = {By(&A::block)}},
    {.ids = {2}, .raises = {By(&A::magic_att1)}},
    {.ids = {3}, .raises = {By(&A::skill_att_per)}},
    {.ids = {4}, .raises = {By(&A::magic_att2)}},
    {.ids = {5}, .raises = {By(&A::skill_life_per)}},
    {.ids = {6}, .raises = {By(&A::cri)}},
    {.ids = {7}, .raises = {By(&A::exp_add)}},
    {.ids = {8}, .raises = {By(&A::att_treatment)}},
    {.ids = {9}, .raises = {By(&A::five_life)}},
    {.ids = {10}, .raises = {By(&A::att_life)}},
    {.ids = {11}, .raises = {By(&A::reduction0)}},
    {.ids = {12}, .raises = {By(&A::magic_att6)}},
    {.ids = {13},
     .hook = [](Attribute& unit, float b) { unit.ordinary_rand["artifact_13"] = json::FromFloat(b); }},
    {.ids = {100}, .raises = {By(&A::neng_num)}},
    {.ids = {101, 103}, .raises = {kThreeFives[0], kThreeFives[1], kThreeFives[2]}},
    {.ids = {102}, .raises = {Fixed(&A::exp_add, 100), kThreeFives[0], kThreeFives[1], kThreeFives[2]}},
};

// By achievement id; earning it is enough.
const Bonus kAchievements[] = {
    {.ids = {1, 4}, .raises = {Fixed(&A::skill_def_per, 3)}},
    {.ids = {9}, .raises = {Fixed(&A::skill_def_per, 2)}},
    {.ids = {2, 6, 14, 15}, .raises = {Fixed(&A::skill_life_per, 3)}},
    {.ids = {11, 13}, .raises = {Fixed(&A::skill_life_per, 2)}},
    {.ids = {12}, .raises = {Fixed(&A::skill_life_per, 1)}},
    {.ids = {3, 5, 19}, .raises = {Fixed(&A::skill_att_per, 3)}},
    {.ids = {17, 18}, .raises = {Fixed(&A::skill_att_per, 2)}},
    {.ids = {16}, .raises = {Fixed(&A::skill_att_per, 1)}},
    {.ids = {7}, .raises = {Fixed(&A::drug_per, 2)}},
    {.ids = {8}, .raises = {Fixed(&A::neng_num, 1)}},
};

// By talent id; the value is the talent's level.
const Bonus kTalents[] = {
    {.ids = {1}, .raises = {By(&A::skill_att_per)}},
    {.ids = {2}, .raises = {By(&A::skill_def_per)}},
    {.ids = {3}, .raises = {By(&A::skill_life_per)}},
    {.ids = {4}, .raises = {By(&A::block)}},
    {.ids = {5}, .raises = {By(&A::dodge)}},
    {.ids = {6}, .raises = {By(&A::cri)}},
    {.ids = {7}, .raises = {By(&A::neng, 10), By(&A::max_neng, 10)}},
    {.ids = {9}, .raises = {By(&A::crs, 4)}},
    {.ids = {10}, .raises = {By(&A::neng_num)}},
    {.ids = {11}, .raises = {By(&A::five_life)}},
    {.ids = {13}, .raises = {By(&A::exp_add, 2)}},
    {.ids = {15}, .raises = {By(&A::reduction0)}},
    {.ids = {16}, .raises = {By(&A::damage_att_per)}},
    {.ids = {17}, .hook = [](Attribute& unit, float) { unit.alone_skill["talent_17"] = 1; }},
    // Every skill costs that much less energy.
    {.ids = {18},
     .hook = [](Attribute& unit, float level) { json::Add(unit.alone_skill, "neng", Truncate(level)); }},
    // The emergency buff at low life, ready at once.
    {.ids = {19},
     .hook =
         [](Attribute& unit, float) {
             // The assignment replaces the whole entry, whatever it held. "run_time" starts equal
             // to "time", which is what makes the buff ready without a first wait.
             unit.injury_skill_time["talent_19"] = {
                 {"run_time", 120}, {"time", 120}, {"ico", 10}, {"num", 20}};
         }},
    {.ids = {20}, .raises = {By(&A::five_shield)}},
    {.ids = {23}, .raises = {By(&A::tenacity, 5)}},
};

// Named because the hook of this trait is the one row that needs more than an Attribute.
constexpr int kStackingFury = 7;
constexpr float kStackingFurySeconds = 10;

// By trait id; the value is the trait's strength.
const Bonus kSecretTraits[] = {
    {.ids = {2}, .raises = {By(&A::skill_def_per)}},
    {.ids = {3}, .raises = {By(&A::skill_att_per)}},
    {.ids = {4}, .raises = {By(&A::cri), Fixed(&A::crs, 50)}},
    {.ids = {5}, .raises = {By(&A::skill_life_per)}},
    {.ids = {6}, .hook = [](Attribute& unit, float n) { unit.injury_skill["1006"] = Truncate(n); }},
    // The monster gains a stacking attack buff every 10 s, the first at once.
    {.ids = {kStackingFury},
     .hook =
         [](Attribute& unit, float n) {
             // The cast holds only because SaveSecretTrait, the one user of this table, passes an
             // Enemy. A table with this row must not be given a User. The strength is cut to a
             // whole number before it is stored.
             static_cast<Enemy&>(unit).tim_att_buff["1007"] = {{"max_time", kStackingFurySeconds},
                                                               {"max_time_spe", kStackingFurySeconds},
                                                               {"num", Truncate(n)}};
         }},
    {.ids = {8}, .raises = {By(&A::dodge)}},
    {.ids = {9}, .raises = {By(&A::reduction0)}},
    // One revive.
    {.ids = {10}, .hook = [](Attribute& unit, float) { unit.injury_skill["1010"] = 1; }},
    {.ids = {11}, .raises = {By(&A::five_life)}},
};

}  // namespace

// Passes 0 as the value, which works while each stunt row is Fixed. A row made with By would need
// a real value from here.
void StaticSkill::StuntSave(User& hero, int id) {
    Give(kStunts, id, hero, 0);
}

// Takes the hero from the running battle instead of a parameter, so AttRun::Instance and its hreo
// must be set before the call.
void StaticSkill::SaveArtifact() {
    User& hero = *AttRun::Instance->hreo;
    // Kept in a local for the whole loop, because `amulet` below refers into it.
    const Json account = AccountSave::Read();
    const Json& artifacts = Tables::Artifacts();
    const Json& amulet = json::Get(account, savekey::kAmulet);
    for (const std::string& id : json::Keys(amulet)) {
        const int lv = json::Int(json::Get(amulet, id), savekey::artifact::kLv);
        // Level 0 would not come out as zero from the formula below: with "num" 5 and "num_lv" 2
        // it gives 5 - 2 = 3. The rows with fixed amounts would apply as well.
        if (lv <= 0) continue;
        // An artifact this game has no record of is worth nothing, but the fixed bonuses hold.
        const Json& record = json::Get(artifacts, id);
        // Level 1 is worth "num" alone and each further level adds "num_lv". With 5 and 1.5, level
        // 4 gives 5 + 3 × 1.5 = 9.5.
        const float b =
            json::Float(record, "num") + static_cast<float>(lv - 1) * json::Float(record, "num_lv");
        Give(kArtifacts, id, hero, b);
    }
}

// Reads the account once for both parts. Achievements and talents go through different tables, so
// equal ids in the two don't clash.
void StaticSkill::SaveTalentAchieve(User& user) {
    const Json account = AccountSave::Read();
    // The presence of the key decides; what is stored under it is not looked at. The rows are all
    // Fixed, hence the 0.
    for (const std::string& id : json::Keys(json::Get(account, savekey::kAchieve)))
        Give(kAchievements, id, user, 0);
    const Json& talents = json::Get(account, savekey::kPublicTalent);
    for (const std::string& id : json::Keys(talents)) {
        // A talent's level stands directly under its id, unlike an artifact's, which sits in a
        // record of its own. At level 3, the row for id 7 receives 3 for both of its raises.
        Give(kTalents, id, user, json::Int(talents, id));
    }
}

// Works on one monster, so it has to be called for each monster that should carry the traits. Ids
// that kSecretTraits doesn't list are passed over.
void StaticSkill::SaveSecretTrait(Enemy& enm, const Json& secret_skill) {
    for (const std::string& id : json::Keys(secret_skill)) {
        Give(kSecretTraits, id, enm, json::Int(json::Get(secret_skill, id), "lv_num"));
    }
}
