/*
 * Reads loosely typed JSON and falls back to defaults. Lookups return references, either into the
 * document or to a shared null, so they can be chained through missing members; conversions accept
 * numbers and numeric strings and clamp what does not fit. ParseObject checks the nesting of the
 * raw text before the parser sees it.
 */
#include "platform/io/Json.h"

#include <cfloat>
#include <cmath>

#include "platform/io/Numbers.h"
#include "platform/io/Text.h"

namespace json {
namespace {

// Copying and writing a document recurse, so hostile nesting would overflow the stack.
constexpr int kMaxDepth = 100;

const Json kNull;

// Only counts brackets and leaves syntax errors to the parser. Brackets inside strings do not
// count, so "[[" in quotes adds no depth.
bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\') ++i;
            if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // The 100th open level passes and the 101st is refused.
            if (++depth > kMaxDepth) return true;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

double ToDouble(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return ParseNumber<double>(value.get_ref<const std::string&>()).value_or(0);
    return 0;
}

}  // namespace

int64_t ToLong(const Json& value) {
    // Must come first, because is_number_integer is true for unsigned values too, and those above
    // INT64_MAX would turn negative.
    if (value.is_number_unsigned()) return std::min<uint64_t>(value.get<uint64_t>(), INT64_MAX);
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_string()) {
        // Tried before the double, which has 53 bits of precision: 9007199254740993 would come
        // back as 9007199254740992.
        if (const auto exact = ParseNumber<int64_t>(value.get_ref<const std::string&>())) return *exact;
    }
    return Truncate(ToDouble(value));
}

int32_t ToInt(const Json& value) {
    return ClampToInt32(ToLong(value));
}

float ToFloat(const Json& value) {
    const double number = ToDouble(value);
    // Casting a double beyond float's range is undefined, hence the clamp; NaN would pass through
    // it and is caught first.
    return std::isnan(number) ? 0.f : static_cast<float>(std::clamp<double>(number, -FLT_MAX, FLT_MAX));
}

std::string ToText(const Json& value) {
    // Returned as it is, since Dump would add quotes and escapes.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_float()) return FloatText(ToFloat(value));
    return value.is_null() ? "" : Dump(value);
}

Json FromFloat(float value) {
    // JSON has no infinity or NaN.
    if (!std::isfinite(value)) return 0;
    char shortest[32];
    // The shortest form of a float fits easily in 32 characters, so the error code is not looked
    // at.
    const char* end = std::to_chars(std::begin(shortest), std::end(shortest), value).ptr;
    return ParseNumber<double>(std::string_view(shortest, end)).value_or(value);
}

const Json& ObjectOrEmpty(const Json& value) {
    static const Json kEmpty = Json::object();
    return value.is_object() ? value : kEmpty;
}

const Json& Get(const Json& object, std::string_view key) {
    if (!object.is_object()) return kNull;
    // A linear walk in insertion order: the first name that SameName accepts wins.
    for (const auto& [name, value] : object.get_ref<const Json::object_t&>()) {
        if (text::SameName(name, key)) return value;
    }
    return kNull;
}

const Json& Get(const Json& object, int64_t id) {
    return Get(object, std::to_string(id));
}

const Json& At(const Json& array, int64_t index) {
    if (!array.is_array() || index < 0 || index >= std::ssize(array)) return kNull;
    return array[static_cast<size_t>(index)];
}

std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    if (!object.is_object()) return keys;
    for (const auto& member : object.get_ref<const Json::object_t&>()) keys.push_back(member.first);
    return keys;
}

int64_t Add(Json& object, std::string_view key, int64_t amount) {
    int64_t sum;
    // Saturates instead of wrapping: INT64_MAX plus 1 stays INT64_MAX. A sum can only overflow in
    // the direction of amount's sign.
    if (__builtin_add_overflow(Long(object, key), amount, &sum)) sum = amount > 0 ? INT64_MAX : INT64_MIN;
    // A null document becomes an object here; an array or a scalar makes nlohmann throw.
    object[std::string(key)] = sum;
    return sum;
}

std::optional<Json> ParseObject(std::string_view text, std::string* why) {
    // This text stands when the nesting check fails; the other failures replace it.
    std::string problem = "nested too deeply";
    if (!NestsTooDeep(text)) {
        try {
            Json document = Json::parse(text);
            if (document.is_object()) return document;
            problem = "not a JSON object";
        } catch (const Json::exception& error) {
            problem = error.what();
        }
    }
    if (why) *why = problem;
    return std::nullopt;
}

}  // namespace json
