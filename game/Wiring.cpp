// Connects the layers: the hooks that a lower one offers are filled in with what the layers above
// it do, once, when the program starts.

#include <string>

#include "battle/AttRun.h"
#include "battle/RunEvents.h"
#include "progression/Drug.h"
#include "progression/Equip.h"
#include "town/DayExp.h"
#include "town/Dungeons.h"
#include "town/StaticMercenary.h"
#include "town/StaticTask.h"
#include "town/Task.h"

namespace {

// The lambdas look up the Instance pointers when a hook fires, not here, so connecting needs no
// scene. By the time a hook runs, the instance it uses must exist.
void ConnectBattle() {
    RunEvents::mercenaryOffered = &StaticMercenary::FirstOneTask;
    RunEvents::runStarted = [](int day) { DayExp::Instance->RefreshStamina(day); };
    RunEvents::mercenaryCalled = &StaticMercenary::MerRun;
    RunEvents::questBossWon = [](int task_id) { StaticTask::OverTask(task_id, 0); };
    RunEvents::fieldEventPlaced = [](const GameObject& marker, int type) {
        Task& task = marker.Require<Task>();
        task.tra = AttRun::Instance->tasktra;
        task.type = type;
    };
    // Looks below the same tasktra that each placed marker was given, so both hooks depend on the
    // run that is current when they fire.
    RunEvents::fieldEventFilled = [] {
        AttRun::Instance->tasktra->Require("Num1/Btns/Btn1").Require<Task>().SkillOver();
    };
    RunEvents::potionSlotFilled = [](const GameObject& slot, std::string id) {
        slot.Require<Drug>().id = std::move(id);
    };
    RunEvents::potionSlotReady = [](const GameObject& slot) { slot.Require<Drug>().ClearCooldown(); };
    RunEvents::dropListed = [](const GameObject& row, Json drop) {
        row.Require<Equip>().eqJob = std::move(drop);
    };
}

// The slot number is stored as text, so slot 2 becomes "2". The potion is handed on by address, so
// the button refers to that very object.
void ConnectProgression() {
    Drug::dungeonSlotOffered = [](const GameObject& button, int slot, const std::string& id) {
        Dungeons& dungeons = button.Require<Dungeons>();
        dungeons.num = std::to_string(slot);
        dungeons.drug_id = id;
    };
    Drug::permanentDrinkOffered = [](const GameObject& button, GameObject& potion) {
        button.Require<Dungeons>().gameTra = &potion;
    };
}

// The constant exists for its initialiser, which makes the connections as a side effect. Nothing
// reads its value, so this object file has to be linked in by itself, not picked from a static
// library on demand.
const bool connected = [] {
    ConnectBattle();
    ConnectProgression();
    return true;
}();

}  // namespace
