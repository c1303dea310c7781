#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "battle/AttRun.h"
#include "battle/Buff.h"
#include "battle/Enemy.h"
#include "battle/EnemyFire.h"
#include "battle/EnemyPool.h"
#include "battle/Fire.h"
#include "battle/StaticSkill.h"
#include "battle/TopText.h"
#include "battle/User.h"
#include "platform/anim/Animator.h"
#include "platform/backend/headless/Headless.h"
#include "platform/ui/Image.h"
#include "progression/Drug.h"
#include "progression/StaticEquipPanel.h"
#include "progression/UserPanel.h"
#include "services/AccountSave.h"
#include "services/HeroSave.h"
#include "services/PrefKeys.h"
#include "services/Tool.h"

namespace {

using Clock = std::chrono::steady_clock;
using Microseconds = std::chrono::duration<double, std::micro>;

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
    const std::filesystem::path& DataFolder() const { return folder_.path; }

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

// The floor under every save: one upsert of a text into a table like the preferences', committed
// in the same way, with nothing else done.
class RawWrite {
public:
    explicit RawWrite(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &database_);
        sqlite3_exec(database_,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL)",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(database_,
                           "INSERT INTO prefs(key, type, value) VALUES('user', 'string', ?1)"
                           " ON CONFLICT(key) DO UPDATE SET value = ?1",
                           -1, &upsert_, nullptr);
    }
    ~RawWrite() {
        sqlite3_finalize(upsert_);
        sqlite3_close(database_);
    }
    void Write(std::string_view text) {
        sqlite3_bind_text64(upsert_, 1, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (sqlite3_step(upsert_) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(database_));
        sqlite3_reset(upsert_);
    }

private:
    sqlite3* database_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

// A new hero whose bag holds equipment up to the wanted kilobytes of text.
Json HeroOfKB(int64_t kilobytes) {
    Json user = Game::Hero();
    while (std::ssize(json::Dump(user)) < kilobytes * 1000) {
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
    return user;
}

// Runs the cycles in blocks and, after each block, as many raw writes of `text` (one byte changed
// each time, as a save's would be) in a loop of their own, so that both meet the same load on the
// machine and neither warms nor cools the other's caches. The benchmark's time is the cycle's.
template <class Cycle>
void TimeBesideRawWrite(benchmark::State& state, const Game& game, std::string text, Cycle cycle) {
    constexpr int kBlock = 64;
    RawWrite raw(game.DataFolder() / "raw.sqlite");
    int64_t rounds = 0;
    double cycles = 0;
    double writes = 0;
    while (state.KeepRunningBatch(kBlock)) {
        const auto start = Clock::now();
        for (int i = 0; i < kBlock; ++i) cycle();
        const auto cycled = Clock::now();
        for (int i = 0; i < kBlock; ++i) {
            text[text.size() / 2] = static_cast<char>('0' + ++rounds % 10);
            raw.Write(text);
        }
        const Microseconds blockTime = cycled - start;
        cycles += blockTime.count();
        writes += Microseconds(Clock::now() - cycled).count();
        state.SetIterationTime(blockTime.count() / 1e6);
    }
    state.counters["raw_write_us"] = writes / static_cast<double>(rounds);
    state.counters["ratio"] = cycles / writes;
}

// Target: at most 3 times the raw write for 13 KB and 4 times for 120 KB.
void ChangeHeroSaveOfKB(benchmark::State& state) {
    Game game;
    HeroSave::Write(HeroOfKB(state.range(0)));
    TimeBesideRawWrite(state, game, Prefs().GetString("user"),
                       [] { HeroSave::Change([](Json& save) { json::Add(save, "money", 7); }); });
}
BENCHMARK(ChangeHeroSaveOfKB)->Arg(13)->Arg(120)->Unit(benchmark::kMicrosecond)->UseManualTime();

// Target: at most 3 times the raw write. An account of a long game: many achievements and artifacts.
void ChangeAccountSave(benchmark::State& state) {
    Game game;
    Json account = AccountSave::Default();
    for (int id = 1; id <= 300; ++id) {
        account["achieve"][std::to_string(id)] = 1;
        account["amulet"][std::to_string(1000 + id)] = {{"lv", id % 10}, {"exp", id * 7}};
    }
    AccountSave::Write(account);
    TimeBesideRawWrite(state, game, Prefs().GetString("user_system"), [] {
        AccountSave::Change([](Json& save) { json::Add(save["achieve"], "enemy_num", 1); });
    });
}
BENCHMARK(ChangeAccountSave)->Unit(benchmark::kMicrosecond)->UseManualTime();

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

// Target: under 20 µs. Both quick slots cooling down, with the talent that shortens it.
void BattleFrameWithPotionCooldowns(benchmark::State& state) {
    Game game;
    StartEndlessFight(game);
    AccountSave::Change([](Json& account) { account["public_talent"]["8"] = 2; });
    HeroSave::Change([](Json& user) {
        user["knapsack"]["1000"] = user["knapsack"]["1001"] = 1'000'000'000;
        user["leftdrug1"] = "1000";
        user["leftdrug2"] = "1001";
    });
    std::vector<Drug*> slots;
    for (const char* id : {"1000", "1001"}) {
        AttRun::Instance->DrugSelect(id, HeroSave::Peek(), 1);
        Drug* slot =
            AttRun::Instance->Object().Require(id[3] == '0' ? "Left/DrugRed" : "Left/DrugBlue").Get<Drug>();
        slot->UseDrug();
        slots.push_back(slot);
    }
    int frames = 0;
    for (auto _ : state) {
        game.engine.Step(Headless::kStep);
        // Start again well before the 50 s are through.
        if (++frames % 2400 == 0) {
            state.PauseTiming();
            for (Drug* slot : slots) {
                slot->ClearCooldown();
                slot->UseDrug();
            }
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BattleFrameWithPotionCooldowns)->Unit(benchmark::kMicrosecond);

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

// Target: under 40 µs. 30 piercing shots drifting through the fight and two lasting areas, one
// draining and one a blizzard, hitting the monsters inside every second.
void BattleFrameWithShotsAndAreas(benchmark::State& state) {
    Game game;
    StartEndlessFight(game);
    User& hero = *AttRun::Instance->hreo;
    GameObject& layer = game.engine.Root().Require("Fire");
    const auto arm = [&](const char* anim, int type, Vec2 at) -> Fire& {
        Fire& fire = Tool::LoadByName(anim, layer).Require<Fire>();
        fire.Object().SetPosition(at);
        fire.fire_user = &hero;
        fire.type = type;
        fire.att_per = 100;
        fire.overTimeDec = 1e9f;
        fire.isGo = 1;
        return fire;
    };
    const Vec2 from = hero.Object().Require("AnimPosition").Position();
    for (int i = 0; i < 30; ++i) {
        Fire& shot =
            arm("Anim/Fire/UserFire/att6", Fire::kPiercingShot, from + Vec2{0.1f * static_cast<float>(i), 0});
        shot.spe = 0.01f;
    }
    for (const int skill : {Fire::kDrainArea, Fire::kBlizzard}) {
        Fire& area = arm("Anim/Fire/UserFire/att4", Fire::kPeriodicArea, from + Vec2{1, 0});
        area.skill_id = skill;
        area.att_time = 1;
    }
    game.Run(1);
    for (auto _ : state) game.engine.Step(Headless::kStep);
    state.counters["shots"] = static_cast<double>(layer.GetAllInChildren<Fire>().size());
}
BENCHMARK(BattleFrameWithShotsAndAreas)->Unit(benchmark::kMicrosecond);

// Target: under 20 µs. Every monster has three active skills, a hit, a freeze and a lightning
// strike, and ten bolts of theirs fly slowly through the friendly units without ending.
void BattleFrameWithMonsterSkills(benchmark::State& state) {
    Game game;
    StartEndlessFight(game);
    const Json skills = Json::array({4, 7, 14});
    for (Enemy* monster : game.engine.Root().GetAllInChildren<Enemy>()) StaticSkill::EnemySkillsave(skills, *monster);
    Enemy& maker = game.engine.Root().RequireInChildren<Enemy>();
    User& hero = *AttRun::Instance->hreo;
    for (int i = 0; i < 10; ++i) {
        EnemyFire& bolt = EnemyFire::Make("Anim/Fire/EnemyFire/att2", hero.Object(), maker);
        bolt.Object().Require<Animator>().speed = 0;
        bolt.type = Projectile::kPiercingShot;
        bolt.spe = 0.001f;
        bolt.att = 1;
        bolt.buff_id = 33;
        bolt.isGo = 1;
    }
    game.Run(1);
    for (auto _ : state) game.engine.Step(Headless::kStep);
    state.counters["bolts"] = static_cast<double>(game.engine.Root().GetAllInChildren<EnemyFire>().size());
}
BENCHMARK(BattleFrameWithMonsterSkills)->Unit(benchmark::kMicrosecond);

// Target: under 25 µs. The same fight with two skeletons, the dragon and the pet beside the hero,
// none of them with a time limit.
void BattleFrameWithSummons(benchmark::State& state) {
    Game game;
    StartEndlessFight(game);
    User& hero = *AttRun::Instance->hreo;
    for (const int kind : {10, 10, 76, 90}) hero.CreateCall(kind, 0, 100, 100, 100);
    for (User* unit : User::All()) unit->life = unit->max_life = 1'000'000'000'000;
    game.Run(5);
    for (auto _ : state) game.engine.Step(Headless::kStep);
    const auto fighting =
        std::ranges::count_if(User::All(), [](const User* unit) { return !unit->enemys.empty(); });
    state.counters["fighting"] = static_cast<double>(fighting);
    state.counters["monsters"] = static_cast<double>(game.engine.Root().GetAllInChildren<Enemy>().size());
}
BENCHMARK(BattleFrameWithSummons)->Unit(benchmark::kMicrosecond);

// Target: under 3 ms. One click sells the 1,000 items of a 120 KB save that lie at or below the
// threshold, the sixth of them above it stay, and page 1 of the bag is drawn again.
void BulkSellOf1000Items(benchmark::State& state) {
    constexpr int kItems = 1000;
    Game game;
    Json hero = Game::Hero();
    for (int item = 0; item < kItems * 6 / 5; ++item) {
        hero["knapsack_equips"].push_back({{"id", 1 + item % 9},
                                           {"lv", 120},
                                           {"qu", 1 + item % 6},
                                           {"qhlv", 14},
                                           {"fm", "2003"},
                                           {"bs", {{"1", "3000"}, {"2", "3007"}, {"3", "3030"}}},
                                           {"lock", 0}});
    }
    HeroSave::Write(hero);
    game.engine.OpenScene("Level");
    game.Run(1.5);
    Prefs().SetInt(pref::kSellNum, UserPanel::kHighestSellQuality);
    UserPanel::DisPlayUser();
    GameObject& sell = game.engine.Root().Require("Panels/Equip/OneSell/Sell");
    for (auto _ : state) {
        state.PauseTiming();
        HeroSave::Write(hero);
        state.ResumeTiming();
        sell.Require<UserPanel>().OnClick();
    }
    state.counters["save_kb"] = static_cast<double>(json::Dump(hero).size()) / 1000;
}
BENCHMARK(BulkSellOf1000Items)->Unit(benchmark::kMillisecond);

// Targets: at least 10,000 times real time with an empty bag, and 1,000 times with a bag of
// so many items.
void HalfAnHourOfPlay(benchmark::State& state) {
    constexpr double kSeconds = 1800;
    size_t saveSize = 0;
    for (auto _ : state) {
        Game game;
        Json hero = Game::Hero();
        for (int item = 0; item < state.range(0); ++item) {
            hero["knapsack_equips"].push_back({{"id", 10031 + item % 50},
                                               {"lv", 120},
                                               {"qu", 3},
                                               {"qhlv", 14},
                                               {"fm", "2003"},
                                               {"bs", {{"1", "3000"}, {"2", "3007"}, {"3", "3030"}}},
                                               {"lock", 0}});
        }
        saveSize = json::Dump(hero).size();
        HeroSave::Write(std::move(hero));
        game.engine.OpenScene("Level");
        game.Run(kSeconds);
    }
    state.counters["save_kb"] = static_cast<double>(saveSize) / 1000;
    state.counters["game_seconds"] =
        benchmark::Counter(kSeconds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(HalfAnHourOfPlay)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Target: under 5 ms. One bag page of a 1,000-item bag, an item of every slot in turn, so that
// the page is counted over the slot's 112 items among the rest.
void BagPageOf1000Items(benchmark::State& state) {
    Game game;
    Json hero = Game::Hero();
    // Items 1 to 9 are of slots 1 to 9.
    for (int item = 0; item < 1000; ++item)
        hero["knapsack_equips"].push_back(StaticEquip::NewEquip(1 + item % 9, 1 + item % 100, 1 + item % 6));
    HeroSave::Write(std::move(hero));
    game.engine.OpenScene("Level");
    game.Run(0.1);
    GameObject& list = AttRun::Instance->defprompt->Require("Equip/Knapsacks");
    for (auto _ : state) {
        const auto start = Clock::now();
        StaticEquip::Getknapsack(list, 1, 2, nullptr);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        // The rows that the next page replaces go at the end of the frame, as in play.
        game.engine.Step(Headless::kStep);
    }
    state.counters["rows"] = static_cast<double>(list.ChildCount());
}
BENCHMARK(BagPageOf1000Items)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
