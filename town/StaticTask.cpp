#include "town/StaticTask.h"

#include "battle/AttRun.h"
#include "platform/ui/Image.h"
#include "progression/StaticEquip.h"
#include "services/HeroSave.h"
#include "services/PlotText.h"
#include "services/Tool.h"

int StaticTask::GetMaxLv() {
    const Json& user = HeroSave::Peek();
    const Json& region = AttRun::Region(json::Int(user, "barrier_max"));
    return json::Int(region, "min_level") + json::Int(user, "barrier_max_num") - 1;
}

void StaticTask::AddTaskEquip(Json& user, const Json& taskjob) {
    const Json& goods = json::Get(taskjob, "num");
    if (!goods.is_object() || goods.empty()) return;
    const auto wanted = std::next(goods.begin(), Tool::GetRandom(0, static_cast<int>(goods.size())));
    // A quest may also ask for gold or diamonds, which are no items of the bag.
    if (wanted.key() == "money" || wanted.key() == "masonry") return;
    if (json::Long(user["knapsack"], wanted.key()) >= json::ToLong(*wanted)) return;
    json::Add(user["knapsack"], wanted.key(), 1);
    AttRun::Instance->overEquip.push_back({{"type", RunDrop::kItem}, {"id", wanted.key()}});
}

const Json& StaticTask::GetEquipId(int equipid) {
    return StaticEquip::Row(std::to_string(equipid));
}

void StaticTask::TaskDis(const GameObject& tasktra, std::string img, std::string describe, int imgtype) {
    GameObject& portrait = tasktra.Require("Right");
    portrait.SetActive(imgtype == 1);
    tasktra.Require("Right2").SetActive(imgtype != 1);
    if (imgtype == 1) portrait.Require<Image>().sprite = {std::move(img)};
    tasktra.Require("Bottom/Text").Require<PlotText>().spe_text = std::move(describe);
}

void StaticTask::CloseTask(GameObject& tasktra) {
    tasktra.SetActive(false);
    tasktra.Require("Bottom/Text").Require<PlotText>().Reset();
}
