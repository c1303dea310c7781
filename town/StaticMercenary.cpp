/*
 * Creates mercenary records in the save and turns a deployed one into a unit of the battle.
 * SaveMercenary writes the starting record; MerRun looks for a record marked for battle, and Spawn
 * builds its unit, restores its skills and ties it to the battle button. SaveSkill serves both
 * this restoring and Mercenary::Learn, so stored and newly learned skills take the same path.
 * AttRun's `mercenaryJob` picks the tables, so it must be set first.
 */
#include "town/StaticMercenary.h"

#include <algorithm>

#include "battle/AttRun.h"
#include "battle/StaticSkill.h"
#include "battle/User.h"
#include "platform/io/Log.h"
#include "platform/io/Numbers.h"
#include "services/PublicText.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"
#include "town/Box.h"
#include "town/Mercenary.h"
#include "town/StaticTask.h"

namespace {

constexpr int kRanged = 2;
constexpr int kActiveSkill = 1;
constexpr Vec2 kStartOffset{-0.5f, 0};
// Hero and mercenary rally to one point; drawn apart, both can be seen.
constexpr Vec2 kDrawOffset{-0.6f, -0.25f};

void LearnSkills(User& unit, const Json& record) {
    if (!json::Has(record, savekey::kSkill)) return;
    unit.mercenarySkill = Json::object();
    // The changeable table is needed because SaveSkill writes the level and id into the record it
    // is given.
    Json& skills = Tables::MercenarySkillsToChange(AttRun::Instance->mercenaryJob);
    for (const auto& [id, level] : json::Get(record, savekey::kSkill).items()) {
        // The table is the only source of skill records: a save from elsewhere may name others.
        if (!json::Get(skills, id).is_object()) {
            Log::Info("the mercenary skill " + id + " is unknown; it is left out");
            continue;
        }
        StaticMercenary::SaveSkill(unit, id, json::ToInt(level), skills[id], 1);
    }
}

void Spawn(const std::string& id, const Json& record, const Json& row) {
    const GameObject& root = AttRun::Instance->Object();
    root.Require("Bottom/Btn/Mercenary").SetActive(true);

    GameObject& object = Tool::LoadByName("Att/User", root.Require("Users"));
    object.name = "mer" + id;
    object.Move(kStartOffset);
    for (GameObject* part : object.Children()) {
        // Only the drawn parts move; the Remote sensor stays at the unit's own position.
        if (part->name != "Remote") part->Move(kDrawOffset);
    }

    User& unit = object.Require<User>();
    unit.LoadLook("Anim/Mercenary/" + id);
    unit.RefreshAttribute();
    unit.InitializationGo(record);
    unit.isuser = true;
    unit.mercenary_id = ParseNumber<int>(id).value_or(0);
    unit.AddSideBar("Att/Sideline/LeftBlood", root.Require("LeftBloods"), json::Text(row, "name"));

    GameObject& sensor = object.Require("Remote");
    // Off for every mercenary at first; only a ranged one has the sensor passed on to
    // UpdateHeroType.
    sensor.SetActive(false);
    if (json::Int(row, "type") == kRanged) {
        AttRun::UpdateHeroType(unit, sensor);
        unit.att_status = json::Int(row, "att_type");
    }
    LearnSkills(unit, record);
    // Comes after the record and the skills, so that life is filled to a maximum that already
    // includes whatever they change.
    unit.life = unit.MaxLife();
    Mercenary& button = root.Require("Bottom/Btn/Mercenary").Require<Mercenary>();
    button.id = unit.mercenary_id;
    // Without the unit, Mercenary::DisplayMercenary would only log and open nothing.
    button.user = &unit;
}

}  // namespace

void StaticMercenary::SaveMercenary(Json& user, const std::string& id) {
    const Json& row = json::Get(Tables::Mercenaries(AttRun::Instance->mercenaryJob), id);
    // Thrown before the save is touched, so an unknown id leaves no half-made record.
    if (!row.is_object()) throw ContentError("the mercenary table has no mercenary " + id);
    // Overwrites any record under this id, strengthening and equipment included. kWar starts at 0,
    // so MerRun passes the mercenary over until it is deployed.
    user[savekey::kMer][id] = {
        {savekey::kAtt, json::Get(row, "att")},
        {savekey::kDef, json::Get(row, "def")},
        {savekey::kLife, json::Get(row, "life")},
        {savekey::kStrAtt, 0},
        {savekey::kStrDef, 0},
        {savekey::kStrLife, 0},
        {savekey::kSkill, json::Get(row, "skill")},
        {savekey::kEquips, Json::object()},
        {savekey::kWar, 0},
    };
}

void StaticMercenary::FirstOneTask() {
    AttRun::Instance->Pause();
    GameObject& dialog = AttRun::Instance->toptra->Require("Task");
    dialog.SetActive(true);
    StaticTask::TaskDis(dialog, "Img/Bg/Mercenary/1",
                        "你好，我叫克罗，就你这水平在外面会很危险，要不要雇佣我，我来带你飞。", 1);
    dialog.Require("Bottom/Btns/Image").SetActive(false);
    GameObject& hire = dialog.Require("Bottom/Btns/BoxBtn");
    hire.SetActive(true);
    // The shared dialog button gets its role here, so the click is handled by Box.
    hire.Require<Box>().type = Box::kHireFirstMercenary;
    PublicText::In(hire).text = "雇佣";
}

void StaticMercenary::MerRun(const Json& user, const Json& merjob) {
    const Json& rows = json::Get(merjob, "user");
    for (const auto& [id, record] : json::Get(user, savekey::kMer).items()) {
        if (json::Int(record, savekey::kWar) != 1) continue;
        // Paths are made from the id, so only ids the table knows may make them.
        if (!json::Get(rows, id).is_object()) {
            Log::Info("the mercenary " + id + " is unknown; it stays out of the battle");
            continue;
        }
        // The return ends the search, so at most one mercenary enters. An unknown id before it
        // only skips its own record.
        return Spawn(id, record, json::Get(rows, id));
    }
}

// Callers must expect null for an id that is not in the current job's table.
const Json* StaticMercenary::Row(const std::string& id) {
    const Json& row = json::Get(Tables::Mercenaries(AttRun::Instance->mercenaryJob), id);
    if (row.is_object()) return &row;
    Log::Info("the mercenary " + id + " is unknown; it is left out");
    return nullptr;
}

// An active skill is stored on the unit and ignores `type`; any other goes to StaticSkill with
// `type` and the level. Either way `skjob`, the caller's own record, is changed.
void StaticMercenary::SaveSkill(User& use, const std::string& id, int lv, Json& skjob, int type) {
    if (json::Int(skjob, "type") == kActiveSkill) {
        skjob["lv"] = lv;
        skjob["max_time_spe"] = json::Get(skjob, "max_time");
        skjob["id"] = id;
        // The unit gets a copy made after the fields above are set, so their order matters. An
        // upgrade from level 2 to 3 replaces the old entry under the same id.
        use.mercenarySkill[id] = skjob;
        return;
    }
    skjob["id"] = id;
    StaticSkill::SavePassiveSkill(use, skjob, type, lv);
}
