#include "town/StaticMercenary.h"

#include "battle/AttRun.h"
#include "battle/User.h"
#include "platform/io/Numbers.h"
#include "services/PublicText.h"
#include "services/Tool.h"
#include "town/Box.h"
#include "town/StaticTask.h"

namespace {

constexpr int kRanged = 2;
constexpr Vec2 kStartOffset{-0.5f, 0};
// Hero and mercenary rally to one point; drawn apart, both can be seen.
constexpr Vec2 kDrawOffset{-0.6f, -0.25f};

void Spawn(const std::string& id, const Json& record, const Json& row) {
    const GameObject& root = AttRun::Instance->Object();
    root.Require("Bottom/Btn/Mercenary").SetActive(true);

    GameObject& object = Tool::LoadByName("Att/User", root.Require("Users"));
    object.name = "mer" + id;
    object.Move(kStartOffset);
    for (GameObject* part : object.Children()) {
        if (part->name != "Remote") part->Move(kDrawOffset);
    }

    User& unit = object.Require<User>();
    unit.LoadLook("Anim/Mercenary/" + id);
    unit.RefreshAttribute();
    unit.InitializationGo(record);
    unit.isuser = 1;
    unit.mercenary_id = ParseNumber<int>(id).value_or(0);
    unit.AddSideBar("Att/Sideline/LeftBlood", root.Require("LeftBloods"), json::Text(row, "name"));

    GameObject& sensor = object.Require("Remote");
    sensor.SetActive(false);
    if (json::Int(row, "type") == kRanged) {
        AttRun::UpdateHeroType(unit, sensor);
        unit.att_status = json::Int(row, "att_type");
    }
    // TODO(mercenary skills): apply the record's "skill", and link the battle button to the unit.
    unit.life = unit.MaxLife();
}

}  // namespace

void StaticMercenary::SaveMercenary(Json& user, const std::string& id) {
    const Json& row = json::Get(json::Get(AttRun::Instance->mercenaryJob, "user"), id);
    if (!row.is_object()) throw ContentError("the mercenary table has no mercenary " + id);
    user["mer"][id] = {
        {"att", json::Get(row, "att")},
        {"def", json::Get(row, "def")},
        {"life", json::Get(row, "life")},
        {"str_att", 0},
        {"str_def", 0},
        {"str_life", 0},
        {"skill", json::Get(row, "skill")},
        {"equips", Json::object()},
        {"war", 0},
    };
}

void StaticMercenary::FirstOneTask() {
    AttRun::Instance->gameType = AttRun::kPaused;
    GameObject& dialog = AttRun::Instance->toptra->Require("Task");
    dialog.SetActive(true);
    StaticTask::TaskDis(dialog, "Img/Bg/Mercenary/1",
                        "你好，我叫克罗，就你这水平在外面会很危险，要不要雇佣我，我来带你飞。", 1);
    dialog.Require("Bottom/Btns/Image").SetActive(false);
    GameObject& hire = dialog.Require("Bottom/Btns/BoxBtn");
    hire.SetActive(true);
    hire.Require<Box>().type = Box::kHireFirstMercenary;
    PublicText::In(hire).text = "雇佣";
}

void StaticMercenary::MerRun(const Json& user, const Json& merjob) {
    for (const auto& [id, record] : json::Get(user, "mer").items()) {
        if (json::Int(record, "war") == 1) return Spawn(id, record, json::Get(json::Get(merjob, "user"), id));
    }
}
