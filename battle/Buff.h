#pragma once

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"

class Attribute;
class Enemy;
class Image;
class Label;
class User;
struct BuffRow;
struct FireOrder;
struct BuffStat;

enum class BuffCaster { kHeroSide = 1, kEnemySide = 2 };
enum class BuffTarget { kUser = 1, kEnemy = 2 };

// What Tool::AddBuff is asked to make.
struct BuffOrder {
    // Seconds. A buff made without any lasts until something ends it; a duration that comes to
    // 0 or less, however it was worked out, lasts the shortest time instead.
    std::optional<float> bufftime;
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
    int64_t ceng = 0;
};

// A timed or lasting effect: an icon below its unit's "Buffs", where the rules look for it. What
// each id does is in BuffEffects.cpp; whatever a buff adds to its unit it records, and its end
// takes exactly that away.
class Buff final : public Component {
public:
    static constexpr float kShortestSeconds = 1;
    // A stun: its unit neither moves nor attacks.
    static constexpr int kStun = 5;

    // One effect the buffs know, for walking them all.
    struct Key {
        BuffCaster caster;
        BuffTarget type;
        int id;
        // False for ids that only tick.
        bool changesStats;
    };
    static std::vector<Key> KnownEffects();

    static constexpr std::string_view kNamePrefix = "buff";
    static std::string ObjectName(int id) { return std::string(kNamePrefix) + std::to_string(id); }

    // Gives the unit the buff with one stack or, when it has it already, one more up to the limit.
    static Buff& Stack(BuffOrder order, int64_t limit = INT64_MAX);

    void Update(float dt) override;

    // The start, a tick, one more stack, the end. Die acts once: a buff ended by two rules in the
    // same frame takes its effect away only the first time.
    void BuffRun();
    void AttTimeRun();
    void AddStack();
    void Die();
    bool IsEnded() const { return ended_; }

    // Applying and taking away the effect of its id: hero-side buffs by the User pair, monster-side
    // ones by the Enemy pair, whatever they sit on.
    void UserBuffAdd();
    void UserBuffDel();
    void EnemyBuffAdd();
    void EnemyBuffDel();

    // A shot fired for the source unit, and the dark damage that several debuffs tick with.
    void FireGo(const FireOrder& order, const std::string& anim, int64_t special_att, float top);
    void Alone126(User& user, Enemy& enemy);

    // The carrier, and the source when it is a friendly unit; null when gone.
    Attribute* Carrier() const;
    User* SourceUser() const;
    // Changes a field of the carrier, or the size of its look, and records it for the end.
    void Change(const BuffStat& stat, int64_t whole, float real);
    void EnlargeLook(float factor);

    int id = 0;
    BuffCaster caster = BuffCaster::kHeroSide;
    BuffTarget type = BuffTarget::kUser;
    Ref<GameObject> bufftrans;
    Ref<GameObject> buffuser;
    int64_t buff_att = 0;
    // Stacks; 0 for a buff that does not stack. Some buffs count damage in it.
    int64_t ceng = 0;
    // Duration (0 for none), time elapsed, tick period (0 for none) and time toward the next tick.
    float buff_time = 0;
    float spe_time = 0;
    float att_time = 0;
    float att_time_run = 0;
    // 1 once applied; until then the buff does not step.
    int isrun = 0;
    // The strength of a freeze.
    float att_spe = 0;
    // What a buff took from its unit's attack.
    int64_t parameter = 0;
    std::string buff_anim_name;
    int animType = 1;
    float top = 0;
    Ref<GameObject> anim;
    Ref<Image> timage;

private:
    // One change to the carrier, as it was made.
    struct Added {
        const BuffStat* stat;
        int64_t whole;
        float real;
    };
    // A look this buff enlarged, by how much, and its scale before and after.
    struct Enlarged {
        Ref<GameObject> look;
        float factor;
        Vec2 before;
        Vec2 after;
    };

    static const BuffRow* RowOf(BuffCaster caster, BuffTarget type, int id);
    void Apply();
    void Remove();
    void RestoreLook();
    void ShowTime();

    // The row of this id, null for ids with no effect.
    const BuffRow* row_ = nullptr;
    std::vector<Added> added_;
    std::optional<Enlarged> enlarged_;
    Ref<Label> label_;
    bool ended_ = false;
};
