#pragma once

#include "services/RoleButton.h"

class GameObject;

// Buttons of the artifact list, which shows the table's artifacts, owned or not, five a page.
class Artifact final : public RoleButton {
public:
    enum Role { kOpen = 1, kFirstPage = 2, kPrevious = 3, kNext = 4 };
    enum Filter { kNotOwned = 1, kOwned = 2 };
    static constexpr int kPage = 5;

    static GameObject& Panel();
    // Shows page `page` of the artifacts that pass this button's filter.
    void ArtifactList(int page) const;

    void Load(Fields& fields) override;
    void OnClick() override;

    int num = kNotOwned;
};
