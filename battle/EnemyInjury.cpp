// Enemy: taking a hit, reacting to it, and what a kill pays.

#include <algorithm>

#include "battle/AttRun.h"
#include "battle/Buff.h"
#include "battle/Enemy.h"
#include "battle/StaticSkill.h"
#include "battle/StaticTaskItems.h"
#include "battle/User.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/io/Numbers.h"
#include "services/HeroSave.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"

namespace {

constexpr int kMaxLevel = 9999;
// Beyond this only realm-wave bosses raise the level that equipment can break through to.
constexpr int kOrdinaryLevelCap = 40;
constexpr int kFieldEventChance = 5;

// A quest's "task_enemy_type": who drops its items.
enum QuestItemSource { kDungeonModeBosses = 1, kAnyMonster = 2 };

}  // namespace

// Unlike a friendly unit's, a monster's tenacity and dodge have no cap.
int64_t Enemy::Injury(int64_t att_num, HitKind cri_type, User* use, const std::string& attanim,
                      int att_type) {
    // A negative attack is dropped without text, effect or reaction; an attack of 0 goes on.
    if (att_num < 0) return 0;
    int64_t damage = AfterDefence(att_num, att_type);
    if (damage > 0) {
        const Guard guard = GuardAgainst(att_type);
        // Block comes before tenacity, which therefore works on what the block let through.
        if (static_cast<float>(Tool::Roll()) <= block && guard.blockShare > 0) {
            ShowEffect("Anim/Buff/3");
            damage -= Percent(damage, guard.blockShare);
        }
        if (tenacity > 0) {
            // Dividing by 10000 resolves two percentages at once: a factor of 50 and a tenacity of
            // 20 take 100 off 1000 damage.
            damage -= Truncate(static_cast<float>(guard.tenacityFactor) * tenacity *
                               static_cast<float>(damage) / 10000);
        }
    }
    damage = Reduction(damage, att_type);
    // Uncapped tenacity can take off more than the whole hit. Such a negative result becomes 1,
    // while exactly 0 stays 0.
    if (damage < 0) damage = 1;

    if (static_cast<float>(Tool::Roll()) <= dodge) {
        damage = 0;
        GetAttText("闪避", AttType::kDodgeText);
    } else {
        GetAttText("-" + std::to_string(damage), att_type, cri_type);
        Flash();
    }
    life = SaturatingSub(life, damage);
    // Runs after life has been reduced but before death is decided, so retaliation and the
    // low-life effects also answer a killing blow. A dodged hit gets here too, with damage 0.
    if (use) InjurySkill(*use, damage);
    if (damage > 0) ShowEffect(attanim);

    // Skill "1010" restores full life once: its entry is spent here, ahead of the death test, so
    // the next fatal hit counts.
    if (life <= 0 && json::Int(injury_skill, "1010") == 1) {
        injury_skill["1010"] = 0;
        life = MaxLife();
    }
    life = std::max<int64_t>(life, 0);
    ShowLifeEverywhere();
    // Death only begins here. The flag stops Update and starts the animation, at whose end
    // GameOver pays the kill.
    if (life == 0) {
        for (Buff* buff : Object().Require("Buffs").GetAllInChildren<Buff>()) buff->Die();
        if (anim) anim->SetBool("Die", true);
    }
    // Not limited to the life that was left: a hit of 500 on a monster with 30 life returns 500.
    return damage;
}

void Enemy::GameOver() {
    // The run is checked first, so an end event from another run leaves `paid` as it was. The
    // exchange tests and sets the flag in one step.
    if (!IsOfCurrentRun() || std::exchange(paid, true)) return;
    // Must precede the calls below, as RecordLevel and PayKill both read `level`.
    level = std::min(level, kMaxLevel);
    // A reward that a damaged save cannot take must not keep the next monster from coming.
    Guarded([this] {
        HeroSave::Change([this](Json& user) {
            DropQuestItems(user);
            RecordLevel(user);
        });
    });
    // Guarded separately from the save change above, so that a failure in one does not cost the
    // other, and LeaveField follows either way.
    Guarded([this] { PayKill(); });
    Destroy(leftLife);
    LeaveField();
    if (Tool::Roll() <= kFieldEventChance) AttRun::Instance->GetTast();
}

void Enemy::InjurySkill(User& use, int64_t att_num) {
    for (const std::string& id : json::Keys(injury_skill)) {
        const int value = json::Int(injury_skill, id);
        // The one-time effects of low life spend their entry.
        const auto firesAtLowLife = [&](bool armed) {
            // Life of exactly 30 percent already counts as low. Zeroing the entry makes later hits
            // find it unarmed.
            if (!armed || LifePercent() > 30) return false;
            injury_skill[id] = 0;
            return true;
        };
        if (id == "1006" && firesAtLowLife(value > 0)) {
            // `value` was read before the entry was spent, so an entry of 25 still adds 25.
            skill_att_per += static_cast<float>(value);
        } else if (id == "3") {
            // Unlike the other retaliations this one names no attacker. A hit of 200 sends back
            // 30.
            Retaliate(use, Percent(att_num, 15), nullptr, AttType::kFrost);
        } else if (id == "8") {
            Retaliate(use, Percent(att_num, 20), this, AttType::kTrue);
        } else if (id == "32" && firesAtLowLife(value == 1)) {
            skill_att_per += 50;
        } else if (id == "25" && firesAtLowLife(value == 1)) {
            dodge += 40;
        } else if (id == "56" && firesAtLowLife(value == 1)) {
            // OrdinaryAttribute reads this map, so from now on ordinary attacks carry an extra hit
            // of type 4, stronger by 100 percent of attack.
            json::Add(ordinary_attribute, "4", 100);
            damage_att_per += 50;
            cri += 20;
            ShowEffect("Anim/Buff/12_3");
        } else if (id == "45") {
            Retaliate(use, Percent(att_num, value), this, AttType::kFire);
        }
    }
}

