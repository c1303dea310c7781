#pragma once

#include <string>

#include "platform/io/Json.h"
#include "progression/StaticMercenaryPanels.h"

class GameObject;
class User;

// Rules of mercenaries.
namespace StaticMercenary {

// Gives the hero a fresh record of the mercenary. The caller saves.
void SaveMercenary(Json& user, const std::string& id);
// Pauses the battle and offers the first mercenary.
void FirstOneTask();
// Puts the deployed mercenary, if there is one, into the battle.
void MerRun(const Json& user, const Json& merjob);
// Gives the unit the skill `id` at `lv`: an active one joins what it casts, a passive one is
// applied in `type` 1 (first) or 2 (one level more). `skjob` is the table's record.
void SaveSkill(User& use, const std::string& id, int lv, Json& skjob, int type);

// Roster (StaticMercenaryRoster.cpp).
// Opens the town roster of every mercenary the hero owns.
void MerList();
// A row of a roster below `center` with the mercenary's portrait and name.
GameObject& RosterRow(GameObject& center, const std::string& id);
// Deploys the mercenary `id` of the parsed hero save: the deployed position's strengthening
// and worn items move to it, its own worn items go to the bag, and it alone is deployed.
void Deploy(Json& user, const std::string& id);

// The table row of a mercenary; null, and logged, when the table has none, so that no path
// is ever made from an unknown id.
const Json* Row(const std::string& id);

}  // namespace StaticMercenary
