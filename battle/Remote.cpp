/*
 * Tracks which monsters are in range and halts or releases the unit's walk as the list fills and
 * empties.
 */
#include "battle/Remote.h"

#include <algorithm>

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
    // A monster that entered twice must leave twice.
    const auto entry = std::ranges::find(enemys, other.Get<Enemy>(), &Ref<Enemy>::Get);
    if (entry != enemys.end()) enemys.erase(entry);
    // A monster destroyed inside may leave an empty reference behind, which would keep the list
    // from emptying and the unit from walking again.
    std::erase_if(enemys, [](const Ref<Enemy>& monster) { return !monster; });
    if (enemys.empty()) user->SetWalking(true);
}

Enemy* Remote::FirstTarget() const {
    for (const Ref<Enemy>& entry : enemys) {
        if (Enemy* monster = entry; monster && monster->IsTarget()) return monster;
    }
    return nullptr;
}
