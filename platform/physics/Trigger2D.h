#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Geometry.h"

// An upright box that reports meeting and parting from other boxes to its object's components.
class Trigger2D final : public Component {
public:
    struct Box {
        Vec2 min;
        Vec2 max;

        bool Overlaps(const Box& other) const {
            return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
        }
    };

    void Load(Fields& fields) override;

    Box WorldBox() const;
    // Grows in order of creation, which gives contact events a repeatable order.
    uint64_t Serial() const { return serial_; }

    Vec2 offset;
    Vec2 size{1, 1};

private:
    void Enlist(FrameLists& lists) override;

    static inline uint64_t lastSerial_ = 0;
    uint64_t serial_ = ++lastSerial_;
};
