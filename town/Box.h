#pragma once

#include <string>

#include "services/RoleButton.h"

// Buttons of the town workshop, the blind box, the challenges and dialogues.
class Box final : public RoleButton {
public:
    enum Role {
        kWorkshop = 1,
        kChooseMaterial = 2,
        kWork = 3,
        kBlindBox = 4,
        kLadder = 5,
        kRiftChallenge = 6,
        kCloseBlindBox = 7,
        kLeaveRift = 8,
        kStunts = 9,
        kCareerSkills = 10,
        kHireFirstMercenary = 12,
        kMercenaryList = 13,
    };
    // The workshop's mode that combines; any other splits.
    static constexpr int kCombine = 1;
    // What a blind box costs.
    static constexpr int kBlindBoxPrice = 3000;

    void Load(Fields& fields) override;
    void OnClick() override;

    // The workshop (BoxWorkshop.cpp): its list in a mode, a material chosen, and the two crafts.
    void XsBox() const;
    void ClickEquip();
    void Display(int sta) const;
    static void Conflate(int id);
    static void Split(int id);

    // The blind box and challenges (BoxChallenges.cpp).
    static void BlindBox();
    static void GetBox(const std::string& tier);
    static void Challenge();
    static void SpaceChallenge();
    void DimensionClose() const;
    // Sold nothing, in the end.
    static void DgShop() {}

    // The material a workshop row or its action button stands for.
    std::string id;
    // The workshop's mode.
    int status = 0;

private:
    static void FirstOneTask();
};
