/*
 * Tests TailwindConfigInput::deserialize, the reader for the input form in which every field may
 * be absent. null and a missing key both leave a field absent, while a present empty list or map
 * stays present and compares unequal to absent. Unknown keys are skipped, and presets nest
 * recursively. Failures give the reader's text with a 1-based line and column. Each preset level
 * adds two levels of nesting against a limit that allows 127.
 */
#include <gtest/gtest.h>
#include <string>

#include <tolv/config_input.hpp>

namespace tolv {
namespace {

// A failed read is recorded as a test failure but yields an empty input, so the calling test runs
// on instead of stopping.
TailwindConfigInput read_input(std::string_view text) {
    JsonResult<TailwindConfigInput> result = TailwindConfigInput::deserialize(text);
    EXPECT_TRUE(result) << text << ": " << result.error().text();
    return result ? std::move(*result) : TailwindConfigInput{};
}

// Returns "(read)" when reading succeeds, so a case that expects an error never matches by
// accident.
std::string input_error(std::string_view text) {
    const JsonResult<TailwindConfigInput> result = TailwindConfigInput::deserialize(text);
    return result ? "(read)" : result.error().text();
}

// `levels` presets, each the only preset of the one before it.
std::string nested_presets(std::size_t levels) {
    std::string text;
    for (std::size_t i = 0; i < levels; ++i) {
        text += R"({"presets":[)";
    }
    text += "{}";
    for (std::size_t i = 0; i < levels; ++i) {
        text += "]}";
    }
    return text;
}

TEST(InputForm, EmptyObjectLeavesEveryFieldAbsent) {
    EXPECT_EQ(read_input("{}"), TailwindConfigInput{});
}

// null counts as absent at every depth, including inside rem and its baseResolution, while the
// enclosing objects stay present.
TEST(InputForm, NullMeansAbsentForEveryField) {
    EXPECT_EQ(read_input(R"({"presets":null,"preflight":null,"framework":null,"theme":null,
                             "plugins":null})"),
              TailwindConfigInput{});
    const TailwindConfigInput input = read_input(
        R"({"theme":{"colors":null,"rem":{"base":null,"baseResolution":{"x":null}},"extend":null}})");
    ASSERT_TRUE(input.theme);
    EXPECT_FALSE(input.theme->colors);
    EXPECT_FALSE(input.theme->extend);
    ASSERT_TRUE(input.theme->rem);
    EXPECT_FALSE(input.theme->rem->base);
    ASSERT_TRUE(input.theme->rem->baseResolution);
    EXPECT_FALSE(input.theme->rem->baseResolution->x);
}

// An empty presets list is present, unlike a null one.
TEST(InputForm, EmptyPresetListIsPresent) {
    const TailwindConfigInput input = read_input(R"({"presets":[]})");
    ASSERT_TRUE(input.presets);
    EXPECT_TRUE(input.presets->empty());
}

// An empty radius map is present, and it makes the input unequal to one whose theme has no radius.
TEST(InputForm, PresentEmptyMapDiffersFromAbsent) {
    const TailwindConfigInput input = read_input(R"({"theme":{"radius":{}}})");
    ASSERT_TRUE(input.theme && input.theme->radius);
    EXPECT_TRUE(input.theme->radius->empty());
    EXPECT_FALSE(input.theme->spacing);
    EXPECT_NE(input, read_input(R"({"theme":{}})"));
}

// A `replaced` key in the theme is dropped, and an `extend` inside `extend` is ignored, leaving an
// empty extend.
TEST(InputForm, ReplacedAndNestedExtendAreSkipped) {
    EXPECT_EQ(read_input(R"({"theme":{"replaced":["colors"]}})"), read_input(R"({"theme":{}})"));
    const TailwindConfigInput input =
        read_input(R"({"theme":{"extend":{"extend":{"colors":{}}}}})");
    ASSERT_TRUE(input.theme && input.theme->extend);
    EXPECT_EQ(*input.theme->extend, ThemeConfigExtendInput{});
}

// Only the given rem field is set; the others, including the nested baseResolution, stay absent.
TEST(InputForm, PartialRemSettings) {
    const TailwindConfigInput input = read_input(R"({"theme":{"rem":{"base":20}}})");
    ASSERT_TRUE(input.theme && input.theme->rem);
    EXPECT_EQ(input.theme->rem->base, 20.0);
    EXPECT_FALSE(input.theme->rem->min);
    EXPECT_FALSE(input.theme->rem->baseResolution);
}

// framework also reads from an object whose only key is the variant name. pinnedUnder keeps its
// case here, unlike the built configuration, which lower-cases it.
TEST(InputForm, EveryFieldReads) {
    const TailwindConfigInput input = read_input(R"json({
        "preflight": false, "framework": {"vide": null},
        "theme": {"colors": {"brand": {}}, "spacing": {"18": "new UDim(0, 72)"},
                  "fontFamily": {}, "screens": {"md": 800},
                  "rem": {"min": 100, "baseResolution": {"y": 1080}, "pinnedUnder": ["SurfaceGui"]},
                  "extend": {"colors": {"red": "Color3.fromRGB(255, 0, 0)"}, "radius": {},
                             "rem": {"base": 24}}},
        "plugins": {"motion": {"module": "m"}}
    })json");
    EXPECT_EQ(input.preflight, false);
    EXPECT_EQ(input.framework, Framework::Vide);
    const ThemeConfigInput& theme = *input.theme;
    EXPECT_TRUE(theme.colors->at("brand").as_palette()->empty());
    EXPECT_EQ(theme.spacing->at("18"), "new UDim(0, 72)");
    EXPECT_TRUE(theme.fontFamily->empty());
    EXPECT_EQ(theme.screens->at("md"), 800u);
    EXPECT_EQ(theme.rem->min, 100.0);
    EXPECT_EQ(theme.rem->baseResolution->y, 1080.0);
    EXPECT_FALSE(theme.rem->baseResolution->x);
    EXPECT_EQ(theme.rem->pinnedUnder, std::vector<std::string>{"SurfaceGui"});
    EXPECT_EQ(*theme.extend->colors->at("red").as_single(), "Color3.fromRGB(255, 0, 0)");
    EXPECT_TRUE(theme.extend->radius->empty());
    EXPECT_EQ(theme.extend->rem->base, 24.0);
    EXPECT_EQ(input.plugins->motion->module, "m");
}

