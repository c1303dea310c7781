/*
 * Turns a click on a home-screen button into one step of making or opening a hero, with `type`
 * picking the step. Making one runs through class, points and stunt to Create, which stores the
 * new save and registers it before "Level" loads. The choices made on the way are kept in three
 * places: the class in a preference, the points only as label texts, and the stunt in the create
 * button's `id`. Opening a hero either plays the save on this device or has Tool switch to
 * another.
 */
#include "services/Hero.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/io/Numbers.h"
#include "platform/ui/Image.h"
#include "services/GameServer.h"
#include "services/HeroSave.h"
#include "services/PrefKeys.h"
#include "services/PublicText.h"
#include "services/StaticDimensionStunts.h"
#include "services/Tables.h"
#include "services/Tool.h"

REGISTER_COMPONENT(Hero);

namespace {

constexpr int kClasses = 4;
constexpr int kLifePerPoint = 5;
constexpr Color kStuntTint{1, 1, 1, 0.16470589f};
constexpr Color kChosenStuntTint{0, 1, 0.3254902f, 0.16470589f};

GameObject& Screen(std::string_view path) {
    return Tool::Instance->Object().Require(path);
}

// A label whose text is no number counts as 0, so an empty free-points label reads as nothing left
// to spend.
int NumberOn(const GameObject& object) {
    return ParseNumber<int>(PublicText::In(object).text).value_or(0);
}

void AddToNumberOn(const GameObject& object, int amount) {
    PublicText::In(object).text = std::to_string(NumberOn(object) + amount);
}

}  // namespace

void Hero::Load(Fields& fields) {
    RoleButton::Load(fields);
    fields.Read("id", id);
}

// The floor has to be read before the player moves any points, since the label is the only record
// of the starting value. The other roles leave `floor_` at 0 and do not use it.
void Hero::Start() {
    if (type == kTakePointBack) floor_ = NumberOn(Object().RequireParent().Require("Num"));
}

void Hero::OnClick() {
    // These roles may replace the hero on this device or list the heroes, so they ignore clicks
    // while Tool is busy with one. The other roles still work meanwhile.
    const bool picksHero = type == kCreate || type == kOpenRoster || type == kOpenHero;
    if (picksHero && Tool::Instance->IsHeroBusy()) return;

    GameObject& panel = Object().RequireParent();
    switch (type) {
        case kNewHero:
            panel.RequireParent().SetActive(false);
            Screen("HeroTop").SetActive(true);
            Screen("HeroBottom").SetActive(true);
            ShowClass(1);
            break;
        case kPreviousClass: ShowClass(Prefs().GetInt(pref::kCreateUserId) - 1); break;
        case kNextClass: ShowClass(Prefs().GetInt(pref::kCreateUserId) + 1); break;
        case kTakePointBack: MovePoints(-1); break;
        case kSpendPoint: MovePoints(1); break;
        case kConfirmPoints: ConfirmPoints(); break;
        case kOpenRoster: OpenRoster(); break;
        case kOpenHero: OpenHero(); break;
        // Leaving creation is an ordinary close that must also hide "HeroBottom", which is a
        // screen of its own.
        case kCloseCreation: Screen("HeroBottom").SetActive(false); [[fallthrough]];
        case kClose:
            panel.SetActive(false);
            Screen("Home").SetActive(true);
            break;
        case kSelectStunt: SelectStunt(); break;
        case kCreate: Create(); break;
    }
}

// The clamp stops the arrows at both ends: from class 4, next asks for 5 and shows 4 again; from
// class 1, previous asks for 0 and shows 1. The clamped class is what gets stored, because Create
// later reads it from the preference.
void Hero::ShowClass(int heroClass) const {
    heroClass = std::clamp(heroClass, 1, kClasses);
    Prefs().SetInt(pref::kCreateUserId, heroClass);
    const Json& record = json::Get(Tables::HeroClasses(), heroClass);
    std::string traits;
    for (const Json& trait : json::Get(record, "speciality")) {
        // Type 1 traits are green and others red, each on a line of its own.
        traits += json::Int(trait, "type") == 1 ? "<color=#289667>" : "<color=#FF3E50>";
        traits += json::Text(trait, "val") + "</color>\r\n";
    }
    PublicText::In(Screen("HeroTop/LeftText")).text = json::Text(record, "name");
    PublicText::In(Screen("HeroTop/RightText")).text = traits;
    // The "_1" is the career that HeroSave::Create gives a new hero, so class 3 shows portrait
    // "3_1".
    Screen("HeroTop/HeroImg").Require<Image>().sprite = Portrait(std::to_string(heroClass) + "_1");
}

