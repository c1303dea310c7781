#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Ref.h"
#include "platform/io/Json.h"
#include "services/RoleButton.h"

class GameObject;

// A button of the skill panel or of the career page. The panel lists the hero's skills by tab,
// shows one, levels it with stones or diamonds and switches its auto-cast; the career page learns
// the career's skills and changes career.
class SkillText final : public RoleButton {
public:
    enum Role {
        kOpen = 1,
        kShow = 2,
        kOpenCareer = 3,
        kLearn = 4,
        kListCareers = 5,
        kTransfer = 6,
        kCareerSkills = 7,
        kActiveTab = 8,
        kPassiveTab = 9,
        kAttributes = 10,
        kLevelUp = 11,
        kAutoCast = 12,
        kLevelUpWithDiamonds = 13,
        // Inscriptions are not chosen here; the button does nothing.
        kInscriptions = 14,
    };
    // Tabs, which are the skills' `type`.
    static constexpr int kActive = 1;
    static constexpr int kPassive = 2;
    // Diamonds in place of each missing stone.
    static constexpr int64_t kDiamondsPerStone = 80;

    void OnClick() override;

    // The rows of tab `num`.
    static void DisPlaySkill(int num);
    // The name, effect and price of `sk` at level `lv` in the detail `tr`.
    static void SkillTextXs(const GameObject& tr, const Json& sk, int lv);
    // A row of the career list under `tr` for the career `work` of id `id`; `wo` is the hero save.
    static void AddWork(GameObject& tr, const Json& work, const Json& wo, const std::string& id);

    // Texts that the public skills share: the description with "A" as `value`, the skill's value
    // at level `lv`, and the current effect followed by the next level's.
    static std::string Effect(const Json& sk, int64_t value);
    static int64_t LevelValue(const Json& sk, int64_t lv);
    static std::string WithNextLevel(const std::string& current, const std::string& next);

    // List rows and learning buttons: the skill's record.
    Json skillJob;
    // List rows: the skill's level.
    int level = 0;
    // List rows and the auto-cast button: the skill id; career rows: the career id.
    std::string id;
    // The detail's level-up buttons: the row they act on.
    Ref<SkillText> skillTextClass;

private:
    void ShowDetail();
    static void LevelUp(SkillText& row);
    static void LevelUpWithDiamonds(SkillText& row);
    void OpenCareer() const;
    void Learn();
    void ListCareers() const;
    void CareerSkills() const;
    void ShowTab(int num) const;
    void ShowAttributes() const;
    void AutoCast() const;
};
