/*
 * Checks class-token analysis against expected outcomes: each AnalysisCase pairs a token with the
 * issues it must report, whether it stays resolvable, whether it gets a runtime condition, and its
 * utility family. One parameterized test runs analyze_class_token with a VariantRegistry built
 * from config_with_default_screens for every instantiated suite. Separate tests pin the condition
 * built from the variants, the parsed parts of a token, and the fixed issue codes.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <tolv/class_analysis.hpp>

#include "variant_fixture.hpp"

namespace tolv {
namespace {

using testing::config_with_default_screens;
using I = SemanticIssue;
using AE = AttributeVariantError;

// Issues are compared as a whole vector, so both their order and their count must match.
// has_condition is checked against the flag and against whether the condition holds a value.
struct AnalysisCase {
    std::string token;
    std::vector<SemanticIssue> issues;
    bool resolvable;
    bool has_condition;
    UtilityFamily family;
};

// Has no issues and is resolvable; has_condition defaults to false, so any token with a valid
// variant, such as "hover:bg-red-500", must pass true.
AnalysisCase clean(std::string token, UtilityFamily family, bool has_condition = false) {
    return {std::move(token), {}, true, has_condition, family};
}

// Not resolvable. Breakpoint-range cases report an issue yet stay resolvable, so they are written
// as AnalysisCase directly instead.
AnalysisCase blocked(std::string token, std::vector<SemanticIssue> issues, UtilityFamily family,
                     bool has_condition = false) {
    return {std::move(token), std::move(issues), false, has_condition, family};
}

class ClassAnalysis : public ::testing::TestWithParam<AnalysisCase> {};

// Beyond the expected values, checks that the analysis copies family and sub from parsed.utility,
// and that parsed.raw keeps the token unchanged.
TEST_P(ClassAnalysis, RecordsIssuesInOrderAndTheResolvableFlag) {
    const auto config = config_with_default_screens();
    const auto& c = GetParam();
    const auto analyzed = analyze_class_token(c.token, VariantRegistry(config));
    EXPECT_EQ(analyzed.issues, c.issues);
    EXPECT_EQ(analyzed.resolvable, c.resolvable);
    EXPECT_EQ(analyzed.has_condition, c.has_condition);
    EXPECT_EQ(analyzed.condition.has_value(), c.has_condition);
    EXPECT_EQ(analyzed.family, c.family);
    EXPECT_EQ(analyzed.family, analyzed.parsed.utility.family);
    EXPECT_EQ(analyzed.sub, analyzed.parsed.utility.sub);
    EXPECT_EQ(analyzed.parsed.raw, c.token);
}

using F = UtilityFamily;

// In "a:md:attr-:p-4", "a" is unknown and "attr-" lacks brackets, so two issues are reported in
// that order. The valid "md" still yields has_condition false, because any bad variant drops the
// condition.
INSTANTIATE_TEST_SUITE_P(
    Variants, ClassAnalysis,
    ::testing::Values(
        clean("p-4", F::Padding), clean("hover:bg-red-500", F::BackgroundColor, true),
        blocked("foo:p-4", {I{I::UnknownVariant{"foo"}}}, F::Padding),
        blocked("max-xxl:p-4", {I{I::UnknownBreakpoint{"max-xxl", "xxl"}}}, F::Padding),
        blocked("attr-[1x=y]:p-4",
                {I{I::MalformedAttributeVariant{"attr-[1x=y]", AE::invalid_name("1x")}}},
                F::Padding),
        // Every bad variant is reported, in order; a valid one among them gives no condition.
        blocked("a:md:attr-:p-4",
                {I{I::UnknownVariant{"a"}},
                 I{I::MalformedAttributeVariant{"attr-", AE::not_bracketed()}}},
                F::Padding),
        // An invalid variant and an unknown root: both, the variant issue first.
        blocked("foo:bar-baz", {I{I::UnknownVariant{"foo"}}, I{I::UnsupportedUtilityFamily{"bar"}}},
                F::Unknown)));

// A range whose lower bound is not below its upper bound is reported as an issue, yet the token
// stays resolvable with a condition. "md:max-md" gives {768, 768}. In "max-lg:xl:max-md", xl sets
// the lower bound of 1280 and max-md sets the upper bound of 768. "max-sm" alone has no lower
// bound and reports nothing.
INSTANTIATE_TEST_SUITE_P(
    BreakpointRanges, ClassAnalysis,
    ::testing::Values(
        // An impossible range is reported but does not stop the token.
        AnalysisCase{
            "md:max-md:p-4", {I{I::InvalidBreakpointRange{768, 768}}}, true, true, F::Padding},
        AnalysisCase{
            "lg:max-sm:p-4", {I{I::InvalidBreakpointRange{1024, 640}}}, true, true, F::Padding},
        AnalysisCase{"max-lg:xl:max-md:p-4",
                     {I{I::InvalidBreakpointRange{1280, 768}}},
                     true,
                     true,
                     F::Padding},
        AnalysisCase{"max-sm:p-4", {}, true, true, F::Padding},
        clean("sm:max-lg:p-4", F::Padding, true), clean("md:lg:p-4", F::Padding, true)));

// A rejected arbitrary value is reported with its brackets kept, for example "[inf]". Whether an
// opacity modifier is accepted depends on the family: bg-red-500/50 passes while
// placeholder-red-500/50 does not. "placeholder-a/b/" reports an empty modifier, which is the text
// after the last slash.
INSTANTIATE_TEST_SUITE_P(
    Values, ClassAnalysis,
    ::testing::Values(
        clean("w-[10px]", F::Width), clean("p-[50%]", F::Padding),
        clean("rounded-tl-[1.5rem]", F::CornerRadius),
        blocked("w-[calc(100%-4px)]", {I{I::UnsupportedArbitraryValue{"[calc(100%-4px)]"}}},
                F::Width),
        blocked("hover:max-h-[inf]", {I{I::UnsupportedArbitraryValue{"[inf]"}}}, F::MaxHeight,
                true),
        blocked("font-[Inter]", {I{I::UnsupportedArbitraryValue{"[Inter]"}}}, F::FontFamily),
        blocked("scrollbar-[10px]", {I{I::UnsupportedArbitraryValue{"[10px]"}}}, F::ScrollbarColor),
        clean("bg-[#fff]", F::BackgroundColor), clean("rotate-[45deg]", F::Rotation),
        blocked("placeholder-red-500/50", {I{I::UnsupportedOpacityModifier{"50"}}},
                F::PlaceholderColor),
        blocked("placeholder-a/b/", {I{I::UnsupportedOpacityModifier{""}}}, F::PlaceholderColor),
        clean("bg-red-500/50", F::BackgroundColor)));

// Unsupported roots are reported by the text before the first hyphen, for example "float" from
// "grid-flow-row"'s sibling "float-left". "hover:" reports an empty family yet keeps its
// condition. For z-index, only the listed shapes are reported: "z-5", "z-+10", "z--0" and "z-010"
// are blocked, while "z-10", "z-0", "z-", "z-abc" and "z-1.5" pass with no issue. For borders,
// "border-2" passes but "border-3" and "border-t-2" do not.
INSTANTIATE_TEST_SUITE_P(
    Families, ClassAnalysis,
    ::testing::Values(
        blocked("float-left", {I{I::NoRobloxEquivalent{"float"}}}, F::Unknown),
        blocked("grid-flow-row", {I{I::NoRobloxEquivalent{"grid"}}}, F::Unknown),
        blocked("antialiased", {I{I::NoRobloxEquivalent{"antialiased"}}}, F::Unknown),
        blocked("foo-bar", {I{I::UnsupportedUtilityFamily{"foo"}}}, F::Unknown),
        blocked("hover:", {I{I::UnsupportedUtilityFamily{""}}}, F::Unknown, true),
        blocked("attr-[State=open]",
                {I{I::MalformedAttributeVariant{"attr-[State=open]", AE::missing_utility()}}},
                F::Unknown),
        blocked("hover:attr-State",
                {I{I::MalformedAttributeVariant{"attr-State", AE::not_bracketed()}}}, F::Unknown,
                true),
        blocked("attr-", {I{I::MalformedAttributeVariant{"attr-", AE::not_bracketed()}}},
                F::Unknown),
        blocked("-z-10", {I{I::NegativeZIndex{}}}, F::ZIndex),
        blocked("md:-z-10", {I{I::NegativeZIndex{}}}, F::ZIndex, true),
        blocked("z-auto", {I{I::UnsupportedZIndexAuto{}}}, F::ZIndex),
        blocked("z-[1.5]", {I{I::UnsupportedArbitraryZIndex{}}}, F::ZIndex),
        blocked("z-[x]", {I{I::UnsupportedArbitraryZIndex{}}}, F::ZIndex),
        blocked("z-5", {I{I::UnsupportedZIndexValue{"5"}}}, F::ZIndex),
        blocked("z-+10", {I{I::UnsupportedZIndexValue{"+10"}}}, F::ZIndex),
        blocked("z--0", {I{I::UnsupportedZIndexValue{"-0"}}}, F::ZIndex),
        blocked("z-010", {I{I::UnsupportedZIndexValue{"010"}}}, F::ZIndex),
        clean("z-[7]", F::ZIndex), clean("z-[-5]", F::ZIndex), clean("z-[1e2]", F::ZIndex),
        clean("z-10", F::ZIndex), clean("z-0", F::ZIndex), clean("z-", F::ZIndex),
        clean("z-abc", F::ZIndex), clean("z-1.5", F::ZIndex), clean("z-99999999999", F::ZIndex),
        blocked("border-dashed", {I{I::UnsupportedBorderValue{"dashed"}}}, F::Border),
        blocked("border-3", {I{I::UnsupportedBorderValue{"3"}}}, F::Border),
        blocked("border-t-2", {I{I::UnsupportedBorderValue{"t-2"}}}, F::Border),
        clean("border", F::Border), clean("border-2", F::Border),
        clean("border-transparent", F::Border), clean("border-red-500", F::Border),
        clean("border-[3px]", F::Border)));

// Issues come in a fixed order: variants, then the breakpoint range, then values, then the family.
INSTANTIATE_TEST_SUITE_P(IssueOrder, ClassAnalysis,
                         ::testing::Values(blocked("foo:lg:max-sm:w-[x]",
                                                   {I{I::UnknownVariant{"foo"}},
                                                    I{I::InvalidBreakpointRange{1024, 640}},
                                                    I{I::UnsupportedArbitraryValue{"[x]"}}},
                                                   F::Width),
                                           blocked("lg:max-sm:float-left",
                                                   {I{I::InvalidBreakpointRange{1024, 640}},
                                                    I{I::NoRobloxEquivalent{"float"}}},
                                                   F::Unknown, true)));

// A single variant yields its bare condition; several variants are wrapped in All, in token order.
TEST(ClassAnalysis, ConditionFollowsTheVariants) {
    const auto config = config_with_default_screens();
    const VariantRegistry registry(config);
    using C = RuntimeCondition;
    EXPECT_EQ(analyze_class_token("hover:bg-red-500", registry).condition, C{C::Hover{}});
    EXPECT_EQ(analyze_class_token("md:hover:p-4", registry).condition,
              (C{C::All{{C{C::Width{"md", 768, std::nullopt}}, C{C::Hover{}}}}}));
    // Every text a variant carries reaches its condition, alone or among others.
    EXPECT_EQ(analyze_class_token("attr-[State=open]:p-4", registry).condition,
              (C{C::Attribute{"State", AttributeValue{std::string("open")}}}));
    // Width carries the variant text and its bounds: "md" is {768, none}, while "max-lg" is {0,
    // 1024}, with a lower bound of zero when only a maximum is given.
    EXPECT_EQ(analyze_class_token("max-lg:dark:touch:p-4", registry).condition,
              (C{C::All{{C{C::Width{"max-lg", 0, 1024}}, C{C::ColorScheme{"dark"}},
                         C{C::Input{"touch"}}}}}));
}

// The variant text is stored without its colon. "px" maps to Padding with sub 1, and the value is
// the text after the hyphen.
TEST(ClassAnalysis, ParsesThePartsOfAToken) {
    const auto config = config_with_default_screens();
    const auto parsed = parse_class_token("md:px-4", VariantRegistry(config));
    EXPECT_EQ(parsed.raw, "md:px-4");
    ASSERT_EQ(parsed.variants.size(), 1u);
    EXPECT_EQ(parsed.variants[0].text, "md");
    EXPECT_EQ(parsed.utility.family, UtilityFamily::Padding);
    EXPECT_EQ(parsed.utility.sub, 1);
    EXPECT_EQ(parsed.utility.value, "4");
}

// The codes are fixed integers. UnknownBreakpoint counts as a variant issue, while
// InvalidBreakpointRange does not, which matches its place after the variant issues in the
// IssueOrder suite.
TEST(ClassAnalysis, IssueCodesAreStable) {
    EXPECT_EQ(I{I::UnsupportedUtilityFamily{}}.code(), 0);
    EXPECT_EQ(I{I::InvalidBreakpointRange{}}.code(), 5);
    EXPECT_EQ(I{I::NegativeZIndex{}}.code(), 12);
    EXPECT_TRUE(I{I::UnknownBreakpoint{}}.is_variant_issue());
    EXPECT_FALSE(I{I::InvalidBreakpointRange{}}.is_variant_issue());
}

} // namespace
} // namespace tolv
