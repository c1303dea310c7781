#pragma once

#include <functional>
#include <memory>
#include <string>

class Engine;

// The game on the desktop: a resizable window with mouse, keyboard and, where there is a device for
// it, sound.
class Window {
public:
    // Throws std::runtime_error when no window can be opened.
    Window(Engine& engine, const std::string& title);
    ~Window();

    // Steps the engine in steps of 1/60 s that keep up with the real clock, and draws it at most 60
    // times a second, only where it changed and not while the window is hidden, until the window is
    // closed or `beforeFrame` returns false.
    void Run(const std::function<bool()>& beforeFrame);

private:
    struct Devices;

    // False once the player has asked to quit.
    bool PollEvents();

    Engine& engine_;
    std::unique_ptr<Devices> devices_;
};
