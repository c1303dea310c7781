#include "platform/backend/headless/Monkey.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/backend/headless/InputScript.h"
#include "platform/core/Engine.h"
#include "platform/io/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace {

// One in so many turns types into the focused field instead of clicking.
constexpr int kTypeOdds = 4;
constexpr int kLongestText = 12;
// Digits, letters, Chinese, signs that mean something to a parser or a shell, and a sign that
// takes four bytes.
constexpr std::array<std::string_view, 14> kPieces = {"0", "7", "9", "-", "a", "Z", "勇", "者", " ",
                                                      "\"", "'", "%", "\\", "😀"};

bool OnScreen(Vec2 world) {
    const Vec2 screen = WorldToScreen(world);
    return screen.x >= 0 && screen.x <= kScreenWidth && screen.y >= 0 && screen.y <= kScreenHeight;
}

void Gather(GameObject& root, GameObject& object, std::vector<GameObject*>& found) {
    if (!object.IsActive()) return;
    if (object.Get<Button>() || object.Get<InputField>()) {
        const Vec2 point = object.Position();
        if (OnScreen(point) && Input::HitTest(root, point) == &object) found.push_back(&object);
    }
    for (GameObject* child : object.Children()) Gather(root, *child, found);
}

}  // namespace

Monkey::Monkey(uint32_t seed, std::vector<std::string> skipped) : chance_(seed), skipped_(std::move(skipped)) {}

std::vector<GameObject*> Monkey::Reachable(GameObject& root) {
    std::vector<GameObject*> found;
    Gather(root, root, found);
    return found;
}

bool Monkey::IsSkipped(const GameObject& root, const GameObject& object) const {
    const std::string path = object.Path();
    const std::string top = root.Path() + "/";
    for (const std::string& skipped : skipped_) {
        const std::string below = top + skipped;
        if (path == below || path.starts_with(below + "/")) return true;
    }
    return false;
}

std::string Monkey::RandomText() {
    std::string text;
    for (int length = chance_.GetRandom(1, kLongestText + 1); length > 0; --length) {
        text += kPieces[chance_.GetRandom(0, kPieces.size())];
    }
    return text;
}

void Monkey::Play(Engine& engine) {
    if (++frames_ < kInterval) return;
    frames_ = 0;
    if (engine.Controls().Focus() && chance_.GetRandom(0, kTypeOdds) == 0) {
        std::string text = RandomText();
        Log::Info("monkey types " + text);
        engine.Controls().Push({.kind = Input::Event::Kind::kText, .text = std::move(text)});
        return;
    }
    std::vector<GameObject*> targets = Reachable(engine.Root());
    std::erase_if(targets, [&](const GameObject* target) { return IsSkipped(engine.Root(), *target); });
    if (targets.empty()) return;
    // The rows of a long list share a path; drawing a path first keeps them from drowning the
    // rest of the screen.
    std::vector<std::string> paths;
    for (const GameObject* target : targets) {
        if (std::ranges::find(paths, target->Path()) == paths.end()) paths.push_back(target->Path());
    }
    const std::string& path = paths[chance_.GetRandom(0, static_cast<int>(paths.size()))];
    std::erase_if(targets, [&](const GameObject* target) { return target->Path() != path; });
    GameObject& target = *targets[chance_.GetRandom(0, static_cast<int>(targets.size()))];
    // Logged, so that what it finds can be played again.
    Log::Info("monkey clicks " + path);
    InputScript::Click(engine, target);
}
