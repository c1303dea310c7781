// The hero and account saves as the preferences hold them: the hero save before "\n--\n", the
// account save after it.

#include <optional>

#include "fuzz/FuzzSupport.h"
#include "platform/core/ContentError.h"
#include "services/AccountSave.h"
#include "services/HeroSave.h"
#include "services/PrefKeys.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Engine engine(fuzz::QuietSetup());
    const auto [hero, account] = fuzz::Halves(fuzz::Text(data, size));
    engine.Prefs().SetString(pref::kUser, std::string(hero));
    engine.Prefs().SetString(pref::kUserSystem, std::string(account));

    // Exists decides what is demanded: with a save, reading must succeed on whatever it holds;
    // without one, Peek must throw ContentError.
    if (HeroSave::Exists()) {
        const Json user = HeroSave::Read();
        fuzz::ReadAll(user);
        HeroSave::Strength(user);
        HeroSave::LookKey(user);
        HeroSave::IsRegistered(user);
        HeroSave::Write(user);
        // What was written must read back equal, or the save would change each time it is stored.
        if (HeroSave::Read() != user) __builtin_trap();
    } else {
        try {
            HeroSave::Peek();
            // The trap is no exception, so the handler below cannot swallow it.
            __builtin_trap();
        } catch (const ContentError&) {
        }
    }
    // There is no Exists check here: reading must yield a value for any text.
    const Json shared = AccountSave::Read();
    fuzz::ReadAll(shared);
    AccountSave::Write(shared);
    if (AccountSave::Read() != shared) __builtin_trap();
    return 0;
}
