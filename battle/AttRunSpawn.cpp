// AttRun: the run modes, which monster comes next and how strong it is.

#include <algorithm>
#include <numeric>

#include "battle/AnimDie.h"
#include "battle/AttRun.h"
#include "battle/Enemy.h"
#include "battle/EnemyPool.h"
#include "battle/StaticSkill.h"
#include "battle/StaticTaskItems.h"
#include "battle/User.h"
#include "platform/io/Numbers.h"
#include "platform/io/Text.h"
#include "platform/ui/Image.h"
#include "services/AccountSave.h"
#include "services/HeroSave.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"

namespace {

// By RunMode: the section of the level table, and the keys of the run's record.
struct ModeRule {
    const char* section;
    const char* firstMonster;
    int enemyType;
    const char* map;
    const char* music;
};
constexpr ModeRule kModeRules[] = {
    {.firstMonster = "enemy", .enemyType = EnemyType::kStageMonster, .music = "Audio/bg1"},
    {.firstMonster = "boss_id", .enemyType = EnemyType::kQuestBoss, .map = "boss_map", .music = "Audio/bg3"},
    {.section = Tables::kDungeons, .enemyType = EnemyType::kDungeonBoss, .map = "map", .music = "Audio/bg2"},
    {.section = Tables::kRealms,
     .firstMonster = "id",
     .enemyType = EnemyType::kDungeonBoss,
     .map = "map",
     .music = "Audio/bg3"},
    {.section = Tables::kWaveRealms,
     .firstMonster = "enemy",
     .enemyType = EnemyType::kWaveMonster,
     .map = "map",
     .music = "Audio/bg4"},
};

constexpr int kLastOrdinaryQuest = 2000;
constexpr int kStepsPerRealmLevel = 20;
constexpr int kMostTraits = 4;
// The traits above this come only with a full draw.
constexpr int kLastCommonTrait = 9;
// The one trait that acts on the hero rather than on the monsters.
constexpr int kHealingPenaltyTrait = 1;
// Clearing it earns the achievement of the hero's career family.
constexpr int kFamilyTrialRealm = 1007;

}  // namespace

void AttRun::ProducePool(int type, SpawnCause is_time_num) {
    if (type == EnemyType::kDungeonBoss) return AfterDungeonBoss();
    if (!EnemyType::IsPooled(type) || is_boss_go == 1) return;
    if (enemy_num < json::Int(lvjob, "enemy_level_num")) {
        Spawn(json::Get(lvjob, "enemy"), type, is_time_num);
    } else if (type == EnemyType::kWaveMonster) {
        Spawn(json::Get(lvjob, "enemy_boss"), EnemyType::kWaveBoss, kKillChain);
    } else {
        Spawn(json::Get(lvjob, barrier_num % 10 == 0 ? "enemy_over_boss" : "enemy_boss"),
              EnemyType::kStageBoss, kKillChain);
    }
}

Enemy& AttRun::ProduceEnemy(const Json& enemyjob, int enemyType, SpawnCause is_time_num) {
    ++enemy_num;
    const bool pooled = EnemyType::IsPooled(enemyType);
    At("DungeonNum").SetActive(!pooled);
    At("DungeonNum/BossEquip").SetActive(false);
    Enemy& enemy = (pooled ? GetEnemy1() : MakeBoss(enemyjob, enemyType)).Require<Enemy>();

    const auto [step, lifeFactor] = ScalingOf(enemyType);
    enemy.RefreshAttribute();
    enemy.InitializationGo(enemyjob, LevelOfStep(step));
    enemy.lifeImage->SetFill(1);
    enemy.att += Percent(enemy.att, int64_t{7} * step);
    enemy.def = std::max<int64_t>(enemy.def + Percent(enemy.def, int64_t{10} * step), 0);
    enemy.max_life =
        std::max<int64_t>(lifeFactor * (enemy.max_life + Percent(enemy.max_life, int64_t{10} * step)), 1);
    enemy.is_time_num = is_time_num;
    enemy.enemyType = enemyType;
    StaticSkill::SaveSecretTrait(enemy, secret_skill);
    enemy.life = std::max<int64_t>(enemy.MaxLife(), 1);

    GameObject& look = enemy.LoadLook("Anim/Enemy/" + json::Text(enemyjob, "ico"));
    look.Move({0, json::Float(enemyjob, "top_y")});
    look.Require<AnimDie>().type = AnimDie::kEnemy;
    if (pooled) {
        enemy.AddSideBar("Att/Sideline/RightBlood", At("RightBloods"), enemy.enemy_name);
    } else {
        SaveBossLife(enemy);
    }
    SelectBarrier();
    return enemy;
}

GameObject& AttRun::GetEnemy1() {
    GameObject& object = EnemyPool::Instance->GetPoolObject();
    object.SetPosition(EnemyPool::Instance->enemyPools->Position());
    object.Require<Enemy>().Recycle();
    return object;
}

void AttRun::SecretSkill() {
    secret_skill = Json::object();
    const bool hasTraits = IsRealm() && secret_realm_lv > kLastPlainRealmLevel;
    At("DungeonNum/SecretTrait").SetActive(hasTraits);
    if (!hasTraits) return;

    const Json& traits = Tables::Traits();
    const int count = std::clamp(secret_realm_lv / 15, 1, kMostTraits);
    std::vector<int> candidates(count < kMostTraits ? std::min<size_t>(traits.size(), kLastCommonTrait)
                                                    : traits.size());
    std::iota(candidates.begin(), candidates.end(), 1);
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        const auto drawn = candidates.begin() + Tool::GetRandom(0, static_cast<int>(candidates.size()));
        const Json& trait = json::Get(traits, *drawn);
        const int value = secret_realm_lv / 10 * json::Int(trait, "num");
        secret_skill[std::to_string(*drawn)] = {
            {"lv_num", value},
            {"name", json::Text(trait, "name")},
            {"describe", text::ReplaceAll(json::Text(trait, "describe"), "A", std::to_string(value))},
        };
        if (*drawn == kHealingPenaltyTrait) hreo->DelJobRun("die_treatment", value, kAdd);
        candidates.erase(drawn);
    }
}

