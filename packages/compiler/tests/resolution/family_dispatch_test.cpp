// The family dispatch for colours, strokes, corners, dividers, shadows, gradients, opacity, scale
// and unknown utilities, and the step that reports a class's blocking issue.

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <tolv/family_dispatch.hpp>

#include "family_fixture.hpp"

namespace tolv::testing {
namespace {

// The colours are kept as std::string so that expected entries can be built with "+" against
// string literals. The other operand at these sites, kRed and friends, is wrapped in
// std::string(...) wherever it is used directly.
const std::string red(kRed);
const std::string blue(kBlue);
const std::string black(kBlack);

// Fixture for utilities that write plain instance properties. Each FamilyCase gives, in order, the
// class list, the expected props, the expected helper props, the expected pending description and
// the expected diagnostics; trailing parts left out are expected to be empty.
class ColorFamilies : public ::testing::TestWithParam<FamilyCase> {};

// Every case is checked by the shared fixture helper, so the expected vectors here are compared in
// order: the order in which properties were last written, not the order of the class list.
TEST_P(ColorFamilies, WritePropertiesInClassOrder) {
    expect_family_case(GetParam());
}

// A "/N" opacity modifier becomes a transparency of 1 - N/100 that is written before the colour,
// so "/50" gives 0.5, "/25" gives 0.75 and "/100" gives 0. "transparent" replaces the colour with
// a transparency of 1 and removes an earlier colour. A colour missing from the theme, such as
// green-500, is reported and leaves the earlier red in place.
INSTANTIATE_TEST_SUITE_P(
    Element, ColorFamilies,
    ::testing::Values(
        FamilyCase{"bg-red-500", {"BackgroundColor3=" + red}},
        FamilyCase{"bg-red-500/50", {"BackgroundTransparency=0.5", "BackgroundColor3=" + red}},
        // A colour without modifier drops the transparency of an earlier modified colour.
        FamilyCase{"bg-red-500/50 bg-red-500", {"BackgroundColor3=" + red}},
        FamilyCase{"bg-red-500/50 bg-blue-500", {"BackgroundColor3=" + blue}},
        FamilyCase{"bg-blue-500 bg-transparent", {"BackgroundTransparency=1"}},
        FamilyCase{"bg-transparent bg-blue-500", {"BackgroundColor3=" + blue}},
        // Each write moves its property to the end.
        FamilyCase{"bg-red-500 text-blue-500 bg-red-500/50",
                   {"TextColor3=" + blue, "BackgroundTransparency=0.5", "BackgroundColor3=" + red}},
        FamilyCase{"text-red-500/25", {"TextTransparency=0.75", "TextColor3=" + red}},
        FamilyCase{"image-blue-500/100", {"ImageTransparency=0", "ImageColor3=" + blue}},
        FamilyCase{"placeholder-red-500", {"PlaceholderColor3=" + red}},
        FamilyCase{"placeholder-transparent",
                   {},
                   {},
                   "",
                   {"unsupported-color-key placeholder-transparent"}},
        FamilyCase{"text-red-500 text-transparent", {"TextTransparency=1"}},
        FamilyCase{"bg-red-500/50 bg-transparent", {"BackgroundTransparency=1"}},
        FamilyCase{"image-transparent", {"ImageTransparency=1"}},
        FamilyCase{"scrollbar-transparent", {"ScrollBarImageTransparency=1"}},
        FamilyCase{"scrollbar-black/50",
                   {"ScrollBarImageTransparency=0.5", "ScrollBarImageColor3=" + black}},
        FamilyCase{"bg-red-500 bg-green-500",
                   {"BackgroundColor3=" + red},
                   {},
                   "",
                   {"unknown-theme-key bg-green-500"}}));

// Fixture for utilities that write into the stroke helper rather than onto the element itself.
class StrokeFamilies : public ::testing::TestWithParam<FamilyCase> {};

// Helper props are expected in write order, like plain props, so rewriting a stroke field moves it
// behind the others.
TEST_P(StrokeFamilies, WriteTheStrokeHelper) {
    expect_family_case(GetParam());
}

// A bare "border" has thickness 1. In "border-[0.5rem]" the theme's rem base turns 0.5rem into 8,
// and "border-[2.00000000001px]" is expected to print as 2. A colour without a modifier also
// writes Transparency=0, which is why "border-red-500/50 border-blue-500" loses its 0.5. A
// "transparent" writes only the transparency. Styles the helper cannot draw, such as dashed, are
// reported and write nothing.
INSTANTIATE_TEST_SUITE_P(
    Border, StrokeFamilies,
    ::testing::Values(
        FamilyCase{"border", {}, {"uistroke.Thickness=1"}},
        FamilyCase{"border-2", {}, {"uistroke.Thickness=2"}},
        FamilyCase{"border-[0.5rem]", {}, {"uistroke.Thickness=8"}},
        FamilyCase{"border-[2.00000000001px]", {}, {"uistroke.Thickness=2"}},
        FamilyCase{"border-transparent", {}, {"uistroke.Transparency=1"}},
        FamilyCase{"border-red-500", {}, {"uistroke.Color=" + red, "uistroke.Transparency=0"}},
        FamilyCase{"border-2 border-red-500/50",
                   {},
                   {"uistroke.Thickness=2", "uistroke.Color=" + red, "uistroke.Transparency=0.5"}},
        FamilyCase{"border-red-500/50 border-2",
                   {},
                   {"uistroke.Color=" + red, "uistroke.Transparency=0.5", "uistroke.Thickness=2"}},
        FamilyCase{"border-red-500/50 border-blue-500",
                   {},
                   {"uistroke.Color=" + blue, "uistroke.Transparency=0"}},
        // "transparent" keeps the colour and moves the transparency to the end.
        FamilyCase{"border-red-500 border-transparent",
                   {},
                   {"uistroke.Color=" + red, "uistroke.Transparency=1"}},
        FamilyCase{"border-round", {}, {"uistroke.LineJoinMode=Enum.LineJoinMode.Round"}},
        FamilyCase{"border-dashed", {}, {}, "", {"unsupported-border-value border-dashed"}}));

// Ring and outline share the stroke helper. Any thickness they write also sets ApplyStrokeMode to
// Border, so the two fields always arrive as a pair behind whatever colour was written before. A
// bare "ring" is 3 and a bare "outline" is 2, "outline-none" is 0, and 0.25rem gives 4 at the same
// rem base as above. Unsupported line styles use a stroke-specific diagnostic code rather than the
// border one.
INSTANTIATE_TEST_SUITE_P(
    RingAndOutline, StrokeFamilies,
    ::testing::Values(
        FamilyCase{
            "ring",
            {},
            {"uistroke.Thickness=3", "uistroke.ApplyStrokeMode=Enum.ApplyStrokeMode.Border"}},
        FamilyCase{"ring-blue-500", {}, {"uistroke.Color=" + blue, "uistroke.Transparency=0"}},
        FamilyCase{"ring ring-blue-500",
                   {},
                   {"uistroke.Thickness=3", "uistroke.ApplyStrokeMode=Enum.ApplyStrokeMode.Border",
                    "uistroke.Color=" + blue, "uistroke.Transparency=0"}},
        FamilyCase{"ring-blue-500 ring",
                   {},
                   {"uistroke.Color=" + blue, "uistroke.Transparency=0", "uistroke.Thickness=3",
                    "uistroke.ApplyStrokeMode=Enum.ApplyStrokeMode.Border"}},
        FamilyCase{
            "ring-4",
            {},
            {"uistroke.Thickness=4", "uistroke.ApplyStrokeMode=Enum.ApplyStrokeMode.Border"}},
        FamilyCase{"ring-red-500 ring-2",
                   {},
                   {"uistroke.Color=" + red, "uistroke.Transparency=0", "uistroke.Thickness=2",
                    "uistroke.ApplyStrokeMode=Enum.ApplyStrokeMode.Border"}},
        FamilyCase{
            "outline-[0.25rem]",
            {},
            {"uistroke.Thickness=4", "uistroke.ApplyStrokeMode=Enum.ApplyStrokeMode.Border"}},
        FamilyCase{"ring-transparent", {}, {"uistroke.Transparency=1"}},
        FamilyCase{"ring-dashed", {}, {}, "", {"unsupported-stroke-value ring-dashed"}},
        FamilyCase{
            "outline",
            {},
            {"uistroke.Thickness=2", "uistroke.ApplyStrokeMode=Enum.ApplyStrokeMode.Border"}},
        FamilyCase{
            "outline-none",
            {},
            {"uistroke.Thickness=0", "uistroke.ApplyStrokeMode=Enum.ApplyStrokeMode.Border"}},
        FamilyCase{
            "outline-red-500/25", {}, {"uistroke.Color=" + red, "uistroke.Transparency=0.75"}},
        FamilyCase{"outline-dotted", {}, {}, "", {"unsupported-stroke-value outline-dotted"}}));

// Fixture for families that write helper instances or leave parts for a later step; the fourth
// FamilyCase field holds those pending parts as text.
class EffectFamilies : public ::testing::TestWithParam<FamilyCase> {};

// All effect suites share this one check, so the cases below differ only in which expected parts
// are non-empty.
TEST_P(EffectFamilies, WriteHelpersOrPendingParts) {
    expect_family_case(GetParam());
}

// A bare "rounded" is radius 4 and "-lg" is 8, both as pixel offsets of a UDim. A one-side form
// writes the two corners on that side, and a corner form writes only that corner. In "rounded-t
// rounded-tl-lg" the top-left is written twice, so it ends up last with 8 while top-right keeps 4.
// A bracketed pixel value passes through as written, and an unknown key is reported with nothing
// written.
INSTANTIATE_TEST_SUITE_P(
    Corners, EffectFamilies,
    ::testing::Values(FamilyCase{"rounded", {}, {"uicorner.CornerRadius=new UDim(0, 4)"}},
                      FamilyCase{"rounded-t-lg",
                                 {},
                                 {"uicorner.TopLeftRadius=new UDim(0, 8)",
                                  "uicorner.TopRightRadius=new UDim(0, 8)"}},
                      FamilyCase{"rounded-l-lg",
                                 {},
                                 {"uicorner.TopLeftRadius=new UDim(0, 8)",
                                  "uicorner.BottomLeftRadius=new UDim(0, 8)"}},
                      FamilyCase{"rounded-r-lg",
                                 {},
                                 {"uicorner.TopRightRadius=new UDim(0, 8)",
                                  "uicorner.BottomRightRadius=new UDim(0, 8)"}},
                      FamilyCase{"rounded-b",
                                 {},
                                 {"uicorner.BottomLeftRadius=new UDim(0, 4)",
                                  "uicorner.BottomRightRadius=new UDim(0, 4)"}},
                      FamilyCase{"rounded-tr-lg", {}, {"uicorner.TopRightRadius=new UDim(0, 8)"}},
                      FamilyCase{"rounded-bl", {}, {"uicorner.BottomLeftRadius=new UDim(0, 4)"}},
                      // The later corner replaces its value and moves to the end.
                      FamilyCase{"rounded-t rounded-tl-lg",
                                 {},
                                 {"uicorner.TopRightRadius=new UDim(0, 4)",
                                  "uicorner.TopLeftRadius=new UDim(0, 8)"}},
                      FamilyCase{"rounded-br", {}, {"uicorner.BottomRightRadius=new UDim(0, 4)"}},
                      FamilyCase{"rounded-[6px]", {}, {"uicorner.CornerRadius=new UDim(0, 6)"}},
                      FamilyCase{"rounded-foo", {}, {}, "", {"unknown-theme-key rounded-foo"}}));

// Dividers write neither props nor helpers; they only fill the pending axes, which the expected
// string shows as "key=value" pairs joined by "; ". A bare axis form keeps a thickness recorded by
// an earlier class and defaults to 1 otherwise. In "divide-x divide-y-0" the later class wins both
// the axis and the thickness. A modifier of 40 gives 1 - 0.4 = 0.6, and a later colour without one
// drops that transparency. "divide-x-3" and "transparent" are rejected.
INSTANTIATE_TEST_SUITE_P(
    Dividers, EffectFamilies,
    ::testing::Values(
        FamilyCase{"divide-x", {}, {}, "divide_axis=x; divide_thickness=1"},
        // The bare form keeps a recorded thickness.
        FamilyCase{"divide-y-2 divide-x", {}, {}, "divide_axis=x; divide_thickness=2"},
        FamilyCase{"divide-x divide-y-0", {}, {}, "divide_axis=y; divide_thickness=0"},
        FamilyCase{"divide-x-3", {}, {}, "", {"unsupported-divide-value divide-x-3"}},
        FamilyCase{
            "divide-red-500/40", {}, {}, "divide_color=" + red + "; divide_transparency=0.6"},
        FamilyCase{"divide-red-500/40 divide-blue-500", {}, {}, "divide_color=" + blue},
        FamilyCase{
            "divide-transparent", {}, {}, "", {"unsupported-color-key divide-transparent"}}));

// Each preset writes a fixed set of shadow-helper fields. A later preset writes its own full set,
// with Spread reset to 0,0 for "sm", so nothing of the earlier preset remains. A colour with a
// modifier rewrites Transparency after the colour (0.5 beats the preset's 0.9), while a colour
// without one leaves the preset's value. Enabled is written only around "shadow-none", first true
// when a preset follows it and false when it comes last.
INSTANTIATE_TEST_SUITE_P(
    Shadows, EffectFamilies,
    ::testing::Values(
        FamilyCase{"shadow",
                   {},
                   {"uishadow.BlurRadius=new UDim(0, 3)", "uishadow.Offset=UDim2.fromOffset(0, 1)",
                    "uishadow.Transparency=0.9"}},
        FamilyCase{"shadow-lg",
                   {},
                   {"uishadow.BlurRadius=new UDim(0, 15)",
                    "uishadow.Offset=UDim2.fromOffset(0, 10)",
                    "uishadow.Spread=UDim2.fromOffset(-3, -3)", "uishadow.Transparency=0.9"}},
        FamilyCase{"shadow-lg shadow-black/50",
                   {},
                   {"uishadow.BlurRadius=new UDim(0, 15)",
                    "uishadow.Offset=UDim2.fromOffset(0, 10)",
                    "uishadow.Spread=UDim2.fromOffset(-3, -3)", "uishadow.Color=" + black,
                    "uishadow.Transparency=0.5"}},
        // Without a modifier the preset keeps its transparency.
        FamilyCase{"shadow-lg shadow-black",
                   {},
                   {"uishadow.BlurRadius=new UDim(0, 15)",
                    "uishadow.Offset=UDim2.fromOffset(0, 10)",
                    "uishadow.Spread=UDim2.fromOffset(-3, -3)", "uishadow.Transparency=0.9",
                    "uishadow.Color=" + black}},
        // A later preset replaces the earlier shadow whole: no spread of the first survives.
        FamilyCase{"shadow-lg shadow-sm",
                   {},
                   {"uishadow.BlurRadius=new UDim(0, 2)", "uishadow.Offset=UDim2.fromOffset(0, 1)",
                    "uishadow.Spread=UDim2.fromOffset(0, 0)", "uishadow.Transparency=0.95"}},
        // A preset after "shadow-none" turns the shadow back on.
        FamilyCase{"shadow-none shadow-sm",
                   {},
                   {"uishadow.Enabled=true", "uishadow.BlurRadius=new UDim(0, 2)",
                    "uishadow.Offset=UDim2.fromOffset(0, 1)", "uishadow.Transparency=0.95"}},
        FamilyCase{"shadow-sm shadow-none",
                   {},
                   {"uishadow.BlurRadius=new UDim(0, 2)", "uishadow.Offset=UDim2.fromOffset(0, 1)",
                    "uishadow.Transparency=0.95", "uishadow.Enabled=false"}},
        FamilyCase{"shadow-black", {}, {"uishadow.Color=" + black}},
        FamilyCase{"shadow-transparent", {}, {"uishadow.Transparency=1"}},
        FamilyCase{"shadow-none", {}, {"uishadow.Enabled=false"}},
        FamilyCase{"shadow-inner", {}, {}, "", {"unsupported-shadow-inset shadow-inner"}}));

// Gradient stops and rotation are also pending parts. A stop's modifier is shown as "
// @transparency", so "/50" appears as "@0.5". A transparent or unknown stop clears the stop
// recorded for that position, which leaves an empty description in both of those cases. Direction
// "r" maps to rotation 0 and "b" to 90, for both the "gradient" and "linear" spellings.
INSTANTIATE_TEST_SUITE_P(
    Gradients, EffectFamilies,
    ::testing::Values(
        FamilyCase{"from-red-500", {}, {}, "gradient_from=" + red},
        FamilyCase{"from-red-500/50 via-blue-500 to-black",
                   {},
                   {},
                   "gradient_from=" + red + " @0.5; gradient_via=" + blue +
                       "; gradient_to=" + black},
        // An unresolved or transparent stop removes the earlier one.
        FamilyCase{"from-red-500 from-transparent", {}, {}, ""},
        FamilyCase{"to-red-500 to-green-500", {}, {}, "", {"unknown-theme-key to-green-500"}},
        FamilyCase{"bg-gradient-to-r", {}, {}, "gradient_rotation=0"},
        FamilyCase{"bg-linear-to-b", {}, {}, "gradient_rotation=90"},
        FamilyCase{
            "bg-gradient-to-q", {}, {}, "", {"unsupported-gradient-direction bg-gradient-to-q"}}));

// Opacity is pending and the last class wins, so "opacity-50 opacity-75" keeps 0.75 and
// "opacity-0" still writes 0. Scale goes through the scale helper, with 110 giving 1.1, and a step
// that the shown theme rejects, such as 80, is reported.
INSTANTIATE_TEST_SUITE_P(
    OpacityAndScale, EffectFamilies,
    ::testing::Values(FamilyCase{"opacity-50", {}, {}, "opacity=0.5"},
                      FamilyCase{"opacity-50 opacity-75", {}, {}, "opacity=0.75"},
                      FamilyCase{"opacity-0", {}, {}, "opacity=0"},
                      FamilyCase{"scale-110", {}, {"uiscale.Scale=1.1"}},
                      FamilyCase{"scale-80", {}, {}, "", {"unsupported-scale-value scale-80"}}));

// A class from no known family is reported under its own code, and the classes around it still
// apply.
INSTANTIATE_TEST_SUITE_P(
    Unknown, EffectFamilies,
    ::testing::Values(FamilyCase{"foo-bar", {}, {}, "", {"unsupported-utility-family foo-bar"}},
                      FamilyCase{"bg-red-500 foo-bar",
                                 {"BackgroundColor3=" + red},
                                 {},
                                 "",
                                 {"unsupported-utility-family foo-bar"}}));

// A class with a problem other than a variant reports its first such issue and applies nothing.
INSTANTIATE_TEST_SUITE_P(
    BlockingIssues, EffectFamilies,
    ::testing::Values(
        FamilyCase{"placeholder-red-500/50",
                   {},
                   {},
                   "",
                   {"unsupported-opacity-modifier placeholder-red-500/50"}},
        FamilyCase{"blur-md", {}, {}, "", {"no-roblox-equivalent blur-md"}},
        FamilyCase{"z-15", {}, {}, "", {"unsupported-z-index-value z-15"}},
        FamilyCase{"z-auto", {}, {}, "", {"unsupported-z-index-auto z-auto"}},
        FamilyCase{"-z-10", {}, {}, "", {"unsupported-negative-z-index -z-10"}},
        FamilyCase{"z-[2.5]", {}, {}, "", {"unsupported-arbitrary-z-index z-[2.5]"}},
        FamilyCase{
            "w-[foo] w-4", {}, {}, "size_x=(0, 16)", {"unsupported-arbitrary-value w-[foo]"}},
        FamilyCase{"border-t", {}, {}, "", {"unsupported-border-value border-t"}}));

// Diagnostics come out in class order and as warnings, carry the offending class as their token,
// and have no source range; the message names the family, placeholder first and divide second.
TEST(ColorDiagnostics, CarryTheTokenAndNoRange) {
    const Applied applied = apply_classes("placeholder-transparent divide-transparent");
    ASSERT_EQ(applied.diagnostics.size(), 2u);
    const Diagnostic& placeholder = applied.diagnostics[0];
    EXPECT_EQ(placeholder.level, "warning");
    EXPECT_EQ(placeholder.message, R"(Unsupported color keyword "transparent" for placeholder )"
                                   R"(color utility in className literal.)");
    EXPECT_EQ(placeholder.token, "placeholder-transparent");
    EXPECT_FALSE(placeholder.range);
    EXPECT_EQ(applied.diagnostics[1].message,
              R"(Unsupported color keyword "transparent" for divide color utility in className )"
              "literal.");
}

// The ring message names the ring family and lists the thickness steps it accepts, so users see
// which values would have worked.
TEST(StrokeDiagnostics, NameTheRingOrOutline) {
    const Applied applied = apply_classes("ring-dashed");
    ASSERT_EQ(applied.diagnostics.size(), 1u);
    EXPECT_EQ(applied.diagnostics[0].message,
              R"(The ring value "dashed" is not supported; use a thickness (0, 1, 2, 4, 8) or a )"
              "theme color.");
}

// A rem length at an enormous rem base has no finite pixel count: it does not resolve, and no
// "inf" reaches the stroke.
TEST(StrokeThickness, ThatOverflowsDoesNotResolve) {
    // With a rem base of 1e300, 1e10rem would be 1e310 pixels, which is beyond the largest double.
    // Both bracketed thicknesses are therefore reported as unsupported values, and only
    // "outline-4" reaches the stroke, with its Border mode.
    TailwindConfig config = family_theme();
    config.theme.rem.base = 1e300;
    const Applied applied = apply_classes("border-[1e10rem] ring-[1e10rem] outline-4", config);
    EXPECT_EQ(describe_helpers(applied.style.base.helpers),
              (std::vector<std::string>{"uistroke.Thickness=4",
                                        "uistroke.ApplyStrokeMode=Enum.ApplyStrokeMode.Border"}));
    EXPECT_EQ(describe_diagnostics(applied.diagnostics),
              (std::vector<std::string>{"unsupported-arbitrary-value border-[1e10rem]",
                                        "unsupported-arbitrary-value ring-[1e10rem]"}));
}

// Transparency is 1 - opacity / 100 printed as short text: 50 gives "0.5", 25 gives "0.75", and
// the ends map to "1" and "0".
TEST(OpacityToTransparency, ReadsTheOpacityScale) {
    EXPECT_EQ(opacity_to_transparency(50), "0.5");
    EXPECT_EQ(opacity_to_transparency(25), "0.75");
    EXPECT_EQ(opacity_to_transparency(0), "1");
    EXPECT_EQ(opacity_to_transparency(100), "0");
}

// A stop resolves to its colour plus the optional transparency from its modifier, so "/25" gives
// 0.75 and no modifier gives nullopt. "transparent" yields no stop at all and adds no diagnostic.
TEST(ResolveGradientStop, KeepsTheModifierAsTransparency) {
    std::vector<Diagnostic> diagnostics;
    const TailwindConfig config = family_theme();
    EXPECT_EQ(resolve_gradient_stop(config, diagnostics, "red-500/25", "from-red-500/25"),
              (GradientStop{red, "0.75"}));
    EXPECT_EQ(resolve_gradient_stop(config, diagnostics, "black", "to-black"),
              (GradientStop{black, std::nullopt}));
    EXPECT_EQ(resolve_gradient_stop(config, diagnostics, "transparent", "via-transparent"),
              std::nullopt);
    EXPECT_TRUE(diagnostics.empty());
}

// The target names the family for messages and the two properties a colour class may write. The
// test checks that "text-red-500/50" touches only those two, transparency first.
TEST(ApplyColorUtility, WritesOnlyThroughTheTarget) {
    StyleIr style;
    std::vector<Diagnostic> diagnostics;
    const ColorTarget target{"text color", "TextColor3", "TextTransparency"};
    apply_color_utility(style, family_theme(), diagnostics, target, "red-500/50",
                        "text-red-500/50");
    EXPECT_EQ(describe_props(style.base.props),
              (std::vector<std::string>{"TextTransparency=0.5", "TextColor3=" + red}));
    EXPECT_TRUE(diagnostics.empty());
}

// Builds a token that skips parsing: the family is set both in the parsed utility and on the
// token, it is marked resolvable and it carries no issues, so the dispatch sees exactly the given
// family and value. "synthetic" is only a placeholder raw text.
AnalyzedClassToken synthetic_token(UtilityFamily family, std::optional<std::string> value) {
    AnalyzedClassToken token;
    token.parsed.raw = "synthetic";
    token.parsed.utility.raw = "synthetic";
    token.parsed.utility.family = family;
    token.parsed.utility.value = std::move(value);
    token.family = family;
    token.resolvable = true;
    return token;
}

// Families expected to produce output from a class with no value. This list must match the
// dispatch: a family that starts acting on bare classes has to be added here, or the test below
// fails for its code.
bool runs_without_value(UtilityFamily family) {
    using F = UtilityFamily;
    for (F bare : {F::Border, F::FlexDirection, F::Grid, F::Transition, F::HorizontalDivider,
                   F::VerticalDivider, F::Ring, F::Outline, F::HorizontalAutoMargin,
                   F::VerticalAutoMargin, F::Truncate, F::ShadowPreset, F::Unknown}) {
        if (family == bare) {
            return true;
        }
    }
    return false;
}

// A family that needs a value does nothing at all for a class without one.
TEST(FamilyDispatch, FamiliesThatNeedAValueIgnoreAClassWithoutOne) {
    const TailwindConfig config = family_theme();
    // Walks every family by casting each code below the count to the enum, which relies on the
    // codes being contiguous from zero.
    for (std::size_t code = 0; code < utility_family_count; ++code) {
        const auto family = static_cast<UtilityFamily>(code);
        StyleIr style;
        PendingAxes pending;
        std::vector<Diagnostic> diagnostics;
        apply_analyzed_token(synthetic_token(family, std::nullopt), config, diagnostics, style,
                             pending);
        // Any output counts as a change, including a diagnostic or a pending part, so a family
        // that only reports a missing value would still be counted as running.
        const bool changed = !style.base.props.empty() || !style.base.helpers.empty() ||
                             !describe_pending(pending).empty() || !diagnostics.empty();
        EXPECT_EQ(changed, runs_without_value(family)) << "family " << code;
    }
}

// Every family copes with values it does not know, and never writes an empty value.
TEST(FamilyDispatch, EveryFamilyTakesAnyValue) {
    const TailwindConfig config = family_theme();
    for (std::size_t code = 0; code < utility_family_count; ++code) {
        // The values are an empty string, a lone dash, an unclosed and an empty bracket, a length
        // that overflows a double, bytes that are not valid UTF-8, a zero denominator and a number
        // too long for common integer types.
        for (const char* value :
             {"", "-", "[", "[]", "[1e400px]", "\xff\xfe", "4/0", "99999999999"}) {
            StyleIr style;
            PendingAxes pending;
            std::vector<Diagnostic> diagnostics;
            apply_analyzed_token(synthetic_token(static_cast<UtilityFamily>(code), value), config,
                                 diagnostics, style, pending);
            // Diagnostics are allowed here; the test demands only that no written property, on the
            // element or in a helper, has empty text, and that no family crashes on these inputs.
            for (const PropEntry& prop : style.base.props) {
                EXPECT_FALSE(prop.value.empty()) << "family " << code << " value " << value;
            }
            for (const HelperEntry& helper : style.base.helpers) {
                for (const PropEntry& prop : helper.props) {
                    EXPECT_FALSE(prop.value.empty()) << "family " << code << " value " << value;
                }
            }
        }
    }
}

// Variant problems are reported by class-list resolution; the dispatch applies the class.
TEST(FamilyDispatch, LeavesVariantIssuesToTheCaller) {
    // The variant "foo" is unknown, yet the colour still lands in the base props and no diagnostic
    // is raised, because reporting variants is not the dispatch's job.
    const Applied applied = apply_classes("foo:bg-red-500");
    EXPECT_EQ(describe_props(applied.style.base.props),
              (std::vector<std::string>{"BackgroundColor3=" + std::string(kRed)}));
    EXPECT_TRUE(applied.diagnostics.empty());
}

// Only the first issue that is not about a variant is reported, and nothing is applied.
TEST(FamilyDispatch, ReportsOnlyTheFirstBlockingIssue) {
    // The raw text given here is the token the diagnostic is expected to carry.
    AnalyzedClassToken token = synthetic_token(UtilityFamily::BackgroundColor, "red-500");
    token.parsed.raw = "foo:bg-[x]/y";
    token.resolvable = false;
    // The first two issues concern variants and are passed over. The arbitrary value is the first
    // blocking issue and is the only one reported, and the later opacity-modifier issue is not.
    token.issues = {
        SemanticIssue{SemanticIssue::UnknownVariant{"foo"}},
        SemanticIssue{SemanticIssue::InvalidBreakpointRange{100, 50}},
        SemanticIssue{SemanticIssue::UnsupportedArbitraryValue{"[x]"}},
        SemanticIssue{SemanticIssue::UnsupportedOpacityModifier{"y"}},
    };
    StyleIr style;
    PendingAxes pending;
    std::vector<Diagnostic> diagnostics;
    apply_analyzed_token(token, family_theme(), diagnostics, style, pending);
    EXPECT_EQ(describe_diagnostics(diagnostics),
              (std::vector<std::string>{"unsupported-arbitrary-value foo:bg-[x]/y"}));
    // A blocked class writes nothing, even though its family and value would resolve on their own.
    EXPECT_TRUE(style.base.props.empty());
}

// A class whose only problems are variant problems is applied.
TEST(FamilyDispatch, AppliesAClassWithOnlyVariantIssues) {
    AnalyzedClassToken token = synthetic_token(UtilityFamily::BackgroundColor, "red-500");
    // The token is marked unresolvable, yet it is applied, so the outcome is decided by the kind
    // of its issues rather than by this flag.
    token.resolvable = false;
    token.issues = {SemanticIssue{SemanticIssue::UnknownBreakpoint{"max-xxl", "xxl"}}};
    StyleIr style;
    PendingAxes pending;
    std::vector<Diagnostic> diagnostics;
    apply_analyzed_token(token, family_theme(), diagnostics, style, pending);
    EXPECT_TRUE(diagnostics.empty());
    EXPECT_EQ(describe_props(style.base.props),
              (std::vector<std::string>{"BackgroundColor3=" + std::string(kRed)}));
}

} // namespace
} // namespace tolv::testing
