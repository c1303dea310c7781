#include "platform/backend/headless/Headless.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tests/platform/Probe.h"
#include "tests/support/Harness.h"

namespace {

class Scripts : public Harness {};

TEST_F(Scripts, AnAppendedScriptStartsWhereTheOneBeforeEnds) {
    GameObject& object = Root().AddChild("A");
    object.size = {1, 1};
    object.Add<Button>();
    Probe& clicks = object.Add<Probe>();
    InputScript script("1 click A\n2 click A\n");
    script.Append(InputScript("0.5 click A\n"));
    EXPECT_EQ(script.EndTime(), 2.5);

    Headless::Run(*engine, 2.4, script);
    EXPECT_EQ(clicks.Take().size(), 6u);
    Headless::Run(*engine, 0.2, script);
    EXPECT_EQ(clicks.Take().size(), 3u);
}

TEST_F(Scripts, AHoldKeepsThePointerDownForItsDurationOfGameTime) {
    GameObject& object = Root().AddChild("A");
    object.size = {1, 1};
    object.Add<Button>();
    Probe& events = object.Add<Probe>();
    InputScript script("1 hold A 0.5\n2 click A\n");
    EXPECT_EQ(script.EndTime(), 2);
    Headless::Run(*engine, 1.2, script);
    EXPECT_EQ(events.Take(), (Events{"down"}));
    EXPECT_TRUE(object.Require<Button>().IsPressed());
    Headless::Run(*engine, 0.4, script);
    EXPECT_EQ(events.Take(), (Events{"up", "click"}));
    Headless::Run(*engine, 0.5, script);
    EXPECT_EQ(events.Take(), (Events{"down", "up", "click"}));
    EXPECT_THROW(InputScript("1 hold A\n"), std::runtime_error);
    EXPECT_THROW(InputScript("1 hold A soon\n"), std::runtime_error);
}

// A panel that opens on some days only: its close is clicked when a player could click it, and the
// script goes on without a complaint when it is hidden, covered or not there at all.
TEST_F(Scripts, AClickIfShownPassesOverWhatIsHiddenCoveredOrMissing) {
    GameObject& object = Root().AddChild("A");
    object.size = {1, 1};
    object.Add<Button>();
    Probe& clicks = object.Add<Probe>();
    InputScript script("1 click? A\n2 click? A\n3 click? Nowhere\n4 click? A\n");
    Headless::Run(*engine, 1.5, script);
    EXPECT_EQ(clicks.Take(), (Events{"down", "up", "click"}));
    object.SetActive(false);
    Headless::Run(*engine, 2, script);
    object.SetActive(true);
    GameObject& cover = Root().AddChild("Cover");
    cover.size = {10, 10};
    cover.Add<Button>();
    Headless::Run(*engine, 1, script);
    EXPECT_EQ(clicks.Take(), Events{});
    EXPECT_EQ(script.Failures(), 0);
    EXPECT_THROW(InputScript("1 click? A now\n"), std::runtime_error);
}

// Rows built at run time all have one name; "@TEXT" picks the first that shows the text, and a
// path through it goes on below that row.
TEST_F(Scripts, APathPicksARowByItsText) {
    GameObject& list = Root().AddChild("List");
    for (const char* text : {"木材堆", "矿石堆", "矿石堆"}) {
        GameObject& row = list.AddChild("Task");
        row.AddChild("Text").Add<Label>().text = text;
    }
    EXPECT_EQ(InputScript::Resolve(Root(), "List/@矿石堆"), list.Children()[1]);
    EXPECT_EQ(InputScript::Resolve(Root(), "List/@矿石堆/Text"), &list.Children()[1]->Require("Text"));
    EXPECT_EQ(InputScript::Resolve(Root(), "List/@石矿堆"), nullptr);
    EXPECT_EQ(InputScript::Resolve(Root(), "List/@"), nullptr);
    EXPECT_EQ(InputScript::Resolve(Root(), "List/@!木材堆"), list.Children()[1]);
    EXPECT_EQ(InputScript::Resolve(Root(), "List/@!矿石堆/Text"), &list.Children()[0]->Require("Text"));
}

}  // namespace
