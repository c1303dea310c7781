/*
 * Keeps the save shared by the account's heroes as one JSON document in the preferences. Read
 * works on a copy and fills it from Default, so callers find a value under each default key, and
 * Write replaces the whole document.
 */
#include "services/AccountSave.h"

#include "platform/core/Engine.h"
#include "platform/io/Log.h"
#include "services/PrefKeys.h"
#include "services/SaveKeys.h"

Json AccountSave::StartingPublicSkills() {
    return {{"1001", 1}, {"1016", 1}};
}

Json AccountSave::Default() {
    return {
        {savekey::kPublicSkill, StartingPublicSkills()},
        {savekey::kPublicTalent, Json::object()},
        {savekey::kVip, 0},
        {savekey::kAchieve, Json::object()},
        {savekey::kAmulet, Json::object()},
        {savekey::kLnLv, 0},
        {savekey::kLnExp, 0},
        {savekey::kEquip, Json::object()},
    };
}

Json AccountSave::Read() {
    const Json* stored = Prefs().Document(pref::kUserSystem);
    Json account = stored ? *stored : Json::object();
    FillGaps(account);
    return account;
}

Preferences& AccountSave::Store() {
    return Prefs();
}

void AccountSave::FillGaps(Json& account) {
    static const Json kDefault = Default();
    for (const auto& [key, fallback] : kDefault.items()) {
        const Json& value = json::Get(account, key);
        // A value of the wrong shape counts as a gap too: a number where an object belongs is
        // replaced, while a string where a number belongs stays.
        if (value.is_null() || value.is_object() != fallback.is_object()) account[key] = fallback;
    }
}

void AccountSave::Write(Json account) {
    Preferences& prefs = Prefs();
    // Text that yields no document is damaged; it must be copied before SetDocument overwrites it.
    if (!prefs.Document(pref::kUserSystem) && !prefs.GetString(pref::kUserSystem).empty()) {
        Log::Error("the account save is damaged; a copy is kept and a new one begun");
        prefs.SetString(pref::kDamagedUserSystem, prefs.GetString(pref::kUserSystem));
    }
    prefs.SetDocument(pref::kUserSystem, std::move(account));
}
