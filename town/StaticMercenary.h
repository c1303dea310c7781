#pragma once

#include <cstdint>
#include <string>

#include "platform/io/Json.h"

class GameObject;
class User;

// Rules of mercenaries.
class StaticMercenary {
public:
    // Gives the hero a fresh record of the mercenary. The caller saves.
    static void SaveMercenary(Json& user, const std::string& id);
    // Pauses the battle and offers the first mercenary.
    static void FirstOneTask();
    // Puts the deployed mercenary, if there is one, into the battle.
    static void MerRun(const Json& user, const Json& merjob);
    // Gives the unit the skill `id` at `lv`: an active one joins what it casts, a passive one is
    // applied in `type` 1 (first) or 2 (one level more). `skjob` is the table's record.
    static void SaveSkill(User& use, const std::string& id, int lv, Json& skjob, int type);
    // The experience the next strengthening point costs when `num` are on that stat; a
    // mercenary (`mer_id` at least 1) pays half.
    static int64_t GetExpNum(int64_t num, int mer_id);
    // The keys of a record's strengthening points: attack, defence and life.
    static constexpr const char* kStrengthKeys[] = {"str_att", "str_def", "str_life"};
    // All the strengthening points of a record, the hero's or a mercenary's.
    static int64_t Strength(const Json& record);
    // Fills and opens the strengthening panel `tr` of the hero (`mer_id` 0, `user` its save) or of
    // a mercenary (`user` its record), who spends the hero's experience.
    static void DisplayAddMb(Json user, GameObject& tr, int mer_id);
    // The unit's attribute sheet, in the labels "Text1" and "Text2" below `at`.
    static void DisAttribute(const User& user, const GameObject& at);
    // The nine slot cells of mercenary `id` on its panel `hero`, the unit being `user`.
    static void SelectEquip(const GameObject& hero, const std::string& id, User& user);

    // Roster (StaticMercenaryRoster.cpp).
    // Opens the town roster of every mercenary the hero owns.
    static void MerList();
    // A row of a roster below `center` with the mercenary's portrait and name.
    static GameObject& RosterRow(GameObject& center, const std::string& id);
    // Deploys the mercenary `id` of the parsed hero save: the deployed position's strengthening
    // and worn items move to it, its own worn items go to the bag, and it alone is deployed.
    static void Deploy(Json& user, const std::string& id);

    // The table row of a mercenary; null, and logged, when the table has none, so that no path
    // is ever made from an unknown id.
    static const Json* Row(const std::string& id);
    // The mercenary's unit in the battle, if it is there.
    static User* Unit(const std::string& id);
};
