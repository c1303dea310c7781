#pragma once

#include "platform/core/Component.h"
#include "platform/core/Geometry.h"

// Places its object's active children in sibling order from the top left of its rectangle, at the
// end of each frame.
class Layout final : public Component {
public:
    // A grid fills each row as far as the rectangle's width allows.
    enum class Kind { kVertical, kHorizontal, kGrid };

    void Load(Fields& fields) override;

    void Arrange();
    // Moves further down the list, in the object's own units, as far as there are rows.
    void ScrollBy(float distance);

    Kind kind = Kind::kVertical;
    Vec2 spacing;
    // A scrolling list is cut off at its rectangle, both for drawing and for the pointer.
    bool scrolls = false;

private:
    void Enlist(FrameLists& lists) override;

    float scroll_ = 0;
    float contentHeight_ = 0;
};
