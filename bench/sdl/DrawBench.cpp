#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/backend/headless/Headless.h"
#include "platform/backend/sdl/Canvas.h"
#include "platform/core/Engine.h"
#include "services/HeroSave.h"

namespace {

// A crowded battle: 300 sprites and 80 labels, with the scenery, the units, the cooldowns and a
// tenth of the texts changing every frame.
class BattleScreen {
public:
    explicit BattleScreen(GameObject& root) : ui_(root.AddChild("Ui")) {
        ui_.local.scale = {1 / kPixelsPerUnit, 1 / kPixelsPerUnit};
        for (int layer = 1; layer <= 4; ++layer) {
            scenery_.push_back(&AddImage({"Img/Bg/Map/1_" + std::to_string(layer)}, {360, 440}, {720, 640}));
        }
        AddImage({"Img/Ui/panel"}, {360, 60}, {720, 120}).color = kPanel;
        AddImage({"Img/Ui/panel"}, {360, 1020}, {720, 520}).color = kPanel;
        for (int i = 0; i < 12; ++i) {
            const Vec2 at = Grid(i, 6, {70, 480}, {115, 130});
            units_.push_back(&AddImage({"Img/Enemy/" + std::to_string(i + 1), 0}, at, {128, 128}));
        }
        for (int i = 0; i < 30; ++i) {
            Image& bar = AddImage({"Img/Ui/bar"}, Grid(i, 6, {70, 140}, {115, 20}), {100, 12});
            bar.color = kRed;
            bar.SetFill(0.7f);
        }
        for (int i = 0; i < 24; ++i) {
            AddImage({"Img/Ui/button"}, Grid(i, 6, {65, 1060}, {118, 60}), {110, 54}).color = {0.3f, 0.5f,
                                                                                               0.8f, 1};
        }
        for (int i = 0; i < 30; ++i) AddImage({"Img/Bg/ico", i}, Grid(i, 10, {45, 810}, {70, 80}), {64, 64});
        for (int i = 0; i < 8; ++i) {
            Image& cooldown = AddImage({}, Grid(i, 10, {45, 810}, {70, 80}), {64, 64});
            cooldown.color = {0, 0, 0, 0.6f};
            cooldown.fillMethod = Image::FillMethod::kRadial;
            cooldowns_.push_back(&cooldown);
        }
        for (int i = 0; i < 190; ++i)
            AddImage({"Img/Bg/b1", i % 128}, Grid(i, 24, {15, 240}, {30, 26}), {28, 28});
        for (int i = 0; i < 80; ++i) {
            Label& label =
                *labels_.emplace_back(&AddObject(Grid(i, 4, {90, 30}, {180, 64}), {170, 30}).Add<Label>());
            label.text = "攻击：<color=#FFD040>" + std::to_string(i * 137) + "</color>";
            label.outline = i % 4 == 0;
        }
    }

    void Advance() {
        ++frame_;
        for (Image* layer : scenery_) layer->offsetX += 0.003f;
        for (Image* unit : units_) unit->sprite.index = frame_ / 8 % 4;
        for (Image* cooldown : cooldowns_) cooldown->SetFill(static_cast<float>(frame_ % 100), 100);
        for (size_t i = 0; i < labels_.size(); i += 10) {
            labels_[i]->text = "生命：<color=#FF6060>" + std::to_string(frame_) + "</color>";
        }
    }

private:
    static constexpr Color kPanel{0.15f, 0.17f, 0.24f, 1};

    static Vec2 Grid(int index, int columns, Vec2 first, Vec2 step) {
        return first + step * Vec2{static_cast<float>(index % columns), static_cast<float>(index / columns)};
    }
    GameObject& AddObject(Vec2 screen, Vec2 size) {
        GameObject& object = ui_.AddChild("Object");
        object.SetPosition(ScreenToWorld(screen));
        object.size = size;
        return object;
    }
    Image& AddImage(Sprite sprite, Vec2 screen, Vec2 size) {
        Image& image = AddObject(screen, size).Add<Image>();
        image.sprite = std::move(sprite);
        return image;
    }

    GameObject& ui_;
    std::vector<Image*> scenery_;
    std::vector<Image*> units_;
    std::vector<Image*> cooldowns_;
    std::vector<Label*> labels_;
    int frame_ = 0;
};

// Target: under 4 ms.
void DrawBattleFrame(benchmark::State& state) {
    Engine engine({.assetFolders = {GAME_ASSET_DIR}});
    BattleScreen screen(engine.Root());
    Canvas canvas(engine.Files());
    canvas.Draw(engine.Root());
    for (auto _ : state) {
        screen.Advance();
        benchmark::DoNotOptimize(canvas.Draw(engine.Root()).pixels);
    }
}
BENCHMARK(DrawBattleFrame)->Unit(benchmark::kMillisecond);

// The game's own scenes with a new hero who has hired the first mercenary, drawn after each step of
// 1/60 s as the window draws them. Only the drawing is timed.
class Played {
public:
    Played(const std::string& scene, double seconds, std::string_view click = {}) {
        Json user = HeroSave::Create({.heroClass = 1, .att = "20", .def = "15", .life = "100", .stunt = "1"});
        user["die"] = 1;
        user["user_id"] = "1";
        user["mer"]["1"] = {{"att", 12}, {"def", 14}, {"life", 70}, {"war", 1}};
        HeroSave::Write(user);
        engine.OpenScene(scene);
        Run(seconds);
        if (!click.empty()) {
            InputScript::Click(engine, click);
            Run(1);
        }
    }
    void Run(double seconds) {
        InputScript none;
        Headless::Run(engine, seconds, none);
    }

    Engine engine{{.assetFolders = {GAME_ASSET_DIR}}};
};

void DrawPlayedFrames(benchmark::State& state, Played& played) {
    using Clock = std::chrono::steady_clock;
    Canvas canvas(played.engine.Files());
    canvas.Draw(played.engine.Root());
    for (auto _ : state) {
        Headless::Step(played.engine);
        const auto start = Clock::now();
        benchmark::DoNotOptimize(canvas.Draw(played.engine.Root()).pixels);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

// Target: under 0.14 ms, a third of a frame drawn whole (0.43 ms on the machine of its author).
void DrawHomeFrame(benchmark::State& state) {
    Played home("Home", 2);
    DrawPlayedFrames(state, home);
}
BENCHMARK(DrawHomeFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

// The first stages under way. Target: under 0.22 ms, a third of a frame drawn whole (0.68 ms).
void DrawPlayedBattleFrame(benchmark::State& state) {
    Played battle("Level", 8);
    DrawPlayedFrames(state, battle);
}
BENCHMARK(DrawPlayedBattleFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

// The battle paused behind the character panel. Target: no more than the battle's frame, and
// under 0.40 ms, a third of a frame drawn whole (1.2 ms).
void DrawBattleBehindPanelFrame(benchmark::State& state) {
    Played behind("Level", 8, "Bottom/Character");
    DrawPlayedFrames(state, behind);
}
BENCHMARK(DrawBattleBehindPanelFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
