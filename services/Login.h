#pragma once

#include <string>

#include "services/RoleButton.h"

// The two buttons of the account panel, which the boot scene and "Home" both have.
class Login final : public RoleButton {
public:
    enum Role { kRegister = 1, kLogIn = 2 };

    void Load(Fields& fields) override;
    void OnClick() override;

    void noText(std::string text, GameObject* prompt = nullptr);

    // The two input fields.
    Ref<GameObject> username;
    Ref<GameObject> pwd;
    Ref<GameObject> defPrompt;

private:
    Routine UserLogin(std::string user_name, std::string password, Role loginType);
};
