/*
 * Keeps the scene tree's activity, placement and lookups. Whether an object is active is cached,
 * and RefreshActive pushes a change down from parent to children, while world placement is worked
 * out afresh by walking up the parents. Changes of activity and new components are reported
 * through TreeChanged; AddChild reports nothing, as a new child has no components yet.
 */
#include "platform/core/GameObject.h"

#include <cxxabi.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/io/Text.h"

void GameObject::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::SetPosition(Vec2 world) {
    // On an axis where the parent's scale is 0, ToInner gives 0, so the object lands on the
    // parent's origin there.
    local.position = parent_ ? parent_->World().ToInner(world) : world;
}

bool GameObject::Contains(Vec2 worldPoint) const {
    const Transform world = World();
    // ToInner maps a flattened axis to 0, which the test below would take for a hit at the centre.
    if (world.scale.x == 0 || world.scale.y == 0) return false;
    const Vec2 point = world.ToInner(worldPoint);
    // With size.x 2, a point at 0.9 is inside and one at 1 is not: edges are outside, and a zero
    // size contains nothing.
    return std::fabs(point.x) * 2 < size.x && std::fabs(point.y) * 2 < size.y;
}

GameObject& GameObject::AddChild(std::string childName) {
    GameObject& child = *children_.emplace_back(std::make_unique<GameObject>(std::move(childName)));
    child.parent_ = this;
    // A new child is switched on itself, so its activity is simply its parent's.
    child.active_ = active_;
    return child;
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> children;
    ForEachChild([&](GameObject& child) { children.push_back(&child); });
    return children;
}

int GameObject::ChildCount() const {
    return static_cast<int>(std::ranges::count(children_, false, &GameObject::destroyed_));
}

GameObject* GameObject::Child(std::string_view childName) const {
    for (const auto& child : children_) {
        if (text::SameName(child->name, childName) && !child->destroyed_) return child.get();
    }
    return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    GameObject* child = Child(path.substr(0, slash));
    // For "a/b/c" this finds a, then asks it for "b/c". There is no backtracking: if the first a
    // has no b, a second a is not tried.
    return child && slash != std::string_view::npos ? child->Find(path.substr(slash + 1)) : child;
}

GameObject& GameObject::Require(std::string_view path) const {
    if (GameObject* found = Find(path)) return *found;
    throw ContentError(Path() + " has no child " + std::string(path));
}

GameObject& GameObject::RequireParent() const {
    if (!parent_) throw ContentError(name + " has no parent");
    return *parent_;
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

Component& GameObject::Adopt(std::unique_ptr<Component> component, bool overridesUpdate) {
    component->object_ = this;
    component->overridesUpdate_ = overridesUpdate;
    Engine::Current().TreeChanged();
    // The reference is to the component itself, not its slot, so it survives growth of the vector.
    return *components_.emplace_back(std::move(component));
}

void GameObject::RefreshActive() {
    const bool active = activeSelf_ && !destroyed_ && (!parent_ || parent_->active_);
    // Children depend on this object only through active_, so an unchanged value leaves the whole
    // subtree correct.
    if (active == active_) return;
    // Must be stored before the loop below, because each child reads it from its parent.
    active_ = active;
    // Scheduler compares this count to end routines whose owner was switched off, even if it is on
    // again.
    ++activation_;
    Engine::Current().TreeChanged();
    for (const auto& child : children_) child->RefreshActive();
}

void GameObject::ThrowMissing(const std::type_info& type) const {
    // The demangled name is allocated with malloc, hence std::free; it is null on failure, and the
    // raw name is used instead.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    throw ContentError(Path() + " has no " + (readable ? readable.get() : type.name()));
}
