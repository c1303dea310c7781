#include <benchmark/benchmark.h>

#include <cstdlib>

#include "battle/AttRun.h"
#include "battle/Buff.h"
#include "battle/Enemy.h"
#include "battle/EnemyPool.h"
#include "battle/StaticSkill.h"
#include "battle/TopText.h"
#include "battle/User.h"
#include "platform/backend/headless/Headless.h"
#include "platform/ui/Image.h"
#include "services/HeroSave.h"
#include "services/Tool.h"

namespace {

// An engine with its preferences on disk, as in play.
class Game {
public:
    Game()
        : engine({.assetFolders = {GAME_ASSET_DIR},
                  .preferences = Preferences::Open(folder_.path / "prefs.sqlite")}) {}

    // A new hero who has hired the first mercenary.
    static Json Hero() {
        Json user = HeroSave::Create({.heroClass = 1, .att = "20", .def = "15", .life = "100", .stunt = "1"});
        user["die"] = 1;
        user["user_id"] = "1";
        user["mer"]["1"] = {{"att", 12}, {"def", 14}, {"life", 70}, {"war", 1}};
        return user;
    }
    void EnterLevel() {
        HeroSave::Write(Hero());
        engine.OpenScene("Level");
    }
    void Run(double seconds) {
        InputScript none;
        Headless::Run(engine, seconds, none);
    }

private:
    struct Folder {
        Folder() {
            std::string pattern = std::filesystem::temp_directory_path() / "game-bench-XXXXXX";
            path = mkdtemp(pattern.data());
        }
        ~Folder() { std::filesystem::remove_all(path); }
        std::filesystem::path path;
    } folder_;

public:
    Engine engine;
};

struct Ticker final : Component {
    void Update(float dt) override { time += dt; }
    float time = 0;
};

// 2,000 objects on three levels, each with a picture and an Update of its own.
void FillScene(GameObject& root) {
    const auto add = [](GameObject& parent, const std::string& name) -> GameObject& {
        GameObject& object = parent.AddChild(name);
        object.Add<Image>();
        object.Add<Ticker>();
        return object;
    };
    for (int a = 0; a < 20; ++a) {
        GameObject& panel = add(root, "Panel" + std::to_string(a));
        for (int b = 0; b < 9; ++b) {
            GameObject& row = add(panel, "Row" + std::to_string(b));
            for (int c = 0; c < 10; ++c) add(row, "Cell" + std::to_string(c));
        }
    }
}

// Target: under 50 µs.
void IdleFrameOf2000Objects(benchmark::State& state) {
    Game game;
    FillScene(game.engine.Root());
    for (auto _ : state) game.engine.Step(Headless::kStep);
}
BENCHMARK(IdleFrameOf2000Objects)->Unit(benchmark::kMicrosecond);

// Target: under 200 ns. The last child on every level.
void FindThreeLevels(benchmark::State& state) {
    Game game;
    FillScene(game.engine.Root());
    for (auto _ : state) benchmark::DoNotOptimize(game.engine.Root().Find("Panel19/Row8/Cell9"));
}
BENCHMARK(FindThreeLevels);

// Target: under 2 ms with the commit. Every byte changes, so no page is spared.
void WritePreferenceOf200KB(benchmark::State& state) {
    Game game;
    int round = 0;
    for (auto _ : state)
        Prefs().SetString("user", std::string(200'000, static_cast<char>('a' + ++round % 26)));
}
BENCHMARK(WritePreferenceOf200KB)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Targets: under 300 µs for 13 KB and under 3 ms for 120 KB.
void ChangeHeroSaveOfKB(benchmark::State& state) {
    Game game;
    Json user = Game::Hero();
    while (std::ssize(json::Dump(user)) < state.range(0) * 1000) {
        for (int id = 200; id < 210; ++id) {
            user["knapsack_equips"].push_back({{"id", id},
                                               {"lv", 12},
                                               {"qu", 3},
                                               {"qhlv", 0},
                                               {"fm", ""},
                                               {"bs", Json::object()},
                                               {"lock", 0}});
        }
    }
    HeroSave::Write(user);
    for (auto _ : state) HeroSave::Change([](Json& save) { json::Add(save, "money", 7); });
}
BENCHMARK(ChangeHeroSaveOfKB)->Arg(13)->Arg(120)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Hero and mercenary fight 20 monsters under 10 notices, and nobody dies.
void StartEndlessFight(Game& game) {
    constexpr int64_t kEndless = 1'000'000'000'000;
    game.EnterLevel();
    game.Run(1.5);
    for (User* unit : User::All()) unit->life = unit->max_life = kEndless;
    while (AttRun::Instance->enemy_num < 20) {
        AttRun::Instance->ProduceEnemy(Tool::Instance->enemyJob["enemy"]["1"], EnemyType::kStageMonster,
                                       kWaveTimer);
        game.Run(0.1);
    }
    for (Enemy* monster : game.engine.Root().GetAllInChildren<Enemy>())
        monster->life = monster->max_life = kEndless;
    game.Run(5);
    for (int i = 0; i < 10; ++i)
        EnemyPool::Instance->GetTopText("金币+1", kWhite).Require<TopText>().fotext = -1e9f;
}

// Target: under 20 µs.
void BattleFrame(benchmark::State& state) {
    Game game;
    StartEndlessFight(game);
    for (auto _ : state) game.engine.Step(Headless::kStep);
}
BENCHMARK(BattleFrame)->Unit(benchmark::kMicrosecond);

// Target: under 20 µs. The same fight with eight more skill buttons that cast by themselves
// whenever they are ready, the hero never short of energy.
void BattleFrameWithSkills(benchmark::State& state) {
    Game game;
    StartEndlessFight(game);
    Json flags = Json::object();
    for (const int id : {11, 17, 27, 38, 48, 89, 97, 144}) {
        StaticSkill::SaveSkill(Tool::Instance->userJob["skill"][std::to_string(id)], 1, 1);
        flags[std::to_string(id)] = 1;
    }
    Prefs().SetString("automatic", json::Dump(flags));
    User& hero = *AttRun::Instance->hreo;
    AttRun::UpdateHeroType(hero, hero.Object().Require("Remote"));
    hero.max_neng = hero.neng = 1'000'000'000;
    game.Run(10);
    for (auto _ : state) {
        hero.neng = hero.max_neng;
        game.engine.Step(Headless::kStep);
    }
    state.counters["shots"] = static_cast<double>(game.engine.Root().Require("Fire").ChildCount());
}
BENCHMARK(BattleFrameWithSkills)->Unit(benchmark::kMicrosecond);

// Target: under 20 µs. Three lasting debuffs on each monster, one of them poison that ticks each second.
void BattleFrameWith60Buffs(benchmark::State& state) {
    Game game;
    StartEndlessFight(game);
    for (Enemy* monster : game.engine.Root().GetAllInChildren<Enemy>()) {
        for (const int id : {93, 16, 48}) {
            Tool::AddBuff({.buffid = id,
                           .bufftrans = &monster->Object(),
                           .type = BuffTarget::kEnemy,
                           .att_time = id == 93 ? 1 : 0,
                           .buff_att = 1,
                           .buffuser = &AttRun::Instance->hreo->Object()});
        }
    }
    for (auto _ : state) game.engine.Step(Headless::kStep);
}
BENCHMARK(BattleFrameWith60Buffs)->Unit(benchmark::kMicrosecond);

// Target: at least 500 times real time.
void HalfAnHourOfPlay(benchmark::State& state) {
    constexpr double kSeconds = 1800;
    for (auto _ : state) {
        Game game;
        game.EnterLevel();
        game.Run(kSeconds);
    }
    state.counters["game_seconds"] =
        benchmark::Counter(kSeconds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(HalfAnHourOfPlay)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
