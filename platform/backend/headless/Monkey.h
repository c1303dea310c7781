#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/io/Random.h"

class Engine;
class GameObject;

// A random player for finding what breaks: every few frames it clicks one of the buttons a player
// could reach on the screen, through the same hit test as a scripted click, and now and then types
// a short text into the field that has the keyboard. It draws from its own source, so the game's
// chance is untouched and a seed gives the same clicks run to run.
class Monkey {
public:
    // Frames between two clicks.
    static constexpr int kInterval = 12;

    // Objects whose path (from the scene root) is in `skipped`, and all below them, are never
    // clicked.
    explicit Monkey(uint32_t seed, std::vector<std::string> skipped = {});

    // Once a frame, before the frame's step.
    void Play(Engine& engine);

    // The active buttons and input fields that a press at their centre reaches and that lie on the
    // screen, in the order of the tree.
    static std::vector<GameObject*> Reachable(GameObject& root);

private:
    bool IsSkipped(const GameObject& root, const GameObject& object) const;
    std::string RandomText();

    Random chance_;
    std::vector<std::string> skipped_;
    int frames_ = 0;
};
