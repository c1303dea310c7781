#pragma once

#include <cstdint>

// The kinds of counted daily use: the value of the preference "adtype" and the `type` that the
// server counts. Videos pay for the first three; the others are entries that start a run.
struct AdType {
    enum : int { kDiamonds = 1, kStone, kGold, kDungeon, kRealm, kEntryByAd, kWaveRealm };
    static constexpr bool IsEntry(int type) { return type >= kDungeon && type <= kWaveRealm; }

    // What a stone or gold video pays; diamonds come from Tool::GetSignMasonry.
    static constexpr int kStonesPaid = 1;
    static constexpr int64_t kGoldPaid = 3000;
};
