// AttRun: what each career adds to the hero, and a change of career during a run.

#include <algorithm>

#include "battle/AttRun.h"
#include "battle/StatRaise.h"
#include "battle/StaticSkill.h"
#include "battle/User.h"
#include "platform/anim/Animator.h"
#include "platform/io/Numbers.h"
#include "services/HeroSave.h"
#include "services/SaveKeys.h"

namespace {

using U = User;

// What a career adds: always a fixed amount.
using Raise = StatRaise<User>;
// The type of the member pointer picks between the two overloads, so the table below can give
// whole amounts without saying whether a stat is a float or an int.
Raise Plus(float User::*fraction, int amount) {
    return Raise::Fixed(fraction, static_cast<float>(amount));
}
Raise Plus(int User::*whole, int amount) {
    return Raise::Fixed(whole, static_cast<float>(amount));
}

// The bonus of a career. A hero keeps the bonus of every career it has held.
struct Career {
    // Careers that share one bonus. An id belongs in one record only, because the search in
    // TransferSave stops at the first match.
    std::vector<int> ids;
    std::vector<Raise> raises;
    // The AttType that ordinary attacks take instead, and whether they become ranged.
    int att_status = 0;
    // Can only switch ranged attacks on: false means no change, not a return to melee.
    bool ranged = false;
    // Set, not added: the largest fraction of a hit that defence removes.
    float def_max_per = 0;
    // Element damage added to ordinary attacks, in percent.
    int element = 0;
    int element_percent = 0;
};
// Each id from 2 to 51 stands in exactly one record. Career 12 has an empty one, so it is found
// but changes nothing. Fields left out keep their defaults, which TransferSave takes as no change,
// and the named ones must follow the order in which Career declares them.
const Career kCareers[] = {
    {.ids = {2}, .raises = {Plus(&U::reduction7, 5)}},
    {.ids = {3, 20}, .raises = {Plus(&U::skill_att_per, 5)}},
    {.ids = {4}, .att_status = AttType::kDark, .ranged = true},
    {.ids = {5, 21}, .raises = {Plus(&U::magic_att2, 10)}},
    {.ids = {6}, .raises = {Plus(&U::pet_att, 5), Plus(&U::pet_def, 5), Plus(&U::pet_life, 5)}},
    {.ids = {7}, .raises = {Plus(&U::magic2, 30), Plus(&U::magic_att2, 15)}},
    {.ids = {8, 27}, .raises = {Plus(&U::damage_att_per, 15), Plus(&U::pet_skill_att, 15)}},
    {.ids = {9}, .def_max_per = 0.9f},
    {.ids = {10},
     .raises = {Plus(&U::magic1, 30), Plus(&U::magic2, 30), Plus(&U::magic3, 30), Plus(&U::magic4, 30),
                Plus(&U::magic5, 30), Plus(&U::magic6, 30)}},
    {.ids = {11, 50}, .raises = {Plus(&U::magic5, 30), Plus(&U::magic_att5, 15)}},
    {.ids = {12}},
    {.ids = {13}, .raises = {Plus(&U::magic1, 20), Plus(&U::magic_att1, 5)}},
    {.ids = {14}, .raises = {Plus(&U::magic_att1, 10)}},
    {.ids = {15}, .raises = {Plus(&U::block, 5)}},
    {.ids = {16, 18}, .raises = {Plus(&U::magic_att1, 15), Plus(&U::att_treatment, 10)}},
    {.ids = {17, 35, 44, 49}, .raises = {Plus(&U::cri, 3), Plus(&U::crs, 15)}},
    {.ids = {19}, .raises = {Plus(&U::block, 5), Plus(&U::magic_att1, 15)}},
    {.ids = {22}, .element = AttType::kDark, .element_percent = 35},
    {.ids = {23}, .raises = {Plus(&U::cri, 3)}, .ranged = true},
    {.ids = {24, 33}, .raises = {Plus(&U::skill_att_per, 10)}},
    {.ids = {25}, .raises = {Plus(&U::magic4, 30), Plus(&U::magic_att4, 15)}},
    {.ids = {26}, .raises = {Plus(&U::damage_att_per, 5), Plus(&U::pet_skill_att, 5)}},
    {.ids = {28}, .raises = {Plus(&U::att_life, 5)}},
    {.ids = {29}, .raises = {Plus(&U::skill_def_per, 10), Plus(&U::magic_att2, 15)}},
    {.ids = {30}, .raises = {Plus(&U::reduction0, 10), Plus(&U::att_treatment, 10)}},
    {.ids = {31}, .raises = {Plus(&U::magic_att6, 10)}},
    {.ids = {32}, .raises = {Plus(&U::magic_att6, 15), Plus(&U::dodge, 5)}},
    {.ids = {34}, .raises = {Plus(&U::magic1, 30)}, .element = AttType::kHoly, .element_percent = 30},
    {.ids = {36}, .raises = {Plus(&U::damage_att_per, 10), Plus(&U::pet_skill_att, 10)}},
    {.ids = {37},
     .raises = {Plus(&U::reduction0, 5), Plus(&U::damage_att_per, 5), Plus(&U::pet_skill_att, 5),
                Plus(&U::pet_skill_def, 5)}},
    {.ids = {38}, .raises = {Plus(&U::magic_att2, 20), Plus(&U::att_treatment, 15)}},
    {.ids = {39}, .raises = {Plus(&U::magic_att6, 25)}},
    {.ids = {40}, .raises = {Plus(&U::magic_att2, 25)}},
    {.ids = {41}, .raises = {Plus(&U::reduction0, 8), Plus(&U::magic_att5, 10)}},
    {.ids = {42}, .raises = {Plus(&U::skill_def_per, 20), Plus(&U::reduction0, 8)}},
    {.ids = {43}, .raises = {Plus(&U::reduction0, 5), Plus(&U::magic_att4, 15)}},
    {.ids = {45}, .att_status = AttType::kFire, .ranged = true},
    {.ids = {46}, .raises = {Plus(&U::magic_att3, 10)}},
    {.ids = {47}, .raises = {Plus(&U::magic_att5, 10)}, .att_status = AttType::kFrost},
    {.ids = {48}, .raises = {Plus(&U::magic3, 30), Plus(&U::magic_att3, 15)}},
    {.ids = {51}, .raises = {Plus(&U::magic_att5, 25)}},
};

}  // namespace

