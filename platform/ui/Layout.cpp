/*
 * Places active children row by row and keeps the scroll offset within their height. Arrange
 * positions them with the current offset and only then measures and clamps, so a clamped offset
 * shows at the next Arrange.
 */
#include "platform/ui/Layout.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/FrameLists.h"

REGISTER_COMPONENT(Layout);

void Layout::Load(Fields& fields) {
    fields.Read("kind", kind, {"vertical", "horizontal", "grid"});
    fields.Read("spacing", spacing);
    fields.Read("scrolls", scrolls);
}

void Layout::Arrange() {
    const Vec2 area = Object().size;
    // Rightward and downward from the top left corner.
    Vec2 cursor;
    float bottom = 0;
    Object().ForEachChild([&](GameObject& child) {
        if (!child.IsActiveSelf()) return;
        const Vec2 size = child.size * child.local.scale;
        const bool rowIsFull = kind == Kind::kVertical || (kind == Kind::kGrid && cursor.x + size.x > area.x);
        // The first child of a row stays there even when it is wider than the area.
        if (cursor.x > 0 && rowIsFull) cursor = {0, bottom + spacing.y};
        // Positions run from centre to centre with y upward: in an area 100 wide, a child 20 wide
        // at cursor 0 gets x = -40.
        child.local.position = {cursor.x + (size.x - area.x) / 2, (area.y - size.y) / 2 - cursor.y + scroll_};
        cursor.x += size.x + spacing.x;
        bottom = std::max(bottom, cursor.y + size.y);
    });
    contentHeight_ = bottom;
    // The list may have become shorter.
    ScrollBy(0);
}

void Layout::ScrollBy(float distance) {
    // The inner max keeps the upper bound from falling below 0 when the content is shorter than
    // the rectangle.
    scroll_ = std::clamp(scroll_ + distance, 0.f, std::max(contentHeight_ - Object().size.y, 0.f));
}

void Layout::Enlist(FrameLists& lists) {
    lists.layouts.push_back(this);
}
