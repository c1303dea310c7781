// AttRun: what the battle screen shows, and the income and events that appear on it.

#include <algorithm>

#include "battle/AttRun.h"
#include "battle/Enemy.h"
#include "battle/EnemyPool.h"
#include "battle/RunEvents.h"
#include "battle/User.h"
#include "platform/io/Numbers.h"
#include "platform/ui/Image.h"
#include "services/BackGround.h"
#include "services/HeroSave.h"
#include "services/PrefKeys.h"
#include "services/PublicText.h"
#include "services/Purse.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"

namespace {

constexpr float kSecondsBetweenNotices = 0.5f;
constexpr float kLoadingSeconds = 5;
constexpr int kMostFieldEvents = 6;

constexpr const char* kResistanceNames[] = {
    "<color=#FBFFB3>神圣</color> ", "<color=#BC6194>黑暗</color> ", "<color=#FF5B00>火焰</color> ",
    "<color=#C6D133>闪电</color> ", "<color=#4C8FAA>冰霜</color> ", "<color=#08A147>毒素</color> ",
};

struct FieldEvent {
    FieldEventType type;
    const char* label;
};
constexpr FieldEvent kGatheringEvents[] = {
    {kOreHeap, "矿石堆"},  {kHerbPatch, "草药埔"},   {kExperienceStone, "经验石"},
    {kWoodPile, "木材堆"}, {kStoneQuarry, "石矿堆"},
};
constexpr FieldEvent kMerchantEvent{kTravellingMerchant, "旅游商人"};
constexpr FieldEvent kDimensionEvent{kDimension, "次元之地"};

void ShowBar(const GameObject& bar, int64_t value, int64_t maximum) {
    bar.Require<Image>().SetFill(static_cast<float>(value), static_cast<float>(maximum));
    PublicText::In(bar).text = std::to_string(value) + "/" + std::to_string(maximum);
}

}  // namespace

void AttRun::TopRefresh() const {
    PublicText::In(toptra->Require("TopMoney/Money/Num")).text =
        json::Text(HeroSave::Peek(), savekey::kMoney);
    PublicText::In(toptra->Require("TopMoney/Masonry/Num")).text =
        std::to_string(Prefs().GetInt(pref::kMasonry));
}

void AttRun::SelectLife() const {
    const int64_t maximum = hreo->MaxLife();
    hreo->life = std::min(hreo->life, maximum);
    ShowBar(At("Bottom/Top/Life/Image"), hreo->life, maximum);
}

void AttRun::SelectNeng() const {
    ShowBar(At("Bottom/Top/Neng/Image"), hreo->neng, hreo->max_neng);
}

void AttRun::SelectExp() const {
    PublicText::In(At("Bottom/Top/ExpLv")).text = json::Text(HeroSave::Peek(), savekey::kExp);
}

void AttRun::SelectHero(const GameObject& hero, const User* user) const {
    const User& unit = user ? *user : *hreo;
    std::string line;
    for (int type = AttType::kHoly; type <= AttType::kPoison; ++type) {
        line += kResistanceNames[type - 1] + std::to_string(unit.GetMaxAttOrDef(type));
    }
    PublicText::In(hero.Require("Text3")).text = line;
}

void AttRun::SaveBossLife(const Enemy& enemy) const {
    const auto life = static_cast<float>(enemy.life);
    const auto maximum = static_cast<float>(enemy.MaxLife());
    At("DungeonNum/Red/Image").Require<Image>().SetFill(life, maximum);
    PublicText::In(At("DungeonNum/Red/Num")).text = FloatText(life) + "/" + FloatText(maximum);
    PublicText::In(At("DungeonNum/Name")).text = enemy.enemy_name;
    PublicText::In(At("DungeonNum/Att/Text")).text = std::to_string(enemy.Attack());
    PublicText::In(At("DungeonNum/Def/Text")).text = std::to_string(enemy.Defence());
}

