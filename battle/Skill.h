#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/io/Json.h"

class Image;
class Label;
class User;

// The button of an active skill in the bottom bar: it shows the energy cost and the cooldown, and
// casts when clicked or, when the player chose so, by itself once ready. Its cooldown lives only
// in the fill of its overlay: 0 ready, 1 just cast.
class Skill final : public Component {
public:
    static constexpr char kBar[] = "Bottom/Btm/Skills";
    static std::string ObjectName(int id) { return "skill" + std::to_string(id); }

    // Null unless the hero has that skill.
    static Skill* Find(int id);
    // Every button of the bar, in its order.
    static std::vector<Skill*> All();

    void Awake() override;
    void Update(float dt) override;
    void OnClick() override { SkillGo(); }

    void CreateSkill(const Json& skill, User& hero, int lv);

    // Casting: SkillGo checks and pays, SkillRun is a free cast that starts no cooldown.
    void SkillGo();
    void SkillRun(int neng);

    // The current energy cost and cooldown in seconds.
    int GetNeng() const;
    float GetCoolingTime() const;
    // Shortens the running cooldown; FinishCooldown ends it at once.
    void TimeRefresh(float num);
    void FinishCooldown();
    bool IsReady() const;

    // Follow-ups of a cast, which end with the button: a late summon, and one shot of a volley
    // that waits 0.2 s longer than the one queued before it.
    void StartDelayStaTime(int max_num, float time_num, int calltype);
    void SkillSopRun(int max_num, int fire_type);

    int id = 0;
    // The skill's row as CreateSkill was given it.
    Json skillJob;
    Ref<User> user;
    int level = 1;
    // The cooldown overlay and its label in whole seconds.
    Ref<Image> timage;
    Ref<Label> damageText;
    // Seconds the next volley shot waits.
    float toptextsop = 0;

private:
    static constexpr float kVolleyStep = 0.2f;

    Routine StaTime(int max_num, float time_num, int calltype);
    Routine SopRun(int max_num, int fire_type);
    bool HasTarget() const;
    bool WantsAutoCast() const;
    void ShowCooldown(float seconds);

    Ref<Label> costText_;
    // The id as the key of the auto-cast flags.
    std::string key_;
    // The row's energy cost, which the cost of every frame starts from.
    int tableCost_ = 0;
};
