#pragma once

#include <string>

#include "services/RoleButton.h"

// The buttons of a realm row: a lower or higher level, and the entry at the level shown.
class SecretRealm final : public RoleButton {
public:
    enum Role { kLocked = 0, kLower = 2, kHigher = 3, kEnter = 4 };
    // Above this id a realm is a run of waves.
    static constexpr int kLastSingleBossRealm = 10000;

    void Load(Fields& fields) override;
    void OnClick() override;

    // The row's level label.
    Ref<GameObject> tra;
    std::string id;
    // The highest level that may be chosen.
    int max_num = 1;
};
