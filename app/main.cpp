/*
 * Starts the game from its command line and reports the outcome as an exit code: 2 for bad usage,
 * 1 for a failed run or script, 0 otherwise. After parsing, Run reads the scripts, claims the data
 * folder, builds the engine on the preferences from it and hands control to the headless or the
 * windowed loop. The scripts come first, so an unreadable one stops the program before the data
 * folder is touched.
 */
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <random>

#include "app/DataFolder.h"
#include "app/Options.h"
#include "platform/backend/headless/Headless.h"
#include "platform/backend/sdl/MessageBox.h"
#include "platform/backend/sdl/Screenshot.h"
#include "platform/backend/sdl/Window.h"
#include "platform/core/Engine.h"
#include "platform/io/File.h"
#include "platform/io/Log.h"
#include "platform/net/CurlTransport.h"

namespace {

constexpr int kFailure = 1;
constexpr int kBadUsage = 2;
// Time for the script's last click to have its effect.
constexpr double kSecondsAfterScript = 3;
constexpr char kTitle[] = "放置勇者";

InputScript ReadScripts(const std::vector<std::filesystem::path>& files) {
    InputScript script;
    for (const std::filesystem::path& file : files) {
        const std::optional<std::string> source = ReadFile(file);
        if (!source) throw std::runtime_error("cannot read the script " + file.string());
        script.Append(InputScript(*source));
    }
    return script;
}

void OpenFirstScene(Engine& engine, const Options& options) {
    if (!engine.OpenScene(options.scene)) throw std::runtime_error("cannot open the scene " + options.scene);
}

void RunHeadless(Engine& engine, const Options& options, InputScript& script, Monkey* monkey) {
    // Taken before the scene opens, so the wall time printed below includes loading it.
    const auto start = std::chrono::steady_clock::now();
    OpenFirstScene(engine, options);
    // A script that ends at 12 s runs to 12 + 3 = 15 s unless --seconds says otherwise.
    Headless::Run(engine, options.seconds.value_or(script.EndTime() + kSecondsAfterScript), script,
                  monkey);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    std::printf("%" PRIu64 " frames, %.1f s of game time in %.3f s of wall time, ending in scene %s\n",
                engine.Frame(), engine.Time(), wall.count(), engine.SceneName().c_str());
    if (options.screenshot && !SaveScreenshot(engine, *options.screenshot)) {
        throw std::runtime_error("cannot write the screenshot " + options.screenshot->string());
    }
}

void RunInWindow(Engine& engine, const Options& options, InputScript& script, Monkey* monkey) {
    Window window(engine, kTitle);
    OpenFirstScene(engine, options);
    window.Run([&] {
        script.Play(engine);
        if (monkey) monkey->Play(engine);
        // Without --seconds this stays true, so time never ends a windowed run. With --seconds 5
        // it turns false once the engine's time reaches 5.
        return !options.seconds || engine.Time() < *options.seconds;
    });
}

int Run(const Options& options) {
    InputScript script = ReadScripts(options.scripts);
    // Outlives the engine, which may still be saving as it closes.
    const DataFolder folder = DataFolder::Claim(options.dataDir);
    // The initialisers run in order before the engine is constructed, so a damaged or unwritable
    // save throws while there is no engine yet. value_or evaluates its argument first, so
    // random_device is asked even when --seed supplies the number.
    Engine engine({.assetFolders = {options.assetDir},
                   .preferences = folder.OpenPreferences(),
                   .http = std::make_unique<CurlTransport>(options.server),
                   .seed = options.seed.value_or(std::random_device()())});
    // Set before either loop opens the first scene, so that scene already sees the stopped clock.
    if (options.clock) engine.Clock().Set(*options.clock);
    std::optional<Monkey> monkey;
    if (options.monkey) monkey.emplace(*options.monkey, options.monkeySkips);
    // Points into the optional above, which must stay in place until the loop returns; null means
    // no monkey.
    Monkey* player = monkey ? &*monkey : nullptr;
    options.headless ? RunHeadless(engine, options, script, player) : RunInWindow(engine, options, script, player);
    // Gives an upload that is under way the chance to arrive.
    engine.Http()->Finish(std::chrono::seconds(2));
    // A script failure does not end the run early, but shows in the exit code.
    return script.Failures() == 0 ? 0 : kFailure;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Declared outside the try blocks because the last handler still reads options.headless.
    Options options;
    try {
        options = Options::Parse({argv + 1, argv + argc});
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "%s\n\n%s", error.what(), Options::kUsage);
        return kBadUsage;
    }
    if (options.help) {
        std::fputs(Options::kUsage, stdout);
        return 0;
    }
    try {
        return Run(options);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        // A player who started the game from the desktop sees no terminal.
        if (!options.headless) ShowStopMessage(kTitle, error.what());
        return kFailure;
    }
}
