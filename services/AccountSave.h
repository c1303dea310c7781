#pragma once

#include "platform/io/Json.h"

// What all heroes of the account share, kept and changed in the same way as HeroSave.
class AccountSave {
public:
    static Json Default();

    // Whatever the stored document lacks, or all of it when there is none, reads as the default.
    static Json Read();
    static void Write(Json account);
    template <class Edit>
    static void Change(Edit&& edit) {
        Json account = Read();
        edit(account);
        Write(std::move(account));
    }
};
