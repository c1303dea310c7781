#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/io/Json.h"

// The compact text of a document, byte for byte as nlohmann's dump writes it (non-ASCII kept,
// broken UTF-8 replaced), but straight into the caller's buffer. Saves are written several times a
// kill, and the library's own writer spends most of that time on per-character calls.
namespace json {
namespace {

// The string's own storage, written through a cursor that the functions below pass along by value
// and that only Room checks, at most once a member: appending piece by piece costs several times
// more. The storage grows by doubling and is cut to length at the end.
class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {
        out_.resize(std::max(out_.capacity(), kFirstSize));
        end_ = out_.data() + out_.size();
    }
    char* Start() { return out_.data(); }
    void Finish(char* cursor) { out_.resize(static_cast<size_t>(cursor - out_.data())); }

    // The cursor, moved if the storage had to grow to have `size` bytes after it.
    [[gnu::always_inline]] char* Room(char* cursor, size_t size) {
        return static_cast<size_t>(end_ - cursor) >= size ? cursor : Grow(cursor, size);
    }

private:
    static constexpr size_t kFirstSize = 256;

    [[gnu::noinline]] char* Grow(char* cursor, size_t size) {
        const size_t used = static_cast<size_t>(cursor - out_.data());
        out_.resize(std::max(out_.size() * 2, used + size));
        end_ = out_.data() + out_.size();
        return out_.data() + used;
    }

    std::string& out_;
    char* end_;
};

// The most a scalar takes, escaped: every byte of a string as "\u00XX"; a number's digits.
constexpr size_t kNumberRoom = 32;
constexpr size_t kFloatRoom = 64;
size_t StringRoom(std::string_view text) {
    return text.size() * 6 + 2;
}

char* Put(char* cursor, std::string_view text) {
    return std::copy_n(text.data(), text.size(), cursor);
}

// Whether `text`, which has bytes above 0x7F, is well-formed UTF-8: no overlong forms, no
// surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view text) {
    const auto* byte = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = byte + text.size();
    while (byte < end) {
        const unsigned char lead = *byte;
        if (lead < 0x80) {
            ++byte;
            continue;
        }
        int follow;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            follow = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            follow = 2;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            follow = 3;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (end - byte <= follow) return false;
        if (byte[1] < low || byte[1] > high) return false;
        for (int i = 2; i <= follow; ++i) {
            if (byte[i] < 0x80 || byte[i] > 0xBF) return false;
        }
        byte += follow + 1;
    }
    return true;
}

// What follows a backslash for each byte that a JSON string cannot hold as it is; 'u' for "\u00XX".
constexpr std::array<char, 256> kEscapes = [] {
    std::array<char, 256> escapes{};
    for (int c = 0; c < 0x20; ++c) escapes[c] = 'u';
    for (const auto& [c, letter] : {std::pair{'\b', 'b'},
                                    {'\t', 't'},
                                    {'\n', 'n'},
                                    {'\f', 'f'},
                                    {'\r', 'r'},
                                    {'"', '"'},
                                    {'\\', '\\'}}) {
        escapes[static_cast<unsigned char>(c)] = letter;
    }
    return escapes;
}();

// Bytes to escape, and bytes of multi-byte characters, to be checked.
constexpr unsigned char kEscaped = 1;
constexpr unsigned char kWide = 0x80;
constexpr std::array<unsigned char, 256> kKinds = [] {
    std::array<unsigned char, 256> kinds{};
    for (int c = 0; c < 256; ++c) kinds[c] = kEscapes[c] ? kEscaped : c >= 0x80 ? kWide : 0;
    return kinds;
}();

