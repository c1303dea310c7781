/*
 * Lets a seeded monkey click and type at random in a small scene and checks what it reached. Add()
 * gives each button a Tally that writes to one shared list, and Play() returns that list for a
 * run, so two runs can be compared click by click.
 */
#include "platform/backend/headless/Headless.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "tests/support/Harness.h"

namespace {

using Clicks = std::vector<std::string>;

// Writes the name of each clicked object into one list, so that the order shows.
class Tally final : public Component {
public:
    void OnClick() override { clicks->push_back(Object().name); }

    // Set by Add() before any click can come, as OnClick() does not check it.
    Clicks* clicks = nullptr;
};

class Monkeys : public Harness {
protected:
    GameObject& Add(GameObject& parent, const std::string& name, Vec2 at) {
        GameObject& object = parent.AddChild(name);
        object.size = {0.5f, 0.5f};
        object.Move(at);
        object.Add<Button>();
        object.Add<Tally>().clicks = &clicks;
        return object;
    }

    Clicks Play(uint32_t seed, double seconds) {
        clicks.clear();
        // Each run starts with the keyboard nowhere.
        Click("Free");
        // Drops the click just made on Free, so that the list holds the monkey's own clicks alone.
        clicks.clear();
        Monkey monkey(seed, {"Skipped"});
        InputScript none;
        Headless::Run(*engine, seconds, none, &monkey);
        return clicks;
    }

    Clicks clicks;
};

TEST_F(Monkeys, ClickOnlyWhatAPlayerCouldReachTypeIntoTheFocusedFieldAndRepeatTheirSeed) {
    GameObject& free = Add(Root(), "Free", {0, 0});
    // The panel added next lies over the same spot and blocks the pointer.
    Add(Root(), "Covered", {1, 2});
    GameObject& panel = Root().AddChild("Panel");
    panel.size = {1, 1};
    panel.Move({1, 2});
    panel.Add<Image>().blocksPointer = true;
    Add(Root(), "Hidden", {-1, 2}).SetActive(false);
    // Further right than the screen reaches.
    Add(Root(), "Away", {4, 0});
    GameObject& skipped = Root().AddChild("Skipped");
    GameObject& inner = Add(skipped, "Inner", {-1, -2});
    GameObject& field = Add(Root(), "Field", {1, -2});
    field.Add<InputField>();

    // Inner is listed here because the names to skip belong to a Monkey, not to this search.
    EXPECT_EQ(Monkey::Reachable(Root()), (std::vector<GameObject*>{&free, &inner, &field}));

    const Clicks first = Play(7, 20);
    const auto count = [&](const std::string& name) { return std::ranges::count(first, name); };
    EXPECT_GT(count("Free"), 0);
    EXPECT_GT(count("Field"), 0);
    // The two counts make up the whole list, so nothing covered, hidden, off the screen or skipped
    // was clicked.
    EXPECT_EQ(count("Free") + count("Field"), static_cast<long>(first.size()));
    EXPECT_FALSE(field.Require<InputField>().Value().empty());

    EXPECT_EQ(Play(7, 20), first);
    EXPECT_NE(Play(8, 20), first);
}

}  // namespace
