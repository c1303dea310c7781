#include "services/BackGround.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/ui/Image.h"

REGISTER_COMPONENT(BackGround);

void BackGround::Load(Fields& fields) {
    fields.Read("bg", bg);
    fields.Read("bgType", bgType);
}

void BackGround::Update(float dt) {
    if (bgType != 1 && bgType != 2) return;
    // Looking the layers up by name each frame cost more than the rest of a quiet frame.
    if (bgType != layersKind_ || type != layersTheme_ || bg.Get() != layersParent_) {
        layers_ = {};
        layersKind_ = bgType;
        layersTheme_ = type;
        layersParent_ = bg.Get();
    }
    const int count = bgType == 1 ? 2 : kLayers;
    for (int depth = 1; depth <= count; ++depth) {
        Ref<GameObject>& kept = layers_[depth - 1];
        GameObject* layer = kept;
        if (!layer || layer->IsDestroyed()) {
            kept = layer = bgType == 1 ? bg->Child("Bg" + std::to_string(depth)) : Layer(type, depth);
        }
        if (!layer) continue;
        // Wrapped, or the steps would vanish in a large float after days of idling.
        float& offset = layer->Require<Image>().offsetX;
        offset = std::fmod(offset + static_cast<float>(depth) * 0.01f * dt, 1.f);
    }
}

GameObject* BackGround::Layer(int theme, int layer) const {
    return bg->Child("Bg" + std::to_string(theme) + "_" + std::to_string(layer));
}
