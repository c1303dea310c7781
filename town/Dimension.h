#pragma once

#include <string>

#include "services/RoleButton.h"

// The buttons of the career-skill offers: buying an offer or a stunt, drawing new offers, and
// choosing and deleting a career skill held.
class Dimension final : public RoleButton {
public:
    enum Role { kBuyStunt = 1, kBuyOffer = 3, kRedraw = 4, kDelete = 5, kChoose = 6 };
    static constexpr int64_t kOfferPrice = 100000;
    static constexpr int64_t kStuntPrice = 10000;
    // A redraw costs this much more than the last, up to the highest price.
    static constexpr int64_t kRedrawStep = 10000;
    static constexpr int64_t kHighestRedraw = 100000;
    // Career skills held without the talent that adds slots.
    static constexpr int64_t kCareerSlots = 2;

    void Load(Fields& fields) override;
    void OnClick() override;

    void StuntCount();
    void PaySkill();
    void RefreshCareer();
    void DelCareer();
    void SelectCareer();
    // Lists the career skills held for deleting one.
    static void MyCareerList();

    // The stunt; the offered skill; the held skill of a row; the skill chosen for deletion.
    std::string id;
};
