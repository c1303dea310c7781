/*
 * Checks the tree of game objects: lookup by path and by component, the order of callbacks,
 * delayed destruction, transforms, templates and scene loading. Much of it turns on the end of the
 * frame, when destroyed objects really go and a requested scene takes over. Tests therefore look
 * once before Step() and once after it. The loading tests write small JSON assets first and then
 * open or instantiate them.
 */
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/platform/Probe.h"
#include "tests/support/Harness.h"

namespace {

using SceneTree = Harness;

TEST_F(SceneTree, PathsTakeTheFirstMatchInactiveIncludedAndNeverASlashedName) {
    GameObject& first = Root().AddChild("A");
    GameObject& leaf = first.AddChild("B");
    Root().AddChild("A").AddChild("OnlyInSecond");
    GameObject& slashed = Root().AddChild("Home/Hero");
    first.SetActive(false);

    EXPECT_EQ(Root().Find("A/B"), &leaf);
    // The search settles on the first A and does not go back to try the second.
    EXPECT_EQ(Root().Find("A/OnlyInSecond"), nullptr);
    // A slash in a path always separates names, so an object with one in its name cannot be found
    // this way.
    EXPECT_EQ(Root().Find("Home/Hero"), nullptr);
    EXPECT_EQ(Root().Children().back(), &slashed);
    EXPECT_THROW(Root().Require("A/C"), ContentError);
}

TEST_F(SceneTree, ComponentSearchIsDepthFirstAndCanSkipInactiveBranches) {
    GameObject& hidden = Root().AddChild("Hidden");
    Label& deep = hidden.AddChild("Deep").Add<Label>();
    Label& shallow = Root().AddChild("Shallow").Add<Label>();
    // Deep comes first because its whole branch is searched before the next sibling, although
    // Shallow is nearer the root.
    EXPECT_EQ(Root().GetInChildren<Label>(), &deep);

    hidden.SetActive(false);
    EXPECT_EQ(Root().GetInChildren<Label>(), &shallow);
    EXPECT_EQ(Root().GetAllInChildren<Label>(Search::kIncludeInactive), (std::vector{&deep, &shallow}));
    // The object that the search starts from may itself be inactive.
    EXPECT_EQ(hidden.GetInChildren<Label>(), &deep) << "a closed panel's labels can be filled in";
}

TEST_F(SceneTree, ADestroyedObjectHidesAtOnceButLivesUntilTheEndOfTheFrame) {
    const Ref<GameObject> row = &Root().AddChild("Row");
    const Ref<Probe> probe = &row->AddChild("Cell").Add<Probe>();
    int farewells = 0;
    probe->onUpdate = [] { FAIL() << "updated after Destroy"; };
    probe->onDestroy = [&] { ++farewells; };

    Destroy(row);
    Destroy(&probe->Object());
    // Destroying an object again, or a child of a destroyed one, changes nothing: OnDestroy still
    // runs once.
    Destroy(row);
    GameObject& replacement = Root().AddChild("Row");
    EXPECT_EQ(Root().Find("Row"), &replacement);
    EXPECT_EQ(Root().ChildCount(), 1);
    EXPECT_EQ(Root().GetInChildren<Probe>(Search::kIncludeInactive), nullptr);
    // The references hold until the frame ends, so code that is still running can finish with the
    // objects.
    EXPECT_TRUE(row && probe);

    Step();
    EXPECT_FALSE(row || probe);
    EXPECT_EQ(farewells, 1);
    // Using an emptied reference throws instead of touching freed memory.
    EXPECT_THROW(row->SetActive(true), ContentError);
}

TEST_F(SceneTree, ComponentsStartOnceWhenFirstActiveAndUpdateInTreeOrder) {
    GameObject& early = Root().AddChild("Early");
    Probe& last = Root().AddChild("Late").Add<Probe>();
    Probe& first = early.AddChild("MadeLater").Add<Probe>();
    std::string order;
    first.onUpdate = [&] { order += "1"; };
    last.onUpdate = [&] { order += "2"; };

    early.SetActive(false);
    Step();
    EXPECT_EQ(first.events, Events{"awake"});
    early.SetActive(true);
    Step(2);
    EXPECT_EQ(first.events, (Events{"awake", "start"}));
    // The first frame updates Late alone and gives 2. The next two give 12 each, as Early stands
    // before Late in the tree, although its component was added last.
    EXPECT_EQ(order, "21212");
}

TEST_F(SceneTree, AThrowingCallbackIsLoggedOnceAndTheFrameGoesOn) {
    int updates = 0;
    // Require() throws in all three frames, and the sibling after it is still updated each time.
    Root().AddChild("Broken").Add<Probe>().onUpdate = [this] { Root().Require("Nowhere"); };
    Root().AddChild("Sound").Add<Probe>().onUpdate = [&] { ++updates; };
    Step(3);
    EXPECT_EQ(updates, 3);
    ExpectError("Root/Broken: Root has no child Nowhere");
}

TEST_F(SceneTree, WorldPositionsFollowScaleAndRotation) {
    GameObject& parent = Root().AddChild("Parent");
    parent.local = {.position = {1, 0}, .scale = {2, 2}, .rotation = 90};
    GameObject& child = parent.AddChild("Child");
    child.SetPosition({1, 4});
    // Seen from the parent the point is (0, 4). Turned back by 90 degrees that is (4, 0), and
    // halved for the scale (2, 0).
    EXPECT_NEAR(child.local.position.x, 2, 1e-5);
    EXPECT_NEAR((child.Position() - Vec2{1, 4}).Length(), 0, 1e-5);
}

TEST_F(SceneTree, InstancesAreIndependentCopiesAtTheirParent) {
    WriteAsset("templates/T/Base.json", R"({"size": [4, 2], "children": [{"name": "Text", "components": [
        {"type": "Label", "fields": {"text": "你好", "color": "#FF0000"}}]}]})");
    // Row takes its size and child from Base. Its own position is not used for an instance, which
    // starts at the parent's.
    WriteAsset("templates/T/Row.json", R"({"template": "T/Base", "tag": "row", "position": [9, 9]})");
    GameObject& list = Root().AddChild("List");
    list.SetPosition({1, 2});

    GameObject& row = Instantiate("T/Row", list);
    row.RequireInChildren<Label>().text = "changed";
    const Label& other = Instantiate("T/Row", list, "named").RequireInChildren<Label>();

    // Without a name of its own, an instance is called after its template.
    EXPECT_EQ(row.name, "T/Row");
    EXPECT_EQ(row.tag, "row");
    EXPECT_EQ(row.size, (Vec2{4, 2}));
    EXPECT_EQ(row.Position(), (Vec2{1, 2}));
    EXPECT_EQ(other.Object().Path(), "Root/List/named/Text");
    EXPECT_EQ(other.text, "你好");
    EXPECT_EQ(other.color, kRed);
}

