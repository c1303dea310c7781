/*
 * Drives the UI by sending pointer, text and scroll events to the engine's controls and by running
 * timed scripts headlessly. The fixture tests build a small object tree under the root, act on it
 * by path and read back the events a Probe recorded, a label's text or an object's position. Send
 * pushes an event and steps the engine at once, so the expectations after it see the result. Rich
 * text parsing is checked alone, without an engine.
 */
#include "platform/backend/headless/Headless.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RichText.h"
#include "tests/platform/Probe.h"
#include "tests/support/Harness.h"

namespace {

using Kind = Input::Event::Kind;

class Ui : public Harness {
protected:
    static GameObject& Rect(GameObject& parent, const std::string& name, Vec2 size = {1, 1}) {
        GameObject& object = parent.AddChild(name);
        object.size = size;
        return object;
    }
    // The Probe sits on the same object as the Button, so it records the pointer events that this
    // object receives.
    static Probe& AddButton(GameObject& parent, const std::string& name) {
        GameObject& object = Rect(parent, name);
        object.Add<Button>();
        return object.Add<Probe>();
    }
    void Send(Input::Event event) {
        engine->Controls().Push(std::move(event));
        Step();
    }
};

TEST_F(Ui, AClickGoesToTheTopmostButtonAndNeedsTheReleaseOnIt) {
    Probe& below = AddButton(Root(), "Below");
    GameObject& panel = Rect(Root(), "Panel", {4, 4});
    panel.Add<Image>().blocksPointer = true;
    Probe& above = AddButton(panel, "Above");

    Click("Panel/Above");
    EXPECT_EQ(above.Take(), (Events{"down", "up", "click"}));
    Send({.kind = Kind::kPress});
    EXPECT_TRUE(engine->Controls().WentDownThisFrame());
    // The release lands at (1, 1), off the 1x1 button but still on the 4x4 panel, so "up" arrives
    // without "click". Take returns only what came since the previous Take.
    Send({.kind = Kind::kRelease, .point = {1, 1}});
    EXPECT_EQ(above.Take(), (Events{"down", "up"}));

    above.Object().SetActive(false);
    // The panel's image still blocks the pointer with Above hidden; Below can be clicked only
    // after the panel goes too.
    EXPECT_THROW(Click("Below"), std::runtime_error);
    panel.SetActive(false);
    Click("Below");
    EXPECT_EQ(below.Take(), (Events{"down", "up", "click"}));
}

TEST_F(Ui, AnInputFieldKeepsItsValueApartFromItsMaskedLabel) {
    GameObject& object = Rect(Root(), "Password");
    object.Add<Label>();
    InputField& field = object.Add<InputField>();
    field.password = true;
    field.maxLength = 4;

    // The newline is dropped and four characters fit, "a密码本"; the backspace leaves three. The
    // press at (3, 3) misses the field and takes the focus away, so the last text is ignored.
    Type("Password", "a\n密码本多余");
    Send({.kind = Kind::kBackspace});
    Send({.kind = Kind::kPress, .point = {3, 3}});
    Send({.kind = Kind::kText, .text = "unfocused"});
    EXPECT_EQ(field.Value(), "a密码");
    EXPECT_EQ(TextAt("Password"), "***");
}

TEST_F(Ui, AGridWrapsSkipsHiddenRowsAndScrollsWithinItsBounds) {
    GameObject& list = Rect(Root(), "List", {2, 1});
    Layout& layout = list.Add<Layout>();
    layout.kind = Layout::Kind::kGrid;
    layout.scrolls = true;
    // Two unit cells fit the width of 2. The hidden one takes no cell, so "c" is third and wraps
    // to the second row, outside the list's height of 1.
    for (const char* name : {"a", "hidden", "b", "c"}) AddButton(list, name);
    At("List/hidden").SetActive(false);
    Step();
    EXPECT_EQ(At("List/b").Position(), (Vec2{0.5f, 0}));
    EXPECT_EQ(At("List/c").Position(), (Vec2{-0.5f, -1}));
    EXPECT_THROW(Click("List/c"), std::runtime_error);

    // Two rows in a view one high leave one unit to scroll, so 100 is cut to 1.
    Send({.kind = Kind::kScroll, .distance = 100});
    EXPECT_EQ(At("List/c").Position(), (Vec2{-0.5f, 0}));
    Click("List/c");
}

TEST_F(Ui, AScriptPlaysInTimeOrderAndCountsWhatItCannotDo) {
    Probe& first = AddButton(Root(), "Home/Row");
    Probe& second = AddButton(Root(), "Home/Row");
    second.Object().Move({2, 0});
    InputScript script("# comment\n2 click #1\r\n\n0.5 click Home/Row\n1 click Nowhere\n");

    // Entries run by time, not by line order: 1.5 seconds cover those at 0.5 and 1, and the next
    // run carries on from there and passes 2.
    Headless::Run(*engine, 1.5, script);
    EXPECT_EQ(first.Take().size(), 3u);
    EXPECT_EQ(second.Take().size(), 0u);
    Headless::Run(*engine, 1, script);
    EXPECT_EQ(second.Take().size(), 3u);
    EXPECT_EQ(script.Failures(), 1);
    ExpectError("has no Nowhere");
    for (const char* bad : {"click A", "1 poke A", "1 click", "1 click A B"}) {
        EXPECT_THROW(InputScript{bad}, std::runtime_error) << bad;
    }
}

TEST_F(Ui, AScriptChecksWhatALabelReads) {
    Root().AddChild("Title").Add<Label>().text = "放置勇者";
    InputScript script("0 expect Title 放置勇者\n0 expect Title 别的\n0 expect Nowhere x\n");
    Headless::Run(*engine, 0.1, script);
    EXPECT_EQ(script.Failures(), 2);
    ExpectError("Title reads \"放置勇者\", not \"别的\"");
    ExpectError("Nowhere shows no text");
}

TEST(RichText, TagsNestAndMalformedOnesStayText) {
    // The third closing tag has nothing left to close and the last tag is cut short, so both stay
    // as text in the fifth run.
    const std::vector<TextRun> runs =
        ParseRichText("a<color=#FF0000>红<color=#00FF00>b</color>c</color></color><color=#F", kWhite);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[1].text, "红");
    EXPECT_EQ(runs[2].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(runs[3].color, kRed);
    EXPECT_EQ(runs[4].text, "</color><color=#F");
}

}  // namespace
