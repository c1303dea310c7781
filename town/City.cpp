#include "town/City.h"

#include "battle/AttRun.h"
#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(City);

void City::OnClick() {
    AttRun& run = *AttRun::Instance;
    GameObject& town = *run.city;
    switch (type) {
        case kOpenTown:
            run.gameType = AttRun::kPaused;
            town.SetActive(true);
            town.Require("Bg").SetActive(true);
            town.Require("Center").SetActive(true);
            // The travelling merchant's view shares the root.
            town.Require("Bg2").SetActive(false);
            town.Require("Merchant").SetActive(false);
            break;
        case kLeaveTown:
            town.SetActive(false);
            // The next run is built from the save, with whatever the town changed.
            run.GameOver(AttRun::kSwitched, 0, 0);
            break;
        default:
            break;
    }
}
