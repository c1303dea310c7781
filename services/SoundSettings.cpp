#include "services/SoundSettings.h"

#include "platform/core/Engine.h"
#include "services/PrefKeys.h"

namespace {

VolumeSetting FromJson(const Json& setting) {
    if (!setting.is_object()) return {};
    return {.type = json::Int(setting, "type"), .num = json::Int(setting, "num")};
}

Json ToJson(const VolumeSetting& setting) {
    return {{"type", setting.type}, {"num", setting.num}};
}

}  // namespace

float VolumeSetting::Volume() const {
    if (type == 0) return 0;
    return num >= 0 && num <= 2 ? 0.25f * static_cast<float>(num + 1) : 1;
}

SoundSettings SoundSettings::Read() {
    const Json* stored = Prefs().Document(pref::kArrange);
    if (!stored) return {};
    return {FromJson(json::Get(*stored, "arr1")), FromJson(json::Get(*stored, "arr2"))};
}

void SoundSettings::Write() const {
    Prefs().SetDocument(pref::kArrange, {{"arr1", ToJson(arr1)}, {"arr2", ToJson(arr2)}});
}
