/*
 * Runs the real window loop on SDL's dummy drivers and feeds it events through SDL's own queue.
 * Play pushes events and lets the loop run briefly; tests then look at the engine, the components
 * or SDL's state. Closing the window takes the engine's audio device with it, and several tests
 * close and reopen it to change the drivers. These are chosen through environment variables, which
 * have to be set before the window opens.
 */
#include "platform/backend/sdl/Window.h"

#include "platform/backend/sdl/FramePacer.h"
#include "platform/backend/sdl/Mixer.h"
#include "platform/backend/sdl/Screenshot.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"
#include "tests/sdl/Stage.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct ClickCounter final : Component {
    void OnClick() override { ++clicks; }

    int clicks = 0;
};

class WindowTest : public Stage {
protected:
    WindowTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Open();
    }

    // The virtual screen is shown at half size, 320 pixels from the window's left edge.
    void Open() {
        window.emplace(engine, "Test");
        // Looks the window up by number, counting on it being the first that SDL has made since
        // its video started.
        SDL_SetWindowSize(SDL_GetWindowFromID(1), 1000, 640);
    }
    void Play(std::vector<SDL_Event> events = {}) {
        for (SDL_Event& event : events) SDL_PushEvent(&event);
        // True at the first asking and false afterwards, so the loop ends soon after it has taken
        // the events.
        window->Run([first = true]() mutable { return std::exchange(first, false); });
    }

    // Events, at pixels of the virtual screen.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        // The reverse of the letterbox: (150, 150) on the virtual screen is (395, 75) in the
        // window. Halving drops the odd pixel, so tests use even places.
        return {.button = {.type = type, .button = button, .x = 320 + x / 2, .y = y / 2}};
    }
    static SDL_Event Key(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
        return {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key, .mod = modifiers}}};
    }
    void Click(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        Play({Mouse(SDL_MOUSEBUTTONDOWN, x, y, button), Mouse(SDL_MOUSEBUTTONUP, x, y, button)});
    }

    // The reference points into the component, so it shows later clicks for as long as the object
    // lives.
    const int& AddButton(float left, float top) {
        GameObject& object = Place(left, top, 200, 100);
        object.Add<Button>();
        return object.Add<ClickCounter>().clicks;
    }

    std::optional<Window> window;
};

TEST_F(WindowTest, ClicksReachTheTopmostButtonThroughOverlappingPanels) {
    const int& below = AddButton(100, 100);
    // Covers x 200 to 600, between the two buttons in drawing order. At 280 the upper button lies
    // over it and takes the click; at 230 the lower button is beneath it and gets none.
    Place(200, 0, 400, 400).Add<Image>().blocksPointer = true;
    const int& above = AddButton(260, 100);
    const auto clicks = [&] { return std::pair(below, above); };

    Click(150, 150);
    EXPECT_EQ(clicks(), std::pair(1, 0));
    Click(280, 150);
    EXPECT_EQ(clicks(), std::pair(1, 1));
    Click(150, 150, SDL_BUTTON_RIGHT);
    Click(230, 150);
    EXPECT_EQ(clicks(), std::pair(1, 1));
    EXPECT_EQ(WorldToScreen(engine.Controls().PointerPosition()), (Vec2{230, 150}));
}

TEST_F(WindowTest, TheWheelScrollsTheListUnderThePointer) {
    GameObject& list = Place(100, 100, 200, 200);
    list.Add<Layout>().scrolls = true;
    const GameObject& row = Place(100, 100, 200, 900, &list);
    // Window pixel (400, 80) is (160, 160) on the virtual screen, inside the list. The wheel event
    // carries no place of its own, so the pointer has to be moved there first.
    Play({{.motion = {.type = SDL_MOUSEMOTION, .x = 400, .y = 80}}});
    const float before = row.local.position.y;
    Play({{.wheel = {.type = SDL_MOUSEWHEEL, .y = -1, .preciseY = -1}}});

    EXPECT_GT(row.local.position.y, before);
}

