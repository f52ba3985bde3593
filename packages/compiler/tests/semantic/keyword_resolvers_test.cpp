/*
 * Tests the keyword and number resolvers that turn the value part of a utility into target
 * property text, a typed value or nothing. Most tests are tables of input text and the expected
 * result, with none or nullptr meaning no result. The text_or_none, px and rem helpers build the
 * expected optionals and ArbitraryValue objects. The z-index resolver alone also appends
 * Diagnostic records, and those tests check their codes and tokens through the fixture's codes
 * helper. Other tests cover classifying stroke and border payloads into widths, unsupported forms
 * or colour keys, and the fixed lookup tables, which are compared byte for byte.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tolv/keyword_resolvers.hpp>

#include "resolver_fixture.hpp"

namespace tolv {
namespace {

using testing::codes;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Marks a case expected to give std::nullopt.
constexpr const char* none = nullptr;

// Turns a nullable C string into the optional a resolver returns. It is templated so it can
// compare against both std::string and std::string_view results.
template <typename Text>
std::optional<Text> text_or_none(const char* text) {
    return text ? std::optional<Text>(text) : std::nullopt;
}

struct TextCase {
    const char* value;
    const char* result;
};

// Builds the expected pixel length for comparisons against resolver results.
ArbitraryValue px(double n) {
    return ArbitraryValue{ArbitraryValue::Px, n};
}

ArbitraryValue rem(double n) {
    return ArbitraryValue{ArbitraryValue::Rem, n};
}

// The text must be bracketed. Spaces are trimmed inside the brackets and between the number and
// its suffix. The expected suffix may be omitted, as "[45]" is accepted for deg. Signs and
// exponents are allowed, so "[+2e1]" gives 20. A different unit, no digits, inf, an overflow like
// 1e999, and hex are all rejected.
TEST(ArbitraryNumberResolver, ReadsTheBracketedNumberWithItsSuffix) {
    struct Case {
        const char* text;
        const char* suffix;
        std::optional<double> number;
    };
    const Case cases[] = {
        {"[45deg]", "deg", 45},         {"[ 45 deg ]", "deg", 45},   {"[45]", "deg", 45},
        {"[-1.5]", "", -1.5},           {"[+2e1]", "", 20},          {"[1.2px]", "", std::nullopt},
        {"[deg]", "deg", std::nullopt}, {"[]", "", std::nullopt},    {"[", "", std::nullopt},
        {"45", "", std::nullopt},       {"[inf]", "", std::nullopt}, {"[1e999]", "", std::nullopt},
        {"[0x10]", "", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse_arbitrary_number(c.text, c.suffix), c.number) << c.text;
    }
}

// A resolved value is written as a plain decimal integer: leading zeros go ("[ 007 ]" → "7") and
// "[1e2]" becomes "100". Both int32 limits are accepted, and successful cases add no diagnostic.
TEST(ZIndexResolver, ResolvesStepsAndWholeArbitraryNumbers) {
    const TextCase cases[] = {
        {"0", "0"},
        {"50", "50"},
        {"[7]", "7"},
        {"[ 007 ]", "7"},
        {"[-3]", "-3"},
        {"[1e2]", "100"},
        {"[2147483647]", "2147483647"},
        {"[-2147483648]", "-2147483648"},
    };
    for (const TextCase& c : cases) {
        std::vector<Diagnostic> diagnostics;
        EXPECT_EQ(resolve_z_index_value(c.value, "z-x", diagnostics), c.result) << c.value;
        EXPECT_THAT(diagnostics, IsEmpty()) << c.value;
    }
}

// Each failure yields std::nullopt and exactly one diagnostic whose token is the full token passed
// in, variant prefix included. Bare values must be listed steps without a sign. Bracketed values
// must be whole numbers inside int32, so 2147483648, one past the limit, is rejected.
TEST(ZIndexResolver, ReportsWhatItCannotResolve) {
    struct Case {
        const char* value;
        const char* code;
    };
    const Case cases[] = {
        {"", "unsupported-z-index-value"},
        {"5", "unsupported-z-index-value"},
        {"+10", "unsupported-z-index-value"},
        {"auto", "unsupported-z-index-auto"},
        {"[2.5]", "unsupported-arbitrary-z-index"},
        {"[]", "unsupported-arbitrary-z-index"},
        {"[abc]", "unsupported-arbitrary-z-index"},
        {"[2147483648]", "unsupported-arbitrary-z-index"},
        {"[1e300]", "unsupported-arbitrary-z-index"},
    };
    for (const Case& c : cases) {
        std::vector<Diagnostic> diagnostics;
        EXPECT_EQ(resolve_z_index_value(c.value, "md:z-x", diagnostics), std::nullopt) << c.value;
        ASSERT_THAT(codes(diagnostics), ElementsAre(c.code)) << c.value;
        EXPECT_EQ(diagnostics[0].token, "md:z-x");
    }
    // The message quotes the token argument, not the value, so "z-5" appears in the text.
    std::vector<Diagnostic> diagnostics;
    resolve_z_index_value("5", "z-5", diagnostics);
    EXPECT_EQ(diagnostics[0].message, "Tailwind `z-5` is not supported yet; supported values are "
                                      "z-0, z-10, z-20, z-30, z-40, and z-50.");
}

// Negation flips the sign of the result: "[-90]" negated gives "90", and zero stays "0" rather
// than "-0". Bare values must be listed steps without a sign. Bracketed degrees may drop the deg
// suffix.
TEST(RotationResolver, ResolvesStepsAndDegrees) {
    struct Case {
        const char* value;
        bool negated;
        const char* degrees;
    };
    const Case cases[] = {
        {"45", false, "45"},    {"45", true, "-45"},      {"0", true, "0"},
        {"180", false, "180"},  {"[30deg]", false, "30"}, {"[1.5deg]", true, "-1.5"},
        {"[-90]", true, "90"},  {"5", false, none},       {"+45", false, none},
        {"[abc]", false, none}, {"", false, none},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resolve_rotation_value(c.value, c.negated), text_or_none<std::string>(c.degrees))
            << c.value << " " << c.negated;
    }
}

// first, last and none map to -9999, 9999 and 0 and cannot be negated. Integers accept a sign and
// leading zeros, and "-0" becomes "0". Negating -2147483648 would give 2147483648, which is
// outside int32, so it is rejected. A bare sign, a decimal point and a leading space are rejected
// too.
TEST(LayoutOrderResolver, ResolvesKeywordsAndSignedIntegers) {
    struct Case {
        const char* value;
        bool negated;
        const char* order;
    };
    const Case cases[] = {
        {"first", false, "-9999"},
        {"last", false, "9999"},
        {"none", false, "0"},
        {"first", true, none},
        {"3", false, "3"},
        {"+5", false, "5"},
        {"-0", false, "0"},
        {"007", false, "7"},
        {"3", true, "-3"},
        {"-3", true, "3"},
        {"0", true, "0"},
        {"-0", true, "0"},
        {"2147483647", false, "2147483647"},
        {"2147483647", true, "-2147483647"},
        {"-2147483648", false, "-2147483648"},
        {"-2147483648", true, none},
        {"2147483648", false, none},
        {"-", false, none},
        {"+", false, none},
        {"3.0", false, none},
        {" 3", false, none},
        {"", false, none},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resolve_layout_order_value(c.value, c.negated),
                  text_or_none<std::string>(c.order))
            << c.value << " " << c.negated;
    }
}

// Grid counts must be integers from 1 to 12, with an optional '+' and leading zeros. Durations are
// whole milliseconds turned into seconds, so 150 gives 0.15. The largest accepted value is
// 4294967295, and one more is rejected, as are decimals, negatives and exponents.
TEST(CountResolver, ReadGridCellsAndDurations) {
    const TextCase grid[] = {{"1", "1"},   {"12", "12"}, {"+4", "4"},  {"04", "4"},
                             {"13", none}, {"0", none},  {"-1", none}, {"", none}};
    for (const TextCase& c : grid) {
        EXPECT_EQ(resolve_grid_cell_count(c.value), text_or_none<std::string>(c.result)) << c.value;
    }
    EXPECT_EQ(resolve_duration_seconds("150"), 0.15);
    EXPECT_EQ(resolve_duration_seconds("+0"), 0.0);
    EXPECT_EQ(resolve_duration_seconds("4294967295"), 4294967.295);
    for (const char* value : {"1.5", "-100", "", "4294967296", "1e3"}) {
        EXPECT_EQ(resolve_duration_seconds(value), std::nullopt) << value;
    }
}

// Bracketed values must be unitless finite numbers. Keywords map to fixed multipliers, while bare
// numbers and capitalised keywords are rejected.
TEST(LineHeightResolver, ResolvesNumbersAndKeywords) {
    const TextCase cases[] = {
        {"[1.2]", "1.2"},  {"[ 2 ]", "2"},    {"none", "1"},        {"tight", "1.25"},
        {"snug", "1.375"}, {"normal", "1.5"}, {"relaxed", "1.625"}, {"loose", "2"},
        {"[1.2px]", none}, {"6", none},       {"Tight", none},      {"[inf]", none},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(resolve_line_height_value(c.value), text_or_none<std::string>(c.result))
            << c.value;
    }
}

// Results are printed with at most ten decimals: 4/3 gives 1.3333333333, and 16/9 rounds up to
// 1.7777777778. Both parts must be positive, and there must be at most one slash. "[1e300/1e-300]"
// overflows to infinity and "[1e-300/1e300]" underflows to zero, so both are rejected.
TEST(AspectRatioResolver, ResolvesKeywordsAndPositiveRatios) {
    const TextCase cases[] = {
        {"video", "1.7777777778"},
        {"square", "1"},
        {"[4/3]", "1.3333333333"},
        {"[16 / 10]", "1.6"},
        {"[2]", "2"},
        {"[ 0.5 ]", "0.5"},
        {"[0/1]", none},
        {"[4/0]", none},
        {"[-1]", none},
        {"[1/-2]", none},
        {"[4/3/2]", none},
        {"[/]", none},
        {"[]", none},
        {"4/3", none},
        {"[1e300/1e-300]", none},
        {"[1e-300/1e300]", none},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(resolve_aspect_ratio_value(c.value), text_or_none<std::string>(c.result))
            << c.value;
    }
}

// Only the exact step text matches, so "050" fails even though it reads as 50. Results are string
// views, such as "105" → "1.05".
TEST(ScaleResolver, ResolvesTheUniformSteps) {
    const TextCase cases[] = {{"0", "0"},   {"50", "0.5"}, {"105", "1.05"}, {"150", "1.5"},
                              {"100", "1"}, {"80", none},  {"050", none},   {"", none}};
    for (const TextCase& c : cases) {
        EXPECT_EQ(resolve_scale_value(c.value), text_or_none<std::string_view>(c.result))
            << c.value;
    }
}

// Bare `border` (std::nullopt) is 1px. Bare widths 0 and 4 resolve, while 3 and 8 do not.
// Bracketed px and rem lengths keep their unit, and colours, percentages and empty brackets give
// std::nullopt.
TEST(BorderThicknessResolver, ResolvesBareWidthsAndLengths) {
    EXPECT_EQ(resolve_border_thickness_value(std::nullopt), px(1));
    EXPECT_EQ(resolve_border_thickness_value("0"), px(0));
    EXPECT_EQ(resolve_border_thickness_value("4"), px(4));
    EXPECT_EQ(resolve_border_thickness_value("[3px]"), px(3));
    EXPECT_EQ(resolve_border_thickness_value("[ 0.25rem ]"), rem(0.25));
    for (const char* value : {"3", "8", "", "red-500", "[50%]", "[abc]", "[]"}) {
        EXPECT_EQ(resolve_border_thickness_value(value), std::nullopt) << value;
    }
}

// A ring value that parses as a number but is not a supported width, such as 3, 1.5 or 1e999, is
// an unsupported form. "inf", "none", the empty value and bracketed colours count as colour keys.
// For outline, "none" and "hidden" mean zero width.
TEST(StrokePayloadResolver, TellsWidthsFromUnsupportedFormsAndColours) {
    using Kind = StrokePayload;
    struct Case {
        UtilityFamily family;
        const char* value;
        StrokePayload payload;
    };
    const auto width = [](ArbitraryValue length) { return Kind{Kind::StrokeWidth{length}}; };
    const Kind unsupported{Kind::UnsupportedForm{}};
    const Kind color{Kind::ColorKey{}};
    const Case cases[] = {
        {UtilityFamily::Ring, "2", width(px(2))},
        {UtilityFamily::Ring, "8", width(px(8))},
        {UtilityFamily::Ring, "[3px]", width(px(3))},
        {UtilityFamily::Ring, "[0.5rem]", width(rem(0.5))},
        {UtilityFamily::Ring, "3", unsupported},
        {UtilityFamily::Ring, "1.5", unsupported},
        // A number too large to resolve is still a number, not a colour key.
        {UtilityFamily::Ring, "1e999", unsupported},
        {UtilityFamily::Ring, "inf", color},
        {UtilityFamily::Ring, "offset-2", unsupported},
        {UtilityFamily::Ring, "inset", unsupported},
        {UtilityFamily::Ring, "red-500", color},
        {UtilityFamily::Ring, "none", color},
        {UtilityFamily::Ring, "", color},
        {UtilityFamily::Ring, "[#fff]", color},
        {UtilityFamily::Outline, "none", width(px(0))},
        {UtilityFamily::Outline, "hidden", width(px(0))},
        {UtilityFamily::Outline, "dashed", unsupported},
        {UtilityFamily::Border, "solid", unsupported},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(classify_stroke_payload(c.family, c.value), c.payload) << c.value;
    }
    // Checks the accessors: as_stroke_width yields the length only for a width payload.
    const StrokePayload payload = classify_stroke_payload(UtilityFamily::Ring, "4");
    ASSERT_TRUE(payload.as_stroke_width());
    EXPECT_EQ(*payload.as_stroke_width(), px(4));
    EXPECT_TRUE(unsupported.is_unsupported_form());
    EXPECT_TRUE(color.is_color_key());
}

// True for side prefixes, border styles, opacity forms, modifiers that are not numbers or are
// above 100, and unsupported widths with or without a modifier. False for the empty value, colours
// with valid modifiers, supported widths, bracketed lengths, "inf", "nan" and unknown words such
// as "dashed-x".
TEST(BorderPayloadResolver, KnowsTheFormsRejectedOutright) {
    for (const char* value : {"t", "x", "solid", "double", "x-2", "t-4", "l-red-500", "opacity-50",
                              "red-500/150", "a/b", "3", "8", "1.5", "3/50", "1e999", "1e999/50"}) {
        EXPECT_TRUE(is_known_unsupported_border_payload(value)) << value;
    }
    for (const char* value : {"", "red-500", "red-500/50", "transparent", "0", "1", "2", "4",
                              "2/50", "[3px]", "dashed-x", "top", "inf", "nan"}) {
        EXPECT_FALSE(is_known_unsupported_border_payload(value)) << value;
    }
}

// Bare `transition` turns on the "all" group and "none" turns everything off. Only the five
// lower-case group names are accepted; anything else, including the empty value, is not supported.
TEST(TransitionResolver, TogglesPropertyGroups) {
    EXPECT_EQ(resolve_transition_toggle(std::nullopt),
              TransitionToggle{TransitionToggle::On{"all"}});
    EXPECT_TRUE(resolve_transition_toggle("none").is_off());
    for (const char* group : {"all", "colors", "opacity", "transform", "shadow"}) {
        const TransitionToggle toggle = resolve_transition_toggle(group);
        ASSERT_TRUE(toggle.as_on()) << group;
        EXPECT_EQ(*toggle.as_on(), group);
    }
    for (const char* value : {"bogus", "", "All"}) {
        EXPECT_TRUE(resolve_transition_toggle(value).is_not_supported()) << value;
    }
}

// The bare `shadow` has its own preset, distinct from sm. none, inner and the empty value give
// std::nullopt.
TEST(ShadowResolver, ResolvesThePresets) {
    struct Case {
        std::optional<std::string_view> size;
        std::optional<ShadowPreset> preset;
    };
    const Case cases[] = {
        {std::nullopt, ShadowPreset{"0.9", 3, 1, 0}},
        {"sm", ShadowPreset{"0.95", 2, 1, 0}},
        {"md", ShadowPreset{"0.9", 6, 4, -1}},
        {"lg", ShadowPreset{"0.9", 15, 10, -3}},
        {"xl", ShadowPreset{"0.9", 25, 20, -5}},
        {"2xl", ShadowPreset{"0.75", 50, 25, -12}},
        {"none", std::nullopt},
        {"inner", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        // value_or gives the bare case a readable label in failure output.
        EXPECT_EQ(resolve_shadow_preset(c.size), c.preset) << c.size.value_or("(bare)");
    }
}

// Each of the four presets must resolve by its own name and have a description. Easing words map
// to a style and direction pair, and "out-in" is rejected.
TEST(MotionResolver, ResolvesAnimationsAndEasing) {
    ASSERT_EQ(animation_presets().size(), 4u);
    for (const AnimationPreset& preset : animation_presets()) {
        EXPECT_EQ(resolve_animation_value(preset.name), preset.name);
        EXPECT_FALSE(preset.description.empty());
    }
    EXPECT_EQ(animation_presets()[0].description, "Loop Rotation a full turn every second.");
    EXPECT_EQ(resolve_animation_value("ping"), std::nullopt);
    EXPECT_EQ(resolve_ease_value("linear"), (EaseValue{"Linear", "InOut"}));
    EXPECT_EQ(resolve_ease_value("in"), (EaseValue{"Quad", "In"}));
    EXPECT_EQ(resolve_ease_value("out"), (EaseValue{"Quad", "Out"}));
    EXPECT_EQ(resolve_ease_value("in-out"), (EaseValue{"Quad", "InOut"}));
    EXPECT_EQ(resolve_ease_value("out-in"), std::nullopt);
}

// Bare `flex` (std::nullopt) means horizontal, but an empty value is rejected.
TEST(FlexDirectionResolver, BareFlexIsHorizontal) {
    EXPECT_EQ(resolve_flex_direction_value(std::nullopt), "Enum.FillDirection.Horizontal");
    EXPECT_EQ(resolve_flex_direction_value("row"), "Enum.FillDirection.Horizontal");
    EXPECT_EQ(resolve_flex_direction_value("col"), "Enum.FillDirection.Vertical");
    EXPECT_EQ(resolve_flex_direction_value(""), std::nullopt);
    EXPECT_EQ(resolve_flex_direction_value("row-reverse"), std::nullopt);
}

using TableResolver = std::optional<std::string_view> (*)(std::string_view);

// name only labels failures. Because resolve is a plain function pointer, every resolver listed
// must take and return exactly these string-view types.
struct TableCase {
    const char* name;
    TableResolver resolve;
    const char* value;
    const char* result;
};

// Lookups are exact, with no trimming or case folding, as " center" and "Center" show. The plain
// justify table lacks "between", which only the flex table maps. Gradient directions accept only
// the listed order, so "rt" fails where "tr" would be expected.
TEST(KeywordTableResolvers, MapValuesExactly) {
    const TableCase cases[] = {
        {"justify", resolve_justify_value, "center", "Enum.HorizontalAlignment.Center"},
        {"justify", resolve_justify_value, "end", "Enum.HorizontalAlignment.Right"},
        {"justify", resolve_justify_value, "between", none},
        {"justify flex", resolve_justify_flex_value, "between", "SpaceBetween"},
        {"justify flex", resolve_justify_flex_value, "stretch", "Fill"},
        {"items", resolve_align_items_value, "start", "Enum.VerticalAlignment.Top"},
        {"items", resolve_align_items_value, "stretch", none},
        {"self", resolve_align_self_value, "auto", "Automatic"},
        {"self", resolve_align_self_value, "stretch", "Stretch"},
        {"flex item", resolve_flex_item_mode, "flex-1", "Fill"},
        {"flex item", resolve_flex_item_mode, "flex-initial", "Shrink"},
        {"flex item", resolve_flex_item_mode, "grow-0", "None"},
        {"flex item", resolve_flex_item_mode, "1", none},
        {"overscroll", resolve_overscroll_value, "contain", "WhenScrollable"},
        {"whitespace", resolve_whitespace_value, "nowrap", "false"},
        {"object", resolve_object_fit_value, "cover", "Crop"},
        {"object", resolve_object_fit_value, "tile", "Tile"},
        {"canvas", resolve_canvas_size_value, "auto-y", "Y"},
        {"scroll", resolve_scroll_direction_value, "xy", "XY"},
        {"pointer", resolve_pointer_events_value, "none", "false"},
        {"text x", resolve_text_x_alignment_value, "right", "Enum.TextXAlignment.Right"},
        {"text x", resolve_text_x_alignment_value, "justify", none},
        {"text y", resolve_text_y_alignment_value, "middle", "Enum.TextYAlignment.Center"},
        {"transform", resolve_text_transform_value, "uppercase", "upper"},
        {"transform", resolve_text_transform_value, "normal-case", "none"},
        {"decoration", resolve_text_decoration_value, "line-through", "strike"},
        {"font style", resolve_font_style_value, "not-italic", "Normal"},
        {"gradient", resolve_gradient_rotation, "r", "0"},
        {"gradient", resolve_gradient_rotation, "tl", "225"},
        {"gradient", resolve_gradient_rotation, "rt", none},
        {"line join", resolve_line_join_value, "miter", "Miter"},
        {"origin", resolve_anchor_point_value, "center", "new Vector2(0.5, 0.5)"},
        {"origin", resolve_anchor_point_value, "bottom-left", "new Vector2(0, 1)"},
        {"origin", resolve_anchor_point_value, "Center", none},
        {"origin", resolve_anchor_point_value, " center", none},
    };
    // Prints the table name with the value so a failing row is identifiable among several
    // resolvers.
    for (const TableCase& c : cases) {
        EXPECT_EQ(c.resolve(c.value), text_or_none<std::string_view>(c.result))
            << c.name << ": " << c.value;
    }
}

} // namespace
} // namespace tolv
