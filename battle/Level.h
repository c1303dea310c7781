#pragma once

#include <string>

#include "services/RoleButton.h"

// The stage picker: the button that opens it, its region buttons and its stage rows.
class Level final : public RoleButton {
public:
    enum Role { kRegion = 1, kOpen = 2, kStage = 3 };
    static constexpr char kRowTemplate[] = "Att/LevelNum";

    void Load(Fields& fields) override;
    void OnClick() override;

    // The name of a region, as prompts show it.
    static std::string GetName(int gonum);

    // A region id; on a stage row the region id, "_" and the stage number.
    std::string num;

private:
    static GameObject& Picker();
    void ListStages() const;
    void GoToStage() const;
};