TEST_F(SceneTree, TheSceneSwitchesAtTheEndOfTheFrame) {
    WriteAsset("scenes/Next.json", R"({"children": [{"name": "New"}]})");
    bool laterOneUpdated = false;
    const Ref<Probe> old = &Root().Add<Probe>();
    old->onUpdate = [] { LoadScene("Next"); };
    Root().AddChild("Later").Add<Probe>().onUpdate = [&] { laterOneUpdated = true; };
    engine->KeepAwake();
    Step();
    // The rest of the old scene still gets its update in the frame that asked for the switch.
    EXPECT_TRUE(laterOneUpdated);
    EXPECT_FALSE(old);
    EXPECT_TRUE(Shown("New"));
    // The wish to stay awake ends with the scene that made it.
    EXPECT_FALSE(engine->IsKeptAwake());
}

TEST_F(SceneTree, FaultsInAnAssetAreNamedAndTheRestLoads) {
    WriteAsset("templates/Loop.json", R"({"children": [{"name": "Again", "template": "Loop"}]})");
    WriteAsset("scenes/Torn.json", R"({"children": [)");
    WriteAsset("scenes/Faulty.json", R"({"children": [
        {"name": "A", "components": [{"type": "Nonesuch"}, {"type": "Image", "fields": {"fill": "half", "colr": 1}}]},
        {"name": "B", "template": "Gone"}, 7, {"name": "C", "template": "Loop"}, {"name": "D", "children": 3}]})");

    Open("Faulty");
    ExpectError("scenes/Faulty.json: A: unknown component Nonesuch");
    ExpectError("scenes/Faulty.json: A: fill must be a number");
    ExpectError("scenes/Faulty.json: A: unknown field colr");
    ExpectError("scenes/Faulty.json: B: missing template Gone");
    ExpectError("a child must be an object");
    ExpectError("template Loop contains itself");
    ExpectError("D: children must be a list");
    // The rejected value leaves the field at its default.
    EXPECT_EQ(FillAt("A"), 1);
    // A, B, C and D are all created in spite of their faults, and just the 7 is dropped.
    EXPECT_EQ(Root().ChildCount(), 4);

    LoadScene("Torn");
    Step();
    ExpectError("scenes/Torn.json: ");
    // A scene that cannot be parsed leaves the current one in place.
    EXPECT_EQ(engine->SceneName(), "Faulty");

    // A failed load still returns an object, but one without children.
    EXPECT_EQ(Instantiate("../scenes/Faulty", Root()).ChildCount(), 0)
        << "names cannot lead out of their folder";
    ExpectError("no such file");
}

}  // namespace
