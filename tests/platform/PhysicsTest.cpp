/*
 * Checks the enter and exit events of overlapping areas and the routes found on a grid of walls.
 * Contacts are worked out as frames are stepped, so the tests move, hide or destroy areas, step,
 * and then read what each Probe heard.
 */
#include "platform/physics/PathGrid.h"
#include "platform/physics/Trigger2D.h"
#include "tests/platform/Probe.h"
#include "tests/support/Harness.h"

namespace {

class ContactEvents : public Harness {
protected:
    Probe& Area(const std::string& name, float x) {
        GameObject& object = Root().AddChild(name);
        object.SetPosition({x, 0});
        object.Add<Trigger2D>();
        return object.Add<Probe>();
    }
};

TEST_F(ContactEvents, BothSidesHearOfMeetingAndPartingOnce) {
    Probe& hero = Area("hero", 0);
    Probe& wolf = Area("wolf", 1);
    Step();
    EXPECT_EQ(hero.Take(), Events{}) << "edges that only touch do not overlap";
    // The areas touched at a distance of 1, so 0.9 makes them overlap. Three frames of overlap
    // still give one enter.
    wolf.Object().Move({-0.1f, 0});
    Step(3);
    wolf.Object().SetPosition({0, 50});
    Step(3);
    EXPECT_EQ(hero.Take(), (Events{"enter wolf", "exit wolf"}));
    EXPECT_EQ(wolf.Take(), (Events{"enter hero", "exit hero"}));
}

TEST_F(ContactEvents, SpawningInsideEntersAndVanishingExits) {
    Probe& hero = Area("hero", 0);
    GameObject& wolf = Area("wolf", 0).Object();
    const auto expectAfterFrame = [&](const Events& expected) {
        Step();
        EXPECT_EQ(hero.Take(), expected);
    };
    expectAfterFrame({"enter wolf"});
    wolf.SetActive(false);
    expectAfterFrame({"exit wolf"});
    wolf.SetActive(true);
    expectAfterFrame({"enter wolf"});

    // As a pool does when it reuses an object within one frame.
    wolf.SetActive(false);
    wolf.SetActive(true);
    // The object ends the frame as it began it, yet the old contact is closed before a new one
    // opens.
    expectAfterFrame({"exit wolf", "enter wolf"});
    Destroy(&wolf);
    expectAfterFrame({"exit wolf"});
    expectAfterFrame({});
}

TEST_F(ContactEvents, AnAreaRemovedByAnEarlierEventOfTheFrameMeetsNobodyElse) {
    struct Bullet final : Component {
        void OnTriggerEnter(GameObject&) override { Destroy(&Object()); }
    };
    Area("bullet", 0).Object().Add<Bullet>();
    // Both areas are 0.7 from the bullet and overlap it, but 1.4 from each other and do not meet.
    // The first contact destroys the bullet before the second is reported.
    Probe& first = Area("first", -0.7f);
    Probe& second = Area("second", 0.7f);
    Step(2);
    EXPECT_EQ(first.Take(), (Events{"enter bullet", "exit bullet"}));
    EXPECT_EQ(second.Take(), Events{});
}

using PathFinding = Harness;

TEST_F(PathFinding, WalksRoundWallsWithoutCuttingCorners) {
    PathGrid& grid = Root().Add<PathGrid>();
    grid.rows = {".#.#.",  //
                 "...#."};
    const Vec2 start{0.5f, -0.5f};
    const Vec2 goal{2.2f, -0.3f};
    // Row 0 lies between y 0 and -1. The path goes down, then right through cell centres, as a
    // diagonal would cut the wall's corner. It leaves out the start and ends at the exact goal.
    EXPECT_EQ(grid.FindPath(start, goal),
              (std::vector<Vec2>{{0.5f, -1.5f}, {1.5f, -1.5f}, {2.5f, -1.5f}, goal}));
    EXPECT_EQ(grid.FindPath(start, {0.9f, -0.9f}).size(), 1u);
    // An open cell behind the wall, a wall itself, and a point outside the grid.
    for (const Vec2 unreachable : {Vec2{4.5f, -0.5f}, Vec2{1.5f, -0.5f}, Vec2{-0.5f, -0.5f}}) {
        EXPECT_TRUE(grid.FindPath(start, unreachable).empty());
    }
}

}  // namespace