[[gnu::noinline]] char* PutOddString(Writer& out, char* cursor, std::string_view text, unsigned char kinds) {
    if (kinds & kEscaped) {
        static constexpr char kHex[] = "0123456789abcdef";
        char* escaped = cursor + 1;
        for (const char letter : text) {
            const auto c = static_cast<unsigned char>(letter);
            const char escape = kEscapes[c];
            if (!escape) {
                *escaped++ = letter;
            } else if (escape != 'u') {
                *escaped++ = '\\';
                *escaped++ = escape;
            } else {
                escaped = Put(escaped, "\\u00");
                *escaped++ = kHex[c >> 4];
                *escaped++ = kHex[c & 0xF];
            }
        }
        *escaped++ = '"';
        if (!(kinds & kWide) || IsUtf8(text)) return escaped;
    } else if (IsUtf8(text)) {
        return cursor + text.size() + 2;
    }
    // Rare: text that came in from outside. The library's way of replacing bad bytes is kept.
    const std::string replaced = Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    return Put(out.Room(cursor, replaced.size()), replaced);
}

// Needs StringRoom(text) after the cursor. Copies first and looks afterwards, as most texts are
// short and plain.
[[gnu::always_inline]] inline char* PutString(Writer& out, char* cursor, std::string_view text) {
    char* end = cursor;
    *end++ = '"';
    unsigned char kinds = 0;
    for (const char letter : text) {
        kinds |= kKinds[static_cast<unsigned char>(letter)];
        *end++ = letter;
    }
    *end++ = '"';
    return kinds ? PutOddString(out, cursor, text, kinds) : end;
}

// Needs kNumberRoom after the cursor. Written here rather than called, as most numbers in a save
// are small and many: those of one or two digits, most of them, are written without counting.
[[gnu::always_inline]] inline char* PutNumber(char* cursor, uint64_t value) {
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    if (value < 10) {
        *cursor = static_cast<char>('0' + value);
        return cursor + 1;
    }
    if (value < 100) {
        cursor[0] = kPairs[value * 2];
        cursor[1] = kPairs[value * 2 + 1];
        return cursor + 2;
    }
    int length = 3;
    for (uint64_t rest = value; rest >= 1000; rest /= 10) ++length;
    char* const end = cursor + length;
    char* digit = end;
    for (; value >= 100; value /= 100) {
        const size_t pair = value % 100 * 2;
        *--digit = kPairs[pair + 1];
        *--digit = kPairs[pair];
    }
    if (value >= 10) {
        *--digit = kPairs[value * 2 + 1];
        *--digit = kPairs[value * 2];
    } else {
        *--digit = static_cast<char>('0' + value);
    }
    return end;
}

[[gnu::always_inline]] inline char* PutNumber(char* cursor, int64_t value) {
    if (value >= 0) return PutNumber(cursor, static_cast<uint64_t>(value));
    *cursor = '-';
    return PutNumber(cursor + 1, 0 - static_cast<uint64_t>(value));
}

char* PutValue(Writer& out, char* cursor, const Json& value);

// What the cursor needs for a value that PutMember writes itself; other values make their own room.
size_t MemberRoom(const Json& value) {
    return value.is_string() ? StringRoom(*value.get_ptr<const std::string*>()) : kNumberRoom;
}

// The values that most of a save is made of, without a call. Needs MemberRoom(value).
[[gnu::always_inline]] inline char* PutMember(Writer& out, char* cursor, const Json& value) {
    switch (value.type()) {
        case Json::value_t::number_unsigned: return PutNumber(cursor, *value.get_ptr<const uint64_t*>());
        case Json::value_t::number_integer: return PutNumber(cursor, *value.get_ptr<const int64_t*>());
        case Json::value_t::string: return PutString(out, cursor, *value.get_ptr<const std::string*>());
        case Json::value_t::object:
            if (value.get_ptr<const Json::object_t*>()->empty()) return Put(cursor, "{}");
            break;
        case Json::value_t::array:
            if (value.get_ptr<const Json::array_t*>()->empty()) return Put(cursor, "[]");
            break;
        case Json::value_t::boolean: return Put(cursor, *value.get_ptr<const bool*>() ? "true" : "false");
        case Json::value_t::null: return Put(cursor, "null");
        default: break;
    }
    return PutValue(out, cursor, value);
}

