#include "platform/backend/headless/Headless.h"
#include "platform/ui/Button.h"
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

}  // namespace
