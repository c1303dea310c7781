/*
 * Loads a tinted picture's settings and holds its fill between 0 and 1.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"

REGISTER_COMPONENT(Image);

void Image::Load(Fields& fields) {
    fields.Read("sprite", sprite.path);
    fields.Read("index", sprite.index);
    fields.Read("color", color);
    fields.Read("fillMethod", fillMethod, {"horizontal", "radial"});
    fields.Read("blocksPointer", blocksPointer);
    fields.Read("fill", fill_);
    // Sends the loaded number through the clamp, so 1.5 becomes 1.
    SetFill(fill_);
}

void Image::SetFill(float fill) {
    // NaN fails the comparison and ends as 0 too.
    fill_ = fill > 0 ? std::min(fill, 1.f) : 0;
}
