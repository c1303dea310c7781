#include "battle/GameOver.h"

#include "battle/AttRun.h"
#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(GameOver);

void GameOver::OnClick() {
    if (type == 1) AttRun::Instance->GameOver(AttRun::kWon, 0, 0);
}
