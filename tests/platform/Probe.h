/*
 * Provides a component that records engine callbacks as short strings in the order they arrive,
 * for tests to compare with a list. Updates and destruction are not recorded but passed to
 * optional hooks.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

using Events = std::vector<std::string>;

// Writes down what the engine tells it.
class Probe final : public Component {
public:
    void Awake() override { events.push_back("awake"); }
    void Start() override { events.push_back("start"); }
    void Update(float) override {
        if (onUpdate) onUpdate();
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy();
    }
    void OnTriggerEnter(GameObject& other) override { events.push_back("enter " + other.name); }
    void OnTriggerExit(GameObject& other) override { events.push_back("exit " + other.name); }
    void OnPointerDown() override { events.push_back("down"); }
    void OnPointerUp() override { events.push_back("up"); }
    void OnClick() override { events.push_back("click"); }
    void OnAnimationEvent(std::string_view name) override { events.emplace_back(name); }

    // What has happened since the last call, lifecycle aside.
    Events Take() {
        // Tests that care about awake and start read the events field directly.
        std::erase_if(events, [](const std::string& event) { return event == "awake" || event == "start"; });
        // Leaves the list empty, so the next call returns newer events alone.
        return std::exchange(events, {});
    }

    Events events;
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;
};
