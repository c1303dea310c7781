/*
 * A click reads the saved stage, derives its level and monster experience once, then pays the same
 * kind of rewards kKills times through the current run and its hero.
 */
#include "battle/Menu.h"

#include "battle/AttRun.h"
#include "battle/StaticSkill.h"
#include "battle/User.h"
#include "platform/core/ComponentRegistry.h"
#include "services/HeroSave.h"
#include "services/SaveKeys.h"
#include "services/Tables.h"
#include "services/Tool.h"

REGISTER_COMPONENT(Menu);

void Menu::OnClick() {
    AttRun& run = *AttRun::Instance;
    // Before the first run, or while the first mercenary is offered, there is nobody to pay.
    User* hero = run.hreo;
    if (type != 1 || !hero) return;
    const Json& user = HeroSave::Peek();
    const Json& stage = Tables::Region(json::Int(user, savekey::kBarrier));
    const Json& monster = Tables::Monster(json::Text(stage, "enemy"));
    const int exp = json::Int(monster, "exp");
    // Stage numbers count from 1 within a region, hence the - 1: stage 3 of a region with
    // min_level 10 is step 12.
    const int n =
        AttRun::LevelOfStep(json::Int(user, savekey::kBarrierNum) + json::Int(stage, "min_level") - 1);
    for (int kill = 0; kill < kKills; ++kill) {
        if (Tool::Roll() <= 1) StaticSkill::GetEquip(n, 1);
        run.AddMoneyOrMasonry(n, Tool::GetRandom(0, 1001) < 2 ? 1 : 0);
        hero->EnemyOver(n, 1, exp);
    }
}
