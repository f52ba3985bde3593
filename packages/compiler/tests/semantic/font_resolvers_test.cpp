/*
 * Tests the font resolvers and the completion-key lists against the shared resolver_theme fixture
 * and hand-built TailwindConfig values. The font cases cover exact-key family lookup, building
 * `new Font(...)` expressions with a single escaped string literal for the asset, mapping Tailwind
 * weight words to enum names, and text sizes from the scale or bracketed px and rem lengths. The
 * completion cases check the key order, that theme keys come before built-ins without repeats, and
 * push_unique's first-wins rule.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tolv/completion_keys.hpp>
#include <tolv/font_resolvers.hpp>

#include "resolver_fixture.hpp"

namespace tolv {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using testing::palette;
using testing::resolver_theme;
using testing::single_color;

// Marks a case whose resolver must return std::nullopt.
constexpr const char* none = nullptr;

// Family lookup is an exact, case-sensitive key match, and the empty key never resolves.
TEST(FontFamilyResolver, CopiesTheConfiguredAsset) {
    const TailwindConfig config = resolver_theme();
    EXPECT_EQ(resolve_font_family_value(config, "sans"),
              "rbxasset://fonts/families/GothamSSm.json");
    EXPECT_EQ(resolve_font_family_value(config, "Sans"), std::nullopt);
    EXPECT_EQ(resolve_font_family_value(config, ""), std::nullopt);
}

// A missing asset falls back to the SourceSansPro family, and a missing weight falls back to
// Regular. The style argument is written only when it is present and not "Normal", giving two or
// three constructor arguments.
TEST(FontFaceResolver, WritesTwoOrThreeArguments) {
    struct Case {
        std::optional<std::string_view> asset;
        std::optional<std::string_view> weight;
        std::optional<std::string_view> style;
        const char* expression;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt,
         R"(new Font("rbxasset://fonts/families/SourceSansPro.json", Enum.FontWeight.Regular))"},
        {"rbxassetid://12", "Bold", "Italic",
         R"(new Font("rbxassetid://12", Enum.FontWeight.Bold, Enum.FontStyle.Italic))"},
        {"rbxassetid://12", "Bold", "Normal",
         R"(new Font("rbxassetid://12", Enum.FontWeight.Bold))"},
        {std::nullopt, "Heavy", "Italic",
         R"(new Font("rbxasset://fonts/families/SourceSansPro.json", Enum.FontWeight.Heavy, Enum.FontStyle.Italic))"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(font_face_expression(c.asset, c.weight, c.style), c.expression);
    }
}

// Quotes and backslashes get a backslash, \n and \r keep their letter escapes, and other control
// bytes such as tab, bell and 0x7f become two-digit \x escapes. Bytes above 0x7f are copied
// unchanged. The first case shows an embedded quote and call staying inside the one literal.
TEST(FontFaceResolver, EscapesTheAssetSoItStaysOneStringLiteral) {
    struct Case {
        const char* asset;
        const char* literal;
    };
    const Case cases[] = {
        {R"(a"); evil("x)", R"("a\"); evil(\"x")"},
        {R"(C:\fonts\a.json)", R"("C:\\fonts\\a.json")"},
        {"tail\\", R"("tail\\")"},
        {"line\nbreak\r", R"("line\nbreak\r")"},
        {"tab\tbell\x07\x7f", R"("tab\x09bell\x07\x7f")"},
        {"caf\xc3\xa9", "\"caf\xc3\xa9\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(font_face_expression(c.asset, "Regular", std::nullopt),
                  std::string("new Font(") + c.literal + ", Enum.FontWeight.Regular)")
            << c.asset;
    }
}

// Tailwind words map to enum names that can differ, such as normal → Regular and black → Heavy.
// The enum spelling "heavy" is itself rejected, and matching is case-sensitive.
TEST(FontWeightResolver, UsesTheDefaultAssetAtTheWordsWeight) {
    const std::string prefix = R"(new Font("rbxasset://fonts/families/SourceSansPro.json", )";
    EXPECT_EQ(resolve_font_weight_value("bold"), prefix + "Enum.FontWeight.Bold)");
    EXPECT_EQ(resolve_font_weight_value("normal"), prefix + "Enum.FontWeight.Regular)");
    EXPECT_EQ(resolve_font_weight_value("black"), prefix + "Enum.FontWeight.Heavy)");
    EXPECT_EQ(resolve_font_weight_value("heavy"), std::nullopt);
    EXPECT_EQ(resolve_font_weight_value("Bold"), std::nullopt);
}

// Bracketed lengths are trimmed. A px value is kept as written, so 2.5 stays fractional. A rem
// value is multiplied by 16, so 1.5rem gives 24. Percentages and empty brackets are rejected.
// "[1e308rem]" is rejected because 1e308 × 16 exceeds the largest double.
TEST(TextSizeResolver, ResolvesTheScaleAndBracketedLengths) {
    struct Case {
        const char* value;
        const char* size;
    };
    const Case cases[] = {
        {"xs", "12"},       {"base", "16"},     {"lg", "18"},     {"5xl", "48"},
        {"9xl", "128"},     {"[18px]", "18"},   {"[ 18 ]", "18"}, {"[1rem]", "16"},
        {"[1.5rem]", "24"}, {"[2.5px]", "2.5"}, {"md", none},     {"10xl", none},
        {"[abc]", none},    {"[]", none},       {"[50%]", none},  {"[1e308rem]", none},
        {"", none},
    };
    const TailwindConfig config = resolver_theme();
    for (const Case& c : cases) {
        EXPECT_EQ(resolve_text_size_value(config, c.value),
                  c.size ? std::optional<std::string>(c.size) : std::nullopt)
            << c.value;
    }
}

// The spacing keys an empty theme produces, in the exact order spacing_completion_keys must return
// them.
const std::vector<std::string> builtin_spacing = {"0",  "0.5", "1",  "1.5", "2",  "3",
                                                  "4",  "6",   "8",  "12",  "16", "20",
                                                  "24", "32",  "40", "64",  "80"};

// Takes head by value so the shared builtin_spacing list is never modified by the appends.
std::vector<std::string> join(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The size keys add px, full, auto, fit and fractions down to twelfths. The position keys add only
// px, full and fractions down to fifths. Colours, radii and font families have no built-ins, so
// they stay empty.
TEST(CompletionKeys, AnEmptyThemeGivesTheBuiltInKeys) {
    const TailwindConfig config;
    EXPECT_EQ(spacing_completion_keys(config), builtin_spacing);
    EXPECT_EQ(
        size_completion_keys(config),
        join(builtin_spacing, {"px", "full", "auto", "fit", "1/2", "1/3", "2/3", "1/4", "3/4",
                               "1/5", "2/5", "3/5", "4/5", "1/6", "5/6", "1/12", "5/12", "11/12"}));
    EXPECT_EQ(position_completion_keys(config),
              join(builtin_spacing,
                   {"px", "full", "1/2", "1/3", "2/3", "1/4", "3/4", "1/5", "2/5", "3/5", "4/5"}));
    EXPECT_THAT(color_completion_keys(config), IsEmpty());
    EXPECT_THAT(radius_completion_keys(config), IsEmpty());
    EXPECT_THAT(font_family_completion_keys(config), IsEmpty());
}

// Theme keys come first in byte order, not numeric order: "1/2" < "10" because '/' (0x2F) is below
// '0', then "4", then "px". A built-in already present, here "4", is skipped. Theme keys "px" and
// "1/2" also remove those entries from the size and position extras, so the size list gains 18 − 2
// = 16 extras.
TEST(CompletionKeys, ThemeKeysComeFirstAndBuiltInsAreNotRepeated) {
    TailwindConfig config;
    config.theme.spacing = {{"4", "x"}, {"10", "x"}, {"px", "x"}, {"1/2", "x"}};
    const std::vector<std::string> spacing = {"1/2", "10", "4",  "px", "0",  "0.5", "1",
                                              "1.5", "2",  "3",  "6",  "8",  "12",  "16",
                                              "20",  "24", "32", "40", "64", "80"};
    EXPECT_EQ(spacing_completion_keys(config), spacing);
    EXPECT_EQ(position_completion_keys(config),
              join(spacing, {"full", "1/3", "2/3", "1/4", "3/4", "1/5", "2/5", "3/5", "4/5"}));
    const std::vector<std::string> sizes = size_completion_keys(config);
    EXPECT_EQ(sizes.size(), spacing.size() + 16);
    EXPECT_EQ(std::count(sizes.begin(), sizes.end(), "px"), 1);
    EXPECT_EQ(std::count(sizes.begin(), sizes.end(), "1/2"), 1);
}

// Colour names and shades come out in byte order, and a DEFAULT shade is written as the bare
// palette name. It lands after numeric shades because digits sort below 'D'. A palette with no
// shades contributes no keys.
TEST(CompletionKeys, ColourKeysFollowMapOrderWithDefaultShadesBare) {
    TailwindConfig config;
    config.theme.colors = {
        {"red", palette({{"DEFAULT", "x"}, {"100", "x"}, {"500", "x"}})},
        {"black", single_color("x")},
        {"empty", palette({})},
    };
    EXPECT_THAT(color_completion_keys(config), ElementsAre("black", "red-100", "red-500", "red"));
}

// Tracing the keys gives "a" (from its DEFAULT shade), then "a-b-c" (from shade b-c), then "a-b"
// from its DEFAULT shade. After that, "a-b" with shade c, the single "a-b-c" and the single
// "red-500" all repeat an earlier key and are dropped, while palette "red" with shade "500"
// contributes "red-500".
TEST(CompletionKeys, RepeatedColourNamesAreListedOnceAtTheirFirstPosition) {
    TailwindConfig config;
    config.theme.colors = {
        {"a", palette({{"b-c", "x"}, {"DEFAULT", "x"}})},
        {"a-b", palette({{"c", "x"}, {"DEFAULT", "x"}})},
        {"a-b-c", single_color("x")},
        {"red-500", single_color("x")},
        {"red", palette({{"500", "x"}})},
    };
    EXPECT_THAT(color_completion_keys(config), ElementsAre("a", "a-b-c", "a-b", "red-500"));
}

// Radius and font keys are listed in byte order ("2xl" < "DEFAULT" < "lg"). Here DEFAULT is kept
// as a literal key rather than shown bare.
TEST(CompletionKeys, RadiusAndFontKeysInKeyOrder) {
    TailwindConfig config;
    config.theme.radius = {{"lg", "x"}, {"DEFAULT", "x"}, {"2xl", "x"}};
    config.theme.fontFamily = {{"sans", "x"}, {"mono", "x"}};
    EXPECT_THAT(radius_completion_keys(config), ElementsAre("2xl", "DEFAULT", "lg"));
    EXPECT_THAT(font_family_completion_keys(config), ElementsAre("mono", "sans"));
}

// A repeat of an earlier value is dropped and the first position is kept. The empty string is
// treated like any other value and stored once.
TEST(CompletionKeys, PushUniqueKeepsTheFirstOccurrence) {
    std::vector<std::string> list;
    for (const char* text : {"a", "b", "a", "", "b", ""}) {
        push_unique(list, text);
    }
    EXPECT_THAT(list, ElementsAre("a", "b", ""));
}

} // namespace
} // namespace tolv
