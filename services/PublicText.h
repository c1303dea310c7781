#pragma once

#include <string>
#include <utility>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

// Marks an object whose label the game writes.
class PublicText final : public Component {
public:
    // The label of the first PublicText on the object or its active children.
    static Label& In(const GameObject& object) { return object.RequireInChildren<PublicText>().DmgText(); }

    Label& DmgText() const { return Object().RequireInChildren<Label>(); }
    void ReturnTextToPool();

    void OnAnimationEvent(std::string_view name) override;
};

// Writes the text, and the colour, of the label that PublicText::In finds.
inline void SetText(const GameObject& object, std::string text) {
    PublicText::In(object).text = std::move(text);
}
inline void SetLabel(const GameObject& object, std::string text, Color color = kWhite) {
    Label& label = PublicText::In(object);
    label.text = std::move(text);
    label.color = color;
}
