/*
 * Keeps both volume settings in one preference document and turns a step into a percentage and
 * that into a playback factor.
 */
#include "services/SoundSettings.h"

#include "platform/core/Engine.h"
#include "services/PrefKeys.h"

namespace {

VolumeSetting FromJson(const Json& setting) {
    // A setting that is not an object becomes type 1, step 1, without affecting the other.
    if (!setting.is_object()) return {};
    return {.type = json::Int(setting, "type"), .num = json::Int(setting, "num")};
}

Json ToJson(const VolumeSetting& setting) {
    return {{"type", setting.type}, {"num", setting.num}};
}

}  // namespace

int VolumeSetting::Percent() const {
    // Steps 0, 1 and 2 give 25, 50 and 75; any other, even a negative one, gives 100.
    return num >= 0 && num <= 2 ? 25 * (num + 1) : 100;
}

float VolumeSetting::Volume() const {
    return type == 0 ? 0 : static_cast<float>(Percent()) / 100;
}

SoundSettings SoundSettings::Read() {
    const Json* stored = Prefs().Document(pref::kArrange);
    if (!stored) return {};
    return {FromJson(json::Get(*stored, "arr1")), FromJson(json::Get(*stored, "arr2"))};
}

void SoundSettings::Write() const {
    Prefs().SetDocument(pref::kArrange, {{"arr1", ToJson(arr1)}, {"arr2", ToJson(arr2)}});
}