TEST_F(WindowTest, AFocusedFieldTakesTextBackspaceAndPaste) {
    const InputField& field = Place(100, 100, 200, 100).Add<InputField>();
    Click(150, 150);
    EXPECT_TRUE(SDL_IsTextInputActive());

    // Backspace removes the whole last character, which is three bytes long.
    Play({{.text = {.type = SDL_TEXTINPUT, .text = "a勇者"}}, Key(SDLK_BACKSPACE)});
    EXPECT_EQ(field.Value(), "a勇");
    // While a text is being composed, backspace belongs to the composition, so the field keeps its
    // last character.
    Play({{.edit = {.type = SDL_TEXTEDITING, .text = "shi"}},
          Key(SDLK_BACKSPACE),
          {.text = {.type = SDL_TEXTINPUT, .text = "士"}}});
    SDL_SetClipboardText("42");
    // The plain key adds nothing, as typed letters arrive as text events; with Control it pastes.
    Play({Key(SDLK_v), Key(SDLK_v, KMOD_LCTRL)});
    EXPECT_EQ(field.Value(), "a勇士42");

    Click(600, 600);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(WindowTest, RunsWhileHiddenClampsStallsAndEndsWhenClosed) {
    SDL_HideWindow(SDL_GetWindowFromID(1));
    window->Run([&] {
        SDL_Delay(150);
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
        return engine.Frame() < 5;
    });

    EXPECT_EQ(engine.Frame(), 6u);
    // Six steps of a sixtieth of a second make 0.1 s, less than the 0.15 s of a single delay: the
    // steps beyond the limit were dropped.
    EXPECT_NEAR(engine.Time(), 0.1, 1e-6);
}

TEST_F(WindowTest, DrawsNoMoreThanSixtyFramesASecond) {
    const auto start = std::chrono::steady_clock::now();
    window->Run([&] { return engine.Frame() < 13; });
    // The first frame comes at once, so 13 frames have 12 waits between them.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 12 * FramePacer::kStep);
}

TEST_F(WindowTest, KeepsTheScreenAwakeOnlyWhenAskedAndOutlivesAScreenshot) {
    Play();
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    EXPECT_TRUE(SaveScreenshot(engine, scratch / "shot.png"));
    engine.KeepAwake();
    Play();
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
}

TEST_F(WindowTest, EffectsNeverDisplaceTheMusicAndBrokenClipsAreSilent) {
    Write("audio/broken.wav", "RIFF");
    AudioDevice* audio = engine.Audio();
    ASSERT_TRUE(audio);
    audio->PlayMusic("Audio/bg1", 0.5f);
    const Mix_Chunk* music = Mix_GetChunk(Mixer::kMusicChannel);
    for (int i = 0; i < 50; ++i) {
        // Effects are far more than can sound together, and each bad clip is asked for 50 times
        // but may log one line.
        for (const char* clip : {"Audio/clip4", "Audio/broken", "Audio/missing"}) audio->PlayEffect(clip, 1);
    }

    EXPECT_TRUE(Mix_Playing(Mixer::kMusicChannel));
    EXPECT_EQ(Mix_GetChunk(Mixer::kMusicChannel), music);
    // A volume of -1 asks without setting.
    EXPECT_EQ(Mix_Volume(Mixer::kMusicChannel, -1), MIX_MAX_VOLUME / 2);
    EXPECT_THAT(log, ElementsAre(HasSubstr("broken.wav"), HasSubstr("missing.wav")));
    audio->StopMusic();
    EXPECT_FALSE(Mix_Playing(Mixer::kMusicChannel));
    window.reset();
    EXPECT_FALSE(engine.Audio());
}

TEST_F(WindowTest, ASoundCardThatIsNotThereIsOneLine) {
    window.reset();
    // The fixture has already opened a window, and its lines must not count here.
    log.clear();
    Write("alsa.conf", "pcm.!default { type hw card nosuchcard }\n");
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", ScratchFile("alsa.conf").c_str(), 1);
    // Flushed before the switch, so that earlier text does not land in the file, and again after
    // Open, so that none of its text escapes to the terminal.
    fflush(stderr);
    // Keeps the real stderr open under another number, to be put back once the sound library has
    // had its chance to write.
    const int terminal = dup(STDERR_FILENO);
    const FILE* captured = freopen(ScratchFile("stderr.txt").c_str(), "w", stderr);
    Open();
    fflush(stderr);
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    unsetenv("ALSA_CONFIG_PATH");

    // Checked after stderr is restored, so that a failure can be seen.
    ASSERT_TRUE(captured);
    EXPECT_FALSE(engine.Audio());
    std::ifstream written(ScratchFile("stderr.txt"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "");
    EXPECT_THAT(log, ElementsAre(HasSubstr("playing without sound")));
}

TEST_F(WindowTest, NeedsADisplayButNoSoundDevice) {
    window.reset();
    setenv("SDL_AUDIODRIVER", "none", 1);
    Open();
    EXPECT_FALSE(engine.Audio());

    window.reset();
    // With neither a chosen driver nor a display server to be found, opening must throw. The next
    // fixture sets the SDL drivers again.
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
        unsetenv(name);
    EXPECT_THROW(Open(), std::runtime_error);
}

}  // namespace
