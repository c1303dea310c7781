#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"

class Engine;
class GameObject;

// Timed input, one command a line; "#" starts a comment line. "expect" checks what a label reads;
// "hold" keeps the pointer down on a button for so many seconds of game time; "click?" clicks only
// what a player could click then, and passes over what is missing, hidden or covered, for panels that
// open on some days only.
//
//   1.5 click Home/Menu/Create
//   2   type Login/Username any text to the end of the line
//   3   expect Home/Menu/Create/Text 创建角色
//   4   hold City/Shop/Bottom/Btn1 0.5
//   5   click? Panels/DayExp/Close
//   6   click Bottom/Tasks/@矿石堆
//
// Paths start at the scene root. "#2" names the third child, which tells list rows apart; "@TEXT"
// the first child whose text reads TEXT, and "@!TEXT" the first that reads anything else, which find
// rows by what they show.
class InputScript {
public:
    InputScript() = default;
    // Throws std::runtime_error naming the first line that is not a command.
    explicit InputScript(std::string_view source);

    // Feeds the next command if its time has come, one a frame, so that each sees what the last did.
    void Play(Engine& engine);
    double EndTime() const { return commands_.empty() ? 0 : commands_.back().time; }
    // Plays `next` after this script, its times counted from this one's end.
    void Append(const InputScript& next);
    // Commands that could not be carried out; each was logged.
    int Failures() const { return failures_; }

    // Like GameObject::Find, but also knows "#n", "@TEXT" and names that contain "/".
    static GameObject* Resolve(GameObject& root, std::string_view path);
    // Queue the events a player's hand would cause, so a hidden or covered object cannot be
    // reached. They throw std::runtime_error saying why not.
    static void Click(Engine& engine, std::string_view path);
    // The two halves of a click; Press returns where the pointer went down, for its Release.
    static Vec2 Press(Engine& engine, std::string_view path);
    static void Click(Engine& engine, GameObject& target);
    // Shown and not covered, so that a click would reach it.
    static bool IsReachable(Engine& engine, GameObject& target);
    static Vec2 Press(Engine& engine, GameObject& target);
    static void Release(Engine& engine, Vec2 point);
    static void Type(Engine& engine, std::string_view path, std::string text);
    static void Expect(Engine& engine, std::string_view path, std::string_view text);

private:
    struct Command {
        enum class Verb { kClick, kClickIfShown, kType, kExpect, kPress, kRelease };

        double time = 0;
        Verb verb = Verb::kClick;
        std::string path;
        std::string text;
    };

    std::vector<Command> commands_;
    size_t next_ = 0;
    int failures_ = 0;
    // Where the pointer is held down, while a hold lasts.
    std::optional<Vec2> held_;
};
