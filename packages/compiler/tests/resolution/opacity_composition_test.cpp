// Folding an alpha into an element's transparencies, its stroke and shadow helpers and its
// run-time rules; reading the alpha of an element's own classes.

#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <tolv/class_token.hpp>
#include <tolv/opacity_composition.hpp>

#include "family_fixture.hpp"

namespace tolv::testing {
namespace {

// One row for compose_transparency: the element's own transparency, the alpha folded into it, and
// the exact text expected back.
struct ComposeCase {
    double transparency;
    double alpha;
    std::string text;
};

TEST(ComposeTransparency, ClampsAndRoundsToSixDecimals) {
    // The rows fit 1 - (1 - transparency) * alpha, clamped to 0..1 and rounded to six decimals.
    // For example, 0.2 with 0.5 gives 1 - 0.8 * 0.5 = 0.6, and -3 with 1 gives -3, which clamps to
    // 0. A value within half a millionth of an end snaps to that end. A product that overflows,
    // such as (1 + 1e308) * 1e10, or a NaN alpha gives empty text.
    const ComposeCase cases[] = {
        {0.0, 0.5, "0.5"},
        {0.2, 0.5, "0.6"},
        {0.0, 1.0 / 3.0, "0.666667"},
        {0.0, 1.0, "0"},
        {1.0, 0.25, "1"},
        {-3.0, 1.0, "0"},
        {0.5, 2.0, "0"},
        {0.9999995, 1.0, "1"},
        {0.0000004, 1.0, "0"},
        {0.0, 0.999999, "0.000001"},
        {0.4, 0.5, "0.7"},
        {-1e308, 1e10, ""},
        {0.0, std::numeric_limits<double>::quiet_NaN(), ""},
    };
    for (const ComposeCase& row : cases) {
        // The rows have no names, so the streamed inputs identify which row failed.
        EXPECT_EQ(compose_transparency(row.transparency, row.alpha), row.text)
            << row.transparency << " with alpha " << row.alpha;
    }
}

// A named host case: the host tag (which may be absent), the props already on the element, the
// names written explicitly as attributes, the alpha, and the props expected afterwards in
// "Name=value" form.
struct InheritedCase {
    std::string name;
    std::optional<std::string> host;
    std::vector<PropEntry> props;
    std::vector<std::string> explicit_names;
    double alpha;
    std::vector<std::string> expected;
};

// Makes gtest print only the row name when it shows a parameter, not the vectors.
void PrintTo(const InheritedCase& row, std::ostream* out) {
    *out << row.name;
}

class InheritedOpacity : public ::testing::TestWithParam<InheritedCase> {};

// Only base props are checked. The alpha is written into the transparencies rather than stored, so
// opacityAlpha is still empty afterwards.
TEST_P(InheritedOpacity, WritesTheHostsTransparencies) {
    const InheritedCase& row = GetParam();
    StyleIr style;
    style.base.props = row.props;
    // The fourth argument turns on composing the runtime rules as well; LeftAloneWithoutRules
    // shows what false does.
    compose_inherited_opacity(style, row.host, row.explicit_names, true, row.alpha);
    EXPECT_EQ(describe_props(style.base.props), row.expected);
    EXPECT_EQ(style.opacityAlpha, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, InheritedOpacity,
    ::testing::Values(
        InheritedCase{"FrameWithout", "frame", {}, {}, 0.5, {"BackgroundTransparency=0.5"}},
        InheritedCase{"FrameWithExisting",
                      "frame",
                      {{"BackgroundTransparency", "0.2"}, {"Visible", "true"}},
                      {},
                      0.5,
                      {"Visible=true", "BackgroundTransparency=0.6"}},
        InheritedCase{"AlphaOneStillWrites", "frame", {}, {}, 1.0, {"BackgroundTransparency=0"}},
        InheritedCase{
            "ThirdAlpha", "scrollingframe", {}, {}, 1.0 / 3.0, {"BackgroundTransparency=0.666667"}},
        InheritedCase{"NoHost", std::nullopt, {}, {}, 0.5, {"BackgroundTransparency=0.5"}},
        InheritedCase{"OtherTag", "viewportframe", {}, {}, 0.5, {"BackgroundTransparency=0.5"}},
        InheritedCase{"TextLabelOrder",
                      "textlabel",
                      {{"TextTransparency", "0"}, {"TextColor3", "Color3.fromRGB(0, 0, 0)"}},
                      {},
                      0.5,
                      {"TextColor3=Color3.fromRGB(0, 0, 0)", "BackgroundTransparency=0.5",
                       "TextTransparency=0.5"}},
        InheritedCase{"ImageButton",
                      "imagebutton",
                      {},
                      {},
                      0.5,
                      {"BackgroundTransparency=0.5", "ImageTransparency=0.5"}},
        InheritedCase{"CanvasGroup", "canvasgroup", {}, {}, 0.25, {"GroupTransparency=0.75"}},
        InheritedCase{"ExplicitAttributeKept",
                      "textbox",
                      {{"BackgroundTransparency", "0.3"}},
                      {"BackgroundTransparency"},
                      0.5,
                      {"BackgroundTransparency=0.3", "TextTransparency=0.5"}},
        InheritedCase{"UnreadableCountsAsZero",
                      "frame",
                      {{"BackgroundTransparency", "inf"}},
                      {},
                      0.5,
                      {"BackgroundTransparency=0.5"}},
        InheritedCase{"FirstEntryIsRead",
                      "frame",
                      {{"BackgroundTransparency", "0.5"}, {"BackgroundTransparency", "0"}},
                      {},
                      0.5,
                      {"BackgroundTransparency=0.75"}}),
    [](const auto& info) { return info.param.name; });

// Only uistroke and uishadow helpers are composed; others, such as uicorner, gain no entry.
TEST(HelperTransparency, StrokeAndShadowOnly) {
    HelperEntry missing{"uistroke", {{"Thickness", "1"}}};
    // A missing Transparency reads as 0, so 1 - 1 * 0.5 = 0.5 is appended after the existing
    // props.
    compose_helper_transparency(missing, 0.5);
    EXPECT_EQ(describe_helpers({missing}),
              (std::vector<std::string>{"uistroke.Thickness=1", "uistroke.Transparency=0.5"}));

    // When Transparency appears twice, only the first entry is composed (0.4 gives 0.7); the
    // second stays at 0.9.
    HelperEntry stroke{"uistroke", {{"Transparency", "0.4"}, {"Transparency", "0.9"}}};
    compose_helper_transparency(stroke, 0.5);
    EXPECT_EQ(describe_helpers({stroke}),
              (std::vector<std::string>{"uistroke.Transparency=0.7", "uistroke.Transparency=0.9"}));

    // Only a whole decimal text is a number: words, blanks and hexadecimal are left alone.
    for (const char* value : {"shadowTransparency", " 0.4", "0x0"}) {
        HelperEntry text{"uishadow", {{"Transparency", value}}};
        compose_helper_transparency(text, 0.5);
        EXPECT_EQ(text.props.front().value, value);
    }

    HelperEntry corner{"uicorner", {{"CornerRadius", "new UDim(0, 4)"}}};
    compose_helper_transparency(corner, 0.5);
    EXPECT_EQ(corner.props.size(), 1u);
}

// Builds a hover-conditioned runtime rule that carries the given props and helpers.
RuntimeRule hover_rule(std::vector<PropEntry> props, std::vector<HelperEntry> helpers = {}) {
    return RuntimeRule{RuntimeCondition{RuntimeCondition::Hover{}},
                       StyleEffectBundle{std::move(props), std::move(helpers)}};
}

// Rule entries are composed where they stand, while base entries are moved to the end.
TEST(InheritedOpacityRules, ComposeNumericTransparenciesInPlace) {
    StyleIr style;
    style.base.helpers.push_back(HelperEntry{"uistroke", {{"Transparency", "0.4"}}});
    style.runtimeRules.push_back(hover_rule(
        {{"BackgroundTransparency", "0"}, {"BackgroundColor3", "Color3.fromRGB(0, 0, 0)"}},
        {HelperEntry{"uishadow", {}}}));
    style.runtimeRules.push_back(hover_rule({{"BackgroundColor3", "Color3.fromRGB(1, 1, 1)"},
                                             {"BackgroundTransparency", " 0"},
                                             {"TextTransparency", "0"}}));
    // Being explicit keeps BackgroundTransparency out of the base props, but the rule's own
    // BackgroundTransparency is still composed.
    const std::vector<std::string> explicit_names{"BackgroundTransparency"};
    compose_inherited_opacity(style, "frame", explicit_names, true, 0.5);

    EXPECT_TRUE(style.base.props.empty());
    // The base stroke's 0.4 becomes 1 - 0.6 * 0.5 = 0.7.
    EXPECT_EQ(describe_helpers(style.base.helpers),
              (std::vector<std::string>{"uistroke.Transparency=0.7"}));
    EXPECT_EQ(describe_props(style.runtimeRules[0].effects.props),
              (std::vector<std::string>{"BackgroundTransparency=0.5",
                                        "BackgroundColor3=Color3.fromRGB(0, 0, 0)"}));
    // A uishadow with no Transparency gains one at 0.5, just as on the base.
    EXPECT_EQ(describe_helpers(style.runtimeRules[0].effects.helpers),
              (std::vector<std::string>{"uishadow.Transparency=0.5"}));
    // Not a transparency of a frame, or not a number: left alone; nothing is added.
    EXPECT_EQ(describe_props(style.runtimeRules[1].effects.props),
              (std::vector<std::string>{"BackgroundColor3=Color3.fromRGB(1, 1, 1)",
                                        "BackgroundTransparency= 0", "TextTransparency=0"}));
}

// With the rules flag false, the base still gains its transparency, but the rule's value stays as
// written.
TEST(InheritedOpacityRules, LeftAloneWithoutRules) {
    StyleIr style;
    style.runtimeRules.push_back(hover_rule({{"BackgroundTransparency", "0"}}));
    compose_inherited_opacity(style, "frame", {}, false, 0.5);
    EXPECT_EQ(style.runtimeRules[0].effects.props.front().value, "0");
    EXPECT_EQ(describe_props(style.base.props),
              (std::vector<std::string>{"BackgroundTransparency=0.5"}));
}

// Extends the family theme with two plugin utilities. One expands to a class string that contains
// opacity-75; the other gives props directly and no opacity.
TailwindConfig opacity_plugin_theme() {
    TailwindConfig config = family_theme();
    config.plugins.utilities = {{"faded", PluginUtility{std::string("p-4 opacity-75")}},
                                {"glass", PluginUtility{PluginUtility::Props{{"A", "1"}}}}};
    return config;
}

// classes is the raw class text; alpha is the expected result, empty when no plain opacity class
// applies.
struct AlphaCase {
    std::string classes;
    std::optional<double> alpha;
};

TEST(StaticOpacityAlpha, LastPlainOpacityClass) {
    const TailwindConfig config = opacity_plugin_theme();
    // The last plain opacity class wins. Variant classes such as hover: and unknown values are
    // skipped. A plugin utility is expanded, so faded gives 0.75. Ideographic and no-break spaces
    // separate tokens just as ASCII blanks do.
    const AlphaCase cases[] = {
        {"opacity-50 opacity-75", 0.75},
        {"opacity-50 hover:opacity-100", 0.5},
        {"opacity-50 opacity-foo", 0.5},
        {"p-4 bg-red-500", std::nullopt},
        {"", std::nullopt},
        {"faded", 0.75},
        {"opacity-25 glass", 0.25},
        {"\u3000opacity-0\u00a0", 0.0},
    };
    for (const AlphaCase& row : cases) {
        EXPECT_EQ(static_opacity_alpha(row.classes, config), row.alpha) << row.classes;
        // The span overload must give the same answer as the string overload when both get the
        // same tokens, here owned as strings.
        const std::vector<std::string_view> views = tokenize_class_name(row.classes);
        const std::vector<std::string> owned(views.begin(), views.end());
        EXPECT_EQ(static_opacity_alpha(std::span<const std::string>(owned), config), row.alpha)
            << row.classes;
    }
}

TEST(BranchOpacity, NeedsRuntimeUnlessCanvasGroup) {
    const TailwindConfig config = opacity_plugin_theme();
    const auto branch = [](std::vector<std::string> tokens) {
        // Wraps the tokens in a conditional branch segment; every branch here uses the same
        // condition.
        return ClassValueSegment::branch({{{0, true}}, std::move(tokens)});
    };
    // faded in the second branch brings opacity-75 through its plugin expansion.
    const std::vector<ClassValueSegment> with_opacity{branch({"p-4"}),
                                                      branch({"bg-red-500", "faded"})};
    // A static opacity class is the element's own, not a branch's.
    const std::vector<ClassValueSegment> without{ClassValueSegment::static_token("opacity-50"),
                                                 branch({"p-4"}),
                                                 branch({"opacity-foo", "hover:opacity-50"})};
    // A branch opacity needs run-time handling for any host except canvasgroup, including when
    // there is no host.
    EXPECT_TRUE(branch_opacity_needs_runtime(with_opacity, "frame", config));
    EXPECT_TRUE(branch_opacity_needs_runtime(with_opacity, std::nullopt, config));
    EXPECT_FALSE(branch_opacity_needs_runtime(with_opacity, "canvasgroup", config));
    // In a branch, variant and unknown opacity classes count for nothing, and the static
    // opacity-50 is not counted either.
    EXPECT_FALSE(branch_opacity_needs_runtime(without, "frame", config));
    EXPECT_FALSE(branch_opacity_needs_runtime({}, "frame", config));
}

} // namespace
} // namespace tolv::testing
