#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Geometry.h"
#include "platform/ui/Sprite.h"

// A tinted sprite stretched over its object's rectangle; plain colour when it has no sprite.
class Image final : public Component {
public:
    // What a fill below 1 leaves showing: the left part, or a sector clockwise from the top.
    enum class FillMethod { kHorizontal, kRadial };

    void Load(Fields& fields) override;

    float Fill() const { return fill_; }
    void SetFill(float fill);
    // part / whole, and 0 when there is no whole.
    void SetFill(float part, float whole) { SetFill(whole > 0 ? part / whole : 0); }

    Sprite sprite;
    Color color;
    FillMethod fillMethod = FillMethod::kHorizontal;
    // Scrolls the picture leftward by this fraction of its width, wrapping round.
    float offsetX = 0;
    // Keeps the pointer from reaching whatever is drawn beneath, as a panel should.
    bool blocksPointer = false;

private:
    float fill_ = 1;
};
