#pragma once

#include "platform/io/Json.h"
#include "platform/io/Preferences.h"
#include "services/PrefKeys.h"

// What all heroes of the account share, kept and changed in the same way as HeroSave.
class AccountSave {
public:
    static Json Default();
    // The public skills every player starts with, learnt at level 1; a new hero's save lists them too.
    static Json StartingPublicSkills();

    // Whatever the stored document lacks, or all of it when there is none, reads as the default.
    static Json Read();
    static void Write(Json account);
    // Changes the stored save itself, as HeroSave::Change does; a missing or damaged one is
    // begun anew from the default.
    template <class Edit>
    static void Change(Edit&& edit) {
        const auto filled = [&edit](Json& account) {
            FillGaps(account);
            edit(account);
        };
        if (Store().ChangeDocument(pref::kUserSystem, filled)) return;
        Json account = Read();
        edit(account);
        Write(std::move(account));
    }

private:
    static Preferences& Store();
    static void FillGaps(Json& account);
};
