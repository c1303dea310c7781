#pragma once

#include <vector>

class Animator;
class Component;
class Layout;
class Trigger2D;

// The active components that each phase of the frame visits, in tree order. They are gathered
// again only after the tree has changed, so that idle objects cost nothing.
struct FrameLists {
    std::vector<Component*> starts;
    std::vector<Component*> updates;
    std::vector<Trigger2D*> triggers;
    std::vector<Animator*> animators;
    std::vector<Layout*> layouts;
};
