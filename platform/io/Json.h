#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/WatchedMap.h"

// Objects keep their insertion order, which the rules depend on. Their entries live in a vector:
// adding a key invalidates every reference into that object. An object can be watched for the
// members that an edit reaches, so that a save writes again only what may have changed.
using Json = nlohmann::basic_json<json::WatchedMap>;

// Forgiving readers: a number and a numeric string are alike, and what is missing reads as null,
// 0 or the empty text.
namespace json {

// Values.
int64_t ToLong(const Json& value);
int32_t ToInt(const Json& value);
float ToFloat(const Json& value);
std::string ToText(const Json& value);
// Stores 5.3f as 5.3 rather than 5.300000190734863; it reads back as the same float.
Json FromFloat(float value);

// Members of an object, by name or by numeric id, and elements of an array.
const Json& Get(const Json& object, std::string_view key);
// The value when it is an object, else an empty one: what a loop over a broken table or save walks.
const Json& ObjectOrEmpty(const Json& value);
const Json& Get(const Json& object, int64_t id);
const Json& At(const Json& array, int64_t index);
inline bool Has(const Json& object, std::string_view key) {
    return !Get(object, key).is_null();
}
inline int64_t Long(const Json& object, std::string_view key) {
    return ToLong(Get(object, key));
}
inline int32_t Int(const Json& object, std::string_view key) {
    return ToInt(Get(object, key));
}
inline float Float(const Json& object, std::string_view key) {
    return ToFloat(Get(object, key));
}
inline std::string Text(const Json& object, std::string_view key) {
    return ToText(Get(object, key));
}

// A copy of an object's keys, for walking it while it may change.
std::vector<std::string> Keys(const Json& object);

// Adds to an integer member, creating it when missing, and returns the new value.
int64_t Add(Json& object, std::string_view key, int64_t amount);

// Whole documents. On failure `why`, when given, says what is wrong.
std::optional<Json> ParseObject(std::string_view text, std::string* why = nullptr);
// The compact text, non-ASCII kept and broken UTF-8 replaced. DumpTo overwrites `out`, whose
// storage is reused: the way to write large documents often.
std::string Dump(const Json& value);
void DumpTo(const Json& value, std::string& out);
// An earlier text of an object, as DumpObjectTo wrote it, and which of its members are unchanged.
struct MemberTexts {
    std::string_view text;
    std::span<const size_t> ends;
    std::function<bool(size_t index)> unchanged;
};
// DumpTo of an object, noting in `ends` where the text of each member ("key":value) ends. The text
// of a member that `earlier` holds unchanged is copied from it rather than written again; `earlier`
// is used only when it has as many members as the object.
void DumpObjectTo(const Json& object, std::string& out, std::vector<size_t>& ends,
                  const MemberTexts& earlier = {});

}  // namespace json
