#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/io/Json.h"

// Rules of quests, of the dialogue panel and of the travelling merchant's favour.
class StaticTask {
public:
    // Values of a quest's `type`; any other asks for goods.
    static constexpr int kStrengthGoal = 3;
    static constexpr int kChallengeReward = 4;
    // The favour level at which the account gains the merchant's artifact, and that artifact.
    static constexpr int kTopFavour = 5;
    static constexpr char kMerchantArtifact[] = "100";

    // The monster level of the furthest stage the hero has reached.
    static int GetMaxLv();
    // Drops one of the items a quest asks for, unless the hero has enough. The caller saves.
    static void AddTaskEquip(Json& user, const Json& taskjob);
    // An equipment's table record, whether it stands alone or belongs to a set; null when unknown.
    static const Json& GetEquipId(int equipid);

    // The dialogue panel. imgtype 1 shows the portrait `img`, any other the panel's fixed one.
    static void TaskDis(const GameObject& tasktra, std::string img, std::string describe, int imgtype);
    static void CloseTask(GameObject& tasktra);
    // Starts a new line on the panel's typewriter, whatever it was typing.
    static void Say(const GameObject& tasktra, std::string text);

    // Quests (StaticTask.cpp). A lnid above 0 also moves the merchant's storyline there.
    static void OverTask(int task_id, int lnid);
    // The reward of a challenge: permanent stats, a step of an NPC and an item.
    static void Challenge(const Json& tasp);
    // A new item for the hero, shown on the blind-box panel. The caller saves.
    static void GetEquip(Json& user, int equipid);
    // Appends a new item to the bag of the given save and returns its record.
    static Json SaveTaskEquip(Json& user, const Json& eqid, int lv, int qu);
    // Whether the hero holds every good a quest asks for: gold, diamonds or bag items.
    static bool HasGoods(const Json& user, const Json& goods);
    // How many of one good the hero holds.
    static int64_t Held(const Json& user, std::string_view good);
    // Whether a career id is among those the hero has passed, a text such as "1,11".
    static bool HasPassed(const Json& user, std::string_view career);
    // Appends a quest to the active ones, unless it is there already.
    static void AddQuest(Json& user, const Json& task_id);

    // The merchant's favour (StaticTaskFavour.cpp): points won, the bar on her panel and the points
    // that leave a level.
    static void AddLnExp(int exp);
    static void GetExp();
    static int GetExp(int lnnum);

    // A shop price after the account's trading talent; never below 0.
    static int64_t ShopPrice(int64_t money);
};
