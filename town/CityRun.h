#pragma once

#include "platform/core/GameObject.h"

// The town screen. Its object is the root below which the building panel "UpLevel" lies.
class CityRun final : public Component {
public:
    void Load(Fields& fields) override;
    void Awake() override { Instance = this; }

    // The town shop, its main view, a teacher's menu, the learnable levels.
    Ref<GameObject> shop;
    Ref<GameObject> home;
    Ref<GameObject> payGo;
    Ref<GameObject> skills;
    static inline Ref<CityRun> Instance;
    // A teacher's task.
    Ref<GameObject> Task;
};
