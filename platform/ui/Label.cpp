/*
 * Fills a label's text and look from its fields; nothing is drawn here.
 */
#include "platform/ui/Label.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"

REGISTER_COMPONENT(Label);

void Label::Load(Fields& fields) {
    fields.Read("text", text);
    fields.Read("fontSize", fontSize);
    fields.Read("color", color);
    // The names follow the order of Align's enumerators.
    fields.Read("align", align, {"left", "center", "right"});
    fields.Read("verticalAlign", verticalAlign, {"top", "middle"});
    fields.Read("outline", outline);
}
