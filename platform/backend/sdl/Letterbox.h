#pragma once

#include <algorithm>

#include "platform/core/Geometry.h"

// The virtual screen, as large as fits and centred in an area whose y runs downward.
class Letterbox {
public:
    Letterbox(int width, int height)
        : area_{static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))},
          zoom_(std::min(area_.x / kScreenWidth, area_.y / kScreenHeight)) {}

    // Pixels of the area per pixel of the virtual screen.
    float Zoom() const { return zoom_; }

    Vec2 FromWorld(Vec2 world) const { return Corner() + WorldToScreen(world) * zoom_; }
    Vec2 ToWorld(Vec2 point) const { return ScreenToWorld((point - Corner()) * (1 / zoom_)); }
    Vec2 Centre() const { return area_ * 0.5f; }
    Vec2 Size() const { return Vec2{kScreenWidth, kScreenHeight} * zoom_; }

private:
    Vec2 Corner() const { return Centre() - Size() * 0.5f; }

    Vec2 area_;
    float zoom_;
};
