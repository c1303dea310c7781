/*
 * Routes a click on any of these buttons by the role stored in "type", to the workshop, the blind
 * box, the boss challenges or the mercenary and skill lists. The workshop rows and their action
 * button also carry a material id and a mode, which the crafts read. Roles that open something
 * from a dialogue close that dialogue, here or in the method they call.
 */
#include "town/Box.h"

#include "battle/AttRun.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "services/HeroSave.h"
#include "services/Home.h"
#include "services/SaveKeys.h"
#include "town/StaticDimension.h"
#include "town/StaticMercenary.h"
#include "town/StaticTask.h"

REGISTER_COMPONENT(Box);

namespace {
constexpr const char* kFirstMercenary = "1";

void CloseDialog() {
    StaticTask::CloseTask(AttRun::Instance->toptra->Require("Task"));
}

}  // namespace

// The base class reads its own fields first; "id" and "status" come on top of them.
void Box::Load(Fields& fields) {
    RoleButton::Load(fields);
    fields.Read("id", id);
    fields.Read("status", status);
}

void Box::OnClick() {
    switch (type) {
        case kWorkshop:
            XsBox();
            break;
        case kChooseMaterial:
            ClickEquip();
            break;
        case kWork: {
            // Nothing is chosen yet.
            if (id.empty()) break;
            const int material = json::ToInt(Json(id));
            // The craft changes the bag, so the list is rebuilt next. That empties both slots, and
            // ClickEquip must come after it to fill them again from this button's id.
            status == kCombine ? Conflate(material) : Split(material);
            XsBox();
            ClickEquip();
            break;
        }
        case kBlindBox:
            CloseDialog();
            BlindBox();
            break;
        case kLadder:
            Challenge();
            break;
        case kRiftChallenge:
            SpaceChallenge();
            break;
        case kCloseBlindBox:
            DimensionClose();
            break;
        case kLeaveRift:
            AttRun::Instance->GameOver(AttRun::kSwitched, 0, 0);
            AttRun::Instance->toptra->Require("Dimension").SetActive(false);
            break;
        case kStunts:
            // The stunt list lives on the new-hero screen of "Home".
            if (Home::Instance) StaticDimension::StuntList();
            break;
        case kCareerSkills:
            CloseDialog();
            StaticDimension::CareerList();
            break;
        case kHireFirstMercenary:
            FirstOneTask();
            break;
        case kMercenaryList:
            CloseDialog();
            StaticMercenary::MerList();
            break;
        default:
            break;
    }
}

// Hires and fields the first mercenary in one change of the save. The record has to exist before
// Deploy, and the save is changed before the run is switched.
void Box::FirstOneTask() {
    HeroSave::Change([](Json& user) {
        user[savekey::kDie] = 1;
        if (!json::Get(user, savekey::kMer).is_object()) user[savekey::kMer] = Json::object();
        // A fresh record would wipe the strengthening and equipment of one already hired.
        if (!json::Has(user[savekey::kMer], kFirstMercenary))
            StaticMercenary::SaveMercenary(user, kFirstMercenary);
        StaticMercenary::Deploy(user, kFirstMercenary);
    });
    CloseDialog();
    AttRun::Instance->GameOver(AttRun::kSwitched, 0, 0);
}
