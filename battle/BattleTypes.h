#pragma once

#include <cstdint>

// These codes also stand in the tables, so they are plain integers with names.

struct AttType {
    enum : int {
        kTrue,
        kHoly,
        kDark,
        kFire,
        kLightning,
        kFrost,
        kPoison,
        kPhysical,
        // These two only colour floating texts.
        kHealText,
        kDodgeText,
    };
    static constexpr bool IsElement(int type) { return type >= kHoly && type <= kPoison; }
};

// Codes 1 to 6 are the resistances to the AttType of the same number.
struct StatCode {
    enum : int { kDefence = 7, kAttack, kMaxLife };
};

// A special attribute: a bonus that items, equipment skills and potions put on a unit and take off
// again. Codes 1 to 3 are an item's flat attack, defence and life, which are no specials.
struct SpecialCode {
    enum : int {
        kBlock = 4,
        kCritical,
        kCriticalDamage,
        kLifesteal,
        kAttackPercent,
        kDefencePercent,
        kLifePercent,
        kTenacity,
        // Resistances, in AttType's order of elements.
        kHolyResistance,
        kDarkResistance,
        kFireResistance,
        kLightningResistance,
        kFrostResistance,
        kPoisonResistance,
        // Damage of an element that ordinary attacks add, in the same order.
        kHolyHit,
        kDarkHit,
        kFireHit,
        kLightningHit,
        kFrostHit,
        kPoisonHit,
        kDodge,
        kMaxEnergy,
        kEnergyRegen,
        kDamageReduction,
        kLifeRegen,
        kHealing,
        // More damage of an element, in the same order.
        kHolyDamage,
        kDarkDamage,
        kFireDamage,
        kLightningDamage,
        kFrostDamage,
        kPoisonDamage,
        kDamagePercent,
        kShieldRegen,
    };
};
static_assert(SpecialCode::kHolyHit == 18 && SpecialCode::kDodge == 24 && SpecialCode::kShieldRegen == 37);

struct EnemyType {
    enum : int { kStageMonster = 1, kStageBoss, kDungeonBoss, kWaveMonster, kWaveBoss, kQuestBoss = 10 };
    static constexpr bool IsPooled(int type) { return type == kStageMonster || type == kWaveMonster; }
    // The bosses of dungeons and realms, which pay more and drop quest items.
    static constexpr bool IsDungeonModeBoss(int type) { return type == kDungeonBoss || type == kWaveBoss; }
};

// Why a monster was called: only the death of one of the kill chain calls the next.
enum SpawnCause { kKillChain = 1, kWaveTimer = 2 };

enum class RunMode { kStage, kQuestBoss, kDungeonChain, kSecretRealm, kRealmWaves };

// The `type` of a field event, which the battle places and town/Task carries out.
enum FieldEventType {
    kOreHeap = 1,
    kHerbPatch = 2,
    kExperienceStone = 3,
    kTravellingMerchant = 4,
    kWoodPile = 19,
    kStoneQuarry = 20,
    kDimension = 22,
};

// The "type" of an entry of AttRun::overEquip.
struct RunDrop {
    enum : int { kEquipment = 1, kItem, kArtifactFragment };
};

enum HitKind { kNormalHit = 1, kCriticalHit = 2 };

struct HitResult {
    int64_t damage = 0;
    HitKind kind = kNormalHit;
};

// The direction of a change that can be undone.
enum AddType { kAdd = 1, kRemove = 2 };
