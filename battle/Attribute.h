#pragma once

#include <string>
#include <string_view>

#include "battle/BattleTypes.h"
#include "battle/Stats.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"

class Animator;
class Image;

// The stat block of a battle unit, with the rules and the presentation that both sides share.
class Attribute : public Component, public RefreshedStats, public LastingStats {
public:
    void Load(Fields& fields) override;
    void Awake() override;

    // Building the block.
    void RefreshAttribute();
    // Loads a hero save, a monster record or a mercenary record. The caller sets `life`.
    void Initialization(const Json& user);
    void HeroExclusive(int id);
    // type 1 attack, 2 defence, 3 life.
    void AddEquipAttribute(int64_t num, int type, AddType addtype);
    // `type` is a special-attribute code, 4 to 37.
    void AddSpecial(float num, int type, AddType addtype);
    // How tooltips show a special of that code and value; "" for a code they do not show.
    static std::string SpecialText(float num, int type);
    void AddMagic(int magic_num);
    int GetDelJob(std::string_view delname) const { return json::Int(del_job, delname); }
    void DelJobRun(std::string_view delname, int delnum, AddType deltype);

    // Effective stats, by StatCode or by name.
    int64_t GetMaxAttOrDef(int type) const;
    int64_t Attack() const { return GetMaxAttOrDef(StatCode::kAttack); }
    int64_t Defence() const { return GetMaxAttOrDef(StatCode::kDefence); }
    int64_t MaxLife() const { return GetMaxAttOrDef(StatCode::kMaxLife); }
    // Whole percent; 0 for a unit without maximum life.
    int64_t LifePercent() const;

    // Making a hit: attnum and defnum percent of attack and defence, extra critical chance, flat add.
    HitResult GetCirt(int attnum, int defnum, int addcir, int64_t addatt) const;
    int64_t MagicAtt(int type, int64_t att) const;

    // Taking a hit.
    int64_t AttIncrease(int64_t att_inc) const;
    int64_t Reduction(int64_t att_num, int att_type) const;

    // Buffs. Null when the unit does not carry that one.
    Buff* FindBuff(int id) const;

    // Presentation.
    void GetAttText(std::string text, int att_type, HitKind cri_type = kNormalHit) const;
    void UserColor(Color co) const;
    // Loads a look as "AnimPosition/anim" and makes it the unit's animator.
    GameObject& LoadLook(const std::string& templateName);
    // An effect template on the unit; "" shows none.
    void ShowEffect(const std::string& templateName) const;
    void AddSideBar(std::string_view templateName, GameObject& column, std::string name);
    void SetWalking(bool walking);
    // The one place that sets the animator's speed, from the unit's state: a death plays out at
    // full speed, a stun holds the unit still, a freeze slows it.
    void RefreshAnimSpeed() const;

    // Whether the run this unit was made for is still going.
    bool IsOfCurrentRun() const;

    Ref<Animator> anim;
    Ref<Image> lifeImage;
    // The floating-number template, and where its copies appear.
    std::string attText;
    Ref<GameObject> textPositon;

protected:
    // How much of a hit of some AttType a block removes, and how fully tenacity counts, in percent.
    struct Guard {
        int blockShare;
        int tenacityFactor;
    };
    static Guard GuardAgainst(int att_type);

    // The hit after the damage increase, defence and resistance.
    int64_t AfterDefence(int64_t att_num, int att_type) const;
    // Advance a timer and tell whether it has just run out.
    bool AttackIsDue(float dt);
    bool TickIsDue(float dt);
    bool AttacksAgain() const;

    // Back to a newly made unit of the current run.
    void ResetStats();
    void ShowLife() const;
    void Flash();

private:
    Routine InjuryAnim();
    // The sprite that stands for the unit's colour: its "Body" part, or its one sprite.
    Image* MainSprite() const;

    int run_number_ = 0;
    // The row of buff icons, kept because the rules look for buffs many times a frame.
    mutable Ref<GameObject> buffs_;
};
