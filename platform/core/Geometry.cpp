/*
 * Converts points between world units, screen pixels and a placement's own coordinates.
 */
#include "platform/core/Geometry.h"

#include <numbers>

Vec2 Vec2::Rotated(float degrees) const {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {x * cos - y * sin, x * sin + y * cos};
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float distance) {
    const float remaining = (to - from).Length();
    // For a distance of 0 or more, this also covers from == to, which would otherwise divide 0 by
    // 0.
    return remaining <= distance ? to : from + (to - from) * (distance / remaining);
}

Vec2 WorldToScreen(Vec2 world) {
    // World (1, 1) gives 360 + 128 = 488 across and 640 - 128 = 512 down.
    return {kScreenWidth / 2.f + world.x * kPixelsPerUnit, kScreenHeight / 2.f - world.y * kPixelsPerUnit};
}

Vec2 ScreenToWorld(Vec2 screen) {
    return Vec2{screen.x - kScreenWidth / 2.f, kScreenHeight / 2.f - screen.y} * (1 / kPixelsPerUnit);
}

Vec2 Transform::ToInner(Vec2 point) const {
    // Undoes ToOuter in reverse order: position, then rotation, then scale.
    const Vec2 scaled = rotation == 0 ? point - position : (point - position).Rotated(-rotation);
    return {scale.x == 0 ? 0 : scaled.x / scale.x, scale.y == 0 ? 0 : scaled.y / scale.y};
}
