#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"

// Rich text in its object's rectangle. It wraps at the rectangle's width, unless that is 0.
class Label final : public Component {
public:
    enum class Align { kLeft, kCenter, kRight };
    enum class VerticalAlign { kTop, kMiddle };

    void Load(Fields& fields) override;

    // UTF-8, with line breaks and <color=#RRGGBB> ... </color> tags.
    std::string text;
    // In the object's own units: pixels in the interface, world units on the battle lane.
    float fontSize = 24;
    Color color;
    Align align = Align::kCenter;
    VerticalAlign verticalAlign = VerticalAlign::kMiddle;
    // A dark edge, for text that floats over the scenery.
    bool outline = false;
};
