/*
 * Parses a script into commands ordered by time and plays them against a running engine. The
 * constructor expands the lines, Play takes the next due command, and the static helpers find the
 * object by its path, check with a hit test that a press would land on it, and queue the events.
 * The helpers throw when something is in the way; Play catches, counts and logs that, so one
 * failed command does not stop the rest.
 */
#include "platform/backend/headless/InputScript.h"

#include <algorithm>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/io/Log.h"
#include "platform/io/Numbers.h"
#include "platform/io/Text.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

InputScript::InputScript(std::string_view source) {
    int number = 0;
    for (std::string line : text::Split(source, "\n")) {
        ++number;
        // Without this, a script with Windows line ends would carry the "\r" into its paths and
        // texts.
        if (line.ends_with('\r')) line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;

        std::istringstream words(line);
        Command command;
        std::string verb;
        // The path is a single word, so it cannot contain a space. Completeness is settled before
        // the text is read, since some verbs take none.
        const bool complete = static_cast<bool>(words >> command.time >> verb >> command.path);
        std::getline(words >> std::ws, command.text);
        using enum Command::Verb;
        // An unknown verb falls through to kClick and is turned away below, where a click must
        // have been spelled "click".
        command.verb = verb == "type"     ? kType
                       : verb == "expect" ? kExpect
                       : verb == "hold"   ? kPress
                       : verb == "click?" ? kClickIfShown
                                          : kClick;
        // A hold is a press and, so many seconds later, its release.
        const std::optional<double> duration =
            command.verb == kPress ? ParseNumber<double>(command.text) : std::optional<double>(0);
        // Verbs other than "hold" got a duration of 0, so only a hold can fail by its number, when
        // that is missing, malformed or negative.
        if (!complete || !duration || *duration < 0 ||
            !(command.verb != kClick || (verb == "click" && command.text.empty())) ||
            !(command.verb != kClickIfShown || command.text.empty())) {
            throw std::runtime_error("line " + std::to_string(number) +
                                     " is none of \"SECONDS click PATH\", \"SECONDS click? PATH\", "
                                     "\"SECONDS type PATH TEXT\", \"SECONDS expect PATH TEXT\" and "
                                     "\"SECONDS hold PATH DURATION\"");
        }
        // Copied before the command is moved into the list. "4 hold X 0.5" becomes a press at 4
        // and a release at 4.5.
        const Command release{.time = command.time + *duration, .verb = kRelease, .path = command.path};
        const bool held = command.verb == kPress;
        commands_.push_back(std::move(command));
        if (held) commands_.push_back(release);
    }
    // Stability matters: commands of the same time keep their written order, and the release of a
    // hold of 0 seconds stays behind its press.
    std::ranges::stable_sort(commands_, {}, &Command::time);
}

void InputScript::Append(const InputScript& next) {
    // Read once before the loop, because EndTime moves with each command added. If this script
    // ends at 6, a command at 1.5 is played at 7.5.
    const double start = EndTime();
    for (Command command : next.commands_) {
        command.time += start;
        commands_.push_back(std::move(command));
    }
}

void InputScript::Play(Engine& engine) {
    // A command whose time has passed is not dropped; it waits for its turn in a later call.
    if (next_ == commands_.size() || commands_[next_].time > engine.Time()) return;
    const Command& command = commands_[next_++];
    try {
        using enum Command::Verb;
        if (command.verb == kType) {
            Type(engine, command.path, command.text);
        } else if (command.verb == kPress) {
            // The point is kept, not the object, so the release goes where the press went even if
            // the object has moved or gone.
            held_ = Press(engine, command.path);
        } else if (command.verb == kRelease) {
            // A hold whose press failed has nothing to let go.
            if (held_) Release(engine, *std::exchange(held_, std::nullopt));
        } else if (command.verb == kExpect) {
            Expect(engine, command.path, command.text);
        } else if (command.verb == kClickIfShown) {
            // Finding nothing to click is not counted as a failure.
            if (GameObject* target = Resolve(engine.Root(), command.path); target && IsReachable(engine, *target)) {
                Click(engine, *target);
            }
        } else {
            Click(engine, command.path);
        }
    } catch (const std::runtime_error& error) {
        ++failures_;
        Log::Error("script at " + FloatText(static_cast<float>(command.time)) + " s: " + error.what());
    }
}