// Moves one point between the free points and the stat of this button's row; `points` is 1 or -1.
// A "Life" point is worth 5 both ways: with life 50 and 3 free points, spending gives 55 and 2,
// and taking back gives 50 and 3 again. Because the steps match, the stat lands exactly on its
// floor and cannot pass it.
void Hero::MovePoints(int points) const {
    const GameObject& row = Object().RequireParent();
    const GameObject& stat = row.Require("Num");
    const GameObject& freePoints = Screen("HeroBottom/SyNum");
    if (points > 0 ? NumberOn(freePoints) <= 0 : NumberOn(stat) <= floor_) return;
    AddToNumberOn(stat, points * (row.name == "Life" ? kLifePerPoint : 1));
    AddToNumberOn(freePoints, -points);
}

void Hero::ConfirmPoints() const {
    if (NumberOn(Screen("HeroBottom/SyNum")) > 0) return Tool::Instance->NoText("请分配完自由点数");
    Screen("HeroBottom").SetActive(false);
    Screen("HeroTop").SetActive(false);
    Screen("HeroStunt").SetActive(true);
    StaticDimension::StuntList();

    // Shows which stunt the hero gets if the player picks none.
    const std::string& preset = Screen("HeroStunt/Btn").Require<Hero>().id;
    // `preset` refers to the button's own id. SelectStunt writes the same text back into it, so
    // the comparison still holds for the rows that follow. If no row matches, the button keeps its
    // preset.
    for (const Hero* row : Screen("HeroStunt/Attribute").GetAllInChildren<Hero>()) {
        if (row->id == preset) row->SelectStunt();
    }
}

// Repaints every row, so that the earlier choice loses its tint, then hands the id to the create
// button, whose Create puts it in the save.
void Hero::SelectStunt() const {
    for (const GameObject* row : Screen("HeroStunt/Attribute").Children()) {
        row->Require<Image>().color = row == &Object() ? kChosenStuntTint : kStuntTint;
    }
    Screen("HeroStunt/Btn").Require<Hero>().id = id;
}

void Hero::Create() const {
    // What the outgoing hero has won since its last upload exists nowhere else.
    if (HeroSave::Exists() && HeroSave::IsRegistered(HeroSave::Peek())) GameServer::SaveHero();

    // The upload above has already built its form, so overwriting the save here does not change
    // what it sends. The new save must be in place before CreateUserQrt starts, as requests read
    // the preferences.
    HeroSave::Write(HeroSave::Create({.heroClass = Prefs().GetInt(pref::kCreateUserId),
                                      .att = PublicText::In(Screen("HeroBottom/Attribute/Att/Num")).text,
                                      .def = PublicText::In(Screen("HeroBottom/Attribute/Def/Num")).text,
                                      .life = PublicText::In(Screen("HeroBottom/Attribute/Life/Num")).text,
                                      .stunt = id}));
    if (Prefs().GetString(pref::kAutomatic).empty()) Prefs().SetString(pref::kAutomatic, "{}");
    // Rows listed earlier no longer say what is on this device.
    Tool::deleteDelGame(Screen("HeroLoad/Center"));
    // Owned by Tool, so that closing the panel does not lose the reply.
    Tool::Instance->StartRoutine(CreateUserQrt());
}

// An empty list is what triggers loading; rows that are already there are shown again without a
// request.
void Hero::OpenRoster() const {
    Screen("HeroLoad").SetActive(true);
    if (Screen("HeroLoad/Center").ChildCount() == 0) Tool::Instance->LoadUser();
    Object().RequireParent().RequireParent().SetActive(false);
}

// The hero already on this device opens from its local save, without a switch. Exists is asked
// first because Peek throws when there is no save.
void Hero::OpenHero() const {
    if (HeroSave::Exists() && HeroSave::ServerId(HeroSave::Peek()) == id) {
        LoadScene("Level");
    } else {
        Tool::Instance->SwitchUser(id);
    }
}

// Static, since the button may be gone by the time the reply arrives. `problem` lives in the
// routine itself, so the pointer stays good across the wait. On failure the player stays here and
// the new save remains stored.
Routine Hero::CreateUserQrt() {
    std::string problem;
    co_await Tool::Instance->RegisterHero(&problem);
    if (problem.empty()) {
        LoadScene("Level");
    } else {
        Tool::Instance->NoText(problem);
    }
}
