#include "battle/AttRun.h"

#include <algorithm>

#include "battle/Halo.h"
#include "battle/RunEvents.h"
#include "battle/User.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/io/Log.h"
#include "platform/io/Numbers.h"
#include "platform/ui/Image.h"
#include "services/AccountSave.h"
#include "services/GameServer.h"
#include "services/HeroSave.h"
#include "services/PublicText.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"

REGISTER_COMPONENT(AttRun);

namespace {

constexpr float kStageResultSeconds = 5;
constexpr float kDungeonResultSeconds = 120;
constexpr float kAutosaveSeconds = 600;
constexpr float kFieldEventSeconds = 3;
constexpr float kMercenaryDelay = 1;
// Real seconds between requests for the day's counts while the server cannot be reached.
constexpr float kCountersRetrySeconds = 10;
constexpr int kMerchantFavour = 3;

}  // namespace

void AttRun::Load(Fields& fields) {
    fields.Read("defprompt", defprompt);
    fields.Read("toptra", toptra);
    fields.Read("city", city);
    fields.Read("tasktra", tasktra);
}

void AttRun::Awake() {
    Instance = this;
    RunControl::Instance = this;
    Engine::Current().KeepAwake();
    StartRoutine(StartGet_Speciality("/Json/Speciality.json"));
    StartRoutine(StartGet_Task("/Json/Task.json"));
    StartRoutine(StartGet_Mercenary("/Json/Mercenary.json"));
    StartRoutine(GetUserAd());
}

void AttRun::Update(float dt) {
    RunTimers(dt);
    if (isrun == 0 && TablesLoaded()) TryBuildRun();
}

RunMode AttRun::Mode() const {
    if (dungeons_num > kLastSecretRealm) return RunMode::kRealmWaves;
    if (IsRealm()) return RunMode::kSecretRealm;
    if (IsDungeonMode()) return RunMode::kDungeonChain;
    return task_boss_id >= 1 ? RunMode::kQuestBoss : RunMode::kStage;
}

const Json& AttRun::Quest(int id) const {
    return json::Get(Tables::Quests(taskJob), id);
}

const Json& AttRun::GetFm(const std::string& fmid, std::string_view num) const {
    const std::string levelKey = json::Text(Tables::EnchantmentLevels(specialityJob), fmid);
    const Json& level = json::Get(Tables::ProfessionLevels(specialityJob, num), levelKey);
    const Json& recipe = json::Get(json::Get(level, "data"), fmid);
    // Potions that are not crafted, such as the merchant's, lie beside the recipes.
    if (!recipe.is_null() || num != Tables::kPotions) return recipe;
    return json::Get(json::Get(level, "special_data"), fmid);
}

int64_t AttRun::DefAtt(int64_t att_num, int64_t def, int64_t magic_def, float def_max_per) {
    if (att_num <= 0) return att_num;
    const float share = std::min(def_max_per, static_cast<float>(def) / static_cast<float>(att_num) * 0.5f);
    att_num -= Truncate(share * static_cast<float>(att_num));

    // Resistance counts in full up to 160, by a tenth up to 460, and not beyond.
    float resistance = std::min(static_cast<float>(magic_def), 460.f);
    if (resistance > 160) resistance = (resistance - 160) / 10 + 160;
    return WrapSub(att_num, Truncate(resistance * 0.5f * static_cast<float>(att_num) / 100));
}

int AttRun::GetLvnum(float num, int lv, int type) {
    for (int tier = 1; tier < lv; ++tier) num = type == 1 ? num / 2 : num + num * -0.3f;
    return ClampToInt32(Truncate(num));
}

void AttRun::RefTime(Json& skill, float dtime) {
    if (!IsCharged(skill)) skill["max_time_spe"] = json::Float(skill, "max_time_spe") + dtime;
}

bool AttRun::IsCharged(const Json& skill) {
    return json::Float(skill, "max_time_spe") >= json::Float(skill, "max_time");
}

