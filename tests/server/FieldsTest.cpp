/*
 * Feeds accepted and rejected texts to the checks that guard what clients send: form fields,
 * credentials, portraits, grants and saved games. Most tests hand one check two lists; the others
 * compare decoded or edited text exactly.
 */
#include "server/Fields.h"

#include <gtest/gtest.h>

#include <string>

#include "server/Form.h"
#include "server/SaveDocument.h"

namespace server {
namespace {

using namespace std::string_literals;
using Texts = std::initializer_list<std::string>;

// Messages are cut to 80 bytes, since some samples are hundreds of thousands long.
void ExpectSorted(bool (*check)(std::string_view), Texts good, Texts bad) {
    for (const std::string& text : good) EXPECT_TRUE(check(text)) << text.substr(0, 80);
    for (const std::string& text : bad) EXPECT_FALSE(check(text)) << text.substr(0, 80);
}

std::string Nested(int arrays) {
    return R"({"a":)" + std::string(arrays, '[') + std::string(arrays, ']') + '}';
}

TEST(Form, DecodesFieldsAndSurvivesBrokenEscapes) {
    // The first of two equal names wins, and a value may contain "=". Broken escapes stay as
    // written, and the field after them is still read.
    const Form form("username=a+b%2B%26%3d%E5%8B%87&&flag&user=x=y&user=second&empty=&bad=%zz%4&end=%41");
    EXPECT_EQ(form.Get("username"), "a b+&=勇");
    EXPECT_EQ(form.Get("user"), "x=y");
    EXPECT_EQ(form.Get("bad"), "%zz%4");
    EXPECT_EQ(form.Get("end"), "A");
    EXPECT_TRUE(form.Has("empty"));
    EXPECT_FALSE(form.Has("use"));
}

TEST(Fields, CredentialsAreCountedInUtf16UnitsAndMustBePrintable) {
    // Lengths run from 5 to 128 units. An emoji counts as 2, so two and a letter make 5 and pass,
    // while two alone make 4. From "abcde\n" on, the bad ones are long enough and fail by content:
    // control characters, or UTF-8 that is cut short, overlong, a surrogate or above U+10FFFF.
    ExpectSorted(IsCredential, {"abcde", "勇者一二三", "😀😀a", "a|b_c'; --", std::string(128, 'x')},
                 {"", "abcd", "勇者一二", "😀😀", std::string(129, 'x'), "abcde\n", "abc\0de"s, "abcde\x7F",
                  "abcde\xC2\x85", "abcde\x80", "abcde\xE5\x8B", "abcde\xE5zz", "abcde\xC1\x81",
                  "abcde\xED\xA0\x80", "abcde\xF4\x90\x80\x80", "abcde\xFF"});
}

TEST(Fields, PortraitsAndGrantsCannotCarrySeparatorsOrPaths) {
    ExpectSorted(IsPortrait, {"2_17"},
                 {"", "2", "2_", "_1", "1_2_3", "../1_1", "1_1,9|9", "-1_1", "1_1234567890"});
    // The first number must be from 1 to 6.
    ExpectSorted(IsGrant, {"1_500", "6_3001"}, {"", "1_", "0_1", "7_1", "11_1", "1_-5", "1_5_name", "is_no"});
}

TEST(SaveDocument, OnlyShallowJsonObjectsPass) {
    // The outer object counts as a level, so 63 arrays make 64, the deepest allowed. Brackets
    // inside a string do not count, even after an escaped quote.
    ExpectSorted(
        IsSaveDocument,
        {"{}", " {\"名\":[1,{}]}\n", Nested(63), R"({"a":"\")" + std::string(99, '[') + "\"}"},
        {"", "  ", "[]", "7", "{", "{}x", "{}\0\""s, "{\"a\":\"\xFF\"}", Nested(64), Nested(400'000)});
}

// The save is edited as text, so 1.50 and the spacing survive. A value of another type is replaced
// by the string, and a missing key is added at the end. The same name in a nested object or inside
// a string is left alone.
TEST(SaveDocument, SettingTheHeroIdKeepsEverythingElse) {
    const std::pair<std::string, std::string> cases[] = {
        {"{}", R"({"user_id":"7"})"},
        {R"({"z":1.50,"a":{}} )", R"({"z":1.50,"a":{},"user_id":"7"} )"},
        {R"({"z":1,"user_id":"7","a":2})", R"({"z":1,"user_id":"7","a":2})"},
        {R"({ "user_id" : 7 , "a":2})", R"({ "user_id" : "7" , "a":2})"},
        {R"({"a":"\\","user_id":{"b":[1,2]}})", R"({"a":"\\","user_id":"7"})"},
        {R"({"m":{"user_id":1},"s":"\",\"user_id\":"})",
         R"({"m":{"user_id":1},"s":"\",\"user_id\":","user_id":"7"})"},
    };
    for (const auto& [save, expected] : cases) EXPECT_EQ(WithHeroId(save, 7), expected);
}

}  // namespace
}  // namespace server
