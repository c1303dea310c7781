#include "platform/backend/sdl/Window.h"

#include <chrono>
#include <optional>
#include <string_view>
#include <thread>

#include "platform/backend/sdl/DesktopInput.h"
#include "platform/backend/sdl/FramePacer.h"
#include "platform/backend/sdl/Mixer.h"
#include "platform/backend/sdl/SceneRenderer.h"
#include "platform/core/Engine.h"
#include "platform/io/Log.h"

namespace {

// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;

// With no display, SDL falls back to a driver whose windows nobody can see or close.
void RequireDisplay() {
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (chosen && *chosen) return;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        throw std::runtime_error("cannot open a window: there is no display");
    }
}

SDL_Window* OpenWindow(const std::string& title) {
    RequireDisplay();
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A software renderer's frames go to an X window as they are, not through OpenGL; other systems
    // may have no other way.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    SDL_Rect desktop;
    const bool knowsDesktop = SDL_GetDisplayUsableBounds(0, &desktop) == 0;
    const float zoom =
        knowsDesktop ? std::min(1.f, Letterbox(desktop.w, desktop.h).Zoom() * kShareOfDesktop) : 1;
    SDL_Window* window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(kScreenWidth * zoom),
        static_cast<int>(kScreenHeight * zoom), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(sdl::Require(window, "cannot open a window"), kScreenWidth / 4,
                             kScreenHeight / 4);
    return window;
}

// After these the window, or the texture its frames are made on, may not hold the last frame.
bool LosesPicture(const SDL_Event& event) {
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) return true;
    if (event.type != SDL_WINDOWEVENT) return false;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return true;
        default: return false;
    }
}

// Mesa's software rasterisers, by the names OpenGL gives them.
bool RasterisesInSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) {
        return false;
    }
    constexpr unsigned kRendererName = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kRendererName) : nullptr;
    if (!name) return false;
    const std::string_view text(reinterpret_cast<const char*>(name));
    return text.find("llvmpipe") != text.npos || text.find("softpipe") != text.npos ||
           text.find("Software Rasterizer") != text.npos;
}

// The renderer that SDL picks, unless the player picked one, or it is OpenGL drawn by the processor:
// then SDL's own software renderer, which takes a tenth of the time for the same frames.
SDL_Renderer* OpenRenderer(SDL_Window& window) {
    SDL_Renderer* renderer =
        sdl::Require(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC), "cannot draw in the window");
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if ((chosen && *chosen) || !RasterisesInSoftware(*renderer)) return renderer;
    SDL_DestroyRenderer(renderer);
    if (SDL_Renderer* software = SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE)) return software;
    return sdl::Require(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC),
                        "cannot draw in the window");
}

void KeepAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace

struct Window::Devices {
    Devices(Engine& engine, const std::string& title)
        : window(OpenWindow(title)),
          renderer(OpenRenderer(*window)),
          scene(*renderer, engine.Files(), SceneRenderer::Output::kPresented),
          input(*window, engine.Controls()) {}

    sdl::Subsystem video{SDL_INIT_VIDEO, "video"};
    sdl::Owned<SDL_Window, SDL_DestroyWindow> window;
    sdl::Renderer renderer;
    SceneRenderer scene;
    DesktopInput input;
    std::optional<Mixer> mixer;
};

Window::Window(Engine& engine, const std::string& title)
    : engine_(engine), devices_(std::make_unique<Devices>(engine, title)) {
    try {
        engine.SetAudio(&devices_->mixer.emplace(engine.Files()));
    } catch (const sdl::Error& error) {
        Log::Info(std::string("playing without sound: ") + error.what());
    }
}

Window::~Window() {
    engine_.SetAudio(nullptr);
}

void Window::Run(const std::function<bool()>& beforeFrame) {
    SDL_Window& window = *devices_->window;
    FramePacer pacer(FramePacer::Clock::now());
    while (PollEvents() && beforeFrame()) {
        const int steps = pacer.StepsDue(FramePacer::Clock::now());
        for (int step = 0; step < steps; ++step) engine_.Step(FramePacer::kStepSeconds);
        devices_->input.FollowFocus();
        KeepAwake(engine_.IsKeptAwake());

        const bool visible = !(SDL_GetWindowFlags(&window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
        // A frame like the last is not presented again: the window still shows it.
        if (visible && steps > 0 && devices_->scene.Draw(engine_.Root())) {
            SDL_RenderPresent(devices_->renderer.get());
        }
        std::this_thread::sleep_until(pacer.NextWake(visible));
    }
}

bool Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        if (LosesPicture(event)) devices_->scene.Invalidate();
        devices_->input.Handle(event);
    }
    return true;
}
