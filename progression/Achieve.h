#pragma once

#include "progression/PagedList.h"

// Buttons of the achievements panel: the achievements not reached yet, with the count toward them,
// or those reached. The panel leaves the battle running.
class Achieve final : public PagedList {
public:
    enum Tab { kOpenOnes = 1, kReached = 2 };

    static GameObject& Panel();
    // Shows page `page` of this button's tab.
    void DisAchieve(int page) const;

private:
    GameObject& ListPanel() const override { return Panel(); }
    void ShowPage(int page) const override { DisAchieve(page); }
};
