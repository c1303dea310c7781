#include <gtest/gtest.h>

#include "battle/RunEvents.h"
#include "progression/Drug.h"

namespace {

// A lower layer tells a higher one what happened only through hooks, which game/ fills in as the
// program starts: one left empty would drop its rule without a word.
TEST(Layers, EveryHookThatALowerLayerOffersIsFilledIn) {
    const std::pair<const char*, bool> hooks[] = {
        {"mercenaryOffered", RunEvents::mercenaryOffered != nullptr},
        {"runStarted", RunEvents::runStarted != nullptr},
        {"mercenaryCalled", RunEvents::mercenaryCalled != nullptr},
        {"questBossWon", RunEvents::questBossWon != nullptr},
        {"fieldEventPlaced", RunEvents::fieldEventPlaced != nullptr},
        {"fieldEventFilled", RunEvents::fieldEventFilled != nullptr},
        {"potionSlotFilled", RunEvents::potionSlotFilled != nullptr},
        {"potionSlotReady", RunEvents::potionSlotReady != nullptr},
        {"dropListed", RunEvents::dropListed != nullptr},
        {"dungeonSlotOffered", Drug::dungeonSlotOffered != nullptr},
        {"permanentDrinkOffered", Drug::permanentDrinkOffered != nullptr},
    };
    for (const auto& [name, filled] : hooks) EXPECT_TRUE(filled) << name;
}

}  // namespace