// 100,000 levels of arrays under unknown keys are skipped without tripping the recursion limit,
// and the known fields after them still read.
TEST(InputForm, DeeplyNestedValuesUnderUnknownKeysAreSkipped) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const TailwindConfigInput input =
        read_input(R"({"extra":)" + deep + R"(,"theme":{"x":)" + deep + R"(},"preflight":false})");
    EXPECT_EQ(input.preflight, false);
    EXPECT_TRUE(input.theme);
}

// A preset is itself a full input, so it may carry its own presets.
TEST(InputForm, PresetsNest) {
    const TailwindConfigInput input =
        read_input(R"({"presets": [{"presets": [{"preflight": false}]}]})");
    ASSERT_TRUE(input.presets && input.presets->size() == 1);
    const TailwindConfigInput& middle = input.presets->front();
    ASSERT_TRUE(middle.presets && middle.presets->size() == 1);
    EXPECT_EQ(middle.presets->front().preflight, false);
}

TEST(InputForm, EachPresetLevelCostsTwoLevelsOfNesting) {
    // The top-level object, then a list and an object per preset: 1 + 2 * 63 = 127 levels.
    EXPECT_TRUE(TailwindConfigInput::deserialize(nested_presets(63)));
    // With 64 levels, the 64th `[` opens depth 128 and reading fails there. Each `{"presets":[` is
    // 12 characters, so that `[` sits at index 64 × 12 − 1 = 767, which `find("[{}")` locates, and
    // the error names column 768.
    EXPECT_EQ(input_error(nested_presets(64)),
              "recursion limit exceeded at line 1 column " +
                  std::to_string(nested_presets(64).find("[{}") + 1));
}

// One invalid text and the exact error, position included, that reading it must give.
struct ErrorCase {
    std::string text;
    std::string error;
};

class InputErrors : public testing::TestWithParam<ErrorCase> {};

// Compares the whole text, so any change in wording or position fails the case.
TEST_P(InputErrors, ReportTextAndPosition) {
    EXPECT_EQ(input_error(GetParam().text), GetParam().error) << GetParam().text;
}

// Columns are 1-based. A wrong value is reported at its first character, e.g. the `5` in {"theme":
// 5} at column 11. A repeated key is reported at the opening quote of its second occurrence, a
// missing field at its object's closing brace, and trailing text at its first character. framework
// names are matched case-sensitively, so `Vide` is unknown.
INSTANTIATE_TEST_SUITE_P(
    InputForm, InputErrors,
    testing::Values(
        ErrorCase{R"({"preflight": true, "preflight": false})",
                  "duplicate field `preflight` at line 1 column 21"},
        ErrorCase{R"({"theme": null, "theme": {}})", "duplicate field `theme` at line 1 column 17"},
        ErrorCase{
            R"({"theme": 5})",
            "invalid type: integer `5`, expected struct ThemeConfigInput at line 1 column 11"},
        ErrorCase{
            "42",
            "invalid type: integer `42`, expected struct TailwindConfigInput at line 1 column 1"},
        ErrorCase{R"({"theme": {"extend": []}})",
                  "invalid type: sequence, expected struct ThemeConfigExtendInput at line 1 column "
                  "22"},
        ErrorCase{R"({"theme": {"rem": "x"}})",
                  "invalid type: string \"x\", expected struct RemConfigInput at line 1 column 19"},
        ErrorCase{
            R"({"theme": {"rem": {"baseResolution": true}}})",
            "invalid type: boolean `true`, expected struct RemResolutionInput at line 1 column "
            "38"},
        ErrorCase{R"({"theme": {"screens": {"sm": -1}}})",
                  "invalid value: integer `-1`, expected u32 at line 1 column 30"},
        ErrorCase{R"({"theme": {"screens": {"sm": 640.5}}})",
                  "invalid type: floating point `640.5`, expected u32 at line 1 column 30"},
        ErrorCase{R"({"theme": {"colors": {"a": null}}})",
                  "data did not match any variant of untagged enum ColorValue at line 1 column 28"},
        ErrorCase{R"({"presets": [null]})",
                  "invalid type: null, expected struct TailwindConfigInput at line 1 column 14"},
        ErrorCase{R"({"presets": [], "preflight": "yes"})",
                  "invalid type: string \"yes\", expected a boolean at line 1 column 30"},
        ErrorCase{R"({"framework": "Vide"})",
                  "unknown variant `Vide`, expected `react` or `vide` at line 1 column 15"},
        ErrorCase{R"({"plugins": {"motion": {}}})", "missing field `module` at line 1 column 25"},
        ErrorCase{R"({"theme": {"rem": {"pinnedUnder": [null]}}})",
                  "invalid type: null, expected a string at line 1 column 36"},
        ErrorCase{R"({} {})", "trailing characters at line 1 column 4"},
        ErrorCase{"", "EOF while parsing a value at line 1 column 1"}));

} // namespace
} // namespace tolv
