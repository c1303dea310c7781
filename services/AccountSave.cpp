#include "services/AccountSave.h"

#include "platform/core/Engine.h"
#include "platform/io/Log.h"
#include "services/PrefKeys.h"

Json AccountSave::Default() {
    return {
        {"public_skill", {{"1001", 1}, {"1016", 1}}},
        {"public_talent", Json::object()},
        {"vip", 0},
        {"achieve", Json::object()},
        {"amulet", Json::object()},
        {"ln_lv", 0},
        {"ln_exp", 0},
        {"equip", Json::object()},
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
        if (value.is_null() || value.is_object() != fallback.is_object()) account[key] = fallback;
    }
}

void AccountSave::Write(Json account) {
    Preferences& prefs = Prefs();
    if (!prefs.Document(pref::kUserSystem) && !prefs.GetString(pref::kUserSystem).empty()) {
        Log::Error("the account save is damaged; a copy is kept and a new one begun");
        prefs.SetString(pref::kDamagedUserSystem, prefs.GetString(pref::kUserSystem));
    }
    prefs.SetDocument(pref::kUserSystem, std::move(account));
}
