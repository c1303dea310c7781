#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/StaticTaskItems.h"
#include "platform/core/GameObject.h"
#include "platform/io/Json.h"

// Rules of quests, of the dialogue panel and of the travelling merchant's favour.
namespace StaticTask {

// Values of a quest's `type`; any other asks for goods.
inline constexpr int kStrengthGoal = 3;
inline constexpr int kChallengeReward = 4;
// The favour level at which the account gains the merchant's artifact, and that artifact.
inline constexpr int kTopFavour = 5;
inline constexpr char kMerchantArtifact[] = "100";

// The dialogue panel. imgtype 1 shows the portrait `img`, any other the panel's fixed one.
void TaskDis(const GameObject& tasktra, std::string img, std::string describe, int imgtype);
void CloseTask(GameObject& tasktra);
// Starts a new line on the panel's typewriter, whatever it was typing.
void Say(const GameObject& tasktra, std::string text);

// Quests (StaticTask.cpp). A lnid above 0 also moves the merchant's storyline there.
void OverTask(int task_id, int lnid);
// The reward of a challenge: permanent stats, a step of an NPC and an item.
void Challenge(const Json& tasp);
// A new item for the hero, shown on the blind-box panel. The caller saves.
void GetEquip(Json& user, int equipid);
// Whether the hero holds every good a quest asks for: gold, diamonds or bag items.
bool HasGoods(const Json& user, const Json& goods);
// How many of one good the hero holds.
int64_t Held(const Json& user, std::string_view good);
// Whether a career id is among those the hero has passed, a text such as "1,11".
bool HasPassed(const Json& user, std::string_view career);
// Appends a quest to the active ones, unless it is there already.
void AddQuest(Json& user, const Json& task_id);

// The merchant's favour (StaticTaskFavour.cpp): points won, the bar on her panel and the points
// that leave a level.
void AddLnExp(int exp);
void GetExp();
int GetExp(int lnnum);

// A shop price after the account's trading talent; never below 0.
int64_t ShopPrice(int64_t money);

}  // namespace StaticTask
