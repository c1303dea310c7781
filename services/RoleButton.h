#pragma once

#include "platform/core/GameObject.h"

// Base of the button classes that serve many buttons: the scene gives each one a role.
class RoleButton : public Component {
public:
    void Load(Fields& fields) override;

    int type = 0;
};
