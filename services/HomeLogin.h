#pragma once

#include <string>

#include "platform/core/GameObject.h"

// The boot scene: passes the server's version gate, gets a new player a guest account and goes on
// to "Home".
class HomeLogin final : public Component {
public:
    static constexpr float kPromptSeconds = 3;
    static inline Ref<HomeLogin> Instance;

    void Load(Fields& fields) override;
    void Awake() override;

    // Stores the default account save, unless the device has one.
    static void UserInitialization();
    // Opens the registration and login panel.
    void Login();
    void NoText(std::string text, GameObject* prompt = nullptr);

    Ref<GameObject> defPrompt;

private:
    Routine GetVersion();
    Routine GetVemo();
};
