#pragma once

#include <cstdint>
#include <string>

#include "platform/io/Json.h"

// Gold, kept in the hero save, and diamonds, kept in the preferences: every price is checked and taken
// here, so that a price that cannot be paid always gets the same prompt and takes nothing.
class Purse {
public:
    // The scene whose prompt tells the player: Tool::NoText in "Home", Tool::AttNoText in "Level".
    enum class Scene { kHome, kLevel };
    static constexpr char kNoGold[] = "金币不足";
    static constexpr char kNoDiamonds[] = "砖石不足";

    // Gold, in the hero save being read or changed.
    static int64_t Gold(const Json& user);
    // True when `user` holds `price` gold; otherwise the prompt is shown (`shortText`, or kNoGold).
    static bool AffordGold(const Json& user, int64_t price, Scene scene, std::string shortText = kNoGold);
    // Takes gold that AffordGold has found.
    static void TakeGold(Json& user, int64_t price);
    static void GiveGold(Json& user, int64_t amount);
    // AffordGold then TakeGold, where nothing else is checked between the two.
    static bool SpendGold(Json& user, int64_t price, Scene scene, std::string shortText = kNoGold);

    // Diamonds, in the preferences.
    static int64_t Diamonds();
    static bool AffordDiamonds(int64_t price, Scene scene);
    // Written at once, apart from any hero save being changed.
    static void TakeDiamonds(int64_t price);
    static bool SpendDiamonds(int64_t price, Scene scene);

private:
    static bool Afford(int64_t held, int64_t price, Scene scene, std::string shortText);
};
