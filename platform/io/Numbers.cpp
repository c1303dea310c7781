/*
 * Converts and combines numbers without undefined overflow, and prints floats without an exponent.
 * The 64-bit arithmetic tries the exact operation first and falls back to a limit, or in Percent
 * to a double estimate, once the builtin reports overflow.
 */
#include "platform/io/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

int64_t Truncate(double value) {
    if (std::isnan(value)) return 0;
    // INT64_MAX has no exact double, so the bound is 2^63, the first value the cast cannot take.
    if (value >= 0x1p63) return INT64_MAX;
    if (value <= -0x1p63) return INT64_MIN;
    return static_cast<int64_t>(value);
}

int32_t ClampToInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

int64_t SaturatedSum(int64_t a, int64_t b) {
    int64_t sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // Only operands of the same sign can overflow, so the sign of b tells which limit was passed.
    return b > 0 ? INT64_MAX : INT64_MIN;
}

int64_t SaturatedProduct(int64_t a, int64_t b) {
    int64_t product;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? INT64_MAX : INT64_MIN;
}

int64_t Percent(int64_t value, int64_t percent) {
    int64_t product;
    if (!__builtin_mul_overflow(value, percent, &product)) return product / 100;
    return Truncate(static_cast<double>(value) / 100 * static_cast<double>(percent));
}

int64_t SaturatingAdd(int64_t a, int64_t b) { return SaturatedSum(a, b); }

int64_t SaturatingSub(int64_t a, int64_t b) {
    int64_t difference;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? INT64_MAX : INT64_MIN;
}

std::string FloatText(float value) {
    if (!std::isfinite(value) || value == 0) return "0";
    // 1234.5 has 4 whole digits, so it prints as 1234.500 and is trimmed to 1234.5; 0.05 gives -1,
    // hence 8 decimals.
    const int wholeDigits = static_cast<int>(std::floor(std::log10(std::fabs(double{value})))) + 1;
    const int decimals = std::max(0, 7 - wholeDigits);
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, double{value});
    std::string text = buffer;
    // Without decimals the trailing zeros belong to the number: 10000000 would shrink to 1.
    if (decimals > 0) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text;
}
