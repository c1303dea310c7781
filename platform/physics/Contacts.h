#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/Trigger2D.h"

// Remembers which trigger areas overlap, and sends an enter and later exactly one exit for each pair.
class Contacts {
public:
    // Compares the overlaps of the active areas with the last frame's; exits go out before enters.
    void Update(const std::vector<Trigger2D*>& triggers);
    // Ends the contacts of areas deactivated or destroyed since. Must run before any area is freed.
    void DropInactive();

private:
    // One spell of activity of one area: switched off and on again, it makes new contacts.
    struct Side {
        uint64_t serial;
        uint32_t activation;
        GameObject* object;

        bool IsCurrent() const;
        auto operator<=>(const Side&) const = default;
    };
    struct Pair {
        Side first;
        Side second;

        void Send(void (Component::*event)(GameObject&)) const;
        auto operator<=>(const Pair&) const = default;
    };
    struct Area {
        Side side;
        Trigger2D::Box box;
    };

    // Sorted.
    std::vector<Pair> touching_;
    // Kept between frames only to reuse their memory.
    std::vector<Pair> previous_;
    std::vector<Area> areas_;
};
