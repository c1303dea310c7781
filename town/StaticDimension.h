#pragma once

#include "platform/io/Json.h"

class GameObject;

// Rules of stunts, the daily career-skill offers and the boss-skill panel.
class StaticDimension {
public:
    // Offers a day holds at most, and the draws it may take to find them.
    static constexpr int kOffers = 3;
    static constexpr int kDrawAttempts = 20;

    // Fills the stunt list of the new-hero screen, once.
    static void StuntList();
    // Draws the day's offers into `day_skill` of the given save, which the caller writes.
    static void Career(Json& user);
    // The tier, "1" to "3", of a roll of 1 to 100.
    static const char* TierOf(int roll);
    // Shows the saved offers.
    static void CareerList();
    // Pauses the battle, opens the boss-skill panel emptied and returns its list.
    static GameObject& BossSkillText();
};
