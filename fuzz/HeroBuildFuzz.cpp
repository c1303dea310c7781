// The saves as a run reads them: the hero save before "\n--\n" and the account save after it. A
// run is built from them and fights for a second, as the battle scene does at every run start.

#include "battle/AttRun.h"
#include "fuzz/FuzzSupport.h"
#include "services/HeroSave.h"
#include "services/PrefKeys.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Engine engine(fuzz::QuietSetup());
    const auto [hero, account] = fuzz::Halves(fuzz::Text(data, size));
    engine.Prefs().SetString(pref::kUser, std::string(hero));
    engine.Prefs().SetString(pref::kUserSystem, std::string(account));
    if (!HeroSave::Exists()) return 0;

    // A save that cannot be played leads home, so the scene is opened again only after one.
    if (engine.SceneName() == "Level" && AttRun::Instance) {
        AttRun::Instance->GameOver(AttRun::kSwitched, 0, 0);
    } else if (!engine.OpenScene("Level")) {
        __builtin_trap();
    }
    for (int frame = 0; frame < 60; ++frame) engine.Step(1.f / 60);
    return 0;
}
