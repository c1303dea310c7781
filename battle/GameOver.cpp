#include "battle/GameOver.h"

#include "battle/AttRun.h"
#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(GameOver);

void GameOver::OnClick() {
    // Only the result panel's run may end as won: any other would advance a stage it never cleared.
    if (type == 1 && AttRun::Instance->isoverrun == 1) AttRun::Instance->GameOver(AttRun::kWon, 0, 0);
}
