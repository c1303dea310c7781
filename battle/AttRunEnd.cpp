// AttRun: ending a run, stage progress and the result panel.

#include "battle/Anim.h"
#include "battle/AttRun.h"
#include "battle/Enemy.h"
#include "battle/Fire.h"
#include "battle/RunEvents.h"
#include "battle/Skill.h"
#include "battle/StaticTaskItems.h"
#include "battle/User.h"
#include "platform/io/Log.h"
#include "platform/ui/Image.h"
#include "services/HeroSave.h"
#include "services/PrefKeys.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"

void AttRun::GameOver(OverType overtype, int go_dungeons_num, int task_id) {
    if (task_boss_id > 0) {
        TaskOver(overtype);
        // An entry has been paid for by now, so it still takes place.
        dungeons_num = go_dungeons_num;
        return;
    }
    // `isrun` keeps a second call from advancing twice.
    const bool advances = overtype == kWon && isrun == 1 && !IsDungeonMode() && task_id == 0 &&
                          Prefs().GetInt(pref::kLevelRun) == 0;

    gameType = kPaused;
    dungeons_num = go_dungeons_num;
    task_boss_id = task_id;
    enemy_num = 0;
    isrun = 0;
    isoverrun = 0;
    ++run_number_;
    ClearField();
    if (advances) AdvanceStage();
}

void AttRun::OverRun() {
    isovertime = 0;
    isoverrun = 1;
    GameObject& panel = defprompt->Require("GameOver");
    panel.SetActive(true);
    panel.Require("EquipContent").SetActive(false);
    panel.Require("Knapsack").SetActive(false);
    GameObject& list = panel.Require("Center");
    Tool::deleteDelGame(list);
    if (!IsDungeonMode()) return;
    for (Json& drop : overEquip) ListDrop(drop, list);
}

// Reads the save itself: the boss's rewards have just been written to it.
void AttRun::SaveSecret() const {
    HeroSave::Change([this](Json& user) {
        Json& cleared = user[savekey::kSecretRealm][std::to_string(dungeons_num)];
        cleared = cleared.is_null() ? 1 : std::max(json::ToInt(cleared), secret_realm_lv);
    });
}

void AttRun::TaskOver(OverType tasktype) {
    if (tasktype == kWon) RunEvents::Tell(RunEvents::questBossWon, task_boss_id);
    task_boss_id = 0;
    GameOver(kSwitched, 0, 0);
}

void AttRun::ClearField() {
    defprompt->Require("GameOver").SetActive(false);
    DestroyAll<User>(At("Users"));
    DestroyAll<Anim>(At("LeftBloods"));
    DestroyAll<Anim>(At("RightBloods"));
    for (Enemy* monster : At("EnemyPool").GetAllInChildren<Enemy>()) monster->Object().SetActive(false);
    DestroyAll<Enemy>(At("BossPool"));
    DestroyAll<Skill>(At("Bottom/Btm/Skills"));
    DestroyAll<Fire>(At("Fire"));
}

void AttRun::AdvanceStage() {
    HeroSave::Change([](Json& user) {
        int region = json::Int(user, savekey::kBarrier);
        int stage = json::Int(user, savekey::kBarrierNum);
        if (stage < json::Int(Tables::Region(region), "max_level")) {
            user[savekey::kBarrierNum] = ++stage;
        } else if (!Tables::Region(region + 1).is_null()) {
            user[savekey::kBarrier] = ++region;
            user[savekey::kBarrierNum] = stage = 1;
        }

        const int furthestRegion = json::Int(user, savekey::kBarrierMax);
        if (furthestRegion < region) {
            user[savekey::kBarrierMax] = region;
            user[savekey::kBarrierMaxNum] = 1;
        } else if (furthestRegion == region && json::Int(user, savekey::kBarrierMaxNum) < stage) {
            user[savekey::kBarrierMaxNum] = stage;
        }
    });
}

// The entry also gets what the detail view shows; the shared table record stays as it is.
void AttRun::ListDrop(Json& drop, GameObject& list) {
    const int id = json::Int(drop, "id");
    const int type = json::Int(drop, "type");
    const Json& record = type == RunDrop::kEquipment ? StaticTask::GetEquipId(id)
                         : type == RunDrop::kItem    ? Tables::Item(id)
                                                     : Tables::Artifact(id);
    if (record.is_null())
        return Log::Error("the equipment table has no record of the drop " + json::Dump(drop));

    Sprite icon;
    if (type == RunDrop::kEquipment) {
        icon = {"Img/" + json::Text(record, "ico")};
        drop[savekey::item::kQhlv] = 0;
        for (const char* key : {"name", "attribute", "special", "ico"}) {
            if (json::Has(record, key)) drop[key] = json::Get(record, key);
        }
        drop["quality"] = json::Int(drop, savekey::item::kQu);
    } else if (type == RunDrop::kItem) {
        icon = {"Img/Bg/b1", json::Int(record, "ico")};
    } else {
        icon = {"Img/Bg/Artifact/" + json::Text(record, "ico")};
        drop["name"] = "（神器碎片）" + json::Text(record, "name");
    }
    const GameObject& row = Tool::LoadByName("Att/OverEquip", list);
    RunEvents::Tell(RunEvents::dropListed, row, drop);
    row.Require("EquipImg").Require<Image>().sprite = icon;
}
