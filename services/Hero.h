#pragma once

#include <string>

#include "platform/ui/Sprite.h"
#include "services/RoleButton.h"

// The buttons of "Home" that create a hero or open one from the roster.
class Hero final : public RoleButton {
public:
    enum Role {
        kNewHero = 1,
        kPreviousClass,
        kNextClass,
        kTakePointBack,
        kSpendPoint,
        kConfirmPoints,
        kOpenRoster,
        kOpenHero,
        kClose,
        kCloseCreation,
        kSelectStunt,
        kCreate,
    };

    // `key` is class and career, such as "2_1".
    static Sprite Portrait(const std::string& key) { return {"Img/User/" + key, 8}; }

    void Load(Fields& fields) override;
    void Start() override;
    void OnClick() override;

    // A stunt id on a stunt row and on the create button; the hero's server id on a roster row.
    std::string id;

private:
    void ShowClass(int heroClass) const;
    void MovePoints(int points) const;
    void ConfirmPoints() const;
    void SelectStunt() const;
    void Create() const;
    void OpenRoster() const;
    void OpenHero() const;
    static Routine CreateUserQrt();

    // What a take-back button's stat row started at, and cannot go below.
    int floor_ = 0;
};
