#pragma once

#include <array>
#include <string>

#include "platform/core/GameObject.h"

// Scrolls the layers of the battle background, the nearer ones faster.
class BackGround final : public Component {
public:
    static constexpr int kThemes = 9;
    static constexpr int kLayers = 4;
    static inline Ref<BackGround> Instance;

    void Load(Fields& fields) override;
    void Awake() override { Instance = this; }
    void Update(float dt) override;

    // Null when the theme has no such layer.
    GameObject* Layer(int theme, int layer) const;

    // Parent of the layers.
    Ref<GameObject> bg;
    // The theme whose layers scroll.
    int type = 1;
    // 1: the two fixed layers "Bg1" and "Bg2". 2: four layers for each theme.
    int bgType = 0;

private:
    // The scrolling layers, kept from frame to frame, and the kind, theme and parent they were found for.
    std::array<Ref<GameObject>, kLayers> layers_;
    int layersKind_ = 0;
    int layersTheme_ = 0;
    const GameObject* layersParent_ = nullptr;
};
