#pragma once

#include "progression/PagedList.h"

// Buttons of the artifact list, which shows the table's artifacts, owned or not.
class Artifact final : public PagedList {
public:
    enum Filter { kNotOwned = 1, kOwned = 2 };

    static GameObject& Panel();
    // Shows page `page` of the artifacts that pass this button's filter.
    void ArtifactList(int page) const;

private:
    GameObject& ListPanel() const override { return Panel(); }
    void ShowPage(int page) const override { ArtifactList(page); }
};
