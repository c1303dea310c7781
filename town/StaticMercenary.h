#pragma once

#include <string>

#include "platform/io/Json.h"

// Rules of mercenaries.
class StaticMercenary {
public:
    // Gives the hero a fresh record of the mercenary. The caller saves.
    static void SaveMercenary(Json& user, const std::string& id);
    // Pauses the battle and offers the first mercenary.
    static void FirstOneTask();
    // Puts the deployed mercenary, if there is one, into the battle.
    static void MerRun(const Json& user, const Json& merjob);
};
