/*
 * Checks the JSON reader and Value through their results. A table of malformed texts pins each
 * error message and its line and column, and single tests cover unescaping, raw UTF-8 in strings
 * and keys, numbers read as doubles, extreme mantissas and exponents, and the nesting limit.
 * Further tests drive a Reader directly to show that skip_value passes over any depth, and that
 * only the buffered skip checks number range and depth. The last test covers find on duplicate
 * keys, nested objects, missing keys and non-objects.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include <tolv/json/json_reader.hpp>
#include <tolv/json/json_value.hpp>

namespace tolv::json {
namespace {

// Depth 3 gives "[[[]]]": all openings come before any closing, so the reader meets the deepest
// level at byte depth.
std::string nested_arrays(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

std::string parse_error(std::string_view text) {
    const JsonResult<Value> result = Value::parse(text);
    // A text that reads returns "(read)", so a case expecting an error fails with a readable
    // mismatch instead of an empty message.
    return result ? "(read)" : result.error().text();
}

// The column counts the bytes of the line up to and including the byte where reading stopped;
// at the end of the text it is just past the last byte.
struct SyntaxCase {
    std::string text;
    // The full message, including its position, is compared as one string.
    std::string error;
};

class SyntaxErrors : public testing::TestWithParam<SyntaxCase> {};

TEST_P(SyntaxErrors, ReportTextAndPosition) {
    // The text is streamed on failure so the failing case can be told apart from the others.
    EXPECT_EQ(parse_error(GetParam().text), GetParam().error) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Reader, SyntaxErrors,
    testing::Values(
        SyntaxCase{"", "EOF while parsing a value at line 1 column 1"},
        SyntaxCase{"  \n ", "EOF while parsing a value at line 2 column 2"},
        SyntaxCase{"{", "EOF while parsing an object at line 1 column 2"},
        SyntaxCase{"[", "EOF while parsing a list at line 1 column 2"},
        SyntaxCase{"[1", "EOF while parsing a list at line 1 column 3"},
        SyntaxCase{"[1,", "EOF while parsing a value at line 1 column 4"},
        SyntaxCase{"\"abc", "EOF while parsing a string at line 1 column 5"},
        SyntaxCase{"{\"a\"", "EOF while parsing an object at line 1 column 5"},
        SyntaxCase{"{\"a\" 1}", "expected `:` at line 1 column 6"},
        SyntaxCase{"[1,]", "trailing comma at line 1 column 4"},
        SyntaxCase{"{\"a\":1,}", "trailing comma at line 1 column 8"},
        SyntaxCase{"[1 2]", "expected `,` or `]` at line 1 column 4"},
        SyntaxCase{"{\"a\":1 \"b\":2}", "expected `,` or `}` at line 1 column 8"},
        SyntaxCase{"{}x", "trailing characters at line 1 column 3"},
        SyntaxCase{"{1:2}", "key must be a string at line 1 column 2"},
        SyntaxCase{"{,}", "key must be a string at line 1 column 2"},
        SyntaxCase{"[,1]", "expected value at line 1 column 2"},
        SyntaxCase{"x", "expected value at line 1 column 1"},
        SyntaxCase{"tru", "EOF while parsing a value at line 1 column 4"},
        SyntaxCase{"trux", "expected ident at line 1 column 4"},
        SyntaxCase{"nul", "EOF while parsing a value at line 1 column 4"},
        SyntaxCase{"[fals]", "expected ident at line 1 column 6"},
        SyntaxCase{"1e400", "number out of range at line 1 column 1"},
        SyntaxCase{"[0, -1e400]", "number out of range at line 1 column 5"},
        SyntaxCase{"01", "invalid number at line 1 column 2"},
        SyntaxCase{"-", "EOF while parsing a value at line 1 column 2"},
        SyntaxCase{"-a", "invalid number at line 1 column 2"},
        SyntaxCase{"1.", "EOF while parsing a value at line 1 column 3"},
        SyntaxCase{"1.e5", "invalid number at line 1 column 3"},
        SyntaxCase{"1e+", "EOF while parsing a value at line 1 column 4"},
        SyntaxCase{"1ex", "invalid number at line 1 column 3"},
        SyntaxCase{"\"\\x\"", "invalid escape at line 1 column 3"},
        SyntaxCase{"\"\\u12g4\"", "invalid escape at line 1 column 6"},
        SyntaxCase{"\"\\u12", "EOF while parsing a string at line 1 column 6"},
        SyntaxCase{"\"\\udc00\"", "lone leading surrogate in hex escape at line 1 column 7"},
        SyntaxCase{"\"\\ud800\"", "unexpected end of hex escape at line 1 column 8"},
        SyntaxCase{"\"\\ud800\\n\"", "unexpected end of hex escape at line 1 column 9"},
        SyntaxCase{"\"\\ud800\\u0041\"",
                   "lone leading surrogate in hex escape at line 1 column 13"},
        SyntaxCase{"\"a\tb\"",
                   "control character (\\u0000-\\u001F) found while parsing a string at line 1 "
                   "column 3"},
        SyntaxCase{"\"\xC3\x28\"", "invalid unicode code point at line 1 column 2"},
        SyntaxCase{"\"\xE0\x80\xAF\"", "invalid unicode code point at line 1 column 2"},
        SyntaxCase{"\"\xED\xA0\x80\"", "invalid unicode code point at line 1 column 2"},
        SyntaxCase{"\"\xF4\x90\x80\x80\"", "invalid unicode code point at line 1 column 2"},
        SyntaxCase{"\"ok\xFF\"", "invalid unicode code point at line 1 column 4"},
        SyntaxCase{"\"\xE2\x82", "EOF while parsing a string at line 1 column 4"},
        SyntaxCase{"{\n  \"a\": [1,\n  ]\n}", "trailing comma at line 3 column 3"},
        // Keys are strings like any other.
        SyntaxCase{"{\"ab", "EOF while parsing a string at line 1 column 5"},
        SyntaxCase{"{\"a\\x\":1}", "invalid escape at line 1 column 5"},
        SyntaxCase{"{\"a\xFF\":1}", "invalid unicode code point at line 1 column 4"},
        SyntaxCase{"{\"a\nb\":1}",
                   "control character (\\u0000-\\u001F) found while parsing a string at line 1 "
                   "column 4"}));

TEST(Reader, StringsUnescape) {
    const JsonResult<Value> value =
        Value::parse(R"(["a\"b\\c\/d\b\f\n\r\t", "\u00e9\u20ac\ud83d\ude00", "\u0000"])");
    ASSERT_TRUE(value) << value.error().text();
    const Value::Array& items = *value->as_array();
    EXPECT_EQ(*items[0].as_string(), "a\"b\\c/d\b\f\n\r\t");
    EXPECT_EQ(*items[1].as_string(), "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    // Built with a count, since a literal "\0" would become an empty std::string.
    EXPECT_EQ(*items[2].as_string(), std::string(1, '\0'));
}

// Well-formed UTF-8 bytes are kept unchanged, with no escaping needed.
TEST(Reader, RawUtf8PassesThrough) {
    const JsonResult<Value> value = Value::parse("\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"");
    ASSERT_TRUE(value) << value.error().text();
    EXPECT_EQ(*value->as_string(), "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
}

// Keys go through the same unescaping as values, so find compares against the decoded key; the
// empty key is an ordinary member too.
TEST(Reader, KeysReadAsTheirStrings) {
    const JsonResult<Value> value = Value::parse(
        "{\"plain\": 1, \"esc\\u0061ped\\\"\": 2, \"\xC3\xA9\": 3, \"\\u00e8\": 4, \"\": 5}");
    ASSERT_TRUE(value) << value.error().text();
    const std::pair<std::string_view, double> expected[] = {
        {"plain", 1}, {"escaped\"", 2}, {"\xC3\xA9", 3}, {"\xC3\xA8", 4}, {"", 5}};
    for (const auto& [key, number] : expected) {
        const Value* member = value->find(key);
        ASSERT_NE(member, nullptr) << key;
        EXPECT_EQ(*member->as_number(), number) << key;
    }
}

// Integers, fractions and exponents all read as doubles; 2^64 does not fit in 64 bits yet reads,
// and 1e-400 underflows to zero instead of failing like 1e400.
TEST(Reader, NumbersReadAsFloats) {
    const JsonResult<Value> value =
        Value::parse("[0, -0, 12, -7, 1.5, 2e3, 1E-2, 18446744073709551616, 1e-400]");
    ASSERT_TRUE(value) << value.error().text();
    const Value::Array& items = *value->as_array();
    const double expected[] = {0.0, -0.0, 12.0, -7.0, 1.5, 2000.0, 0.01, 18446744073709551616.0,
                               0.0};
    ASSERT_EQ(items.size(), std::size(expected));
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(*items[i].as_number(), expected[i]) << i;
    }
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so only signbit shows that the sign of -0 survived.
    EXPECT_TRUE(std::signbit(*items[1].as_number()));
}

// A mantissa of more digits than a million against an exponent of more than a million: the
// magnitude is their sum, so the first underflows to zero and the second overflows.
TEST(Reader, LongMantissaMeetsLongExponent) {
    // 1.2 million digits, more than the exponent's size in either direction can cancel.
    const std::string zeros(1'200'000, '0');
    const JsonResult<Value> tiny = Value::parse("1" + zeros + "e-1500000");
    ASSERT_TRUE(tiny) << tiny.error().text();
    EXPECT_EQ(*tiny->as_number(), 0.0);
    EXPECT_EQ(parse_error("0." + zeros + "1e1500000"), "number out of range at line 1 column 1");
}

// The 128th opening bracket, at column 128, is the first one refused.
TEST(Reader, DepthLimitAllows127LevelsAndRefusesThe128th) {
    EXPECT_TRUE(Value::parse(nested_arrays(127)));
    EXPECT_EQ(parse_error(nested_arrays(128)), "recursion limit exceeded at line 1 column 128");
}

// The error still falls at column 128, so reading stops at the limit instead of descending 100000
// levels.
TEST(Reader, DeepNestingFailsWithoutExhaustingTheStack) {
    EXPECT_EQ(parse_error(nested_arrays(100'000)), "recursion limit exceeded at line 1 column 128");
}

// The outer array wraps the deep nesting so that a member follows it; the trailing space must
// still satisfy finish.
TEST(Reader, SkipPassesOverAnyDepthWithoutRecursing) {
    const std::string text = "[" + nested_arrays(100'000) + ",{\"a\":[{}]}] ";
    Reader in(text);
    EXPECT_TRUE(in.skip_value(Skip::Unread));
    EXPECT_TRUE(in.finish());
}

// Every bracket is consumed before the end is found, hence column 100001, one past the last byte.
TEST(Reader, SkipStillChecksSyntax) {
    const std::string unclosed(100'000, '[');
    Reader in(unclosed);
    EXPECT_FALSE(in.skip_value(Skip::Unread));
    EXPECT_EQ(in.error().text(), "EOF while parsing a list at line 1 column 100001");
}

// The unread skip accepts 1e400, while the buffered skip reports it at column 2, where the number
// starts.
TEST(Reader, UnreadSkipIgnoresRangeButBufferedSkipDoesNot) {
    Reader unread("[1e400]");
    EXPECT_TRUE(unread.skip_value(Skip::Unread));
    Reader buffered("[1e400]");
    EXPECT_FALSE(buffered.skip_value(Skip::Buffered));
    EXPECT_EQ(buffered.error().text(), "number out of range at line 1 column 2");
}

// Unlike the unread skip, the buffered skip applies the same 128-level limit as Value::parse.
TEST(Reader, BufferedSkipCountsNesting) {
    const std::string text = nested_arrays(128);
    Reader in(text);
    EXPECT_FALSE(in.skip_value(Skip::Buffered));
    EXPECT_EQ(in.error().text(), "recursion limit exceeded at line 1 column 128");
}

// "a" appears twice, with 1 and then 2, and the later member is the one found.
TEST(Value, FindTakesTheLastOccurrenceOfAKey) {
    const JsonResult<Value> value = Value::parse(R"({"a": 1, "theme": {"extend": null}, "a": 2})");
    ASSERT_TRUE(value);
    EXPECT_EQ(*value->find("a")->as_number(), 2.0);
    const Value* theme = value->find("theme");
    ASSERT_NE(theme, nullptr);
    ASSERT_NE(theme->find("extend"), nullptr);
    // A JSON null is stored as std::nullptr_t in data, so find returns a member rather than
    // nullptr.
    EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(theme->find("extend")->data));
    EXPECT_EQ(value->find("missing"), nullptr);
    // find on that null member is not an object lookup and answers nullptr.
    EXPECT_EQ(theme->find("extend")->find("x"), nullptr);
}

} // namespace
} // namespace tolv::json
