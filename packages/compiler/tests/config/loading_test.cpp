/*
 * Tests configuration loading. parse_config_with_diagnostic takes optional JSON text and returns a
 * LoadedConfig with diagnostics: missing text gives a copy of the defaults, and a text whose shape
 * declares the input form is read as one and merged over the defaults. Other texts are taken as a
 * resolved form when they read as one, else read as an input form; if nothing reads, the defaults
 * come back with one error quoting the input-form reader. load_config_over_defaults shares the
 * defaults uncopied when only the framework is set, and custom variant names that
 * custom_variant_problem rejects are pruned with one warning each.
 */
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include <tolv/config_input.hpp>
#include <tolv/config_loading.hpp>
#include <tolv/config_merge.hpp>
#include <tolv/default_config.hpp>

#include "config/input_form_shape.hpp"

namespace tolv {
namespace {

// Rebuilds the wording of the invalid-config-json diagnostic around a reader's error text, so
// tests can compare whole messages.
std::string config_error_message(std::string_view reader_error) {
    return "configJson is not a valid tolv config (" + std::string(reader_error) +
           "); compiling against the default theme instead.";
}

// Starts from a clone of the shared defaults, so the change never touches default_config_ref.
TailwindConfig defaults_with(const std::function<void(TailwindConfig&)>& change) {
    TailwindConfig config = default_config_ref().clone();
    change(config);
    return config;
}

// Starts from a default-constructed TailwindConfig, which is what a resolved form with no sections
// reads as.
TailwindConfig bare_with(const std::function<void(TailwindConfig&)>& change) {
    TailwindConfig config;
    change(config);
    return config;
}

struct ReadableCase {
    std::optional<std::string_view> text;
    TailwindConfig expected;
};

class LoadsWithoutDiagnostics : public testing::TestWithParam<ReadableCase> {};

// Configurations are compared by their serialised text, and config_read_error must report nothing
// for each readable text.
TEST_P(LoadsWithoutDiagnostics, GivesTheExpectedConfiguration) {
    const LoadedConfig loaded = parse_config_with_diagnostic(GetParam().text);
    EXPECT_TRUE(loaded.diagnostics.empty());
    EXPECT_EQ(loaded.config.serialize(), GetParam().expected.serialize());
    if (GetParam().text) {
        EXPECT_EQ(config_read_error(*GetParam().text), std::nullopt);
    }
}

// Leaves the starting configuration as it is.
const auto no_change = [](TailwindConfig&) {};

INSTANTIATE_TEST_SUITE_P(
    Forms, LoadsWithoutDiagnostics,
    testing::Values(
        // No text at all is the caller having no configuration.
        ReadableCase{std::nullopt, defaults_with(no_change)},
        // A resolved form is taken as read: absent sections are empty, not the defaults.
        ReadableCase{"{}", bare_with(no_change)},
        ReadableCase{R"json({"theme": {"colors": {"brand": "Color3.fromRGB(1, 2, 3)"}}})json",
                     bare_with([](TailwindConfig& c) {
                         c.theme.colors = {{"brand", ColorValue{"Color3.fromRGB(1, 2, 3)"}}};
                     })},
        // A colour named "extend" is no `theme.extend`.
        ReadableCase{R"json({"theme": {"colors": {"extend": "Color3.fromRGB(1, 2, 3)"}}})json",
                     bare_with([](TailwindConfig& c) {
                         c.theme.colors = {{"extend", ColorValue{"Color3.fromRGB(1, 2, 3)"}}};
                     })},
        ReadableCase{R"json({"theme": {"fontFamily": {"presets": "x"}}})json",
                     bare_with([](TailwindConfig& c) {
                         // A `presets` key below the top level does not declare the input form
                         // either.
                         c.theme.fontFamily = {{"presets", "x"}};
                     })},
        // Declared input forms merge over the defaults.
        ReadableCase{
            R"json({"theme": {"extend": {"colors": {"brand": "Color3.fromRGB(1, 2, 3)"}}}})json",
            defaults_with([](TailwindConfig& c) {
                // emplace adds brand beside the default colours, because extend merges into them
                // rather than replacing them.
                c.theme.colors.emplace("brand", ColorValue{"Color3.fromRGB(1, 2, 3)"});
            })},
        ReadableCase{R"json({"presets": []})json", defaults_with(no_change)},
        ReadableCase{R"json({"presets": null})json", defaults_with(no_change)},
        ReadableCase{R"json({"theme": {"extend": null}})json", defaults_with(no_change)},
        // Texts that fail as resolved forms and read as input forms.
        ReadableCase{R"json({"theme": {"rem": {"base": 20}}})json",
                     defaults_with([](TailwindConfig& c) { c.theme.rem.base = 20.0; })},
        ReadableCase{R"json({"theme": null})json", defaults_with(no_change)},
        ReadableCase{R"json({"theme": {"replaced": 5}})json", defaults_with(no_change)}));

class FallsBackToDefaults : public testing::TestWithParam<std::string_view> {};

// Whichever way the text went, the user sees the input-form reader's error.
TEST_P(FallsBackToDefaults, WithTheInputFormError) {
    const std::string_view text = GetParam();
    // The input-form reader is run directly to get the expected error text, and each case must
    // fail it.
    const JsonResult<TailwindConfigInput> input = TailwindConfigInput::deserialize(text);
    ASSERT_FALSE(input);
    const LoadedConfig loaded = parse_config_with_diagnostic(text);
    ASSERT_EQ(loaded.diagnostics.size(), 1u);
    // One error with the invalid-config-json code; the last two fields stay empty.
    EXPECT_EQ(loaded.diagnostics[0],
              (Diagnostic{"error", "invalid-config-json",
                          config_error_message(input.error().text()), std::nullopt, std::nullopt}));
    // The fallback equals the shared defaults by value.
    EXPECT_TRUE(loaded.config == default_config_ref());
    // config_read_error returns the same reader text that the message quotes.
    EXPECT_EQ(config_read_error(text), input.error().text());
}

// The cases are empty text, a bare number, trailing text, a wrong field type after presets,
// truncated JSON, a negative screen width, two variant entries the reader rejects and a repeated
// theme key.
INSTANTIATE_TEST_SUITE_P(
    Unreadable, FallsBackToDefaults,
    testing::Values("", "42", "{\"preflight\": true} x",
                    R"json({"presets": [], "preflight": "yes"})json", R"json({"presets": [)json",
                    R"json({"theme": {"screens": {"sm": -1}}})json",
                    R"json({"plugins": {"variants": {"v": {"attribute": "a"}}}})json",
                    R"json({"plugins": {"variants": {"hover": 1}}})json",
                    R"json({"theme": {"extend": {}}, "theme": {}})json"));

TEST(ConfigLoading, ErrorMessageQuotesReaderTextAndPosition) {
    const LoadedConfig empty = parse_config_with_diagnostic("");
    ASSERT_EQ(empty.diagnostics.size(), 1u);
    // Only the start of the quoted reader text is checked, so the exact position need not be
    // restated.
    EXPECT_NE(empty.diagnostics[0].message.find("(EOF while parsing a value at line "),
              std::string::npos);

    const LoadedConfig number = parse_config_with_diagnostic("42");
    ASSERT_EQ(number.diagnostics.size(), 1u);
    EXPECT_TRUE(number.diagnostics[0].message.starts_with(
        "configJson is not a valid tolv config (invalid type: integer `42`, expected struct "
        "TailwindConfigInput at line 1 column "));
}

// Wraps the text once per level, so 70 levels place the innermost `{}` at depth 1 + 2 × 70 = 141.
std::string nested_presets(int levels) {
    std::string json = "{}";
    for (int i = 0; i < levels; ++i) {
        json = R"json({"presets": [)json" + json + "]}";
    }
    return json;
}

TEST(ConfigLoading, PresetsNestedBeyondTheReadersLimitAreReported) {
    // Each preset level costs two levels of nesting; the readers stop at 127.
    const LoadedConfig deep = parse_config_with_diagnostic(nested_presets(70));
    ASSERT_EQ(deep.diagnostics.size(), 1u);
    EXPECT_NE(deep.diagnostics[0].message.find("recursion limit exceeded"), std::string::npos);
    EXPECT_TRUE(deep.config == default_config_ref());

    // 62 levels reach depth 125 and read. The only preset is empty and adds nothing, so the result
    // equals the defaults.
    const LoadedConfig readable = parse_config_with_diagnostic(nested_presets(62));
    EXPECT_TRUE(readable.diagnostics.empty());
    EXPECT_TRUE(readable.config == default_config_ref());
}

struct ShapeCase {
    std::string text;
    bool input_form;
};

class InputFormShape : public testing::TestWithParam<ShapeCase> {};

// Only keys of the top-level object and of its theme object count, not values or deeper keys. A
// text that is not exactly one JSON object never declares the input form.
TEST_P(InputFormShape, DecidedByTopLevelAndThemeKeys) {
    EXPECT_EQ(config::declares_input_form(GetParam().text), GetParam().input_form);
}

// The 70-level text is recognised as an input form even though the readers reject its depth.
INSTANTIATE_TEST_SUITE_P(
    Texts, InputFormShape,
    testing::Values(ShapeCase{R"json({"presets": null})json", true},
                    ShapeCase{R"json({"theme": {"extend": null}})json", true},
                    ShapeCase{R"json({"theme": {"colors": {"extend": "x"}}})json", false},
                    ShapeCase{R"json({"theme": "extend", "x": "presets"})json", false},
                    ShapeCase{R"json({"x": {"presets": []}})json", false},
                    ShapeCase{R"json([{"presets": []}])json", false},
                    ShapeCase{R"json({"presets": [])json", false},
                    ShapeCase{R"json({"presets": []} x)json", false},
                    // A repeated key counts by its last occurrence.
                    ShapeCase{R"json({"theme": {"extend": {}}, "theme": {}})json", false},
                    ShapeCase{R"json({"theme": {}, "theme": {"extend": {}}})json", true},
                    ShapeCase{nested_presets(70), true}));

TEST(ConfigLoading, ReturnsAnIndependentCopy) {
    LoadedConfig loaded = parse_config_with_diagnostic(std::nullopt);
    // Clearing colours in the result leaves the shared defaults untouched, so the loader returns a
    // copy.
    loaded.config.theme.colors.clear();
    EXPECT_FALSE(default_config_ref().theme.colors.empty());
}

// Inputs that set nothing but perhaps the framework load as the shared defaults, uncopied, with
// that framework; each must be exactly what merging it over the defaults gives. Those that set
// something, even a default's own value, are merged into a configuration of their own.
struct OverDefaultsCase {
    std::string text;
    // True when the result must hold no configuration of its own.
    bool shared;
};

class LoadsOverDefaults : public testing::TestWithParam<OverDefaultsCase> {};

// Copies the configuration and overrides its framework, joining a shared result with the framework
// it carries separately.
TailwindConfig with_framework(const TailwindConfig& config, Framework framework) {
    TailwindConfig copy = config.clone();
    copy.framework = framework;
    return copy;
}

TEST_P(LoadsOverDefaults, SharesTheDefaultsOnlyWhenTheyApplyAsTheyAre) {
    const OverDefaultsCase& c = GetParam();
    const ConfigOverDefaults loaded = load_config_over_defaults(c.text);
    const LoadedConfig copied = parse_config_with_diagnostic(c.text);
    // An empty `own` means the defaults are shared. config() plus framework() must equal what the
    // copying loader gives, with the same number of diagnostics.
    EXPECT_EQ(!loaded.own.has_value(), c.shared) << c.text;
    EXPECT_EQ(with_framework(loaded.config(), loaded.framework()), copied.config) << c.text;
    EXPECT_EQ(loaded.diagnostics.size(), copied.diagnostics.size()) << c.text;
    // For a shared readable input, resolving it over a fresh clone of the defaults must change
    // nothing but the framework, so sharing loses nothing.
    if (c.shared && loaded.diagnostics.empty()) {
        JsonResult<TailwindConfigInput> input = TailwindConfigInput::deserialize(c.text);
        ASSERT_TRUE(input) << c.text;
        EXPECT_EQ(resolve_config_input_at(std::move(*input), default_config_ref().clone(), 0),
                  with_framework(default_config_ref(), loaded.framework()))
            << c.text;
    }
}

// Empty extend maps, an empty preset list and a framework keep the defaults shared. A preset,
// preflight, a theme colours map (even an empty one) or any extend entry forces a copy.
INSTANTIATE_TEST_SUITE_P(
    Texts, LoadsOverDefaults,
    testing::Values(
        OverDefaultsCase{R"({"theme":{"extend":{}}})", true},
        OverDefaultsCase{R"({"framework":"vide","theme":{"extend":{}}})", true},
        OverDefaultsCase{R"({"presets":[],"framework":"react"})", true},
        OverDefaultsCase{R"({"presets":[],"theme":{"extend":{"colors":{},"rem":{}}}})", true},
        OverDefaultsCase{R"({"theme":{"extend":{"spacing":{},"screens":{}}}})", true},
        // An unreadable text falls back to the defaults with its error.
        OverDefaultsCase{R"({"theme":{"extend":[]}})", true},
        OverDefaultsCase{R"json({"theme":{"extend":{"colors":{"x":"Color3.new(1, 0, 0)"}}}})json",
                         false},
        OverDefaultsCase{R"({"theme":{"extend":{"rem":{"base":16}}}})", false},
        OverDefaultsCase{R"({"presets":[{}],"theme":{"extend":{}}})", false},
        OverDefaultsCase{R"({"preflight":true,"theme":{"extend":{}}})", false},
        OverDefaultsCase{R"({"theme":{"colors":{},"extend":{}}})", false},
        // The resolved form is taken as it is read: `{}` has an empty theme.
        OverDefaultsCase{R"({})", false}));

struct VariantNameCase {
    // The candidate name and the reason expected for it, or nullopt when the name is accepted.
    std::string_view name;
    std::optional<std::string_view> problem;
};

class CustomVariantNames : public testing::TestWithParam<VariantNameCase> {};

TEST_P(CustomVariantNames, AgainstTheDefaultScreens) {
    // Judged against the default screens, which include sm.
    EXPECT_EQ(custom_variant_problem(GetParam().name, default_config_ref().theme.screens),
              GetParam().problem);
}

// Reason texts that custom_variant_problem returns; the pruning warning places them after "which".
constexpr std::string_view not_a_prefix = "is not a usable class prefix";
constexpr std::string_view built_in = "is a built-in tolv variant";
constexpr std::string_view range_or_attribute =
    "tolv reads as a breakpoint range or an inline attribute variant";
constexpr std::string_view breakpoint = "is already a breakpoint in `theme.screens`";

// The accepted names use only ASCII letters, digits, `-` and `_`, and none starts with `-` or `_`.
// A screen collides only as the whole name and case-sensitively, so `SM` and `2xl-wide` pass.
// `attr` passes while `attr-x` does not.
INSTANTIATE_TEST_SUITE_P(
    Names, CustomVariantNames,
    testing::Values(
        VariantNameCase{"sm", breakpoint}, VariantNameCase{"hover", built_in},
        VariantNameCase{"landscape", built_in}, VariantNameCase{"max-tablet", range_or_attribute},
        VariantNameCase{"attr-x", range_or_attribute}, VariantNameCase{"-x", not_a_prefix},
        VariantNameCase{"_x", not_a_prefix}, VariantNameCase{"x.y", not_a_prefix},
        VariantNameCase{"x:y", not_a_prefix}, VariantNameCase{"\xC3\xA9", not_a_prefix},
        VariantNameCase{"", not_a_prefix},
        // The first problem found wins: "max-" is checked before the screens.
        VariantNameCase{"max-", range_or_attribute}, VariantNameCase{"Dark", std::nullopt},
        VariantNameCase{"attr", std::nullopt}, VariantNameCase{"tablet_2", std::nullopt},
        VariantNameCase{"2xl-wide", std::nullopt}, VariantNameCase{"SM", std::nullopt}));

TEST(PruneInvalidVariants, RemovesOffendersInKeyOrderWithOneWarningEach) {
    // Offenders are removed and warned about in byte-wise key order, "hover" before "zz!", while
    // the valid "open" stays.
    const LoadedConfig loaded =
        parse_config_with_diagnostic(R"json({"presets": [], "plugins": {"variants": {
        "zz!": {"attribute": "a", "equals": true},
        "open": {"attribute": "State", "equals": "open"},
        "hover": {"attribute": "b", "equals": 1}}}})json");
    ASSERT_EQ(loaded.diagnostics.size(), 2u);
    EXPECT_EQ(loaded.diagnostics[0],
              (Diagnostic{"warning", "invalid-custom-variant",
                          "`plugins.variants` registered \"hover\", which is a built-in tolv "
                          "variant. The registration is ignored.",
                          std::nullopt, std::nullopt}));
    EXPECT_EQ(loaded.diagnostics[1].message,
              "`plugins.variants` registered \"zz!\", which is not a usable class prefix. The "
              "registration is ignored.");
    ASSERT_EQ(loaded.config.plugins.variants.size(), 1u);
    EXPECT_TRUE(loaded.config.plugins.variants.contains("open"));
}

TEST(PruneInvalidVariants, JudgesAgainstTheLoadedScreens) {
    const std::string_view variants =
        R"json("plugins": {"variants": {"sm": {"attribute": "a", "equals": true}}})json";
    // A resolved form without screens has no breakpoint to collide with.
    const LoadedConfig resolved = parse_config_with_diagnostic("{" + std::string(variants) + "}");
    EXPECT_TRUE(resolved.diagnostics.empty());
    EXPECT_TRUE(resolved.config.plugins.variants.contains("sm"));

    // Adding presets makes it an input form merged over the defaults, whose screens include sm, so
    // the variant is dropped with one warning.
    const LoadedConfig merged =
        parse_config_with_diagnostic(R"json({"presets": [], )json" + std::string(variants) + "}");
    ASSERT_EQ(merged.diagnostics.size(), 1u);
    EXPECT_TRUE(merged.config.plugins.variants.empty());
}

} // namespace
} // namespace tolv
