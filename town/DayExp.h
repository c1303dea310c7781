#pragma once

#include "platform/core/Component.h"

// Settles stamina, offline gains and the daily reset against the server's clock.
class DayExp final : public Component {
public:
    static inline Ref<DayExp> Instance;

    void Awake() override { Instance = this; }

    // `type` is 0 on the first run of a visit to "Level" and 1 afterwards.
    // TODO(stamina): ask the server for the time and settle.
    void RefreshStamina(int /*type*/) {}
};
