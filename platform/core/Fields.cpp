/*
 * Reads a component's settings from a JSON object into variables that already hold their defaults.
 * The Read overloads and Choice go through Take, which checks the JSON type, and Take goes through
 * Raw, which notes the field as read. A missing field is silent, while one of the wrong type is
 * logged with the file and object name. ComplainOfUnread compares the notes with the object, so it
 * belongs after the component's reads.
 */
#include "platform/core/Fields.h"

#include <algorithm>

#include "platform/io/Log.h"
#include "platform/io/Text.h"

void Fields::Read(std::string_view key, int& value) {
    if (const Json* field = Take(key, &Json::is_number, "a number")) value = json::ToInt(*field);
}

void Fields::Read(std::string_view key, float& value) {
    if (const Json* field = Take(key, &Json::is_number, "a number")) value = json::ToFloat(*field);
}

void Fields::Read(std::string_view key, bool& value) {
    if (const Json* field = Take(key, &Json::is_boolean, "true or false")) value = field->get<bool>();
}

void Fields::Read(std::string_view key, std::string& value) {
    if (const Json* field = Take(key, &Json::is_string, "a text")) value = field->get<std::string>();
}

void Fields::Read(std::string_view key, Vec2& value) {
    const Json* field = Take(key, &Json::is_array, "[x, y]");
    if (!field) return;
    if (field->size() != 2) return Reject(key, "[x, y]");
    value = {json::ToFloat((*field)[0]), json::ToFloat((*field)[1])};
}

void Fields::Read(std::string_view key, Color& value) {
    const Json* field = Take(key, &Json::is_string, "a colour");
    if (!field) return;
    const std::optional<Color> color = Color::FromHex(field->get_ref<const std::string&>());
    if (!color) return Reject(key, "a colour");
    value = *color;
}

void Fields::Read(std::string_view key, Ref<GameObject>& value) {
    const Json* field = Take(key, &Json::is_string, "a path");
    if (!field) return;
    const GameObject* from = &object_;
    // Walks one step at a time from the object itself: "../Icon/Glow" goes to the parent, its
    // child Icon, then that one's child Glow. A step that leads nowhere leaves `value` null, not
    // at its earlier value.
    for (const std::string& step : text::Split(field->get_ref<const std::string&>(), "/")) {
        value = step == ".." ? from->Parent() : from->Child(step);
        from = value;
        if (!from) return Reject(key, "the path of an object that exists");
    }
}

const Json& Fields::Raw(std::string_view key) {
    const Json& field = json::Get(values_, key);
    // Notes the field by address, which ComplainOfUnread later looks for, so values_ must not
    // change or move in between. A field of the wrong type is noted too and is not also called
    // unknown.
    if (!field.is_null()) read_.push_back(&field);
    return field;
}

void Fields::Complain(std::string_view problem) const {
    Log::ErrorOnce(file_ + ": " + object_.name + ": " + std::string(problem));
}

void Fields::ComplainOfUnread() const {
    if (read_.size() == values_.size()) return;
    for (const auto& field : values_.items()) {
        if (std::ranges::find(read_, &field.value()) == read_.end()) Complain("unknown field " + field.key());
    }
}

const Json* Fields::Take(std::string_view key, bool (Json::*test)() const noexcept,
                         std::string_view expected) {
    const Json& field = Raw(key);
    if ((field.*test)()) return &field;
    // Null stands for a missing field, which is allowed and leaves the caller's default in place.
    if (!field.is_null()) Reject(key, expected);
    return nullptr;
}

void Fields::Reject(std::string_view key, std::string_view expected) const {
    Complain(std::string(key) + " must be " + std::string(expected));
}

// Gives the position of the text in `names`: with {"left", "middle", "right"}, "right" gives 2.
// Callers that cast the result to an enum need the names in the enum's order. The list must not be
// empty, as the complaint quotes its first name.
int Fields::Choice(std::string_view key, int fallback, std::initializer_list<std::string_view> names) {
    const Json* field = Take(key, &Json::is_string, "a text");
    if (!field) return fallback;
    const auto* found = std::ranges::find(names, field->get_ref<const std::string&>());
    if (found != names.end()) return static_cast<int>(found - names.begin());
    Reject(key, "one of its choices, such as " + std::string(*names.begin()));
    return fallback;
}
