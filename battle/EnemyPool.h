#pragma once

#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"

// Keeps the ordinary monsters and the top notices for reuse. An inactive object is a free one,
// and a pool with none free grows.
class EnemyPool final : public Component {
public:
    static inline Ref<EnemyPool> Instance;

    void Load(Fields& fields) override;
    void Awake() override { Instance = this; }
    void Start() override;

    GameObject& GetPoolObject();
    GameObject& GetTopText(std::string textname, Color co);
    void RefreshText(GameObject& gm, std::string textname, Color col) const;

    // Template, parent and starting size of each pool.
    std::string enemyTemplate;
    Ref<GameObject> enemyPools;
    int amount = 20;
    std::string topText;
    Ref<GameObject> topTexts;
    int topnum = 10;

    std::vector<Ref<GameObject>> pool;
    std::vector<Ref<GameObject>> toppool;
};
