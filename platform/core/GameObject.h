#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Geometry.h"

// Whether a search enters children that are switched off. The object it starts from always counts.
enum class Search { kActiveOnly, kIncludeInactive };

// A node of the scene tree. It owns its children and components. An object that Destroy has been
// called on lives until the end of the frame, but is inactive and no lookup finds it.
class GameObject final : public Referable {
public:
    // Makes a root; every other object comes from AddChild or Instantiate.
    explicit GameObject(std::string name) : name(std::move(name)) {}

    // Activity: switched on itself, or together with all its ancestors.
    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActive() const { return active_; }
    bool IsDestroyed() const { return destroyed_; }
    void SetActive(bool active);
    // Changes whenever IsActive does.
    uint32_t Activation() const { return activation_; }

    // Placement in the world.
    Transform World() const { return parent_ ? parent_->World().Then(local) : local; }
    Vec2 Position() const { return World().position; }
    void SetPosition(Vec2 world);
    void Move(Vec2 worldOffset) { SetPosition(Position() + worldOffset); }
    bool Contains(Vec2 worldPoint) const;

    // The tree. A path is child names joined by "/", each the first match in sibling order,
    // inactive children included. Find gives null and Require throws ContentError when there is none.
    GameObject* Parent() const { return parent_; }
    GameObject& AddChild(std::string childName);
    std::vector<GameObject*> Children() const;
    int ChildCount() const;
    GameObject* Child(std::string_view childName) const;
    GameObject* Find(std::string_view path) const;
    GameObject& Require(std::string_view path) const;
    GameObject& RequireParent() const;
    std::string Path() const;
    // The visitor must not add children to this object.
    template <class Visitor>
    void ForEachChild(Visitor&& visit) const {
        for (const auto& child : children_) {
            if (!child->destroyed_) visit(*child);
        }
    }

    // Components, on this object or depth first from it.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T& component = Attach<T>(std::forward<Args>(args)...);
        component.Guarded([&] { component.Awake(); });
        return component;
    }
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if constexpr (std::is_final_v<T>) {
                // Far cheaper than a failing dynamic_cast, and the renderer asks every frame.
                const Component& candidate = *component;
                if (&typeid(candidate) == &typeid(T)) return static_cast<T*>(component.get());
            } else if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }
    template <class T>
    T& Require() const {
        if (T* component = Get<T>()) return *component;
        ThrowMissing(typeid(T));
    }
    template <class T>
    T* GetInChildren(Search search = Search::kActiveOnly) const {
        if (T* own = Get<T>()) return own;
        for (const auto& child : children_) {
            if (T* found = child->IsEnteredBy(search) ? child->GetInChildren<T>(search) : nullptr)
                return found;
        }
        return nullptr;
    }
    template <class T>
    T& RequireInChildren() const {
        if (T* component = GetInChildren<T>()) return *component;
        ThrowMissing(typeid(T));
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::kActiveOnly) const {
        std::vector<T*> found;
        Collect(search, found);
        return found;
    }

    // Calls an event callback on each component.
    template <class Callback, class... Args>
    void Send(Callback callback, Args&&... args) {
        for (size_t i = 0; i < components_.size(); ++i) {
            Component& component = *components_[i];
            component.Guarded([&] { (component.*callback)(args...); });
        }
    }

    std::string name;
    std::string tag;
    Transform local;
    // The rectangle, centred on the object, that images, labels, buttons and layouts fill.
    Vec2 size;

private:
    friend class ComponentRegistry;
    friend class Engine;

    template <class T, class... Args>
    T& Attach(Args&&... args) {
        constexpr bool kOverridesUpdate = !std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>;
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...), kOverridesUpdate));
    }
    template <class T>
    void Collect(Search search, std::vector<T*>& found) const {
        if (T* own = Get<T>()) found.push_back(own);
        for (const auto& child : children_) {
            if (child->IsEnteredBy(search)) child->Collect(search, found);
        }
    }
    bool IsEnteredBy(Search search) const {
        return !destroyed_ && (activeSelf_ || search == Search::kIncludeInactive);
    }
    Component& Adopt(std::unique_ptr<Component> component, bool overridesUpdate);
    void RefreshActive();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    uint32_t activation_ = 0;
    bool activeSelf_ = true;
    bool active_ = true;
    bool destroyed_ = false;
};
