#pragma once

#include <cstdint>
#include <string>

#include "platform/io/Json.h"

// One hero's whole progress, kept as a JSON document in the preferences. A handler reads it,
// changes its copy and writes it back within one call, and never keeps a copy across a wait.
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
    template <class Edit>
    static void Change(Edit&& edit) {
        Json user = Read();
        edit(user);
        Write(std::move(user));
    }

    // The strengthening total, which the game shows as the hero's level.
    static int64_t Strength(const Json& user);
    // Class and career, such as "2_17": names the hero's look and portrait.
    static std::string LookKey(const Json& user);
    // The server's id of the hero; "0" until it is registered.
    static std::string ServerId(const Json& user);
    static bool IsRegistered(const Json& user) { return ServerId(user) != "0"; }
};