// Raises and element percentages add to what the hero has, so a second call for the same career
// would count it twice. Career 7, for example, adds 30 to magic2 and 15 to magic_att2. The attack
// type and the defence limit are overwritten instead, so the last career applied that names one
// decides.
void AttRun::TransferSave(int transferType) {
    const auto held = [transferType](const Career& career) {
        return std::ranges::find(career.ids, transferType) != career.ids.end();
    };
    const Career* career = std::ranges::find_if(kCareers, held);
    // An id without a record, such as 1, leaves the hero as it is.
    if (career == std::end(kCareers)) return;

    User& hero = *hreo;
    for (const Raise& raise : career->raises) raise.Apply(hero, 0);
    // 0 keeps the type from an earlier career: 4 and then 9 leaves kDark in place, while 4 and
    // then 47 ends with kFrost.
    if (career->att_status) hero.att_status = career->att_status;
    if (career->def_max_per > 0) hero.def_max_per = career->def_max_per;
    if (career->element) {
        const std::string key = std::to_string(career->element);
        // Keyed by the element's number as text, since JSON object keys are strings. Career 22
        // takes a stored 10 to 10 + 35 = 45.
        hero.ordinary_attribute[key] = json::Int(hero.ordinary_attribute, key) + career->element_percent;
    }
    if (career->ranged) UpdateHeroType(hero, hero.Object().Require("Remote"));
}

// Records the career in the save first, then brings the running hero, the open panel and the look
// into line with it. Only the new career's bonus is applied.
void AttRun::TransferSave(Json& user, const std::string& Id) {
    StaticSkill::AddTransfer(user, Id);
    HeroSave::Write(user);
    // An Id that is not a number brings no bonus, though it has been saved and still names the
    // look loaded below.
    if (const auto career = ParseNumber<int>(Id)) TransferSave(*career);

    // The character panel shows the new resistances, and no longer offers careers where it lists them.
    if (GameObject* panel = defprompt->Child("Equip")) {
        // Has to follow the bonus above, or the panel would show the old values.
        SelectHero(*panel, nullptr);
        if (GameObject* careers = panel->Child("Work")) careers->SetActive(false);
    }

    User& hero = *hreo;
    // The old look goes before LoadLook brings the new one, and a hero that has none yet skips
    // this step.
    if (hero.anim) Destroy(&hero.anim->Object());
    // Class "1" with Id "7" gives "Anim/User/1_7", so each pair of class and career needs a look
    // under that name.
    hero.LoadLook("Anim/User/" + json::Text(user, savekey::kClass) + "_" + Id);
    // Hands the current isWalk back in, so that the new look takes up the hero's present walking
    // state.
    hero.SetWalking(hero.isWalk);
}
