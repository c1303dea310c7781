/*
 * Hands out monsters and top notices for reuse from two lists that start at a fixed size and grow
 * when nothing is free. Load has to supply templates, parents and sizes before Start fills the
 * lists. There is no call for giving an object back: switching it off, as a pooled monster does
 * when it leaves the field, frees it for the next Take.
 */
#include "battle/EnemyPool.h"

#include "battle/TopText.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"

REGISTER_COMPONENT(EnemyPool);

namespace {

using Pool = std::vector<Ref<GameObject>>;

void Fill(Pool& pool, int count, const std::string& templateName, GameObject& parent,
          const std::string& prefix) {
    for (int i = 0; i < count; ++i) {
        pool.emplace_back(&Instantiate(templateName, parent, prefix + std::to_string(i)))->SetActive(false);
    }
}

GameObject& Take(Pool& pool, const std::string& templateName, GameObject& parent) {
    for (GameObject* object : pool) {
        // An object destroyed in the meantime is passed over, and its entry stays in the list.
        if (!object || object->IsActiveSelf()) continue;
        // Marks the object as taken, so that a second call cannot return it as well.
        object->SetActive(true);
        return *object;
    }
    return *pool.emplace_back(&Instantiate(templateName, parent));
}

}  // namespace

void EnemyPool::Load(Fields& fields) {
    fields.Read("enemyTemplate", enemyTemplate);
    fields.Read("enemyPools", enemyPools);
    fields.Read("amount", amount);
    fields.Read("topText", topText);
    fields.Read("topTexts", topTexts);
    fields.Read("topnum", topnum);
}

void EnemyPool::Start() {
    Fill(toppool, topnum, topText, *topTexts, "toptext");
    Fill(pool, amount, enemyTemplate, *enemyPools, "enemy");
}

GameObject& EnemyPool::GetPoolObject() {
    return Take(pool, enemyTemplate, *enemyPools);
}

GameObject& EnemyPool::GetTopText(std::string textname, Color co) {
    GameObject& notice = Take(toppool, topText, *topTexts);
    RefreshText(notice, std::move(textname), co);
    return notice;
}

void EnemyPool::RefreshText(GameObject& gm, std::string textname, Color col) const {
    TopText& notice = gm.Require<TopText>();
    notice.DmgText().text = std::move(textname);
    notice.DmgText().color = col;
    notice.fotext = 0;
    gm.SetPosition(topTexts->Position());
}
