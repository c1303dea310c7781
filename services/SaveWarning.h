#pragma once

#include <optional>

#include "platform/core/GameObject.h"

// Tells the player, at most once a minute, that progress is not being saved while the disk refuses
// it. The preferences go on trying with each write.
class SaveWarning final : public Component {
public:
    void Load(Fields& fields) override;
    void Update(float dt) override;

    Ref<GameObject> prompt;

private:
    // Frame time of the last warning, kept across scenes so that the next scene does not repeat it
    // at once.
    static inline std::optional<double> lastShown_;
};
