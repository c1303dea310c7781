#pragma once

#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// Toward zero; NaN gives 0 and values out of range give the nearest limit.
int64_t Truncate(double value);
int32_t ClampToInt32(int64_t value);

// Sums and products that stop at the limits instead of overflowing.
int64_t SaturatedSum(int64_t a, int64_t b);
int64_t SaturatedProduct(int64_t a, int64_t b);

// value * percent / 100 in integers, toward zero, safe from overflow.
int64_t Percent(int64_t value, int64_t percent);

// Sums and products that wrap around past the 64-bit limits. Absurd numbers in a damaged save
// then give wrong stats rather than undefined behaviour, and the same ones in every build.
constexpr int64_t WrapSum(std::initializer_list<int64_t> terms) {
    uint64_t sum = 0;
    for (const int64_t term : terms) sum += static_cast<uint64_t>(term);
    return static_cast<int64_t>(sum);
}
constexpr int64_t WrapSub(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
constexpr int64_t WrapMul(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

// For amounts kept within limits, such as life and shields: past the 64-bit limits they stop there.
int64_t SaturatingAdd(int64_t a, int64_t b);
int64_t SaturatingSub(int64_t a, int64_t b);

// The game's one way to show a float: integral values in full, any other with at most seven
// significant digits, never with an exponent.
std::string FloatText(float value);

// The whole text as a decimal number that fits T, or nothing.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}
