#include "battle/Remote.h"

#include "battle/Enemy.h"
#include "battle/User.h"
#include "platform/core/ComponentRegistry.h"

REGISTER_COMPONENT(Remote);

void Remote::OnTriggerEnter(GameObject& other) {
    if (other.tag != Enemy::kTag) return;
    enemys.emplace_back(&other.Require<Enemy>());
    user->SetWalking(false);
}

void Remote::OnTriggerExit(GameObject& other) {
    if (other.tag != Enemy::kTag) return;
    std::erase(enemys, other.Get<Enemy>());
    if (enemys.empty()) user->SetWalking(true);
}
