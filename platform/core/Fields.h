#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/io/Json.h"

// The values an asset gives one component or object. A missing field keeps its default; a wrong
// or unknown one is logged with the asset's file name.
class Fields {
public:
    Fields(const Json& values, const GameObject& object, const std::string& file)
        : values_(values), object_(object), file_(file) {}

    void Read(std::string_view key, int& value);
    void Read(std::string_view key, float& value);
    void Read(std::string_view key, bool& value);
    void Read(std::string_view key, std::string& value);
    // [x, y]
    void Read(std::string_view key, Vec2& value);
    // "#RRGGBB" or "#RRGGBBAA"
    void Read(std::string_view key, Color& value);
    // A path from this object, in which ".." is the parent.
    void Read(std::string_view key, Ref<GameObject>& value);
    // One of `names`, which are listed in the enum's order.
    template <class Enum>
    void Read(std::string_view key, Enum& value, std::initializer_list<std::string_view> names) {
        value = static_cast<Enum>(Choice(key, static_cast<int>(value), names));
    }
    // For anything more elaborate; null when missing.
    const Json& Raw(std::string_view key);

    void Complain(std::string_view problem) const;
    void ComplainOfUnread() const;

private:
    // Null when the field is missing or fails the test.
    const Json* Take(std::string_view key, bool (Json::*test)() const noexcept, std::string_view expected);
    void Reject(std::string_view key, std::string_view expected) const;
    int Choice(std::string_view key, int fallback, std::initializer_list<std::string_view> names);

    const Json& values_;
    const GameObject& object_;
    const std::string& file_;
    std::vector<const Json*> read_;
};
