/*
 * Presses, moves and releases the pointer over a scrolling list to find where a click ends and a
 * drag begins. Send() pushes one event and steps a frame, so the list has reacted before the next
 * check. A Probe on each row records what its button reported, and Top() tells how far the rows
 * have travelled.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "tests/platform/Probe.h"
#include "tests/support/Harness.h"

namespace {

using Kind = Input::Event::Kind;

// A list of 100 pixels below an interface root, holding rows of 40 pixels, each a button.
class Drag : public Harness {
protected:
    Drag() {
        GameObject& ui = Root().AddChild("Ui");
        ui.local.scale = {1 / kPixelsPerUnit, 1 / kPixelsPerUnit};
        GameObject& list = ui.AddChild("List");
        list.size = {100, 100};
        list.Add<Layout>().scrolls = true;
        for (int i = 0; i < 5; ++i) {
            GameObject& row = list.AddChild("Row");
            row.size = {100, 40};
            row.Add<Button>();
            rows.push_back(&row.Add<Probe>());
        }
        // Top() is read before any event is sent, so the layout gets a frame to place the rows
        // first.
        Step();
    }

    // Pixels of the screen from its centre, y upward.
    static Vec2 Point(float x, float y) { return Vec2{x, y} * (1 / kPixelsPerUnit); }
    float Top(int row) const { return rows[row]->Object().Position().y * kPixelsPerUnit; }
    void Send(Kind kind, Vec2 point) {
        engine->Controls().Push({.kind = kind, .point = point});
        Step();
    }

    std::vector<Probe*> rows;
};

TEST_F(Drag, ThePointerCarriesTheRowsAndTheDragIsNoClick) {
    const float before = Top(0);
    Send(Kind::kPress, Point(0, 30));
    Send(Kind::kMove, Point(0, 41));
    EXPECT_EQ(Top(0), before) << "too short to be a drag";
    Send(Kind::kMove, Point(0, 60));
    // The rows move by the whole way from the press, 60 - 30 = 30, not just by the part after the
    // drag was recognised.
    EXPECT_FLOAT_EQ(Top(0), before + 30);
    Send(Kind::kRelease, Point(0, 60));
    EXPECT_EQ(rows[0]->Take(), (Events{"down", "up"}));
    EXPECT_TRUE(rows[1]->Take().empty());

    Send(Kind::kPress, Point(0, -40));
    Send(Kind::kMove, Point(0, 500));
    Send(Kind::kRelease, Point(0, 500));
    // Five rows of 40 in a list of 100 leave 200 - 100 = 100 to scroll.
    EXPECT_FLOAT_EQ(Top(0), before + 100) << "as far as the last row, and no further";
    Send(Kind::kMove, Point(0, -500));
    EXPECT_FLOAT_EQ(Top(0), before + 100) << "the button is up";
}

TEST_F(Drag, AShakyClickStillClicks) {
    Send(Kind::kPress, Point(5, 30));
    // 8 pixels across and 6 down make a distance of 10, still a click.
    Send(Kind::kMove, Point(-3, 24));
    Send(Kind::kRelease, Point(-3, 24));
    EXPECT_EQ(rows[0]->Take(), (Events{"down", "up", "click"}));
}

}  // namespace