void AttRun::StartMode(Json& user) {
    const RunMode mode = Mode();
    const ModeRule& rule = kModeRules[static_cast<int>(mode)];
    if (mode == RunMode::kStage) {
        barrier = json::Int(user, savekey::kBarrier);
        barrier_num = json::Int(user, savekey::kBarrierNum);
        lvjob = Tables::Region(barrier);
    } else if (mode == RunMode::kQuestBoss) {
        lvjob = Quest(task_boss_id);
    } else {
        lvjob = json::Get(Tables::Runs(rule.section), dungeons_num);
    }
    if (!lvjob.is_object()) throw ContentError("the tables have no record of it");

    if (IsDungeonMode()) {
        At("Bottom/Btn").SetActive(false);
        At("Bottom/Tasks").SetActive(false);
        DrugCreate(user);
    }
    // In every mode, so that the traits of a realm do not outlast it.
    SecretSkill();
    BgUpdate(rule.map ? json::Int(lvjob, rule.map) : barrier);
    Spawn(rule.firstMonster ? json::Get(lvjob, rule.firstMonster) : json::Get(ChainBoss(1), "id"),
          rule.enemyType, kKillChain);
    Tool::Instance->BackgroundMusic(rule.music);
}

void AttRun::Spawn(const Json& enemyId, int enemyType, SpawnCause is_time_num) {
    const Json& enemyjob = Tables::Monster(json::ToText(enemyId));
    if (!enemyjob.is_object()) throw ContentError("the enemy table has no monster " + json::Dump(enemyId));
    ProduceEnemy(enemyjob, enemyType, is_time_num);
}

void AttRun::AfterDungeonBoss() {
    if (IsRealm()) {
        SaveSecret();
        if (dungeons_num == kFamilyTrialRealm) {
            AccountSave::Change([](Json& account) {
                account[savekey::kAchieve][json::Text(HeroSave::Peek(), savekey::kWorkEquip)] = 1;
            });
        }
    } else if (const Json& next = ChainBoss(enemy_num + 1); !next.is_null()) {
        return Spawn(json::Get(next, "id"), EnemyType::kDungeonBoss, kKillChain);
    } else if (dungeons_num >= json::Int(HeroSave::Peek(), savekey::kDungeonsNum)) {
        HeroSave::Change([this](Json& user) { user[savekey::kDungeonsNum] = dungeons_num + 1; });
    }
    OverRun();
}

GameObject& AttRun::MakeBoss(const Json& enemyjob, int enemyType) {
    GameObject& boss = Tool::LoadByName("Att/Boss", At("BossPool"));
    myEnemyJob = enemyjob;
    // The wave boss keeps its own bar, to stand out among its wave.
    boss.Require("Red").SetActive(enemyType == EnemyType::kWaveBoss);
    if (enemyType == EnemyType::kStageBoss || enemyType == EnemyType::kWaveBoss) is_boss_go = 1;
    if (EnemyType::IsDungeonModeBoss(enemyType)) BossEquip();
    return boss;
}

AttRun::Scaling AttRun::ScalingOf(int enemyType) const {
    const int stageStep = json::Int(lvjob, "min_level") + barrier_num - 1;
    const int realmStep = json::Int(lvjob, "lv") + kStepsPerRealmLevel * (secret_realm_lv - 1);
    switch (enemyType) {
        case EnemyType::kStageBoss: return {stageStep, 5};
        case EnemyType::kDungeonBoss:
            if (IsRealm()) return {realmStep, 30};
            return {json::Int(ChainBoss(enemy_num), "lv"), json::Int(ChainBoss(enemy_num), "pre")};
        case EnemyType::kWaveMonster: return {realmStep, 5};
        case EnemyType::kWaveBoss: return {realmStep, 30};
        case EnemyType::kQuestBoss:
            return {task_boss_id > kLastOrdinaryQuest ? StaticTask::GetMaxLv() : json::Int(lvjob, "boss_lv"),
                    1};
        default: return {stageStep, 1};
    }
}

// Counted from 1; null past the end of the chain.
const Json& AttRun::ChainBoss(int number) const {
    return json::At(json::Get(lvjob, "boss"), number - 1);
}

void AttRun::BossEquip() {
    At("DungeonNum/BossEquip").SetActive(true);
    const Json& drops = json::Get(IsRealm() ? lvjob : ChainBoss(enemy_num), "equip");
    boss_equips = Tool::MergeJArrays(json::Get(drops, "1"), Json::array());
    if (!IsRealm()) return;

    const auto append = [this](const Json& ids) { boss_equips = Tool::MergeJArrays(boss_equips, ids); };
    append(json::Get(json::Get(drops, "2"), "0"));
    append(json::Get(json::Get(drops, "2"), json::Text(HeroSave::Peek(), savekey::kWorkEquip)));
    if (secret_realm_lv <= kLastPlainRealmLevel) return;
    for (const auto& [level, extras] : json::Get(drops, "secret_lv").items()) {
        if (json::ToInt(level) >= secret_realm_lv) continue;
        for (const char* list : {"1", "2", "3"}) append(json::Get(extras, list));
    }
}
