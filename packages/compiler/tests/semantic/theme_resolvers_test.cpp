/*
 * Tests the resolvers that turn utility class values into expression text: colours and opacity
 * modifiers, opacity to transparency, arbitrary lengths, spacing values and offsets, size
 * fractions, size and position axes, and radii. Colour and size-axis resolvers append diagnostics
 * that carry the class token; the others return nullopt on failure. Most cases use the small theme
 * from resolver_fixture.hpp. Several tests compare the built-in configuration against its clone,
 * whose results must match exactly, diagnostics included.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tolv/default_config.hpp>
#include <tolv/theme_resolvers.hpp>

#include "resolver_fixture.hpp"

namespace tolv {
namespace {

using testing::codes;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::resolver_theme;

// Marks a case that expects no result; text_or_none turns it into nullopt so it can be compared
// with the resolver's optional.
constexpr const char* none = nullptr;

std::optional<std::string> text_or_none(const char* text) {
    return text ? std::optional<std::string>(text) : std::nullopt;
}

// The opacity must be a decimal integer from 0 to 100 after the last slash, and a leading plus is
// allowed. Otherwise the whole value stays the colour and opacity is empty. "a/b/25" therefore
// splits at the second slash, and "/7" leaves an empty colour.
TEST(ColorOpacityResolver, SplitsAValidModifierOffTheLastSlash) {
    struct Case {
        const char* value;
        const char* color;
        std::optional<std::uint32_t> opacity;
    };
    const Case cases[] = {
        {"red-500/50", "red-500", 50},
        {"red-500/0", "red-500", 0},
        {"red-500/100", "red-500", 100},
        {"red-500/+25", "red-500", 25},
        {"a/b/25", "a/b", 25},
        {"/7", "", 7},
        {"red-500/150", "red-500/150", std::nullopt},
        {"red-500/-5", "red-500/-5", std::nullopt},
        {"red-500/ 5", "red-500/ 5", std::nullopt},
        {"red-500/4294967296", "red-500/4294967296", std::nullopt},
        {"white/", "white/", std::nullopt},
        {"white", "white", std::nullopt},
        {"", "", std::nullopt},
    };
    for (const Case& c : cases) {
        const ColorOpacitySplit split = split_color_opacity(c.value);
        EXPECT_EQ(split.color, c.color) << c.value;
        EXPECT_EQ(split.opacity, c.opacity) << c.value;
    }
}

// Bracketed hex accepts six or three digits in either case; three digits double each one, so #abc
// gives aa=170, bb=187, cc=204. A bare palette name such as red resolves through its DEFAULT
// shade, and a single colour resolves by its name.
TEST(ColorValueResolver, ResolvesHexColoursAndThemeKeys) {
    struct Case {
        const char* value;
        const char* expression;
    };
    const Case cases[] = {
        {"[#FF0000]", "Color3.fromRGB(255, 0, 0)"},  {"[#1e90fF]", "Color3.fromRGB(30, 144, 255)"},
        {"[#abc]", "Color3.fromRGB(170, 187, 204)"}, {"[#f80]", "Color3.fromRGB(255, 136, 0)"},
        {"red-500", "Color3.fromRGB(239, 68, 68)"},  {"red", "Color3.fromRGB(255, 0, 0)"},
        {"primary", "Color3.fromRGB(1, 2, 3)"},
    };
    const TailwindConfig config = resolver_theme();
    for (const Case& c : cases) {
        std::vector<Diagnostic> diagnostics;
        const auto resolved =
            resolve_color_value(config, diagnostics, "background color", c.value, "bg-x");
        // Asserting first stops the dereference on the next line when the result is missing or is
        // not an expression.
        ASSERT_TRUE(resolved && resolved->as_color_expression()) << c.value;
        EXPECT_EQ(*resolved->as_color_expression(), c.expression) << c.value;
        EXPECT_THAT(diagnostics, IsEmpty()) << c.value;
    }
}

// transparent resolves to a distinct result, not a colour expression, and adds no diagnostic.
TEST(ColorValueResolver, TransparentHasItsOwnResult) {
    std::vector<Diagnostic> diagnostics;
    const auto resolved =
        resolve_color_value(resolver_theme(), diagnostics, "text color", "transparent", "t");
    ASSERT_TRUE(resolved);
    EXPECT_TRUE(resolved->is_transparent());
    EXPECT_THAT(diagnostics, IsEmpty());
}

// Each failure yields exactly one diagnostic. Its token is the class passed in, with no range set.
// Four-digit hex, non-hex forms and empty brackets are unsupported arbitrary values; keywords such
// as current get their own code.
TEST(ColorValueResolver, ReportsOneDiagnosticWhenUnresolved) {
    struct Case {
        const char* value;
        const char* code;
        const char* message;
    };
    const Case cases[] = {
        {"[#abcd]", "unsupported-arbitrary-value",
         R"(Arbitrary value "[#abcd]" is not supported yet; use a theme key from `tolv.config.ts` instead.)"},
        {"[rgb(0,0,0)]", "unsupported-arbitrary-value", nullptr},
        {"[#ggg]", "unsupported-arbitrary-value", nullptr},
        {"[#\xc3\xa9\xc3\xa9\xc3\xa9]", "unsupported-arbitrary-value", nullptr},
        {"[]", "unsupported-arbitrary-value", nullptr},
        {"current", "unsupported-color-key",
         R"(Unsupported color keyword "current" for background color utility in className literal.)"},
        {"inherit", "unsupported-color-key", nullptr},
        {"red-550", "unknown-theme-key",
         R"(Unknown theme key "red-550" for background color utility in className literal.)"},
        {"blue-500", "unknown-theme-key",
         R"(Unknown theme key "blue-500" for background color utility in className literal.)"},
        {"red-950", "color-invalid-shade",
         R"(Color palette "red" for background color utility does not define shade "950" in className literal.)"},
        {"primary-500", "color-invalid-shade",
         R"(Color "primary" for background color utility is a singleton semantic color and does not accept shade "500" in className literal.)"},
        // Only the palette shades split off a shade: anything else is a whole key.
        {"primary-50", "color-invalid-shade", nullptr},
        {"primary-100", "color-invalid-shade", nullptr},
        {"primary-900", "color-invalid-shade", nullptr},
        {"primary-000", "unknown-theme-key", nullptr},
        {"primary-050", "unknown-theme-key", nullptr},
        {"primary-60", "unknown-theme-key", nullptr},
        {"primary-110", "unknown-theme-key", nullptr},
        {"primary-1000", "unknown-theme-key", nullptr},
        {"primary-", "unknown-theme-key", nullptr},
        {"slate", "color-missing-shade",
         R"(Color palette "slate" for background color utility has no "DEFAULT" shade, so it requires an explicit shade such as "slate-500" in className literal.)"},
        {"", "unknown-theme-key", nullptr},
    };
    const TailwindConfig config = resolver_theme();
    for (const Case& c : cases) {
        std::vector<Diagnostic> diagnostics;
        EXPECT_FALSE(
            resolve_color_value(config, diagnostics, "background color", c.value, "hover:bg-x"))
            << c.value;
        // An assertion, so diagnostics[0] below is only read once exactly one diagnostic exists.
        ASSERT_THAT(codes(diagnostics), ElementsAre(c.code)) << c.value;
        EXPECT_EQ(diagnostics[0].token, "hover:bg-x");
        EXPECT_EQ(diagnostics[0].range, std::nullopt);
        // Messages are compared only for cases that spell one out; the rest check code and token
        // alone.
        if (c.message) {
            EXPECT_EQ(diagnostics[0].message, c.message);
        }
    }
}

TEST(ColorValueResolver, OnlyAppendsToTheList) {
    // Starts with one default entry, which must still be first and unchanged after the resolver
    // appends its own.
    std::vector<Diagnostic> diagnostics(1);
    resolve_color_value(resolver_theme(), diagnostics, "text color", "nope", "text-nope");
    EXPECT_THAT(codes(diagnostics), ElementsAre("", "unknown-theme-key"));
}

// The built-in colours are found by a faster route than a configuration's own maps; a copy of
// the built-in configuration takes the maps, and must get the same colour or the same report
// for every key it names, every shade of every palette and values that name nothing.
std::vector<std::string> built_in_color_values() {
    // Values that should match nothing: malformed shades, an empty value, and values with only a
    // dash before or after the name.
    std::vector<std::string> values = {"red-5000", "red-55", "white-500", "black-DEFAULT",
                                       "nope",     "",       "-500",      "red-"};
    for (const auto& [name, color] : default_config_ref().theme.colors) {
        values.push_back(name);
        // Adds name-500 for every colour, which reaches a shade on palettes and forces singles to
        // reject a shade.
        values.push_back(name + "-500");
        if (const ColorValue::Palette* shades = color.as_palette()) {
            for (const auto& shade : *shades) {
                values.push_back(name + "-" + shade.first);
            }
        }
    }
    return values;
}

// Both the optional result and the full diagnostic list must be equal for each value.
TEST(ColorValueResolver, BuiltInColoursAnswerAsTheirCopy) {
    const TailwindConfig& built_in = default_config_ref();
    const TailwindConfig copy = built_in.clone();
    const std::vector<std::string> values = built_in_color_values();
    // Guards against a built-in theme so small that the comparison would prove little.
    ASSERT_GT(values.size(), 100u);
    for (const std::string& value : values) {
        std::vector<Diagnostic> from_built_in;
        std::vector<Diagnostic> from_copy;
        EXPECT_EQ(resolve_color_value(built_in, from_built_in, "text color", value, "t"),
                  resolve_color_value(copy, from_copy, "text color", value, "t"))
            << value;
        EXPECT_EQ(from_built_in, from_copy) << value;
    }
}

// The colour families take the built-in text directly: it must be the expression the full
// resolution gives, found for every theme colour it gives, and never stand in for the forms the
// resolution settles before any look-up, nor for a configuration with maps of its own.
TEST(ColorValueResolver, BuiltInTextIsTheResolvedExpression) {
    const TailwindConfig& built_in = default_config_ref();
    const TailwindConfig copy = built_in.clone();
    std::vector<std::string> values = built_in_color_values();
    // Keywords and bracketed values are handled before any theme look-up, including hex that would
    // resolve.
    for (const char* settled :
         {"transparent", "current", "inherit", "[#fff]", "[#ff0000]", "[x]"}) {
        values.push_back(settled);
    }
    for (const std::string& value : values) {
        std::vector<Diagnostic> ignored;
        const auto resolved = resolve_color_value(copy, ignored, "text color", value, "t");
        const std::string* expression = resolved ? resolved->as_color_expression() : nullptr;
        const std::string* text = find_built_in_color_text(built_in, value);
        // Bracketed values never get built-in text, even when the hex resolves.
        if (value.starts_with('[')) {
            EXPECT_EQ(text, nullptr) << value;
        } else if (expression) {
            ASSERT_NE(text, nullptr) << value;
            EXPECT_EQ(*text, *expression) << value;
        } else {
            // Misses and non-expression results such as transparent must also give no text.
            EXPECT_EQ(text, nullptr) << value;
        }
        // A clone has maps of its own, so the built-in text is never found for it, for any value.
        EXPECT_EQ(find_built_in_color_text(copy, value), nullptr) << value;
    }
}

// Transparency is 1 minus value / 100, with trailing zeros trimmed: 70 gives 0.3 and 33 gives
// 0.67. A leading plus and leading zeros are accepted (099 gives 0.01). Values over 100, minus
// signs, decimals, spaces, exponents and numbers too large to read are rejected.
TEST(OpacityResolver, GivesTheComplementaryTransparency) {
    struct Case {
        const char* value;
        const char* transparency;
    };
    const Case cases[] = {
        {"0", "1"},     {"100", "0"},   {"50", "0.5"},        {"70", "0.3"},  {"5", "0.95"},
        {"95", "0.05"}, {"25", "0.75"}, {"33", "0.67"},       {"+40", "0.6"}, {"099", "0.01"},
        {"101", none},  {"-1", none},   {"", none},           {"4.5", none},  {"+", none},
        {" 50", none},  {"1e1", none},  {"4294967396", none},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resolve_opacity_value(c.value), text_or_none(c.transparency)) << c.value;
    }
}

TEST(ArbitraryUdimResolver, WritesScaleOrOffset) {
    // Percent becomes scale and Px becomes offset; Rem is multiplied by the base, so 1.5 * 16 =
    // 24. 1e308 * 16 overflows, so no UDim is written.
    EXPECT_EQ(arbitrary_udim({ArbitraryValue::Percent, 0.5}, 16), "new UDim(0.5, 0)");
    EXPECT_EQ(arbitrary_udim({ArbitraryValue::Px, 12}, 16), "new UDim(0, 12)");
    EXPECT_EQ(arbitrary_udim({ArbitraryValue::Rem, 1.5}, 16), "new UDim(0, 24)");
    EXPECT_EQ(arbitrary_udim({ArbitraryValue::Rem, 1e308}, 16), std::nullopt);
}

// Without a matching theme key, a number is multiplied by 4 into an offset: 3 gives 12, and the
// half step 2.5 gives 10. 1.25 is not a half step and is rejected. "1e1" reads as 10 and gives 40,
// while 1e308 * 4 overflows. Signs, spaces, hex, inf and nan are refused.
TEST(SpacingResolver, ResolvesLengthsThemeKeysAndHalfSteps) {
    struct Case {
        const char* value;
        const char* udim;
    };
    const Case cases[] = {
        {"[12px]", "new UDim(0, 12)"},
        {"[1.5rem]", "new UDim(0, 24)"},
        {"[25%]", "new UDim(0.25, 0)"},
        {"3", "new UDim(0, 12)"},
        {"0", "new UDim(0, 0)"},
        {"0.5", "new UDim(0, 2)"},
        {"2.5", "new UDim(0, 10)"},
        {"1.", "new UDim(0, 4)"},
        {".5", "new UDim(0, 2)"},
        {"1e1", "new UDim(0, 40)"},
        {"1.25", none},
        {"-1", none},
        {"+1", none},
        {"", none},
        {" 4", none},
        {"0x10", none},
        {"inf", none},
        {"nan", none},
        {"1e308", none},
        {"1e999", none},
        {"[1e308rem]", none},
        {"[]", none},
    };
    const TailwindConfig config;
    for (const Case& c : cases) {
        EXPECT_EQ(resolve_spacing_value(config, c.value), text_or_none(c.udim)) << c.value;
    }
}

TEST(SpacingResolver, WritesLargeStepsWithoutExponent) {
    // 4e307 * 4 = 1.6e308 is still finite, and its offset must be written as plain digits.
    const auto udim = resolve_spacing_value(TailwindConfig{}, "4e307");
    ASSERT_TRUE(udim);
    ASSERT_TRUE(udim->starts_with("new UDim(0, 1") && udim->ends_with(")"));
    // Strips the 12-character "new UDim(0, " prefix and the closing parenthesis; what remains is
    // 309 digits.
    const std::string offset = udim->substr(12, udim->size() - 13);
    EXPECT_EQ(offset.size(), 309u);
    EXPECT_EQ(offset.find_first_not_of("0123456789"), std::string::npos);
}

// A theme key wins even where the number rule would give something else (4), or nothing at all
// (-2). The rem base also drives bracketed rem lengths: 2 * 10 = 20.
TEST(SpacingResolver, ThemeKeysComeBeforeTheNumberRule) {
    TailwindConfig config;
    config.theme.spacing = {{"4", "new UDim(0, 99)"}, {"-2", "new UDim(0, -8)"}};
    EXPECT_EQ(resolve_spacing_value(config, "4"), "new UDim(0, 99)");
    EXPECT_EQ(resolve_spacing_value(config, "-2"), "new UDim(0, -8)");
    config.theme.rem.base = 10;
    EXPECT_EQ(resolve_spacing_value(config, "[2rem]"), "new UDim(0, 20)");
}

// Only a zero scale counts; 0.0000000001 and -0 pass here, while 0.5 does not. Leading plus signs
// and leading zeros are dropped from the offset, and spaces are allowed around the parts. Spaces
// are not allowed between UDim and the parenthesis or inside a number. Non-finite offsets and a
// wrong argument count are rejected.
TEST(SpacingResolver, ReadsTheOffsetOfOffsetOnlyUdims) {
    struct Case {
        const char* expression;
        const char* offset;
    };
    const Case cases[] = {
        {"new UDim(0, 16)", "16"},
        {"new UDim(0, 0)", "0"},
        {"new UDim(0, 007)", "7"},
        {"new UDim(0, 123456789)", "123456789"},
        {"new UDim(0, 1234567890)", "1234567890"},
        {"new UDim(0, 16) ", "16"},
        {"new UDim(0, 1 6)", none},
        {"new UDim(0, 16a)", none},
        {"new UDim(0, +16)", "16"},
        {"  new UDim( 0 , 2.5 )  ", "2.5"},
        {"new UDim(0.0000000001, 3)", "3"},
        {"new UDim(-0, -4)", "-4"},
        {"new UDim(0.5, 0)", none},
        {"UDim.new(0, 16)", none},
        {"new UDim (0, 16)", none},
        {"new UDim(0, 16, 1)", none},
        {"new UDim(0)", none},
        {"new UDim(0, )", none},
        {"new UDim(0, inf)", none},
        {"new UDim(0, 1e999)", none},
        {"new UDim()", none},
        {"new UDim(", none},
        {"new UDim)", none},
        {"", none},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(spacing_value_to_offset(c.expression), text_or_none(c.offset)) << c.expression;
    }
}

// The direct offset skips writing and reading the UDim text, so it must agree with that round
// trip for every kind of spacing value, including numbers only near a half step.
TEST(SpacingResolver, DirectOffsetAgreesWithTheUdimRoundTrip) {
    // Theme keys, a scaled theme entry ("wide") and a rem base of 10 all sit beside the number
    // rule.
    TailwindConfig config;
    config.theme.spacing = {{"4", "new UDim(0, 99)"}, {"wide", "new UDim(0.5, 2)"}};
    config.theme.rem.base = 10;
    // The values include leading zeros, large integers, near half steps, overflow, misses and tiny
    // percentages of either sign.
    const char* const values[] = {
        "4",
        "wide",
        "3",
        "0",
        "00",
        "007",
        "999999999",
        "1000000000",
        "18014398509481985",
        "0.5",
        "2.5",
        "1.",
        ".5",
        "1e1",
        "1.0000000001",
        "4e307",
        "1e308",
        "1.25",
        "-1",
        "nope",
        "",
        "[12px]",
        "[1.5rem]",
        "[25%]",
        "[0.0000000001%]",
        "[-0.0000000001%]",
        "[1e308rem]",
    };
    for (const char* value : values) {
        const auto expression = resolve_spacing_value(config, value);
        // The round trip writes the UDim text and then reads its offset back; a value that does
        // not resolve expects nullopt.
        const auto round_trip = expression ? spacing_value_to_offset(*expression) : std::nullopt;
        EXPECT_EQ(resolve_spacing_offset(config, value), round_trip) << value;
    }
}

// The built-in spacing and radii are found through an index of their own; a copy of the
// built-in configuration takes its maps, and must read every key and every miss the same.
TEST(SpacingResolver, BuiltInKeysAnswerAsTheirCopy) {
    const TailwindConfig& built_in = default_config_ref();
    const TailwindConfig copy = built_in.clone();
    // Values that should miss, plus forms that match only the size rules (px, full).
    std::vector<std::string> values = {"", "nope", "0.25", "7", "13", "[12px]", "px", "full"};
    for (const auto& entry : built_in.theme.spacing) {
        values.push_back(entry.first);
        // Appending 0 to each key probes near misses against the index.
        values.push_back(entry.first + "0");
    }
    for (const auto& entry : built_in.theme.radius) {
        values.push_back(entry.first);
    }
    ASSERT_FALSE(built_in.theme.spacing.empty());
    ASSERT_FALSE(built_in.theme.radius.empty());
    for (const std::string& value : values) {
        EXPECT_EQ(resolve_spacing_value(built_in, value), resolve_spacing_value(copy, value))
            << value;
        EXPECT_EQ(resolve_spacing_offset(built_in, value), resolve_spacing_offset(copy, value))
            << value;
        EXPECT_EQ(resolve_radius_value(built_in, value), resolve_radius_value(copy, value))
            << value;
    }
}

// Only fractions from a fixed list are accepted, and 6/12 is accepted while 2/4 and 3/6 are not.
// The scale is rounded to ten decimals, so 2/3 gives 0.6666666667. Plus signs and leading zeros on
// either part are allowed; minus signs, spaces, extra slashes and overflowing numerators are not.
TEST(SizeFractionResolver, AcceptsOnlyTheListedFractions) {
    struct Case {
        const char* value;
        const char* scale;
    };
    const Case cases[] = {
        {"1/2", "0.5"},
        {"1/3", "0.3333333333"},
        {"2/3", "0.6666666667"},
        {"1/4", "0.25"},
        {"3/4", "0.75"},
        {"1/5", "0.2"},
        {"4/5", "0.8"},
        {"1/6", "0.1666666667"},
        {"5/6", "0.8333333333"},
        {"1/12", "0.0833333333"},
        {"6/12", "0.5"},
        {"11/12", "0.9166666667"},
        {"+1/+2", "0.5"},
        {"01/02", "0.5"},
        {"2/4", none},
        {"3/6", none},
        {"0/5", none},
        {"5/5", none},
        {"1/7", none},
        {"12/12", none},
        {"1/2/3", none},
        {"1 /2", none},
        {"-1/2", none},
        {"1/", none},
        {"/2", none},
        {"1", none},
        {"4294967297/2", none},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resolve_size_fraction_scale(c.value), text_or_none(c.scale)) << c.value;
    }
}

// Expects no axis exactly when codes lists the diagnostics the value must add.
struct AxisCase {
    const char* value;
    std::optional<SizeAxisValue> axis;
    std::vector<std::string> codes;
};

SizeAxisValue axis(const char* scale, const char* offset) {
    return SizeAxisValue{scale, offset};
}

// px is a one-unit offset and full a whole scale. Fractions become scale, and [2rem] uses base 16
// to give 32. Theme key 4 gives 16, and 2.5 falls through to the number rule for 10. The theme key
// half has a non-zero scale and gets its own code, while an overflowing rem is an unsupported
// arbitrary value.
TEST(SizeAxisResolver, ResolvesEachForm) {
    const AxisCase cases[] = {
        {"[50%]", axis("0.5", "0"), {}},
        {"[10px]", axis("0", "10"), {}},
        {"[2rem]", axis("0", "32"), {}},
        {"px", axis("0", "1"), {}},
        {"full", axis("1", "0"), {}},
        {"1/3", axis("0.3333333333", "0"), {}},
        {"4", axis("0", "16"), {}},
        {"2.5", axis("0", "10"), {}},
        {"nope", std::nullopt, {"unknown-theme-key"}},
        {"auto", std::nullopt, {"unknown-theme-key"}},
        {"half", std::nullopt, {"unsupported-size-spacing-value"}},
        {"[1e308rem]", std::nullopt, {"unsupported-arbitrary-value"}},
    };
    const TailwindConfig config = resolver_theme();
    for (const AxisCase& c : cases) {
        std::vector<Diagnostic> diagnostics;
        EXPECT_EQ(resolve_size_axis_value(config, diagnostics, c.value, "w-x"), c.axis) << c.value;
        EXPECT_EQ(codes(diagnostics), c.codes) << c.value;
    }
}

TEST(SizeAxisResolver, SpacingDiagnosticsNameTheValueAndExpression) {
    const TailwindConfig config = resolver_theme();
    std::vector<Diagnostic> diagnostics;
    // Both calls append to the same list, so the diagnostics stay in call order.
    resolve_size_spacing_offset(config, diagnostics, "nope", "w-nope");
    resolve_size_spacing_offset(config, diagnostics, "half", "w-half");
    ASSERT_EQ(diagnostics.size(), 2u);
    EXPECT_EQ(diagnostics[0].message,
              R"(Unknown theme key "nope" for spacing utility in className literal.)");
    EXPECT_EQ(diagnostics[0].token, "w-nope");
    EXPECT_EQ(
        diagnostics[1].message,
        R"msg(Spacing value "new UDim(0.5, 0)" for size utility must be an offset-only UDim expression.)msg");
    EXPECT_EQ(diagnostics[1].token, "w-half");
}

// With the negative flag both parts flip sign, so [-8px] gives a positive offset and full gives
// scale -1. Without the flag, the same value stays positive.
TEST(PositionAxisResolver, NegatesBothPartsOfNegativeForms) {
    const AxisCase cases[] = {
        {"4", axis("0", "-16"), {}},
        {"[10%]", axis("-0.1", "0"), {}},
        {"[-8px]", axis("0", "8"), {}},
        {"full", axis("-1", "0"), {}},
        {"nope", std::nullopt, {"unknown-theme-key"}},
    };
    const TailwindConfig config = resolver_theme();
    for (const AxisCase& c : cases) {
        std::vector<Diagnostic> diagnostics;
        EXPECT_EQ(resolve_position_axis_value(config, diagnostics, c.value, "-top-x", true), c.axis)
            << c.value;
        EXPECT_EQ(codes(diagnostics), c.codes) << c.value;
    }
    std::vector<Diagnostic> diagnostics;
    EXPECT_EQ(resolve_position_axis_value(config, diagnostics, "4", "top-4", false),
              axis("0", "16"));
}

// The near-edge form is (1 - scale, -offset), so 0.1 with -8 becomes 0.9 with 8, and -1 becomes 2.
// A scale text that does not read as a finite number counts as zero, so its result is 1.
TEST(PositionAxisResolver, MeasuresFarEdgeAxesFromTheNearEdge) {
    const std::pair<SizeAxisValue, SizeAxisValue> cases[] = {
        {axis("0", "16"), axis("1", "-16")},
        {axis("0.25", "0"), axis("0.75", "0")},
        {axis("0.1", "-8"), axis("0.9", "8")},
        {axis("0.3333333333", "0"), axis("0.6666666667", "0")},
        {axis("-1", "0"), axis("2", "0")},
        {axis("abc", "4"), axis("1", "-4")},
        {axis("inf", "4"), axis("1", "-4")},
    };
    for (const auto& [far, near] : cases) {
        EXPECT_EQ(end_relative_position_axis(far), near) << far.scale;
    }
}

// Theme keys and bracketed px, percent or rem lengths resolve. Unknown keys, overflowing rem
// values and brackets that hold no length give nullopt.
TEST(RadiusResolver, ResolvesLengthsAndThemeKeys) {
    const TailwindConfig config = resolver_theme();
    EXPECT_EQ(resolve_radius_value(config, "DEFAULT"), "new UDim(0, 4)");
    EXPECT_EQ(resolve_radius_value(config, "lg"), "new UDim(0, 8)");
    EXPECT_EQ(resolve_radius_value(config, "[6px]"), "new UDim(0, 6)");
    EXPECT_EQ(resolve_radius_value(config, "[50%]"), "new UDim(0.5, 0)");
    EXPECT_EQ(resolve_radius_value(config, "[0.5rem]"), "new UDim(0, 8)");
    EXPECT_EQ(resolve_radius_value(config, "xl"), std::nullopt);
    EXPECT_EQ(resolve_radius_value(config, "[1e308rem]"), std::nullopt);
    EXPECT_EQ(resolve_radius_value(config, "[abc]"), std::nullopt);
}

} // namespace
} // namespace tolv
