#pragma once

#include "services/RoleButton.h"

// The inscription button, which does nothing yet: a career's inscriptions are read at the start
// of a run.
class Inscription final : public RoleButton {
public:
    void OnClick() override {}
    static void GetInscription() {}
};
