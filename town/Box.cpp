#include "town/Box.h"

#include "battle/AttRun.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "services/HeroSave.h"
#include "town/StaticMercenary.h"
#include "town/StaticTask.h"

REGISTER_COMPONENT(Box);

namespace {
constexpr const char* kFirstMercenary = "1";
}  // namespace

void Box::Load(Fields& fields) {
    RoleButton::Load(fields);
    fields.Read("status", status);
}

void Box::OnClick() {
    switch (type) {
        case kLeaveRift:
            AttRun::Instance->GameOver(AttRun::kSwitched, 0, 0);
            AttRun::Instance->toptra->Require("Dimension").SetActive(false);
            break;
        case kHireFirstMercenary: FirstOneTask(); break;
        default: break;
    }
}

void Box::FirstOneTask() {
    HeroSave::Change([](Json& user) {
        user["die"] = 1;
        if (!json::Get(user, "mer").is_object()) user["mer"] = Json::object();
        // A fresh record would wipe the strengthening and equipment of one already hired.
        if (!json::Has(user["mer"], kFirstMercenary)) StaticMercenary::SaveMercenary(user, kFirstMercenary);
        StaticMercenary::Deploy(user, kFirstMercenary);
    });
    StaticTask::CloseTask(AttRun::Instance->toptra->Require("Task"));
    AttRun::Instance->GameOver(AttRun::kSwitched, 0, 0);
}
