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

}  // namespace
