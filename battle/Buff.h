#pragma once

#include <climits>
#include <cstdint>
#include <string>

#include "platform/core/GameObject.h"

class Image;

enum class BuffCaster { kHeroSide = 1, kEnemySide = 2 };
enum class BuffTarget { kUser = 1, kEnemy = 2 };

// What Tool::AddBuff is asked to make.
struct BuffOrder {
    // Seconds; 0 lasts until something ends it.
    int bufftime = 0;
    int buffid = 0;
    int ico = 0;
    // The unit that carries it.
    GameObject* bufftrans = nullptr;
    BuffCaster caster = BuffCaster::kHeroSide;
    BuffTarget type = BuffTarget::kUser;
    std::string buff_anim_name;
    // Seconds between ticks; 0 for none.
    int att_time = 0;
    int64_t buff_att = 0;
    // 2 removes the animation with the buff; any other removes itself.
    int animtype = 1;
    // The unit it came from.
    GameObject* buffuser = nullptr;
    float top = 0;
    int ceng = 0;
};

// A timed or lasting effect: an icon below its unit's "Buffs", where the rules look for it.
// TODO(buff effects): what each id adds, takes away and does at a tick, and the duration modifiers.
class Buff final : public Component {
public:
    static std::string ObjectName(int id) { return "buff" + std::to_string(id); }

    // Gives the unit the buff with one stack or, when it has it already, one more up to the limit.
    static Buff& Stack(BuffOrder order, int limit = INT_MAX);

    void Update(float dt) override;

    void BuffRun();
    void AddStack();
    void Die();

    void UserBuffAdd() {}
    void EnemyBuffAdd() {}

    int id = 0;
    BuffCaster caster = BuffCaster::kHeroSide;
    BuffTarget type = BuffTarget::kUser;
    Ref<GameObject> bufftrans;
    Ref<GameObject> buffuser;
    int64_t buff_att = 0;
    // Stacks; 0 for a buff that does not stack.
    int ceng = 0;
    // Duration, time elapsed and tick period.
    float buff_time = 0;
    float spe_time = 0;
    float att_time = 0;
    std::string buff_anim_name;
    int animType = 1;
    float top = 0;
    Ref<GameObject> anim;
    Ref<Image> timage;

private:
    void Apply();
};