namespace {

// The name that "@TEXT" or "@!TEXT" at the start of `path` gives `child`, or "" when it gives none.
std::string TextName(const GameObject& child, std::string_view path) {
    if (!path.starts_with('@')) return "";
    const Label* label = child.GetInChildren<Label>();
    const std::string_view wanted = path.substr(0, path.find('/'));
    // Gives back the wanted text itself when the label differs, so that the caller's comparison
    // succeeds. For "@!Sold/Buy" and a label "Open" this is "@!Sold", and "Buy" is then looked for
    // below that child.
    if (wanted.starts_with("@!")) return label && "@!" + label->text != wanted ? std::string(wanted) : "";
    return label ? "@" + label->text : "";
}

}  // namespace

// Searches depth first and backtracks: if the rest of the path is not found below one match, the
// child's other names and then its siblings are tried. Whole names are compared instead of
// splitting at "/", so a child named "a/b" is found by "a/b/Text".
GameObject* InputScript::Resolve(GameObject& root, std::string_view path) {
    int index = 0;
    for (GameObject* child : root.Children()) {
        for (const std::string& name : {child->name, "#" + std::to_string(index), TextName(*child, path)}) {
            if (name.empty()) continue;
            if (path == name) return child;
            if (!path.starts_with(name + "/")) continue;
            if (GameObject* found = Resolve(*child, path.substr(name.size() + 1))) return found;
        }
        ++index;
    }
    return nullptr;
}

void InputScript::Click(Engine& engine, std::string_view path) {
    // Press runs first, so if it throws, no release is queued without its press.
    Release(engine, Press(engine, path));
}

void InputScript::Click(Engine& engine, GameObject& target) {
    Release(engine, Press(engine, target));
}

Vec2 InputScript::Press(Engine& engine, std::string_view path) {
    GameObject* target = Resolve(engine.Root(), path);
    if (!target) throw std::runtime_error("scene " + engine.SceneName() + " has no " + std::string(path));
    return Press(engine, *target);
}

bool InputScript::IsReachable(Engine& engine, GameObject& target) {
    // The hit must be the target itself; a child that takes the press counts as covering it.
    return target.IsActive() && Input::HitTest(engine.Root(), target.Position()) == &target;
}

Vec2 InputScript::Press(Engine& engine, GameObject& target) {
    if (!target.IsActive()) throw std::runtime_error(target.Path() + " is hidden");
    const Vec2 point = target.Position();
    // Tells two cases apart for the message: another object lies on top, or nothing there takes
    // the press.
    if (const GameObject* hit = Input::HitTest(engine.Root(), point); hit != &target) {
        throw std::runtime_error(target.Path() + (hit ? " is covered by " + hit->Path() : " takes no clicks"));
    }
    engine.Controls().Push({.kind = Input::Event::Kind::kPress, .point = point});
    return point;
}

void InputScript::Release(Engine& engine, Vec2 point) {
    engine.Controls().Push({.kind = Input::Event::Kind::kRelease, .point = point});
}

void InputScript::Type(Engine& engine, std::string_view path, std::string text) {
    const GameObject* target = Resolve(engine.Root(), path);
    // A missing target passes this check, because Click reports it with the name of the scene.
    if (target && !target->Get<InputField>()) throw std::runtime_error(std::string(path) + " takes no text");
    // The click comes first so that the field has the focus when the text event arrives.
    Click(engine, path);
    engine.Controls().Push({.kind = Input::Event::Kind::kText, .text = std::move(text)});
}

// Compares the whole text exactly. There is no hit test, so a covered label can still be read, and
// a missing object is reported like one without a label.
void InputScript::Expect(Engine& engine, std::string_view path, std::string_view text) {
    const GameObject* target = Resolve(engine.Root(), path);
    const Label* label = target ? target->GetInChildren<Label>() : nullptr;
    if (!label) throw std::runtime_error(std::string(path) + " shows no text");
    if (label->text != text) {
        throw std::runtime_error(std::string(path) + " reads \"" + label->text + "\", not \"" +
                                 std::string(text) + "\"");
    }
}
