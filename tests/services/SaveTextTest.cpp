/*
 * Compares the game's own JSON writer with the library's dump, the reference for the expected
 * texts. Sample heroes and a table of odd values feed both. json::Dump and json::DumpTo write a
 * whole document; json::DumpObjectTo also records where each member ends, and a later call can
 * take that text and those ends back to copy the members reported unchanged. Members are matched
 * by index, so their order must be the same in both calls.
 */
#include <cfloat>
#include <cmath>

#include "services/HeroSave.h"
#include "tests/support/Harness.h"

namespace {

using SaveText = Harness;

// What the saves were written with before the game had its own writer; stored installs hold it.
std::string LibraryText(const Json& value) {
    // No indent, non-ASCII characters left as they are, and broken UTF-8 replaced by U+FFFD. With
    // its default error handler the library would throw on the broken texts of OddValues.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json NewHero() {
    return HeroSave::Create({.heroClass = 3, .att = "20", .def = "15", .life = "100", .stunt = "2"});
}

// A hero some weeks in: text where numbers were, fractions from potions, mercenaries, a named item.
Json MidGameHero() {
    Json user = NewHero();
    user["barrier"] = "3";
    user["work"] = "17";
    user["vip"] = "2";
    user["money"] = int64_t{98765432109};
    user["drug_cri"] = json::FromFloat(0.5f);
    user["drug_crs"] = json::FromFloat(1.f / 3);
    user["drug_dodge"] = json::FromFloat(12.75f);
    user["user_id"] = "40213";
    user["equips"]["1"] = {{"id", 1203},        {"lv", 45},
                           {"qu", 5},           {"qhlv", 12},
                           {"fm", "锋利·破甲"}, {"bs", {{"att", 320}, {"cri", json::FromFloat(2.5f)}}},
                           {"lock", 1}};
    user["knapsack"] = {{"1005", 12}, {"66", 0}, {"6", 1}};
    user["skill"] = {{"101", 3}, {"117", 1}};
    user["mer"]["1"] = {{"att", 12}, {"def", 14}, {"life", 70}, {"war", 1}, {"name", "莉娅"}};
    user["secret_realm"] = {{"1007", 20}, {"10001", 1}};
    user["task"] = Json::array({100, 104});
    user["old_task"] = Json::array({101, 102, 103});
    user["leftdrug1"] = "2001";
    user["day_skill"] = {{"5", 1}, {"9", 1}};
    return user;
}

Json HeroWithABagOf(int items) {
    Json user = MidGameHero();
    for (int i = 0; i < items; ++i) {
        // The remainders vary the items: number 0 has the fm 坚韧 and a life of 0, number 3 has an
        // empty fm and a life of 111, and ids repeat after 300 items.
        user["knapsack_equips"].push_back({{"id", 1000 + i % 300},
                                           {"lv", i % 200},
                                           {"qu", i % 6},
                                           {"qhlv", i % 15},
                                           {"fm", i % 7 ? "" : "坚韧"},
                                           {"bs", i % 3 ? Json::object() : Json{{"life", i * 37}}},
                                           {"lock", i % 2}});
    }
    return user;
}

// Numbers at every edge of the model, and texts that must be escaped or repaired.
Json OddValues() {
    // INT64_MIN has no positive counterpart in its type, NaN and the infinities are written as
    // null, and two of the texts are fifteen and sixteen bytes long. The string that holds a zero
    // byte needs its explicit length, or it would end there. The literal before the lone a is
    // split because the hex escape would otherwise take that letter as another digit.
    return {
        {"integers", {0, -1, 7, 9, 10, 99, 100, 101, 999, 1000, 65536, INT64_MAX, INT64_MIN, -9, -10, -100}},
        {"unsigned",
         {uint64_t{0}, uint64_t{UINT64_MAX}, uint64_t{1} << 63, uint64_t{10'000'000'000'000'000'000u}}},
        {"floats",
         {0.0, -0.0, 1.0, -2.0, 0.1, 0.1 + 0.2, 1e21, 1e-7, 1.5e-7, 123456789.125, 1e15, 1e16, 5e-324,
          DBL_MAX, -DBL_MAX, DBL_MIN, std::nan(""), HUGE_VAL, -HUGE_VAL}},
        {"saved floats",
         {json::FromFloat(5.3f), json::FromFloat(0.3333333f), json::FromFloat(1e-20f),
          json::FromFloat(3.4e38f), json::FromFloat(16777217.f)}},
        {"texts",
         {"", "勇者", "砖石不足", "a\"b\\c/d", "\b\f\n\r\t", std::string("\0\x01\x1f", 3), "\x7f", "é",
          "𝄞 emoji 😀", std::string(300, 'x') + "\"", "fifteen chars!!", "sixteen chars!!!"}},
        {"broken",
         {std::string("\xff"), std::string("a\xe4\xb8"),
          std::string("\xe4\xb8"
                      "a"),
          std::string("\xc0\xaf"), std::string("\xed\xa0\x80"), std::string("\xf4\x90\x80\x80"),
          std::string("\x80"), std::string("ok\xf0\x9f\x98"), std::string("\n\xfe\"")}},
        {"勇者的键\n",
         {{"", nullptr}, {"t", true}, {"f", false}, {"e", Json::object()}, {"a", Json::array()}}},
        {"nested", {{"a", {{"b", {{"c", Json::array({Json::array({Json::object()})})}}}}}}},
    };
}

TEST_F(SaveText, TheWriterWritesWhatTheLibraryWrote) {
    const struct {
        const char* name;
        Json document;
    } corpus[] = {
        {"new hero", NewHero()},
        {"mid-game hero", MidGameHero()},
        {"a bag of 1,000 items", HeroWithABagOf(1000)},
        {"odd values", OddValues()},
        {"empty", Json::object()},
    };
    for (const auto& [name, document] : corpus) {
        const std::string expected = LibraryText(document);
        // Compared inside EXPECT_TRUE, so a failure prints the case's name and not two very long
        // texts.
        EXPECT_TRUE(json::Dump(document) == expected) << name;
        // As read back from the store, where numbers come out unsigned and broken texts repaired.
        const std::optional<Json> stored = json::ParseObject(expected);
        ASSERT_TRUE(stored) << name;
        EXPECT_TRUE(json::Dump(*stored) == LibraryText(*stored)) << name;
    }
    const Json odd = OddValues();
    for (const Json& scalar : odd["texts"]) EXPECT_EQ(json::Dump(scalar), LibraryText(scalar));
    EXPECT_EQ(json::Dump(Json(-0.0)), "-0.0");
    // The first two bytes of a three-byte character are replaced together by a single U+FFFD,
    // which is EF BF BD in UTF-8.
    EXPECT_EQ(json::Dump(Json(std::string("a\xe4\xb8"))), "\"a\xEF\xBF\xBD\"");
}

// Members that an edit did not reach are copied from the earlier text: the result must be what
// writing them all again gives.
TEST_F(SaveText, MembersCopiedFromTheEarlierTextWriteTheSameText) {
    for (const Json& document : {NewHero(), MidGameHero(), HeroWithABagOf(300), OddValues()}) {
        std::string earlier;
        std::vector<size_t> ends;
        json::DumpObjectTo(document, earlier, ends);
        ASSERT_TRUE(earlier == LibraryText(document));
        // There is one end for each member: the offset just past its text, where the comma or the
        // closing brace stands. For {"a":1,"b":2} the ends are 6 and 12.
        ASSERT_EQ(ends.size(), document.size());
        // Offset 0 is the opening brace, so the first member begins at 1; later ones begin one
        // past the comma.
        size_t begin = 1;
        size_t index = 0;
        for (const auto& [key, value] : document.items()) {
            Json alone = Json::object();
            alone[key] = value;
            const std::string text = LibraryText(alone);
            // Written alone, the member is wrapped in braces; dropping the first and the last
            // character leaves its bare text.
            EXPECT_EQ(earlier.substr(begin, ends[index] - begin), text.substr(1, text.size() - 2));
            begin = ends[index++] + 1;
        }

        // All copied, into storage of just the text's size, as a steady save's is.
        std::string same;
        same.reserve(earlier.size());
        std::vector<size_t> sameEnds;
        json::DumpObjectTo(document, same, sameEnds,
                           {.text = earlier, .ends = ends, .unchanged = [](size_t) { return true; }});
        EXPECT_TRUE(same == earlier);
        // Copied members must record their ends as well, so that the next save can be built on
        // this one.
        EXPECT_EQ(sameEnds, ends);

        // The first or the last member changed, and the others copied.
        for (const size_t changed : {size_t{0}, document.size() - 1}) {
            Json edited = document;
            // The key and its place stay, so an index means the same member in ends and in the
            // edited document. All four documents have members, which size() - 1 relies on.
            std::next(edited.begin(), static_cast<std::ptrdiff_t>(changed)).value() =
                Json::array({"新", 1.5});
            std::string text;
            std::vector<size_t> editedEnds;
            json::DumpObjectTo(
                edited, text, editedEnds,
                {.text = earlier, .ends = ends, .unchanged = [&](size_t i) { return i != changed; }});
            EXPECT_TRUE(text == LibraryText(edited));
            EXPECT_EQ(editedEnds.back(), text.size() - 1);
        }
    }
}

// A steady save writes into storage of the earlier text's size; a change one byte longer fills it.
TEST_F(SaveText, ATextOneByteLongerThanItsStorageEndsWhole) {
    // Members keep the order they are added in, so exp is member 0. Going from 9 to 10 adds one
    // digit and shifts the copied bag by one byte.
    Json save = {{"exp", 9}, {"bag", HeroWithABagOf(20)["knapsack_equips"]}};
    std::string earlier;
    std::vector<size_t> ends;
    json::DumpObjectTo(save, earlier, ends);
    save["exp"] = 10;
    std::string text;
    text.reserve(earlier.size());
    std::vector<size_t> newEnds;
    json::DumpObjectTo(save, text, newEnds,
                       {.text = earlier, .ends = ends, .unchanged = [](size_t index) { return index != 0; }});
    EXPECT_TRUE(text == LibraryText(save));
}

TEST_F(SaveText, AReusedBufferHoldsOnlyTheNewText) {
    std::string buffer;
    // The sizes go down to {} and up again, so text left over from a longer document would show.
    for (const Json& document : {HeroWithABagOf(200), Json{{"a", 1}}, Json::object(), MidGameHero()}) {
        json::DumpTo(document, buffer);
        EXPECT_TRUE(buffer == LibraryText(document));
    }
}

}  // namespace
