/*
 * Checks reading and writing of the finished configuration record, TailwindConfig, and its parts.
 * Reading goes through TailwindConfig::deserialize, whose error text, position included, is
 * compared word for word by the ReadErrors suites. The read helper turns a failed read into a test
 * failure and an empty configuration. Writing tests check serialize for field order, for which
 * default or empty fields are left out, and for round trips back through read. The last tests
 * cover clone, pins_under, AttributeValue::eq and framework_name.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include <tolv/config.hpp>

namespace tolv {
namespace {

// On failure, logs the text and the error and returns the empty configuration, so later
// expectations fail instead of dereferencing the error.
TailwindConfig read(std::string_view text) {
    JsonResult<TailwindConfig> result = TailwindConfig::deserialize(text);
    EXPECT_TRUE(result) << text << ": " << result.error().text();
    return result ? std::move(*result) : TailwindConfig{};
}

// Returns the error text, or the marker "(read)" when the text reads, so a test that expected an
// error fails with a readable message.
std::string read_error(std::string_view text) {
    const JsonResult<TailwindConfig> result = TailwindConfig::deserialize(text);
    return result ? "(read)" : result.error().text();
}

// The width begins at column 27 of the produced line, the column every Screens case reports.
std::string with_screen(std::string_view width) {
    return R"({"theme":{"screens":{"sm":)" + std::string(width) + "}}}";
}

// The value begins at column 14, where the "expected value" errors for null, 1 and true are
// reported.
std::string with_framework(std::string_view value) {
    return R"({"framework":)" + std::string(value) + "}";
}

// The value begins at column 62, the column the AttributeValue cases report.
std::string with_equals(std::string_view value) {
    return R"({"plugins":{"variants":{"open":{"attribute":"State","equals":)" + std::string(value) +
           "}}}}";
}

// Missing fields take the values of default construction, so an empty object equals
// TailwindConfig{}; the checks below pin those defaults.
TEST(Records, EmptyObjectReadsAsTheBareConfiguration) {
    const TailwindConfig config = read("{}");
    EXPECT_EQ(config, TailwindConfig{});
    EXPECT_TRUE(config.preflight);
    EXPECT_EQ(config.framework, Framework::React);
    EXPECT_TRUE(config.theme.colors.empty());
    EXPECT_TRUE(config.theme.screens.empty());
    EXPECT_EQ(config.theme.rem.base, 16.0);
    EXPECT_EQ(config.theme.rem.min, 16.0);
    EXPECT_EQ(config.theme.rem.max, 16.0);
    EXPECT_EQ(config.theme.rem.baseResolution.x, 1920.0);
    EXPECT_EQ(config.theme.rem.baseResolution.y, 1020.0);
    EXPECT_TRUE(config.theme.rem.pinnedUnder.empty());
    EXPECT_TRUE(config.plugins.utilities.empty());
    EXPECT_FALSE(config.plugins.motion.has_value());
}

// Reading keeps all three pinnedUnder names, the repeated "surfacegui" included, and does not
// lower-case or deduplicate them.
TEST(Records, FullConfigurationReads) {
    const TailwindConfig config = read(R"json({
        "preflight": false,
        "framework": "vide",
        "theme": {
            "colors": {"white": "Color3.fromRGB(255, 255, 255)",
                       "blue": {"500": "b5", "50": "b05", "DEFAULT": "bd"}},
            "radius": {"sm": "new UDim(0, 4)"},
            "spacing": {"4": "new UDim(0, 16)"},
            "fontFamily": {"sans": "rbxasset://fonts/families/SourceSansPro.json"},
            "screens": {"sm": 640, "2xl": 1536},
            "rem": {"base": 16, "min": 8, "max": 64.5, "baseResolution": {"x": 1920, "y": 1020},
                    "pinnedUnder": ["surfacegui", "billboardgui", "surfacegui"]},
            "replaced": ["colors"]
        },
        "plugins": {
            "utilities": {"card": "rounded-md p-4", "glow": {"BackgroundTransparency": "0.5"}},
            "variants": {"open": {"attribute": "State", "equals": "open"}},
            "motion": {"module": "@rbxts/ripple", "export": "createMotion"}
        }
    })json");
    EXPECT_FALSE(config.preflight);
    EXPECT_EQ(config.framework, Framework::Vide);
    EXPECT_EQ(*config.theme.colors.at("white").as_single(), "Color3.fromRGB(255, 255, 255)");
    // Shades iterate in byte order: "50" before "500", and "DEFAULT" after the digits.
    const ColorValue::Palette& blue = *config.theme.colors.at("blue").as_palette();
    std::vector<std::string> shades;
    for (const auto& [shade, value] : blue) {
        shades.push_back(shade);
    }
    EXPECT_EQ(shades, (std::vector<std::string>{"50", "500", "DEFAULT"}));
    // "2xl" comes first because '2' sorts before 's'.
    EXPECT_EQ(config.theme.screens.begin()->first, "2xl");
    EXPECT_EQ(config.theme.screens.at("sm"), 640u);
    EXPECT_EQ(config.theme.rem.max, 64.5);
    EXPECT_EQ(config.theme.rem.pinnedUnder.size(), 3u);
    EXPECT_EQ(config.theme.replaced, std::vector<std::string>{"colors"});
    EXPECT_EQ(*config.plugins.utilities.at("card").as_class_list(), "rounded-md p-4");
    EXPECT_EQ(config.plugins.utilities.at("glow").as_props()->at("BackgroundTransparency"), "0.5");
    EXPECT_EQ(config.plugins.variants.at("open").attribute, "State");
    EXPECT_EQ(*config.plugins.variants.at("open").equals.as_string(), "open");
    EXPECT_EQ(config.plugins.motion->module, "@rbxts/ripple");
    EXPECT_EQ(config.plugins.motion->export_name, "createMotion");
}

// Byte order puts digits before upper case and upper before lower case. The two-byte é comes last
// because its lead byte 0xC3 is above every ASCII byte.
TEST(Records, MapsOrderKeysByteWise) {
    const TailwindConfig config = read(
        R"({"theme":{"radius":{"xs":"","lg":"","DEFAULT":"","2xl":"","full":"","\u00e9":""}}})");
    std::string order;
    for (const auto& [key, value] : config.theme.radius) {
        order += key + " ";
    }
    EXPECT_EQ(order, "2xl DEFAULT full lg xs \xC3\xA9 ");
}

// A repeated key inside a map does not fail; the later value overwrites the earlier one. A
// repeated struct field, by contrast, is rejected as a duplicate in the ReadErrors cases.
TEST(Records, RepeatedMapKeyKeepsTheLastValue) {
    const TailwindConfig config = read(R"({"theme":{"colors":{"a":"x","a":"y"}}})");
    EXPECT_EQ(*config.theme.colors.at("a").as_single(), "y");
}

// Keys match case-sensitively, so "Preflight" is unknown. Unknown keys are skipped along with any
// value, even 1e999, which a known number field rejects as out of range.
TEST(Records, UnknownKeysAreSkippedWithTheirValues) {
    EXPECT_EQ(read(R"({"Preflight":false,"extra":[1,{"b":null}],"theme":{"x":1e999}})"),
              TailwindConfig{});
}

// 100000 nested arrays under an unknown key are skipped without hitting the recursion limit, and
// the known field after them still reads.
TEST(Records, DeeplyNestedValueUnderAnUnknownKeyIsSkipped) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    EXPECT_EQ(read(R"({"extra":)" + deep + R"(,"preflight":false})").preflight, false);
}

// null is accepted for the optional motion and export fields; for required ones such as theme or
// colors, the ReadErrors cases show it as an invalid type.
TEST(Records, NullReadsAsNoneOnlyForOptionalFields) {
    const TailwindConfig config = read(R"({"plugins":{"motion":null}})");
    EXPECT_FALSE(config.plugins.motion.has_value());
    EXPECT_FALSE(read(R"({"plugins":{"motion":{"module":"m","export":null}}})")
                     .plugins.motion->export_name.has_value());
}

// With 124 brackets, the colour fails as matching no ColorValue form, reported at column 25 where
// the value starts. With 125 brackets, the limit is hit first: 24 prefix characters plus 125
// brackets puts the last bracket at column 149.
TEST(Records, NestingDeeperThanTheLimitFails) {
    // Levels: the configuration, theme, colors, then the colour value read whole.
    const auto colour = [](std::size_t depth) {
        return R"({"theme":{"colors":{"c":)" + std::string(depth, '[') + std::string(depth, ']') +
               "}}}";
    };
    EXPECT_EQ(read_error(colour(124)),
              "data did not match any variant of untagged enum ColorValue at line 1 column 25");
    EXPECT_EQ(read_error(colour(125)), "recursion limit exceeded at line 1 column 149");
}

// Input text and the whole expected error message, position included.
struct ErrorCase {
    std::string text;
    std::string error;
};

class ReadErrors : public testing::TestWithParam<ErrorCase> {};

// The message must match exactly, so any change to wording or to how positions are counted shows
// up here.
TEST_P(ReadErrors, ReportTextAndPosition) {
    EXPECT_EQ(read_error(GetParam().text), GetParam().error) << GetParam().text;
}

// A missing required field is reported at the closing brace of its object, e.g. column 27 in
// {"theme":{"rem":{"base":10}}}. Numbers are named by how they were written: integer `1` where a
// boolean is wanted, floating point `1.5` where a string is wanted.
INSTANTIATE_TEST_SUITE_P(
    Fields, ReadErrors,
    testing::Values(
        ErrorCase{R"({"preflight":true,"preflight":false})",
                  "duplicate field `preflight` at line 1 column 19"},
        ErrorCase{R"({"theme":{"rem":{"base":10}}})", "missing field `min` at line 1 column 27"},
        ErrorCase{R"({"theme":{"rem":{"min":8,"max":64,"baseResolution":{"x":1920,"y":1020}}}})",
                  "missing field `base` at line 1 column 71"},
        ErrorCase{R"({"theme":{"rem":{"base":1,"min":1,"max":1,"baseResolution":{"y":1}}}})",
                  "missing field `x` at line 1 column 66"},
        ErrorCase{R"({"plugins":{"variants":{"v":{"equals":true}}}})",
                  "missing field `attribute` at line 1 column 43"},
        ErrorCase{R"({"plugins":{"motion":{"export":"x"}}})",
                  "missing field `module` at line 1 column 35"},
        ErrorCase{R"({"theme":null})",
                  "invalid type: null, expected struct ThemeConfig at line 1 column 10"},
        ErrorCase{R"({"theme":{"colors":null}})",
                  "invalid type: null, expected a map at line 1 column 20"},
        ErrorCase{R"({"preflight":"yes"})",
                  "invalid type: string \"yes\", expected a boolean at line 1 column 14"},
        ErrorCase{"{\n  \"preflight\": 1\n}",
                  "invalid type: integer `1`, expected a boolean at line 2 column 16"},
        ErrorCase{R"({"theme":{"rem":{"base":"16"}}})",
                  "invalid type: string \"16\", expected f64 at line 1 column 25"},
        ErrorCase{R"({"theme":{"rem":{"base":1e400}}})", "number out of range at line 1 column 25"},
        ErrorCase{R"({"theme":{"radius":{"sm":4}}})",
                  "invalid type: integer `4`, expected a string at line 1 column 26"},
        ErrorCase{R"({"theme":{"replaced":"colors"}})",
                  "invalid type: string \"colors\", expected a sequence at line 1 column 22"},
        ErrorCase{R"({"theme":{"replaced":[1.5]}})",
                  "invalid type: floating point `1.5`, expected a string at line 1 column 23"},
        ErrorCase{R"({"plugins":[]})",
                  "invalid type: sequence, expected struct PluginConfig at line 1 column 12"},
        ErrorCase{"[]",
                  "invalid type: sequence, expected struct TailwindConfig at line 1 column 1"},
        ErrorCase{"42", "invalid type: integer `42`, expected struct TailwindConfig at line 1 "
                        "column 1"},
        ErrorCase{R"({"theme":{"colors":{"c":{"50":{"x":"y"}}}}})",
                  "data did not match any variant of untagged enum ColorValue at line 1 column 25"},
        ErrorCase{R"({"theme":{"colors":{"c":5}}})",
                  "data did not match any variant of untagged enum ColorValue at line 1 column 25"},
        ErrorCase{R"({"theme":{"colors":{"c":{"50":1,"x":[}}}})",
                  "expected value at line 1 column 38"},
        ErrorCase{R"({"plugins":{"utilities":{"u":["a"]}}})",
                  "data did not match any variant of untagged enum PluginUtility at line 1 "
                  "column 30"},
        ErrorCase{R"({"preflight":true}x)", "trailing characters at line 1 column 19"},
        ErrorCase{"", "EOF while parsing a value at line 1 column 1"},
        ErrorCase{"{", "EOF while parsing an object at line 1 column 2"},
        ErrorCase{R"({"x":[1,]})", "trailing comma at line 1 column 9"},
        ErrorCase{R"({"x":[1 2]})", "expected `,` or `]` at line 1 column 9"},
        ErrorCase{"{}x", "trailing characters at line 1 column 3"},
        ErrorCase{"tru", "EOF while parsing a value at line 1 column 4"},
        ErrorCase{"1e400", "number out of range at line 1 column 1"},
        ErrorCase{R"({"x":"\udc00"})",
                  "lone leading surrogate in hex escape at line 1 column 12"}));

// Screen widths: unsigned 32-bit integers written without fraction or exponent.
INSTANTIATE_TEST_SUITE_P(
    Screens, ReadErrors,
    testing::Values(
        ErrorCase{with_screen("640.0"),
                  "invalid type: floating point `640.0`, expected u32 at line 1 column 27"},
        ErrorCase{with_screen("6.4e2"),
                  "invalid type: floating point `640.0`, expected u32 at line 1 column 27"},
        ErrorCase{with_screen("640.5"),
                  "invalid type: floating point `640.5`, expected u32 at line 1 column 27"},
        ErrorCase{with_screen("-1"),
                  "invalid value: integer `-1`, expected u32 at line 1 column 27"},
        ErrorCase{with_screen("4294967296"),
                  "invalid value: integer `4294967296`, expected u32 at line 1 column 27"},
        ErrorCase{with_screen("18446744073709551616"),
                  "invalid type: floating point `18446744073709552000.0`, expected u32 at line 1 "
                  "column 27"},
        ErrorCase{with_screen("-9223372036854775809"),
                  "invalid type: floating point `-9223372036854776000.0`, expected u32 at line 1 "
                  "column 27"},
        ErrorCase{with_screen("-0"),
                  "invalid type: floating point `-0.0`, expected u32 at line 1 column 27"},
        ErrorCase{with_screen("\"640\""),
                  "invalid type: string \"640\", expected u32 at line 1 column 27"}));

// Only lower-case names are accepted, either as a string or as a one-key object whose value is
// null. Anything else that is not a string or object, an empty object, or an object with a second
// key gives "expected value". For the object with a second key, the error is reported at column
// 26, the comma after the first entry.
INSTANTIATE_TEST_SUITE_P(
    Framework, ReadErrors,
    testing::Values(
        ErrorCase{with_framework("\"React\""),
                  "unknown variant `React`, expected `react` or `vide` at line 1 column 14"},
        ErrorCase{with_framework(R"({"svelte":null})"),
                  "unknown variant `svelte`, expected `react` or `vide` at line 1 column 15"},
        ErrorCase{with_framework("null"), "expected value at line 1 column 14"},
        ErrorCase{with_framework("1"), "expected value at line 1 column 14"},
        ErrorCase{with_framework("true"), "expected value at line 1 column 14"},
        ErrorCase{with_framework("[\"vide\"]"), "expected value at line 1 column 14"},
        ErrorCase{with_framework("{}"), "expected value at line 1 column 15"},
        ErrorCase{with_framework(R"({"vide":null,"x":1})"), "expected value at line 1 column 26"},
        ErrorCase{with_framework(R"({"vide":1})"),
                  "invalid type: integer `1`, expected unit at line 1 column 22"},
        ErrorCase{with_framework(R"({"vide":null)"),
                  "EOF while parsing an object at line 1 column 27"}));

// null and arrays match no AttributeValue form, but an out-of-range number is reported as a number
// error rather than a form mismatch.
INSTANTIATE_TEST_SUITE_P(
    AttributeValue, ReadErrors,
    testing::Values(ErrorCase{with_equals("null"),
                              "data did not match any variant of untagged enum "
                              "AttributeValue at line 1 column 62"},
                    ErrorCase{with_equals("[true]"),
                              "data did not match any variant of untagged enum "
                              "AttributeValue at line 1 column 62"},
                    ErrorCase{with_equals("1e400"), "number out of range at line 1 column 62"}));

struct FrameworkCase {
    std::string value;
    Framework framework;
};

class FrameworkForms : public testing::TestWithParam<FrameworkCase> {};

TEST_P(FrameworkForms, Read) {
    EXPECT_EQ(read(with_framework(GetParam().value)).framework, GetParam().framework);
}

// Whitespace inside and around the one-key object form is allowed.
INSTANTIATE_TEST_SUITE_P(Records, FrameworkForms,
                         testing::Values(FrameworkCase{"\"react\"", Framework::React},
                                         FrameworkCase{"\"vide\"", Framework::Vide},
                                         FrameworkCase{R"({"vide": null})", Framework::Vide},
                                         FrameworkCase{R"( { "react" : null } )",
                                                       Framework::React}));

// Widths cover the full unsigned 32-bit range, 0 to 4294967295; one more is rejected in the
// Screens cases.
TEST(Records, ScreenWidthBounds) {
    EXPECT_EQ(read(with_screen("640")).theme.screens.at("sm"), 640u);
    EXPECT_EQ(read(with_screen("0")).theme.screens.at("sm"), 0u);
    EXPECT_EQ(read(with_screen("4294967295")).theme.screens.at("sm"), 4294967295u);
}

// Numbers read as doubles, whether written as 1 or with an exponent such as -2.5e1 = -25. A quoted
// "true" stays a string, distinct from the boolean.
TEST(Records, AttributeValueForms) {
    const auto equals = [](std::string_view value) {
        return read(with_equals(value)).plugins.variants.at("open").equals;
    };
    EXPECT_EQ(equals("\"true\""), AttributeValue{std::string("true")});
    EXPECT_EQ(equals("true"), AttributeValue{true});
    EXPECT_EQ(equals("1"), AttributeValue{1.0});
    EXPECT_EQ(equals("-2.5e1"), AttributeValue{-25.0});
}

// An empty object reads as an empty palette for a colour and as empty properties for a utility,
// not as a single value or class list.
TEST(Records, ColourAndUtilityForms) {
    const TailwindConfig config =
        read(R"({"theme":{"colors":{"p":{}}},"plugins":{"utilities":{"u":{}}}})");
    EXPECT_TRUE(config.theme.colors.at("p").as_palette()->empty());
    EXPECT_TRUE(config.plugins.utilities.at("u").as_props()->empty());
}

// Clearing the original after cloning leaves both the whole-configuration copy and the separate
// plugins copy with their entries.
TEST(Records, CloneCopiesEverything) {
    TailwindConfig config = read(R"({"theme":{"colors":{"a":{"1":"x"}}},
        "plugins":{"variants":{"v":{"attribute":"A","equals":1}}}})");
    TailwindConfig copy = config.clone();
    PluginConfig plugins = config.plugins.clone();
    config.theme.colors.clear();
    config.plugins.variants.clear();
    EXPECT_EQ(copy.theme.colors.size(), 1u);
    EXPECT_EQ(copy.plugins.variants.size(), 1u);
    EXPECT_EQ(plugins.variants.size(), 1u);
}

// Output has no spaces, and doubles keep a fraction even when whole. Framework is left out when it
// is React, as are the empty pinnedUnder, replaced and variants and the absent motion. Theme's
// empty maps are still written as {}.
TEST(Writing, EmptyConfiguration) {
    EXPECT_EQ(read("{}").serialize(),
              R"({"preflight":true,"theme":{"colors":{},"radius":{},"spacing":{},)"
              R"("fontFamily":{},"screens":{},"rem":{"base":16.0,"min":16.0,"max":16.0,)"
              R"("baseResolution":{"x":1920.0,"y":1020.0}}},"plugins":{"utilities":{}}})");
}

// Map keys are written in byte order, not insertion order: "a" comes before "b" though inserted
// second, and shade "400" before "50". Quotes inside strings are escaped.
TEST(Writing, EveryFieldInDeclarationOrder) {
    TailwindConfig config;
    config.preflight = false;
    config.framework = Framework::Vide;
    config.theme.colors["b"] = ColorValue{ColorValue::Palette{{"50", "x"}, {"400", "y"}}};
    config.theme.colors["a"] = ColorValue{std::string("Color3.fromRGB(0, 0, 0)")};
    config.theme.screens["sm"] = 640;
    config.theme.rem.pinnedUnder = {"surfacegui"};
    config.theme.replaced = {"colors"};
    config.plugins.utilities["u"] = PluginUtility{std::string("p-4 \"q\"")};
    config.plugins.variants["v"] = VariantDefinition{"State", AttributeValue{0.5}};
    config.plugins.motion = MotionDriverConfig{"m", "e"};
    EXPECT_EQ(
        config.serialize(),
        R"json({"preflight":false,"framework":"vide","theme":{"colors":{"a":"Color3.fromRGB(0, 0, 0)",)json"
        R"("b":{"400":"y","50":"x"}},"radius":{},"spacing":{},"fontFamily":{},"screens":{"sm":640},)"
        R"("rem":{"base":16.0,"min":16.0,"max":16.0,"baseResolution":{"x":1920.0,"y":1020.0},)"
        R"("pinnedUnder":["surfacegui"]},"replaced":["colors"]},"plugins":{"utilities":{"u":"p-4 \"q\""},)"
        R"("variants":{"v":{"attribute":"State","equals":0.5}},"motion":{"module":"m","export":"e"}}})");
}

// The round trip covers control characters, very small and very large doubles, and negative zero,
// all of which must read back equal.
TEST(Writing, WrittenConfigurationReadsBackEqual) {
    const TailwindConfig config = read(R"({"framework":"vide","theme":{
        "colors":{"x":{"1":"a\n\u0001"}},"rem":{"base":0.1,"min":1e-7,"max":1e20,
        "baseResolution":{"x":-0.0,"y":3}}},"plugins":{"variants":{"v":{"attribute":"A",
        "equals":false}},"motion":{"module":"m"}}})");
    EXPECT_EQ(read(config.serialize()), config);
}

// NaN has no JSON form and is written as null; write_json appends each value with no separator.
TEST(Writing, RemSettingsAndNanAttribute) {
    RemConfig rem;
    rem.min = 8;
    rem.max = 64;
    rem.pinnedUnder = {"surfacegui", "billboardgui"};
    EXPECT_EQ(rem.serialize(),
              R"({"base":16.0,"min":8.0,"max":64.0,"baseResolution":{"x":1920.0,"y":1020.0},)"
              R"("pinnedUnder":["surfacegui","billboardgui"]})");
    std::string out;
    AttributeValue{std::numeric_limits<double>::quiet_NaN()}.write_json(out);
    AttributeValue{true}.write_json(out);
    AttributeValue{std::string("s")}.write_json(out);
    EXPECT_EQ(out, "nulltrue\"s\"");
}

// Only ASCII letters fold: é matches whatever the case of the ASCII letters around it, but É does
// not match é. The whole name must match, so a trailing space or an extra letter fails, and an
// empty name finds nothing.
TEST(PinsUnder, ComparesIgnoringAsciiCaseOnly) {
    RemConfig rem;
    EXPECT_FALSE(rem.pins_under("SurfaceGui"));
    rem.pinnedUnder = {"surfacegui"};
    EXPECT_TRUE(rem.pins_under("SurfaceGui"));
    EXPECT_FALSE(rem.pins_under("SurfaceGuis"));
    EXPECT_FALSE(rem.pins_under(""));
    rem.pinnedUnder = {"surfacegui "};
    EXPECT_FALSE(rem.pins_under("SurfaceGui"));
    rem.pinnedUnder = {"\xC3\xA9t\xC3\xA9"};
    EXPECT_TRUE(rem.pins_under("\xC3\xA9T\xC3\xA9"));
    EXPECT_FALSE(rem.pins_under("\xC3\x89T\xC3\x89"));
}

// Forms must agree before values are compared, so true differs from both 1.0 and "true". Numbers
// compare as doubles, so NaN never equals itself and 0.0 equals -0.0. Strings compare
// case-sensitively.
TEST(AttributeValueEq, ComparesFormThenValue) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(AttributeValue{nan}.eq(AttributeValue{nan}));
    EXPECT_TRUE(AttributeValue{0.0}.eq(AttributeValue{-0.0}));
    EXPECT_TRUE(AttributeValue{1.5}.eq(AttributeValue{1.5}));
    EXPECT_FALSE(AttributeValue{true}.eq(AttributeValue{std::string("true")}));
    EXPECT_FALSE(AttributeValue{true}.eq(AttributeValue{1.0}));
    EXPECT_TRUE(AttributeValue{false}.eq(AttributeValue{false}));
    EXPECT_FALSE(AttributeValue{std::string("a")}.eq(AttributeValue{std::string("A")}));
    EXPECT_TRUE(AttributeValue{std::string("a")}.eq(AttributeValue{std::string("a")}));
}

// These are the same lower-case names the reader accepts for the framework field.
TEST(Framework, Names) {
    EXPECT_EQ(framework_name(Framework::React), "react");
    EXPECT_EQ(framework_name(Framework::Vide), "vide");
}

} // namespace
} // namespace tolv
