// User: what a kill brings the hero besides gold, recorded in the saves and the run's drop list.

#include <algorithm>
#include <array>

#include "battle/AttRun.h"
#include "battle/User.h"
#include "platform/io/Numbers.h"
#include "services/AccountSave.h"
#include "services/HeroSave.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"

namespace {

constexpr Color kExperienceColor{0.87058824f, 0.35686275f, 0.81960785f, 1};
// Owning this artifact triples every item a kill gives.
constexpr char kTripleRewards[] = "101";
constexpr int kRewardFactor = 3;

// Stage kills, in percent: a gem, stone or wood.
constexpr int kGemChance = 24;
constexpr int kBuildingMaterialChance = 40;
// Past region 1 a gem is often one grade below the region.
constexpr int kLowerGradeChance = 70;
constexpr int kTopGemGrade = 5;
constexpr std::array kBuildingMaterials{66, 67};

// Dungeon and realm bosses, in percent.
constexpr int kRealmArtifactChance = 10;
constexpr int kDungeonArtifactChance = 2;
constexpr int kCareerItemChance = 6;
constexpr int kRealmItemChance = 3;
constexpr int kRealmItem = 54;

// Crafting materials a boss may give; now and then one of the rarer pool, or rarest of all, 61.
constexpr std::array kMaterials{47, 46, 52, 51, 38, 37, 31, 30, 24, 23, 17, 16, 59};
constexpr std::array kRareMaterials{48, 53, 60, 39, 32, 25, 18, 19, 20};
constexpr int kRareMaterialChance = 10;
constexpr int kRarestMaterialChance = 3;
constexpr int kRarestMaterial = 61;
constexpr int kArtifacts = 11;

template <class Pool>
int AnyOf(const Pool& pool) {
    return pool[Tool::GetRandom(0, static_cast<int>(std::size(pool)))];
}

// Adds `count` of an item to the bag, with a notice in the colour of its quality.
void GiveItem(Json& user, const std::string& id, int count, int quality) {
    json::Add(user[savekey::kKnapsack], id, count);
    const Json& item = Tables::Item(id);
    AttRun::Instance->TopTextDis(json::Text(item, "name") + "+" + std::to_string(count),
                                 Tool::GetColor(quality));
}

// Its grade follows the region, its quality the luck of the roll.
void GiveGem(Json& user, int count) {
    int grade = json::Int(user, savekey::kBarrier);
    if (grade >= 2 && Tool::Roll() < kLowerGradeChance) --grade;
    grade = std::min(grade, kTopGemGrade);
    const int roll = Tool::Roll();
    const int quality = roll <= 10 ? 3 : roll <= 25 ? 2 : 1;
    const Json& gems = json::Get(json::Get(Tables::Gems(), grade), quality);
    if (!gems.is_array() || gems.empty()) return;
    GiveItem(user, json::ToText(gems[Tool::GetRandom(0, static_cast<int>(gems.size()))]), count, quality);
}

// The item of the hero's career, once, when its strengthening is far enough along.
void GiveCareerItem(Json& user, int count) {
    const Json& item =
        json::Get(Tables::CareerQuests(AttRun::Instance->taskJob), json::Text(user, savekey::kWork));
    const std::string id = json::Text(item, "id");
    if (!item.is_object() || json::Has(json::Get(user, savekey::kArtTask), id) ||
        HeroSave::Strength(user) < json::Long(item, "lv"))
        return;
    user[savekey::kArtTask][id] = 1;
    User::AddKnapsack(user, json::Int(item, "id"), count);
}

}  // namespace

void User::EnemyOver(int lv, int entype, int exp) {
    AttRun& run = *AttRun::Instance;
    HeroSave::Change([&](Json& user) {
        AddExp(lv + exp, user);
        const int count =
            json::Has(json::Get(AccountSave::Read(), savekey::kAmulet), kTripleRewards) ? kRewardFactor : 1;
        if (entype < EnemyType::kStageBoss && run.dungeons_num == 0) {
            if (Tool::Roll() <= kGemChance) GiveGem(user, count);
            if (Tool::Roll() < kBuildingMaterialChance) {
                GiveItem(user, std::to_string(AnyOf(kBuildingMaterials)), count, 1);
            }
        } else if (EnemyType::IsDungeonModeBoss(entype) && run.IsRealm()) {
            if (Tool::Roll() <= kRealmArtifactChance) AddArtifact(count);
            AddKnapsack(user, 0, count);
            AddKnapsack(user, 0, count);
            if (Tool::Roll() < kCareerItemChance) {
                GiveCareerItem(user, count);
            } else if (Tool::Roll() <= kRealmItemChance) {
                AddKnapsack(user, kRealmItem, count);
            }
        } else if (EnemyType::IsDungeonModeBoss(entype) && run.IsDungeonMode()) {
            if (Tool::Roll() <= kDungeonArtifactChance) AddArtifact(count);
        }
    });
    run.SelectExp();
}

void User::AddExp(int addexp, Json& user) const {
    const int64_t gained = addexp + (exp_add > 0 ? std::max<int64_t>(Percent(addexp, exp_add), 1) : 0);
    AttRun::Instance->TopTextDis("经验+" + std::to_string(gained), kExperienceColor);
    json::Add(user, savekey::kExp, gained);
}

void User::AddArtifact(int jcnum) {
    const int artifact = Tool::GetRandom(1, kArtifacts + 1);
    const std::string key = std::to_string(artifact);
    Json account = AccountSave::Read();
    Json& amulet = account[savekey::kAmulet];
    if (json::Has(amulet, key)) {
        Json& progress = amulet[key];
        const int lv = json::Int(progress, savekey::artifact::kLv);
        const Json& row = Tables::Artifact(key);
        if (lv >= json::Int(row, "max_lv")) return;
        // One level at most, whatever is left over.
        const int64_t gained = WrapSum({json::Long(progress, savekey::artifact::kExp), jcnum});
        const int need = Tool::GetArtifactExp(lv);
        progress[savekey::artifact::kExp] = gained < need ? gained : gained - need;
        if (gained >= need) progress[savekey::artifact::kLv] = lv + 1;
    } else {
        amulet[key] = {{savekey::artifact::kLv, 0}, {savekey::artifact::kExp, jcnum}};
    }
    AccountSave::Write(std::move(account));
    AttRun::Instance->overEquip.push_back({{"type", RunDrop::kArtifactFragment}, {"id", artifact}});
}

void User::AddKnapsack(Json& user, int id, int jcnum) {
    int item = Tool::Roll() <= kRareMaterialChance ? AnyOf(kRareMaterials) : AnyOf(kMaterials);
    if (Tool::Roll() < kRarestMaterialChance || id > 0) item = id > 0 ? id : kRarestMaterial;
    AttRun::Instance->overEquip.push_back({{"type", RunDrop::kItem}, {"id", item}});
    json::Add(user[savekey::kKnapsack], std::to_string(item), jcnum);
}
