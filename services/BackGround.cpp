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
    const auto scroll = [dt](GameObject* layer, int depth) {
        if (!layer) return;
        // Wrapped, or the steps would vanish in a large float after days of idling.
        float& offset = layer->Require<Image>().offsetX;
        offset = std::fmod(offset + static_cast<float>(depth) * 0.01f * dt, 1.f);
    };
    if (bgType == 1) {
        scroll(bg->Child("Bg1"), 1);
        scroll(bg->Child("Bg2"), 2);
    } else if (bgType == 2) {
        for (int i = 1; i <= kLayers; ++i) scroll(Layer(type, i), i);
    }
}

GameObject* BackGround::Layer(int theme, int layer) const {
    return bg->Child("Bg" + std::to_string(theme) + "_" + std::to_string(layer));
}
