#pragma once

#include <cmath>

// The scene has one space: world units, origin at the centre of the screen, y upward. Interface
// roots are scaled by 1 / kPixelsPerUnit, so that what is below them is laid out in pixels.
inline constexpr int kScreenWidth = 720;
inline constexpr int kScreenHeight = 1280;
inline constexpr float kPixelsPerUnit = 128;

struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend bool operator==(Vec2, Vec2) = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    // Counter-clockwise.
    Vec2 Rotated(float degrees) const;
};

// A step of at most `distance` from `from`, stopping exactly on `to`.
Vec2 MoveTowards(Vec2 from, Vec2 to, float distance);

// The virtual screen counts pixels from its top left corner, y downward.
Vec2 WorldToScreen(Vec2 world);
Vec2 ScreenToWorld(Vec2 screen);

// A placement: scale, then rotation (degrees, counter-clockwise), then position.
struct Transform {
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;

    Vec2 ToOuter(Vec2 point) const {
        return position + (rotation == 0 ? point * scale : (point * scale).Rotated(rotation));
    }
    Vec2 ToInner(Vec2 point) const;
    // Where `inner`, given relative to this placement, ends up.
    Transform Then(const Transform& inner) const {
        return {ToOuter(inner.position), scale * inner.scale, rotation + inner.rotation};
    }
};
