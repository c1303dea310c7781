#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

// A resumable routine. Component::StartRoutine runs it up to its first wait, and the engine
// resumes it from there once a frame. One routine may co_await another. Take parameters by
// value: a reference would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        // What the routine is waiting for, asked once a frame.
        std::function<bool()> until;
        std::exception_ptr failure;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // Runs on if the wait is over, and tells whether the routine has finished. Rethrows what it threw.
    bool Step();

    bool await_ready() { return Step(); }
    void await_suspend(Handle caller) {
        caller.promise().until = [this] { return Step(); };
    }
    void await_resume() {}

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

// co_await Wait(seconds): frame time, never paused, and at least until the next frame.
class Wait {
public:
    explicit Wait(float seconds) : seconds_(seconds) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}

private:
    float seconds_;
};

inline Wait NextFrame() {
    return Wait(0);
}
