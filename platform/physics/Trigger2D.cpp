/*
 * Reads a box in its object's own space, turns it into world corners and joins the frame's trigger
 * list.
 */
#include "platform/physics/Trigger2D.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/FrameLists.h"

REGISTER_COMPONENT(Trigger2D);

void Trigger2D::Load(Fields& fields) {
    fields.Read("offset", offset);
    fields.Read("size", size);
}

Trigger2D::Box Trigger2D::WorldBox() const {
    const Transform world = Object().World();
    const Vec2 centre = world.ToOuter(offset);
    // A negative scale would otherwise swap min and max, and Overlaps would then miss real
    // contacts.
    const Vec2 half{std::fabs(size.x * world.scale.x) / 2, std::fabs(size.y * world.scale.y) / 2};
    return {centre - half, centre + half};
}

void Trigger2D::Enlist(FrameLists& lists) {
    lists.triggers.push_back(this);
}
