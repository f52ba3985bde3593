/*
 * Table-driven test of parse_color3_from_rgb: each case pairs an expression with the three channel
 * bytes it should yield, or with nullopt when the expression must be rejected.
 */
#include <gtest/gtest.h>
#include <optional>
#include <string_view>

#include <tolv/color3_from_rgb.hpp>

namespace tolv {
namespace {

// A nullopt in bytes means the parser must reject the expression.
struct Color3Case {
    std::string_view expression;
    std::optional<Color3Bytes> bytes;
};

class ParseColor3FromRgb : public ::testing::TestWithParam<Color3Case> {};

TEST_P(ParseColor3FromRgb, ReadsThreeChannelBytes) {
    EXPECT_EQ(parse_color3_from_rgb(GetParam().expression), GetParam().bytes);
}

// Accepted forms allow surrounding and inner whitespace, a leading plus sign and leading zeros, as
// in 007 giving 7. Each rejected case breaks exactly one rule: not exactly three arguments, a
// value above 255 or one that overflows, a sign without digits, a negative, fractional or exponent
// form, an empty argument, unbalanced parentheses, another constructor, or empty input.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseColor3FromRgb,
    ::testing::Values(Color3Case{"Color3.fromRGB(30, 144, 255)", Color3Bytes{30, 144, 255}},
                      Color3Case{"  Color3.fromRGB( 12 ,3,  4 ) \n", Color3Bytes{12, 3, 4}},
                      // U+00A0 and U+3000 are Unicode whitespace too.
                      Color3Case{"\u00a0Color3.fromRGB(\u30000,+255,007)", Color3Bytes{0, 255, 7}},
                      Color3Case{"Color3.fromRGB(255, 0, 0, 1)", std::nullopt},
                      Color3Case{"Color3.fromRGB(255, 0)", std::nullopt},
                      Color3Case{"Color3.fromRGB(256, 0, 0)", std::nullopt},
                      Color3Case{"Color3.fromRGB(99999999999, 0, 0)", std::nullopt},
                      Color3Case{"Color3.fromRGB(-1, 0, 0)", std::nullopt},
                      Color3Case{"Color3.fromRGB(1.5, 0, 0)", std::nullopt},
                      Color3Case{"Color3.fromRGB(1e2, 0, 0)", std::nullopt},
                      Color3Case{"Color3.fromRGB(, 0, 0)", std::nullopt},
                      Color3Case{"Color3.fromRGB(+, 0, 0)", std::nullopt},
                      Color3Case{"Color3.fromRGB(1, 2, 3", std::nullopt},
                      Color3Case{"Color3.fromRGB(1, 2, 3))", std::nullopt},
                      Color3Case{"Color3.fromRGB()", std::nullopt},
                      Color3Case{"Color3.fromRGB(", std::nullopt},
                      Color3Case{"Color3.fromHex(\"#fff\")", std::nullopt},
                      Color3Case{"Color3.new(1, 0, 0)", std::nullopt},
                      Color3Case{"", std::nullopt}));

} // namespace
} // namespace tolv