// The counter-attack that a retaliation provokes is not answered again, or the two would never stop.
void Enemy::Retaliate(User& use, int64_t damage, Enemy* source, int att_type) {
    // A nested call finds the flag already set and leaves without clearing it; only the outer call
    // does that.
    if (std::exchange(retaliating_, true)) return;
    // Guarded so that a failure in the unit's Injury cannot skip the reset below, which would
    // silence this monster's later retaliations.
    use.Guarded([&] { use.Injury(damage, kNormalHit, source, "", att_type); });
    retaliating_ = false;
}

void Enemy::DropQuestItems(Json& user) const {
    AttRun& run = *AttRun::Instance;
    // A copy of its own, since `user` is changed while the loop runs.
    const Json activeQuests = json::Get(user, savekey::kTask);
    for (const Json& questId : activeQuests) {
        const Json& quest = run.Quest(json::ToInt(questId));
        if (json::Has(enemyJob, "task") && json::Int(enemyJob, "task") == json::ToInt(questId)) {
            const std::string item = json::Text(enemyJob, "task_id");
            // Drops stop at the number the quest asks for: with 5 wanted, a hero holding 4 gets
            // one more and a hero holding 5 gets none.
            if (json::Long(user[savekey::kKnapsack], item) < json::Long(json::Get(quest, "num"), item)) {
                json::Add(user[savekey::kKnapsack], item, 1);
                const Json& record = Tables::Item(item);
                run.TopTextDis("+" + json::Text(record, "name"), Tool::GetColor(1));
            }
        }

        const int source = json::Int(quest, "task_enemy_type");
        const bool fromBoss = source == kDungeonModeBosses && EnemyType::IsDungeonModeBoss(enemyType);
        // For a dungeon-mode boss in a dungeon numbered below 1000, the chance is cut to a third:
        // 30 becomes 10.
        const int chance = json::Int(quest, "task_enemy_per") / (fromBoss && run.dungeons_num < 1000 ? 3 : 1);
        if ((fromBoss || source == kAnyMonster) && Tool::Roll() < chance)
            StaticTask::AddTaskEquip(user, quest);
    }
}

void Enemy::RecordLevel(Json& user) const {
    const int best = json::Int(user, savekey::kMaxEnemyLv);
    if (best >= level) return;
    // With a best of 35, a level 60 monster of whatever type raises it to 40 and no further. From
    // 40 on only a wave boss does, and then to its full level.
    if (best < kOrdinaryLevelCap) {
        user[savekey::kMaxEnemyLv] = std::min(level, kOrdinaryLevelCap);
    } else if (enemyType == EnemyType::kWaveBoss) {
        user[savekey::kMaxEnemyLv] = level;
    }
}

void Enemy::PayKill() const {
    AttRun& run = *AttRun::Instance;
    const bool dungeonModeBoss = EnemyType::IsDungeonModeBoss(enemyType);
    // Multiplies money and experience alike: a stage boss of level 20 pays 60 money and three
    // times its `exp`.
    const int factor = dungeonModeBoss ? 5 : enemyType == EnemyType::kStageBoss ? 3 : 1;
    if (dungeonModeBoss) {
        StaticSkill::GetEquip(level, 3);
    } else if (Tool::Roll() <= 1) {
        StaticSkill::GetEquip(level, 1);
    }

    int diamonds = Tool::GetRandom(0, 1001) < 2 ? 1 : 0;
    // Comes on top of the rare random diamond, so a boss in a realm gives 1 or 2.
    if (dungeonModeBoss && run.IsRealm()) ++diamonds;
    run.AddMoneyOrMasonry(std::max(level, 1) * factor, diamonds);
    run.hreo->EnemyOver(level, enemyType, exp * factor);
    Tool::AchieveInc(savekey::achieve::kEnemyNum, 1);
}

void Enemy::LeaveField() {
    AttRun& run = *AttRun::Instance;
    if (EnemyType::IsPooled(enemyType)) {
        // In this order, so that the pool does not hand out this very monster.
        if (is_time_num == kKillChain && is_call == 0) run.ProducePool(enemyType, kKillChain);
        return Object().SetActive(false);
    }
    // The switch below still reads `enemyType`, so this relies on Destroy keeping the object
    // readable until the method returns.
    Destroy(&Object());
    switch (enemyType) {
        case EnemyType::kStageBoss: run.OverRun(); break;
        case EnemyType::kDungeonBoss: run.ProducePool(enemyType, kKillChain); break;
        case EnemyType::kWaveBoss:
            run.SaveSecret();
            run.OverRun();
            break;
        case EnemyType::kQuestBoss: run.GameOver(AttRun::kWon, 0, 0); break;
    }
}
