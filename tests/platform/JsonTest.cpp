/*
 * Pins down how loosely typed JSON values become numbers and text, how documents are written and
 * parsed, and how the number helpers round and saturate. Tables pair an input with its expected
 * results, with extremes beside the ordinary cases. The last tests cover the range of random
 * numbers and the masking of secrets in the log.
 */
#include <cmath>

#include "platform/io/Log.h"
#include "platform/io/Numbers.h"
#include "tests/support/Harness.h"

namespace {

// Fractions are cut toward zero, too large numbers stop at the limit, and text that is not wholly
// a finite number reads as 0. 9007199254740993 is 2^53 + 1, which a double cannot hold, so the
// whole number must not pass through one.
TEST(JsonValues, NumbersAndNumericStringsReadAlike) {
    const struct {
        const char* json;
        int64_t whole;
        float fraction;
        const char* text;
    } cases[] = {
        {"3", 3, 3, "3"},
        {R"("3")", 3, 3, "3"},
        {"-2.5", -2, -2.5f, "-2.5"},
        {R"("2.5")", 2, 2.5f, "2.5"},
        {"15.0", 15, 15, "15"},
        {R"("9007199254740993")", 9007199254740993, 0x1p53f, "9007199254740993"},
        {"18446744073709551615", INT64_MAX, 0x1p64f, "18446744073709551615"},
        {R"("nan")", 0, 0, "nan"},
        {R"("3x")", 0, 0, "3x"},
        {"null", 0, 0, ""},
        {"[1]", 0, 0, "[1]"},
    };
    for (const auto& c : cases) {
        const Json value = Json::parse(c.json);
        EXPECT_EQ(json::ToLong(value), c.whole) << c.json;
        EXPECT_EQ(json::ToFloat(value), c.fraction) << c.json;
        EXPECT_EQ(json::ToText(value), c.text) << c.json;
    }
    EXPECT_EQ(json::ToInt(Json(5000000000)), INT32_MAX);
}

TEST(JsonValues, DocumentsKeepOrderAndFloatsThroughTheirText) {
    Json document = {{"z", json::FromFloat(5.3f)}, {"a", "2147483647"}, {"third", json::FromFloat(1.f / 3)}};
    // The numeric string becomes a number in its old place, and the sum may pass the 32-bit limit:
    // 2147483647 + 1 = 2147483648.
    json::Add(document, "a", 1);
    const std::string text = json::Dump(document);
    EXPECT_EQ(text, R"({"z":5.3,"a":2147483648,"third":0.33333334})");
    EXPECT_EQ(json::Float(*json::ParseObject(text), "third"), 1.f / 3);
}

TEST(JsonValues, OnlySaneObjectsParse) {
    const std::string deep = R"({"a":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& text :
         std::vector<std::string>{"", "[]", "7", R"({"a":)", R"({"a":1e999})", deep}) {
        EXPECT_FALSE(json::ParseObject(text)) << text.substr(0, 20);
    }
    // Brackets inside a string are no nesting, even after an escaped quote.
    EXPECT_TRUE(json::ParseObject(R"({"a":"\")" + std::string(500, '[') + R"("})"));
}

TEST(Numbers, FloatsPrintPlainly) {
    // A third has one digit fewer here than in json::Dump(), whose text must read back as the same
    // float.
    const std::pair<float, const char*> cases[] = {
        {12345678, "12345678"}, {15, "15"},  {5.3f, "5.3"},         {1.f / 3, "0.3333333"}, {-2.5f, "-2.5"},
        {1e10f, "10000000000"}, {-0.f, "0"}, {0.00001f, "0.00001"}, {1000, "1000"},         {NAN, "0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FloatText(value), text);
}

TEST(Numbers, ConversionsTruncateAndNeverOverflow) {
    EXPECT_EQ(Truncate(-1.9), -1);
    EXPECT_EQ(Truncate(NAN), 0);
    EXPECT_EQ(Truncate(1e30), INT64_MAX);
    // One percent of -199 is -1.99, cut to -1.
    EXPECT_EQ(Percent(-199, 1), -1);
    EXPECT_EQ(Percent(INT64_MAX, 300), INT64_MAX);
}

TEST(Chance, TheUpperBoundIsExcludedAndAnEmptyRangeGivesMin) {
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.GetRandom(1, 4));
    EXPECT_EQ(seen, (std::set{1, 2, 3}));
    EXPECT_EQ(random.GetRandom(5, 5), 5);
    EXPECT_EQ(random.GetRandom(5, 2), 5);
}

using DebugLog = Harness;

TEST_F(DebugLog, MasksSecrets) {
    Log::Redact("hunter22");
    Log::Info("a hunter22 b hunter22");
    EXPECT_EQ(log, "a *** b ***\n");
}

}  // namespace
