#pragma once

#include "platform/core/GameObject.h"

// The root of the "Home" scene. It uploads the account save each time the scene opens.
class Home final : public Component {
public:
    static inline Ref<Home> Instance;

    void Awake() override;

    // The upload button: sends the account and the hero, and says how it went.
    void SaveUser();

private:
    Routine SaveUserRun();
};