// Needs StringRoom(key) + 1 + MemberRoom(value).
[[gnu::always_inline]] inline char* PutKeyAndMember(Writer& out, char* cursor, const std::string& key,
                                                    const Json& value) {
    cursor = PutString(out, cursor, key);
    *cursor++ = ':';
    return PutMember(out, cursor, value);
}

char* PutValue(Writer& out, char* cursor, const Json& value) {
    switch (value.type()) {
        case Json::value_t::object: {
            const auto& members = *value.get_ptr<const Json::object_t*>();
            if (members.empty()) break;
            char separator = '{';
            for (const auto& [key, member] : members) {
                cursor = out.Room(cursor, StringRoom(key) + 3 + MemberRoom(member));
                *cursor++ = separator;
                separator = ',';
                cursor = PutKeyAndMember(out, cursor, key, member);
            }
            *out.Room(cursor, 1) = '}';
            return cursor + 1;
        }
        case Json::value_t::array: {
            const auto& elements = *value.get_ptr<const Json::array_t*>();
            if (elements.empty()) break;
            char separator = '[';
            for (const Json& element : elements) {
                cursor = out.Room(cursor, 2 + MemberRoom(element));
                *cursor++ = separator;
                separator = ',';
                cursor = PutMember(out, cursor, element);
            }
            *out.Room(cursor, 1) = ']';
            return cursor + 1;
        }
        case Json::value_t::number_float: {
            const double number = *value.get_ptr<const double*>();
            cursor = out.Room(cursor, kFloatRoom);
            if (!std::isfinite(number)) return Put(cursor, "null");
            // The library's shortest form, with its ".0" and exponents, so stored texts stay as they were.
            return nlohmann::detail::to_chars(cursor, cursor + kFloatRoom, number);
        }
        case Json::value_t::binary:
        case Json::value_t::discarded: {
            const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
            return Put(out.Room(cursor, text.size()), text);
        }
        default: break;
    }
    return PutMember(out, out.Room(cursor, MemberRoom(value)), value);
}

}  // namespace

void DumpObjectTo(const Json& object, std::string& out, std::vector<size_t>& ends,
                  const MemberTexts& earlier) {
    ends.clear();
    const auto* members = object.get_ptr<const Json::object_t*>();
    if (!members || members->empty()) return DumpTo(object, out);
    const bool reusable = earlier.unchanged && earlier.ends.size() == members->size() &&
                          earlier.ends.back() < earlier.text.size();
    Writer writer(out);
    char* cursor = writer.Start();
    char separator = '{';
    // Where the earlier text of the member at `index` begins, after its separator.
    size_t earlierBegin = 1;
    size_t index = 0;
    for (const auto& [key, member] : *members) {
        if (reusable && earlier.unchanged(index) && earlierBegin <= earlier.ends[index]) {
            const std::string_view text =
                earlier.text.substr(earlierBegin, earlier.ends[index] - earlierBegin);
            cursor = writer.Room(cursor, text.size() + 1);
            *cursor++ = separator;
            std::memcpy(cursor, text.data(), text.size());
            cursor += text.size();
        } else {
            cursor = writer.Room(cursor, StringRoom(key) + 3 + MemberRoom(member));
            *cursor++ = separator;
            cursor = PutKeyAndMember(writer, cursor, key, member);
        }
        separator = ',';
        ends.push_back(static_cast<size_t>(cursor - writer.Start()));
        if (reusable) earlierBegin = earlier.ends[index] + 1;
        ++index;
    }
    cursor = writer.Room(cursor, 1);
    *cursor++ = '}';
    writer.Finish(cursor);
}

void DumpTo(const Json& value, std::string& out) {
    Writer writer(out);
    writer.Finish(PutValue(writer, writer.Start(), value));
}

std::string Dump(const Json& value) {
    std::string text;
    DumpTo(value, text);
    return text;
}

}  // namespace json