// Only the wave timer waits for the battle to run.
void AttRun::RunTimers(float dt) {
    if (isoverrun == 1) {
        isovertime += dt;
        if (isovertime > (IsDungeonMode() ? kDungeonResultSeconds : kStageResultSeconds)) {
            isovertime = 0;
            GameOver(kWon, 0, 0);
        }
    }

    // The loading overlay is shown only by OpenLoad, which sets the time.
    if (loadimgtime > 0) {
        loadimgtime = std::max(loadimgtime - dt, 0.f);
        if (loadimgtime <= 0) CloseLoad();
    }

    loadtime += dt;
    if (loadtime > kAutosaveSeconds) {
        loadtime = 0;
        Tool::Instance->SaveUser(Tool::kStay);
    }

    if (taskrun == 1) {
        Image& bar = tasktra->Require("Num2/Neng").Require<Image>();
        bar.SetFill(bar.Fill() + dt / kFieldEventSeconds);
        if (bar.Fill() >= 1) {
            taskrun = 0;
            RunEvents::Tell(RunEvents::fieldEventFilled);
        }
    }

    if (toptextsop > 0) toptextsop -= dt;

    if (isrun == 1 && gameType == kRunning && json::Has(lvjob, "time_num")) {
        time_num_run += dt;
        if (time_num_run >= json::Float(lvjob, "time_num")) {
            time_num_run = 0;
            ProducePool(Mode() == RunMode::kStage ? EnemyType::kStageMonster : EnemyType::kWaveMonster,
                        kWaveTimer);
        }
    }
}

bool AttRun::TablesLoaded() const {
    const Tool& tool = *Tool::Instance;
    const Json* const tables[] = {&tool.levelJob,  &tool.enemyJob, &tool.userJob, &tool.equipJob,
                                  &tool.talentJob, &specialityJob, &taskJob,      &mercenaryJob};
    return std::ranges::none_of(tables, &Json::is_null);
}

// A run that cannot be built must not leave the player on an empty field: another mode gives way
// to the stage, and a stage to "Home", where a different hero can be chosen.
void AttRun::TryBuildRun() {
    try {
        BuildRun();
    } catch (const std::exception& error) {
        Log::Error(std::string("the run cannot start: ") + error.what());
        if (Mode() == RunMode::kStage) LoadScene("Home");
        task_boss_id = 0;
        GameOver(kSwitched, 0, 0);
    }
}

void AttRun::BuildRun() {
    ShowStayChoice(At("Bottom/Gd"));
    time_num_run = 0;
    is_boss_go = 0;
    At("Bottom/Btn").SetActive(true);
    At("Bottom/Tasks").SetActive(true);
    Halo::Instance->RefreshSkill();
    // Checked first, because while the mercenary is on offer this runs every frame.
    if (json::Int(AccountSave::Read(), savekey::kLnLv) != kMerchantFavour) {
        AccountSave::Change([](Json& account) { account[savekey::kLnLv] = kMerchantFavour; });
    }
    TopRefresh();
    if (const Json& saved = HeroSave::Peek();
        json::Int(saved, savekey::kBarrierMaxNum) >= 2 && json::Get(saved, savekey::kMer).empty()) {
        return RunEvents::Tell(RunEvents::mercenaryOffered);
    }

    Json user = HeroSave::Read();
    BuildHero(user);
    PublicText::In(At("Bottom/Top/Tn")).text = "耐力：" + json::Text(user, savekey::kStamina);
    hreo->life = hreo->MaxLife();
    SelectLife();
    SelectNeng();
    SelectExp();
    At("Bottom/Top/Dun").SetActive(false);
    for (const char* slot : {savekey::kLeftDrug1, savekey::kLeftDrug2}) {
        if (json::Has(user, slot)) DrugSelect(json::Text(user, slot), user, 1);
    }

    isrun = 1;
    quicken = 1;
    RunEvents::Tell(RunEvents::runStarted, day);
    overEquip = Json::array();
    StartMode(user);
    At("Bottom/Btn/Mercenary").SetActive(false);
    HeroSave::Write(user);
    StartRoutine(MerRun(std::move(user), run_number_));
    gameType = kRunning;
}

Routine AttRun::GetUserAd() {
    // Until the server answers, every count reads as used up: one lost request must not refuse
    // every counted use for the rest of the visit, so a failed one is asked again.
    HttpReply reply = co_await GameServer::GetDailyCounters();
    while (reply.failed) {
        co_await Wait(kCountersRetrySeconds);
        reply = co_await GameServer::GetDailyCounters();
    }
    if (const auto counters = DailyCounters::Parse(reply.text)) SetCounters(*counters);
}

Routine AttRun::MerRun(Json user, int run_number) {
    co_await Wait(kMercenaryDelay);
    // A run that ended meanwhile would give the next one a second mercenary.
    if (run_number == run_number_) RunEvents::Tell(RunEvents::mercenaryCalled, user, mercenaryJob);
}
