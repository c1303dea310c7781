#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/io/Json.h"

// Rules of quests and the dialogue panel.
class StaticTask {
public:
    // The monster level of the furthest stage the hero has reached.
    static int GetMaxLv();
    // Drops one of the items a quest asks for, unless the hero has enough. The caller saves.
    static void AddTaskEquip(Json& user, const Json& taskjob);
    // An equipment's table record, whether it stands alone or belongs to a set; null when unknown.
    static const Json& GetEquipId(int equipid);

    // The dialogue panel. imgtype 1 shows the portrait `img`, any other the panel's fixed one.
    static void TaskDis(const GameObject& tasktra, std::string img, std::string describe, int imgtype);
    static void CloseTask(GameObject& tasktra);

    // TODO(quests): complete the quest and pay its reward.
    static void OverTask(int /*task_id*/, int /*lnid*/) {}
};
