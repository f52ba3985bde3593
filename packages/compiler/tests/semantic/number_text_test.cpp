/*
 * Tests the number text helpers with table-driven cases. format_number and format_ratio turn
 * doubles into plain decimal text. negate_number flips the sign of text. The parsers accept only
 * the decimal or integer grammar and then check the value's range. Each loop streams the input
 * into the failure message so the failing row can be found. The expectations pin these rules: no
 * exponent is ever written, non-finite values give empty text, negative zero keeps its sign, and
 * grammar is judged before magnitude.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include <tolv/number_text.hpp>

namespace tolv {
namespace {

// Non-finite inputs for the test that expects empty text from both formatters.
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double quiet_nan = std::numeric_limits<double>::quiet_NaN();

// One table row: the input, the text format_number must give, and the text format_ratio must give.
// The rows show format_ratio rounding to ten decimals (2/3 gives "0.6666666667") and format_number
// keeping the shortest round-trip digits (0.1 + 0.2 gives "0.30000000000000004").
struct FormatCase {
    double input;
    const char* number;
    const char* ratio;
};

// The near-integer rows show that a distance of 1e-10 snaps to the integer in both formats
// (3.0000000001 gives "3", -0.0000000001 gives "-0"), while 1e-9 from zero is kept as
// "0.000000001".
TEST(NumberText, FormatsNumbersAndRatios) {
    const FormatCase cases[] = {
        {16.0, "16", "16"},
        {-4.0, "-4", "-4"},
        {0.0, "0", "0"},
        {-0.0, "-0", "-0"},
        {2.75, "2.75", "2.75"},
        {0.5, "0.5", "0.5"},
        {-2.5, "-2.5", "-2.5"},
        {0.1 + 0.2, "0.30000000000000004", "0.3"},
        {3.0000000001, "3", "3"},
        {2.00000000001, "2", "2"},
        {-3.9999999999, "-4", "-4"},
        {-0.0000000001, "-0", "-0"},
        {1.0 / 3.0, "0.3333333333333333", "0.3333333333"},
        {2.0 / 3.0, "0.6666666666666666", "0.6666666667"},
        {-1.0 / 3.0, "-0.3333333333333333", "-0.3333333333"},
        {16.0 / 9.0, "1.7777777777777777", "1.7777777778"},
        {1 - 0.1, "0.9", "0.9"},
        {0.75, "0.75", "0.75"},
        {1e-9, "0.000000001", "0.000000001"},
        {1e-7, "0.0000001", "0.0000001"},
        {-1e-7, "-0.0000001", "-0.0000001"},
        {1e20, "100000000000000000000", "100000000000000000000"},
        {-4294967296.0, "-4294967296", "-4294967296"},
        // Both sides of 2^53, where integers stop being exact.
        {9007199254740992.0, "9007199254740992", "9007199254740992"},
        {-9007199254740992.0, "-9007199254740992", "-9007199254740992"},
        {9007199254740994.0, "9007199254740994", "9007199254740994"},
        {123456789012.0000000001, "123456789012", "123456789012"},
    };
    // Both formatters are checked on every row, and the input is printed on failure.
    for (const FormatCase& c : cases) {
        EXPECT_EQ(format_number(c.input), c.number) << c.input;
        EXPECT_EQ(format_ratio(c.input), c.ratio) << c.input;
    }
}

// The double nearest 1e300 has 301 integer digits, and all of them must be written out. The
// negative ratio text must be exactly that text with a leading minus.
TEST(NumberText, WritesHugeIntegersWithoutExponent) {
    const std::string text = format_number(1e300);
    EXPECT_EQ(text.size(), 301u);
    EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(format_ratio(-1e300), "-" + text);
}

TEST(NumberText, NonFiniteValuesHaveNoText) {
    for (const double x : {infinity, -infinity, quiet_nan}) {
        EXPECT_EQ(format_number(x), "");
        EXPECT_EQ(format_ratio(x), "");
    }
}

// Negation works on the text alone. A leading '-' is removed (only one, so "--1" gives "-1");
// otherwise one is prepended. The exact text "0" stays unsigned, but "0.0" gains a sign, and ""
// becomes "-".
TEST(NumberText, NegatesNumberTexts) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},    {"-0", "0"}, {"0.0", "-0.0"}, {"-16", "16"},
        {"16", "-16"}, {"", "-"},   {"--1", "-1"},   {"0.5", "-0.5"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(negate_number(input), expected) << input;
    }
}

// Accepted forms include an optional sign, a missing digit on either side of the dot, an exponent
// in either case with its own sign, and leading zeros. "-9007199254740993" rounds to the nearest
// double, -2^53. Underflow and a zero mantissa with a huge exponent both give 0.
TEST(NumberText, ParsesDecimalNumbersByTheirGrammarOnly) {
    const std::pair<const char*, double> accepted[] = {
        {"4", 4},
        {"-2", -2},
        {"+3", 3},
        {"1.5", 1.5},
        {".5", 0.5},
        {"5.", 5},
        {"+.5", 0.5},
        {"1e3", 1000},
        {"1E-2", 0.01},
        {"2.5e+1", 25},
        {"007", 7},
        {"999999999999999", 999999999999999.0},
        {"-9007199254740993", -9007199254740992.0},
        {"1e-400", 0},
        {"0e999999999999999999", 0},
    };
    for (const auto& [text, expected] : accepted) {
        const auto parsed = parse_decimal_number(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(*parsed, expected) << text;
    }
    // Underflow and "-0" must both keep the sign bit, which EXPECT_EQ against 0 could not detect.
    const auto negative_underflow = parse_decimal_number("-1e-400");
    ASSERT_TRUE(negative_underflow.has_value());
    EXPECT_TRUE(std::signbit(*negative_underflow));
    const auto negative_zero = parse_decimal_number("-0");
    ASSERT_TRUE(negative_zero.has_value());
    EXPECT_TRUE(std::signbit(*negative_zero));

    // Rejected forms: empty text, a lone sign or dot, an exponent without digits, surrounding
    // whitespace, hex, any inf or nan spelling, overflow past the double range, digit separators,
    // and stacked signs.
    for (const char* text : {"",
                             "+",
                             "-",
                             ".",
                             "e5",
                             "1e",
                             "1e+",
                             " 1",
                             "1 ",
                             "1.2.3",
                             "0x10",
                             "0x1p3",
                             "inf",
                             "-inf",
                             "infinity",
                             "nan",
                             "NaN",
                             "1e400",
                             "-1e99999999999999999999",
                             "1_000",
                             "1,5",
                             "--1",
                             "+-1",
                             "\xd9\xa1"}) {
        EXPECT_FALSE(parse_decimal_number(text).has_value()) << text;
    }
}

// Long digit runs must not hide an overflow behind a large negative exponent, or an underflow
// behind a large positive one.
TEST(NumberText, LongDigitRunsStillTellOverflowFromUnderflow) {
    // "1" plus 2,000,000 zeros is 1e2000000. With e-1500000 it is 1e500 and overflows; with
    // e-2000000 it is exactly 1. "0." plus the zeros plus "1" is 1e-2000001. With e1500000 it is
    // 1e-500001 and underflows to 0; with e2500000 it is 1e499999 and overflows.
    const std::string zeros(2'000'000, '0');
    EXPECT_FALSE(parse_decimal_number("1" + zeros + "e-1500000").has_value());
    EXPECT_EQ(parse_decimal_number("1" + zeros + "e-2000000"), 1.0);
    EXPECT_EQ(parse_decimal_number("0." + zeros + "1e1500000"), 0.0);
    EXPECT_FALSE(parse_decimal_number("0." + zeros + "1e2500000").has_value());
}

// is_decimal_number_text accepts 1e999 and the huge negative exponent that parse_decimal_number
// rejects, because only the shape of the text is checked.
TEST(NumberText, NumberTextsAreJudgedByGrammarNotMagnitude) {
    for (const char* text : {"4", "-1.5", ".5", "1e999", "-1e99999999999999999999", "1e-400"}) {
        EXPECT_TRUE(is_decimal_number_text(text)) << text;
    }
    for (const char* text : {"", "+", ".", "1e", " 1", "inf", "nan", "0x10", "1_000"}) {
        EXPECT_FALSE(is_decimal_number_text(text)) << text;
    }
}

// parse_int32 accepts a sign and leading zeros, and "-0" gives plain 0. The minimum is spelled
// -2147483647 - 1 so the expression stays within int32.
TEST(NumberText, ParsesIntegers) {
    const std::pair<const char*, std::int32_t> signed_accepted[] = {
        {"0", 0},
        {"-0", 0},
        {"+5", 5},
        {"010", 10},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& [text, expected] : signed_accepted) {
        EXPECT_EQ(parse_int32(text), expected) << text;
    }
    // Values one past either end of the int32 range are rejected, as are decimal points, hex,
    // exponents and stacked signs.
    for (const char* text : {"", "+", "-", " 1", "1 ", "1.0", "0x1", "2147483648", "-2147483649",
                             "99999999999999999999", "1e3", "+-1"}) {
        EXPECT_FALSE(parse_int32(text).has_value()) << text;
    }

    // parse_uint32 accepts "+0" but rejects every minus sign, even on "-0".
    EXPECT_EQ(parse_uint32("4294967295"), 4294967295u);
    EXPECT_EQ(parse_uint32("+0"), 0u);
    for (const char* text : {"4294967296", "-1", "-0", "+", ""}) {
        EXPECT_FALSE(parse_uint32(text).has_value()) << text;
    }
}

} // namespace
} // namespace tolv
