/*
 * Checks number parsing, UTF-8 handling and small text helpers, mostly through tables of input and
 * expected result. The functions take text and return a value, so the tests share no state and can
 * run in any order. Parsers answer with an empty optional on bad input, while the UTF-8 functions
 * replace malformed bytes and carry on.
 */
#include "engine/core/strings.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ParseNumbers, TakeTheWholeTextOrNothing) {
    struct IntCase {
        std::string_view text;
        std::optional<int> value;
    };
    // Blanks around the number and a single sign are accepted; anything left over rejects the
    // whole text. The limits sit side by side: 2147483647 fits an int, 2147483648 does not.
    const IntCase ints[] = {
        {"42", 42},
        {" +7 \n", 7},
        {"-3", -3},
        {"+-3", {}},
        {"++3", {}},
        {"4x", {}},
        {"", {}},
        {"  ", {}},
        {"0x10", {}},
        {"2147483647", 2147483647},
        {"2147483648", {}},
        {"1 2", {}},
        {"-2147483648", INT_MIN},
    };
    for (const IntCase& c : ints) EXPECT_EQ(ParseInt(c.text), c.value) << c.text;
    // This is 2^53 + 1, which a double cannot hold, so parsing by way of a double would give a
    // different number.
    EXPECT_EQ(ParseInt64("9007199254740993"), 9007199254740993);

    struct FloatCase {
        std::string_view text;
        std::optional<double> value;
    };
    const FloatCase floats[] = {
        {"1.5", 1.5}, {" -2.25e1 ", -22.5}, {"+.5", 0.5}, {"1,5", {}}, {"inf", {}}, {"nan", {}},
        {"1.", 1},    {"1e", {}},           {".", {}},
    };
    for (const FloatCase& c : floats) {
        EXPECT_EQ(ParseDouble(c.text), c.value) << c.text;
        // Only success is compared here, not the value.
        EXPECT_EQ(ParseFloat(c.text).has_value(), c.value.has_value()) << c.text;
    }
    EXPECT_FALSE(ParseFloat("1e39"));  // too large for a float, not for a double
    EXPECT_TRUE(ParseDouble("1e39"));
    EXPECT_EQ(ParseFloat("0.1"), 0.1f);
}

TEST(Utf8, DecodingReplacesMalformedBytesAndCountsCharacters) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // a, e acute, euro, a grinning face
    EXPECT_EQ(DecodeUtf8(text), (std::u32string{U'a', 0xE9, 0x20AC, 0x1F600}));
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    EXPECT_EQ(CharacterCount(text), 4);
    // The bytes number 1 + 2 + 3 + 4 = 10 for four characters; in UTF-16 the last one needs a
    // surrogate pair, hence 1 + 1 + 1 + 2 = 5.
    EXPECT_EQ(Utf16Length(text), 5);

    struct Case {
        std::string text;
        std::u32string decoded;
    };
    // Each malformed byte gets a replacement character of its own, so a three-byte surrogate gives
    // three, and reading goes on with the very next byte.
    const Case malformed[] = {
        {"\xFF", U"\uFFFD"},
        {"\xC0\x80", U"\uFFFD\uFFFD"},            // an over-long zero
        {"\xE2\x82", U"\uFFFD\uFFFD"},            // cut short
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"\x80z", U"\uFFFDz"},
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
    };
    for (const Case& c : malformed) EXPECT_EQ(DecodeUtf8(c.text), c.decoded);
    EXPECT_EQ(EncodeUtf8(U"\xD800"), "\xEF\xBF\xBD");
}

TEST(Utf8, FirstCharactersNeverCutsASequence) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    // The index is the count asked for; asking for 5 of 4 characters gives the whole text.
    const std::string expected[] = {"", "a", "a\xC3\xA9", "a\xC3\xA9\xE2\x82\xAC", text, text};
    for (int count = 0; count < 6; ++count) EXPECT_EQ(FirstCharacters(text, count), expected[count]) << count;
    EXPECT_EQ(FirstCharacters(text, -1), "");
    // A malformed byte counts as one character and is passed through as it is, not replaced.
    EXPECT_EQ(FirstCharacters("\xFF\xFFz", 2), "\xFF\xFF");
}

TEST(Texts, EditingHelpers) {
    // Every separator makes a cut, so n separators give n + 1 parts and empty ones are kept.
    EXPECT_EQ(Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Split("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(Split("a,", ','), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(Join({"a", "", "b"}, ", "), "a, , b");
    EXPECT_EQ(Join({}, ","), "");
    EXPECT_EQ(ReplaceAll("aaa", "a", "bb"), "bbbbbb");
    // An empty pattern matches nothing and leaves the text alone.
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(ReplaceAll("a.b.c", ".", ""), "abc");
    EXPECT_EQ(Trim(" \t x y \n"), "x y");
    EXPECT_EQ(Trim("   "), "");
    // The literal is split because B and c are hex digits and would otherwise be read as part of
    // the \x84 escape.
    EXPECT_EQ(ToLower("\xC3\x84"
                      "Bc"),
              "\xC3\x84"
              "bc");  // ASCII only
    EXPECT_EQ(ToUpper("abc1"), "ABC1");
    EXPECT_TRUE(EqualsIgnoringCase("Hello", "hELLO"));
    EXPECT_FALSE(EqualsIgnoringCase("Hello", "Hell"));
    EXPECT_TRUE(Contains("pebble", "bb"));
}

}  // namespace
}  // namespace engine