void AttRun::SelectBarrier() const {
    const int remaining = json::Int(lvjob, "enemy_level_num") - enemy_num + 1;
    PublicText::In(At("Top")).text = Mode() == RunMode::kStage
                                         ? json::Text(lvjob, "name") + std::to_string(barrier_num) +
                                               " 剩余怪物" + std::to_string(remaining)
                                         : "";
}

void AttRun::ShowStayChoice(const GameObject& button) {
    PublicText::In(button).text = Prefs().GetInt(pref::kLevelRun) == 1 ? "继续闯关" : "留在此关";
}

void AttRun::DrugSelect(const std::string& id, const Json& user, int type) const {
    const Json& drugjob = GetFm(id, Tables::kPotions);
    if (drugjob.is_null()) return;
    const GameObject& slot =
        RefreshDrug(drugjob, std::to_string(json::Long(json::Get(user, savekey::kKnapsack), id)), id);
    if (type == 1) RunEvents::Tell(RunEvents::potionSlotReady, slot);
}

GameObject& AttRun::RefreshDrug(const Json& drugjob, std::string num, std::string id) const {
    GameObject& slot = At(json::Int(drugjob, "type") == 1 ? "Left/DrugRed" : "Left/DrugBlue");
    slot.SetActive(true);
    slot.Require("Image").Require<Image>().sprite = {"Img/Bg/yj", json::Int(drugjob, "ico")};
    PublicText::In(slot.Require("Num")).text = std::move(num);
    RunEvents::Tell(RunEvents::potionSlotFilled, slot, std::move(id));
    return slot;
}

void AttRun::TopTextDis(std::string textname, Color co) {
    toptextsop += kSecondsBetweenNotices;
    StartRoutine(ShowNotice(std::move(textname), co, toptextsop));
}

void AttRun::OpenLoad() {
    toptra->Require("Load").SetActive(true);
    loadimgtime = kLoadingSeconds;
}

void AttRun::CloseLoad() const {
    toptra->Require("Load").SetActive(false);
}

void AttRun::BgUpdate(int barrier) {
    BackGround& background = *BackGround::Instance;
    for (int theme = 1; theme <= BackGround::kThemes; ++theme) {
        for (int depth = 1; depth <= BackGround::kLayers; ++depth) {
            if (GameObject* layer = background.Layer(theme, depth)) layer->SetActive(theme == barrier);
        }
    }
    background.type = barrier;
}

void AttRun::AddMoneyOrMasonry(int money, int masonry) {
    if (money != 0) {
        const int bonus = hreo->money_per;
        const int64_t gold = money + (bonus > 0 ? std::max<int64_t>(Percent(money, bonus), 1) : 0);
        HeroSave::Change([gold](Json& user) { Purse::GiveGold(user, gold); });
        TopTextDis("金币+" + std::to_string(gold), Tool::GetColor(1));
    }
    if (masonry != 0) {
        Tool::SaveKeyInc(pref::kMasonry, masonry);
        TopTextDis("砖石+" + std::to_string(masonry), Tool::GetColor(3));
    }
    TopRefresh();
}

void AttRun::GetTast() const {
    const FieldEvent& gathering = kGatheringEvents[Tool::GetRandom(1, 6) - 1];
    GameObject& column = At("Bottom/Tasks");
    if (column.ChildCount() >= kMostFieldEvents) return;

    const int roll = Tool::Roll();
    const FieldEvent& event = roll < 7 ? kDimensionEvent : roll <= 12 ? kMerchantEvent : gathering;
    const GameObject& marker = Tool::LoadByName("Att/Sideline/Task", column);
    PublicText::In(marker).text = event.label;
    RunEvents::Tell(RunEvents::fieldEventPlaced, marker, event.type);
}

std::string AttRun::GetSpecial(float eqnum, int eqtype) {
    return Attribute::SpecialText(eqnum, eqtype);
}

Routine AttRun::ShowNotice(std::string textname, Color co, float delay) {
    co_await Wait(delay);
    EnemyPool::Instance->GetTopText(std::move(textname), co);
}
