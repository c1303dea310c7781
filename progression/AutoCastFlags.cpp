#include "progression/AutoCastFlags.h"

#include "platform/core/Engine.h"
#include "services/PrefKeys.h"

Json AutoCastFlags::Read() {
    if (Prefs().GetString(pref::kAutomatic).empty()) Prefs().SetString(pref::kAutomatic, "{}");
    const Json* flags = Prefs().Document(pref::kAutomatic);
    return flags ? *flags : Json::object();
}

bool AutoCastFlags::IsOn(std::string_view id) {
    return json::Int(Read(), id) == 1;
}

int AutoCastFlags::Toggle(std::string_view id) {
    Json flags = Read();
    // A first click finds no entry and so stores 0: the skill stays off until the next one.
    const Json& entry = json::Get(flags, id);
    const int stored = !entry.is_null() && json::ToInt(entry) == 0 ? 1 : 0;
    flags[std::string(id)] = stored;
    Prefs().SetDocument(pref::kAutomatic, std::move(flags));
    return stored;
}
