#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/GameObject.h"

// The component types that assets can name.
class ComponentRegistry {
public:
    template <class T>
    static bool Register(std::string type) {
        const Factory factory = [](GameObject& object) -> Component& { return object.Attach<T>(); };
        return Factories().emplace(std::move(type), factory).second;
    }

    // Puts a new component, not yet loaded or awake, on the object. Null for an unknown type.
    static Component* Attach(std::string_view type, GameObject& object);

private:
    using Factory = Component& (*)(GameObject&);
    static std::map<std::string, Factory, std::less<>>& Factories();
};

// Written once in the component's own .cpp file.
#define REGISTER_COMPONENT(Type) \
    [[maybe_unused]] static const bool kRegistered##Type = ComponentRegistry::Register<Type>(#Type)
