#pragma once

#include <cstdint>
#include <string>

#include "platform/io/Json.h"
#include "platform/io/Preferences.h"
#include "services/PrefKeys.h"

// One hero's whole progress, kept as a JSON document in the preferences. A handler reads it,
// changes it and writes it back within one call (Change), and never keeps a copy, or a reference
// into it, across a wait.
class HeroSave {
public:
    // What the player chose on the new-hero screen.
    struct Choices {
        int heroClass = 1;
        std::string att;
        std::string def;
        std::string life;
        std::string stunt;
    };
    static Json Create(const Choices& choices);

    // False before the first hero, and when the stored text is damaged.
    static bool Exists();
    // These throw ContentError unless the save exists, so a damaged one is never written over.
    // What Peek returns is good until the next Write.
    static const Json& Peek();
    static Json Read() { return Peek(); }
    static void Write(Json user);
    // Changes the stored save itself, which is cheap however big it is. Whatever `edit` throws
    // leaves the save as it was; inside `edit`, Peek sees the change so far.
    template <class Edit>
    static void Change(Edit&& edit) {
        if (!Store().ChangeDocument(pref::kUser, std::forward<Edit>(edit))) ThrowMissing();
    }

    // The strengthening total, which the game shows as the hero's level.
    static int64_t Strength(const Json& user);
    // Class and career, such as "2_17": names the hero's look and portrait.
    static std::string LookKey(const Json& user);
    // The server's id of the hero; "0" until it is registered.
    static std::string ServerId(const Json& user);
    static bool IsRegistered(const Json& user) { return ServerId(user) != "0"; }

private:
    static Preferences& Store();
    [[noreturn]] static void ThrowMissing();
};
