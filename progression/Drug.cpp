#include "progression/Drug.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "battle/AttRun.h"
#include "battle/User.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/io/Numbers.h"
#include "services/AccountSave.h"
#include "services/HeroSave.h"
#include "services/PublicText.h"
#include "services/Tool.h"

REGISTER_COMPONENT(Drug);

namespace {

enum class Restores { kLife, kEnergy };

// What a quick-slot potion gives: a fixed amount, or a share of the hero's effective max life.
struct PotionEffect {
    std::string_view id;
    Restores restores;
    int amount;
    int lifePercent = 0;
};

constexpr PotionEffect kPotionEffects[] = {
    {.id = "1000", .restores = Restores::kLife, .amount = 200},
    {.id = "1006", .restores = Restores::kLife, .amount = 400},
    {.id = "1012", .restores = Restores::kLife, .amount = 700},
    {.id = "1018", .restores = Restores::kLife, .amount = 1200},
    {.id = "1024", .restores = Restores::kLife, .amount = 0, .lifePercent = 20},
    {.id = "1001", .restores = Restores::kEnergy, .amount = 20},
    {.id = "1007", .restores = Restores::kEnergy, .amount = 35},
    {.id = "1013", .restores = Restores::kEnergy, .amount = 50},
    {.id = "1019", .restores = Restores::kEnergy, .amount = 70},
    {.id = "1025", .restores = Restores::kEnergy, .amount = 90},
};

constexpr float kCooldownSeconds = 60;
constexpr float kSecondsPerTalentLevel = 5;
constexpr std::string_view kCooldownTalent = "8";

}  // namespace

void Drug::Awake() {
    if (GameObject* fill = Object().Find("Bk")) {
        timage = &fill->Require<Image>();
        damageText = &PublicText::In(Object().Require("Text"));
    }
}

void Drug::OnClick() {
    if (type == kDrink) UseDrug();
}

int Drug::GetAddDrug(const User& user, int drugnum) {
    const int p = user.drug_per;
    if (p <= 0) return drugnum;
    const int64_t share = static_cast<int64_t>(drugnum) * p;
    return ClampToInt32(drugnum + (share < 100 ? 1 : share / 100));
}

float Drug::CooldownSeconds() {
    const Json account = AccountSave::Read();
    const Json& talent = json::Get(json::Get(account, "public_talent"), kCooldownTalent);
    if (talent.is_null()) return kCooldownSeconds;
    // From the twelfth level on the Part's rule would leave no cooldown, or one that never ends.
    return std::max(kCooldownSeconds - kSecondsPerTalentLevel * json::ToFloat(talent), kShortestCooldown);
}

void Drug::UseDrug() {
    if (!timage || timage->Fill() > 0) return;
    AttRun& run = *AttRun::Instance;
    if (!run.hreo) return;
    if (json::Long(json::Get(HeroSave::Peek(), "knapsack"), id) <= 0) return;

    User& hero = *run.hreo;
    const auto effect = std::ranges::find(kPotionEffects, std::string_view(id), &PotionEffect::id);
    if (effect != std::end(kPotionEffects)) {
        const int base = effect->lifePercent != 0
                             ? ClampToInt32(hero.MaxLife() * effect->lifePercent / 100)
                             : effect->amount;
        const int amount = GetAddDrug(hero, base);
        if (effect->restores == Restores::kLife) {
            hero.Treatment(amount, "Anim/Buff/13_2");
        } else {
            hero.SkillConsume(amount, User::kGain);
            Tool::LoadByName("Anim/Buff/13_5", hero.Object());
        }
    }

    int64_t left = 0;
    HeroSave::Change([&](Json& user) { left = json::Add(user["knapsack"], id, -1); });
    PublicText::In(Object().Require("Num")).text = std::to_string(left);
    cooldown_ = CooldownSeconds();
    timage->SetFill(1);
}

void Drug::Update(float dt) {
    const AttRun& run = *AttRun::Instance;
    if (!timage || run.quicken < 1 || run.gameType != AttRun::kRunning || timage->Fill() <= 0) return;
    timage->SetFill(timage->Fill() - dt / cooldown_ * static_cast<float>(run.quicken));
    const int64_t seconds = Truncate(cooldown_ * timage->Fill());
    damageText->text = cooldown_ * timage->Fill() == 0 ? "" : std::to_string(seconds);
}

void Drug::ClearCooldown() {
    if (!timage) return;
    timage->SetFill(0);
    damageText->text.clear();
}
