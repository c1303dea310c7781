/*
 * Both currencies go through one comparison, Afford, which also shows the prompt on a shortfall.
 * The Spend methods check first and take only on success, while the Take methods check nothing
 * themselves, so a caller that uses them alone must have checked before. Gold methods touch only
 * the Json passed in; diamonds go straight to the preferences.
 */
#include "services/Purse.h"

#include <cstdint>

#include "platform/io/Numbers.h"
#include "platform/io/Preferences.h"
#include "services/PrefKeys.h"
#include "services/SaveKeys.h"
#include "services/Tool.h"

int64_t Purse::Gold(const Json& user) {
    return json::Long(user, savekey::kMoney);
}

bool Purse::AffordGold(const Json& user, int64_t price, Scene scene, std::string shortText) {
    return Afford(Gold(user), price, scene, std::move(shortText));
}

void Purse::TakeGold(Json& user, int64_t price) {
    // Negating INT64_MIN would overflow, so INT64_MAX stands in for it; a price of 30 adds -30.
    json::Add(user, savekey::kMoney, price == INT64_MIN ? INT64_MAX : -price);
}

void Purse::GiveGold(Json& user, int64_t amount) {
    json::Add(user, savekey::kMoney, amount);
}

bool Purse::SpendGold(Json& user, int64_t price, Scene scene, std::string shortText) {
    if (!AffordGold(user, price, scene, std::move(shortText))) return false;
    TakeGold(user, price);
    return true;
}

int64_t Purse::Diamonds() {
    return Prefs().GetInt(pref::kMasonry);
}

bool Purse::AffordDiamonds(int64_t price, Scene scene) {
    return Afford(Diamonds(), price, scene, kNoDiamonds);
}

void Purse::TakeDiamonds(int64_t price) {
    // A price above what an int holds is never affordable, so the clamp never changes one that is.
    Tool::SaveKeyDec(pref::kMasonry, ClampToInt32(price));
}

bool Purse::SpendDiamonds(int64_t price, Scene scene) {
    if (!AffordDiamonds(price, scene)) return false;
    TakeDiamonds(price);
    return true;
}

bool Purse::Afford(int64_t held, int64_t price, Scene scene, std::string shortText) {
    // Holding exactly the price is enough: 50 held pays 50, 49 does not.
    if (held >= price) return true;
    if (scene == Scene::kHome) {
        Tool::Instance->NoText(std::move(shortText));
    } else {
        Tool::Instance->AttNoText(std::move(shortText));
    }
    return false;
}
