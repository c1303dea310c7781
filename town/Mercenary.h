#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/io/Json.h"
#include "services/RoleButton.h"

class User;

// A button of the mercenaries: the battle button, the controls of the detail panel and of its
// skill panel, and the rows of the rosters. Every role reads the stored hero save and writes its
// change back within the click.
class Mercenary final : public RoleButton {
public:
    enum Role {
        kOpenPanel = 1,
        kStrengthen = 2,
        kOpenFromRoster = 3,
        kSkills = 4,
        kDescribe = 5,
        kLearn = 6,
        kDeploy = 7,
    };
    // `type_num` of the town's skill list and its rows.
    static constexpr int kInTown = 1;

    void Load(Fields& fields) override;
    void OnClick() override;

    // The battle-side roster, in place of the detail panel.
    void MerList();
    // A skill row from the table record `sk` below `tr`, for this button's mercenary.
    Mercenary& SkillDisList(const Json& sk, const std::string& key, GameObject& tr);

    // The roles.
    void DisplayMercenary();
    void Strengthen();
    void TownSkills();
    void BattleSkills();
    void TownDescribe();
    void BattleDescribe();
    void Learn();
    void Deploy();

    // The mercenary the button acts on.
    int id = 0;
    // Its unit, while it is in the battle.
    Ref<User> user;
    // The skill of a skill row or of the learn button.
    int num = 0;
    // kInTown for the town variants of the skill list and its rows.
    int type_num = 0;

private:
    std::string Key() const { return std::to_string(id); }
};
