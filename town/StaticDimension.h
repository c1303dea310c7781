#pragma once

#include "platform/io/Json.h"
#include "services/StaticDimensionStunts.h"

class GameObject;

// Rules of stunts, the daily career-skill offers and the boss-skill panel.
namespace StaticDimension {

// Offers a day holds at most, and the draws it may take to find them.
inline constexpr int kOffers = 3;
inline constexpr int kDrawAttempts = 20;

// Draws the day's offers into `day_skill` of the given save, which the caller writes.
void Career(Json& user);
// The tier, "1" to "3", of a roll of 1 to 100.
const char* TierOf(int roll);
// Shows the saved offers.
void CareerList();
// Pauses the battle, opens the boss-skill panel emptied and returns its list.
GameObject& BossSkillText();

}  // namespace StaticDimension
