#pragma once

#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"

// Turns an asset's tree into objects. Every key of a node is optional:
//
//   {"name": "Hero", "tag": "user", "active": true, "position": [0, 0], "scale": [1, 1],
//    "rotation": 0, "size": [1, 1], "template": "Att/User",
//    "components": [{"type": "Equip", "fields": {"type": 7}}], "children": []}
//
// A node with "template" starts as a copy of that template and then adds its own keys. Whatever is
// wrong in a node is logged and skipped, and the rest is built.
class TreeBuilder {
public:
    explicit TreeBuilder(Assets& assets) : assets_(assets) {}

    // Fills the object from the tree. Its components do not run yet, so that it can be placed first.
    void Build(const Assets::Tree& tree, GameObject& object);
    // Loads the fields of all new components, then wakes them in tree order.
    void Wake();

private:
    struct Pending {
        Component* component;
        const Json* values;
        const std::string* file;
    };

    void BuildNode(const Json& node, const std::string& file, GameObject& object);

    Assets& assets_;
    std::vector<Pending> pending_;
    // The trees being built, outermost first, to catch a template that contains itself.
    std::vector<const Assets::Tree*> open_;
};
