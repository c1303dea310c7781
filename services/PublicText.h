#pragma once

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
