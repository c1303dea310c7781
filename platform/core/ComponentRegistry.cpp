/*
 * Looks up a component type by name and lets its factory attach it to the object.
 */
#include "platform/core/ComponentRegistry.h"

Component* ComponentRegistry::Attach(std::string_view type, GameObject& object) {
    const auto found = Factories().find(type);
    return found == Factories().end() ? nullptr : &found->second(object);
}

std::map<std::string, ComponentRegistry::Factory, std::less<>>& ComponentRegistry::Factories() {
    // Built on first use, because registrations run during static initialisation, whose order
    // across .cpp files is not fixed.
    static std::map<std::string, Factory, std::less<>> factories;
    return factories;
}
