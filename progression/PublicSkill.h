#pragma once

#include <cstdint>

#include "platform/io/Json.h"
#include "services/RoleButton.h"

class GameObject;
struct SpriteSheet;

// A button of the public skills and talents in "Home", which the account buys with diamonds.
class PublicSkill final : public RoleButton {
public:
    enum Role {
        kNotOwnedTab = 1,
        kOwnedTab = 2,
        kPreviousPage = 3,
        kNextPage = 4,
        kBuySkill = 5,
        kOpenTalents = 6,
        kShowTalent = 7,
        kBuyTalent = 8,
        // Asks first, since nothing that it deletes can be had back; the confirmation deletes.
        kDeleteAll = 9,
        kDeleteAllConfirmed = 10,
    };
    // Tabs: the public skills the account does not own yet, and those it owns.
    static constexpr int kNotOwned = 1;
    static constexpr int kOwned = 2;
    static constexpr int kRowsPerPage = 7;

    void Load(Fields& fields) override;
    void OnClick() override;

    // The roles.
    void DisSkill(int sktype, int page);
    void UpSkill();
    void DisTalent();
    void SelectTalent();
    void UpTalent();
    // A talent's name and effect at level `lv` in the detail `bottom`.
    static void RefreshTanent(int lv, const GameObject& bottom, const Json& talentJob);
    // A skill row's texts and price: not owned (tab 1), or owned at level `lv`.
    static void RefreshSkill(const GameObject& tr, int lv, const Json& sk, int sktype);
    // A new skill row under `tr`.
    static void SkillJs(int sktype, const Json& sk, GameObject& tr, const SpriteSheet& icos, int lv);

    // Page buttons: the tab they page; a skill row's buy button: the skill id; talent cells and the
    // talent buy button: the talent id.
    int pagenum = 0;
    // Talent cells and the talent buy button: the talent's record. The buy button keeps its own
    // copy, since each purchase redraws the cells.
    Json talentJob;

private:
    void Page(int step);
};
