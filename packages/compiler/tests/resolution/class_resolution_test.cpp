// Class lists of one element through resolution: variant reports and run-time rules, plugins,
// composite properties, the element's own opacity and the defaults applied after the last class.

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include <tolv/class_resolution.hpp>
#include <tolv/class_token.hpp>
#include <tolv/rem_scaling.hpp>

#include "family_fixture.hpp"

namespace tolv::testing {
namespace {

// String copies of the fixture's kRed and kBlue, so that expected texts can be built with +.
const std::string red(kRed);
const std::string blue(kBlue);

// The family theme with the default breakpoints, a custom variant and the plugins: the class
// lists "btn", "bad" (with a variant problem) and "caption" (with text classes), and the property
// maps "glass" and "nothing".
TailwindConfig resolution_theme() {
    // Starts from family_theme and replaces its breakpoints, variants and utilities, so each call
    // builds the same fresh configuration.
    TailwindConfig config = family_theme();
    config.theme.screens = {{"sm", 640}, {"md", 768}, {"lg", 1024}};
    config.plugins.variants = {{"open", VariantDefinition{"State", AttributeValue{"open"}}}};
    // String utilities expand into further classes, while Props utilities set the listed
    // properties directly. "bad" mixes an unknown variant with a class that resolves, and
    // "nothing" sets no property at all.
    config.plugins.utilities = {
        {"bad", PluginUtility{std::string("foo:p-4 bg-red-500")}},
        {"btn", PluginUtility{std::string("px-4 bg-brand")}},
        {"caption", PluginUtility{std::string("bg-red-500 text-sm hover:text-red-500")}},
        {"glass", PluginUtility{PluginUtility::Props{{"ZIndex", "2"}, {"Active", "true"}}}},
        {"nothing", PluginUtility{PluginUtility::Props{}}},
    };
    return config;
}

// "<condition JSON> Name=value tag.Name=value ..." for each rule.
std::vector<std::string> describe_rules(const std::vector<RuntimeRule>& rules) {
    // A rule with no effects is described as its bare condition JSON, as the hover:nothing row
    // expects.
    std::vector<std::string> result;
    for (const RuntimeRule& rule : rules) {
        std::string text;
        // The condition writes its own JSON into the text, so expected rules are compared against
        // exact JSON.
        rule.condition.write_json(text);
        for (const std::string& part : describe_props(rule.effects.props)) {
            text += " " + part;
        }
        for (const std::string& part : describe_helpers(rule.effects.helpers)) {
            text += " " + part;
        }
        result.push_back(std::move(text));
    }
    return result;
}

// One element's class list and host, with the expected base properties, helpers, rules and
// diagnostics as texts. Fields after props default to empty so that most rows stay short.
struct ResolutionCase {
    std::string classes;
    std::optional<std::string> host;
    std::vector<std::string> props;
    std::vector<std::string> helpers = {};
    std::vector<std::string> rules = {};
    std::vector<std::string> diagnostics = {}; // "code token"
};

// Lets gtest name a failing row by its classes and host.
void PrintTo(const ResolutionCase& row, std::ostream* out) {
    *out << '"' << row.classes << "\" on " << row.host.value_or("no host");
}

struct Resolved {
    StyleIr style;
    std::vector<Diagnostic> diagnostics;
};

// Tokenizes the class list and resolves it as the editor does, with no RefusedByHost argument. The
// HostRefusal test further down shows that this still compiles classes the host refuses.
Resolved resolve(std::string_view classes, std::optional<std::string_view> host,
                 const TailwindConfig& config = resolution_theme()) {
    Resolved resolved;
    const std::vector<std::string_view> tokens = tokenize_class_name(classes);
    // Diagnostics are collected into the vector passed in, alongside the returned style.
    resolved.style = resolve_class_tokens(tokens, config, host, resolved.diagnostics);
    return resolved;
}

class ClassResolution : public ::testing::TestWithParam<ResolutionCase> {};

// Every row is checked twice: here against its expected texts, and in OwnedTextsResolveAlike
// against the same list held as owned strings.
TEST_P(ClassResolution, GivesPropertiesHelpersRulesAndDiagnostics) {
    const ResolutionCase& row = GetParam();
    const Resolved resolved = resolve(row.classes, row.host);
    EXPECT_EQ(describe_props(resolved.style.base.props), row.props);
    EXPECT_EQ(describe_helpers(resolved.style.base.helpers), row.helpers);
    EXPECT_EQ(describe_rules(resolved.style.runtimeRules), row.rules);
    EXPECT_EQ(describe_diagnostics(resolved.diagnostics), row.diagnostics);
    // Resolving bare tokens gives diagnostics without a range.
    for (const Diagnostic& diagnostic : resolved.diagnostics) {
        EXPECT_EQ(diagnostic.range, std::nullopt);
    }
}

// resolve_class_tokens also takes a span of owned strings, and the result must equal the
// view-based resolution of the same row.
TEST_P(ClassResolution, OwnedTextsResolveAlike) {
    const ResolutionCase& row = GetParam();
    const Resolved borrowed = resolve(row.classes, row.host);
    const std::vector<std::string_view> views = tokenize_class_name(row.classes);
    // Copies each view into its own string, so resolution reads texts that live apart from
    // row.classes.
    const std::vector<std::string> owned(views.begin(), views.end());
    std::vector<Diagnostic> diagnostics;
    const StyleIr style = resolve_class_tokens(std::span<const std::string>(owned),
                                               resolution_theme(), row.host, diagnostics);
    // StyleIr and the diagnostics are compared whole, so both overloads must agree on every field.
    EXPECT_EQ(style, borrowed.style);
    EXPECT_EQ(diagnostics, borrowed.diagnostics);
}

// JSON of the hover condition, which starts the text of each hover rule.
const std::string kHover = R"j({"kind":"hover"})j";

// hover:opacity-50 becomes BackgroundTransparency 0.5 on a frame, adds TextTransparency on a
// textbutton and gives no rule without a host. A hover background colour adds
// BackgroundTransparency 0 only when the base has a transparency. md:hover:p-4 makes one rule
// whose condition is all of width 768 and hover. foo:bar:p-4 reports one unknown-variant per
// unknown prefix. md:max-sm never holds, since 768 is above 640, so it is reported, yet its rule
// is still made.
INSTANTIATE_TEST_SUITE_P(
    Variants, ClassResolution,
    ::testing::Values(
        ResolutionCase{"", "frame", {}},
        ResolutionCase{
            "hover:opacity-50", "frame", {}, {}, {kHover + " BackgroundTransparency=0.5"}},
        // Without a host the rule would be empty, so there is none.
        ResolutionCase{"hover:opacity-50", std::nullopt, {}},
        ResolutionCase{"hover:opacity-50",
                       "textbutton",
                       {},
                       {},
                       {kHover + " BackgroundTransparency=0.5 TextTransparency=0.5"}},
        ResolutionCase{"bg-red-500/50 hover:bg-blue-500",
                       "frame",
                       {"BackgroundTransparency=0.5", "BackgroundColor3=" + red},
                       {},
                       {kHover + " BackgroundColor3=" + blue + " BackgroundTransparency=0"}},
        // Without a transparency anywhere, the hover colour needs no reset.
        ResolutionCase{"bg-red-500 hover:bg-blue-500",
                       "frame",
                       {"BackgroundColor3=" + red},
                       {},
                       {kHover + " BackgroundColor3=" + blue}},
        ResolutionCase{"hover:w-10", std::nullopt, {}, {}, {kHover + " SizeX=new UDim(0, 40)"}},
        ResolutionCase{
            "hover:w-10 active:h-full",
            std::nullopt,
            {},
            {},
            {kHover + " SizeX=new UDim(0, 40)", R"j({"kind":"active"} SizeY=new UDim(1, 0))j"}},
        // Transition, animation and margin have no place in a rule.
        ResolutionCase{"hover:transition hover:animate-spin hover:mt-4", "frame", {}},
        ResolutionCase{"hover:rounded-lg",
                       std::nullopt,
                       {},
                       {},
                       {kHover + " uicorner.CornerRadius=new UDim(0, 8)"}},
        ResolutionCase{
            "md:hover:p-4 open:bg-red-500",
            std::nullopt,
            {},
            {},
            {R"j({"kind":"all","conditions":[{"kind":"width","alias":"md","minWidth":768},)j"
             R"j({"kind":"hover"}]} uipadding.PaddingTop=new UDim(0, 16) )j"
             "uipadding.PaddingRight=new UDim(0, 16) "
             "uipadding.PaddingBottom=new UDim(0, 16) "
             "uipadding.PaddingLeft=new UDim(0, 16)",
             R"j({"kind":"attribute","name":"State","value":"open"} BackgroundColor3=)j" + red}},
        ResolutionCase{"foo:bg-red-500", "frame", {}, {}, {}, {"unknown-variant foo:bg-red-500"}},
        // A variant problem hides every other problem of the class.
        ResolutionCase{"foo:float-left", "frame", {}, {}, {}, {"unknown-variant foo:float-left"}},
        ResolutionCase{"foo:bar:p-4",
                       std::nullopt,
                       {},
                       {},
                       {},
                       {"unknown-variant foo:bar:p-4", "unknown-variant foo:bar:p-4"}},
        ResolutionCase{"max-xxl:p-4", std::nullopt, {}, {}, {}, {"unknown-breakpoint max-xxl:p-4"}},
        ResolutionCase{"attr-[State]:p-4",
                       std::nullopt,
                       {},
                       {},
                       {},
                       {"malformed-attribute-variant attr-[State]:p-4"}},
        // A range that never holds is reported, and the rule is still made.
        ResolutionCase{
            "md:max-sm:bg-red-500",
            std::nullopt,
            {},
            {},
            {R"j({"kind":"all","conditions":[{"kind":"width","alias":"md","minWidth":768},)j"
             R"j({"kind":"width","alias":"max-sm","minWidth":0,"maxWidth":640}]} )j"
             "BackgroundColor3=" +
             red},
            {"invalid-breakpoint-range md:max-sm:bg-red-500"}},
        // A variant class whose own class fails reports that problem and adds no rule.
        ResolutionCase{"hover:bg-green-500",
                       std::nullopt,
                       {},
                       {},
                       {},
                       {"unknown-theme-key hover:bg-green-500"}}));

// glass sets its two properties directly, and a later z-10 overrides ZIndex to 10. Under hover
// those properties go into the rule, and hover:nothing gives a rule with no effects. btn's px-4
// becomes left and right padding, while its unknown bg-brand is reported against "btn". bad keeps
// the red background and reports its unknown variant against "bad".
INSTANTIATE_TEST_SUITE_P(
    Plugins, ClassResolution,
    ::testing::Values(
        ResolutionCase{"glass", std::nullopt, {"Active=true", "ZIndex=2"}},
        ResolutionCase{"glass z-10", std::nullopt, {"Active=true", "ZIndex=10"}},
        ResolutionCase{"hover:glass", std::nullopt, {}, {}, {kHover + " Active=true ZIndex=2"}},
        ResolutionCase{"hover:nothing", std::nullopt, {}, {}, {kHover}},
        ResolutionCase{"foo:glass", std::nullopt, {}, {}, {}, {"unknown-variant foo:glass"}},
        ResolutionCase{
            "btn",
            std::nullopt,
            {},
            {"uipadding.PaddingLeft=new UDim(0, 16)", "uipadding.PaddingRight=new UDim(0, 16)"},
            {},
            {"unknown-theme-key btn"}},
        ResolutionCase{
            "bad", std::nullopt, {"BackgroundColor3=" + red}, {}, {}, {"unknown-variant bad"}}));

// Spacing is 4 pixels per step, so w-10 h-20 gives offsets 40 and 80, and pure offsets or pure
// scales use the shorter UDim2 constructors. For grid-cols-3 gap-4, each cell takes a third of the
// width less 2 × 16 / 3 = 10.6666666667 pixels, sharing the two gaps among three cells. top-4
// -mt-4 -ml-4 gives 16 - 16 = 0 down and -16 across. A gradient class sets the background to
// white, and via adds a middle keypoint at 0.5.
INSTANTIATE_TEST_SUITE_P(
    Composites, ClassResolution,
    ::testing::Values(
        ResolutionCase{"w-10 h-20", std::nullopt, {"Size=UDim2.fromOffset(40, 80)"}},
        ResolutionCase{"w-full", std::nullopt, {"Size=UDim2.fromScale(1, 0)"}},
        ResolutionCase{"w-full h-10", std::nullopt, {"Size=new UDim2(1, 0, 0, 40)"}},
        ResolutionCase{"grid grid-cols-3 gap-4",
                       "frame",
                       {},
                       {"uigridlayout.SortOrder=Enum.SortOrder.LayoutOrder",
                        "uigridlayout.FillDirection=Enum.FillDirection.Horizontal",
                        "uigridlayout.FillDirectionMaxCells=3",
                        "uigridlayout.CellSize=new UDim2(0.3333333333, -10.6666666667, 0, 100)",
                        "uigridlayout.CellPadding=UDim2.fromOffset(16, 16)",
                        "uilistlayout.Padding=new UDim(0, 16)",
                        "uilistlayout.SortOrder=Enum.SortOrder.LayoutOrder"}},
        ResolutionCase{"-mt-4", std::nullopt, {"Position=UDim2.fromOffset(0, -16)"}},
        ResolutionCase{"top-4 -mt-4 -ml-4", std::nullopt, {"Position=UDim2.fromOffset(-16, 0)"}},
        ResolutionCase{"mx-auto",
                       std::nullopt,
                       {"AnchorPoint=new Vector2(0.5, 0)", "Position=UDim2.fromScale(0.5, 0)"}},
        ResolutionCase{"to-blue-500",
                       std::nullopt,
                       {"BackgroundColor3=Color3.fromRGB(255, 255, 255)"},
                       {"uigradient.Color=new ColorSequence(" + blue + ")"}},
        ResolutionCase{"bg-red-500 from-red-500 to-blue-500/50",
                       std::nullopt,
                       {"BackgroundColor3=Color3.fromRGB(255, 255, 255)"},
                       {"uigradient.Color=new ColorSequence(" + red + ", " + blue + ")",
                        "uigradient.Transparency=new NumberSequence(0, 0.5)"}},
        ResolutionCase{"from-red-500 via-blue-500 to-red-500",
                       std::nullopt,
                       {"BackgroundColor3=Color3.fromRGB(255, 255, 255)"},
                       {"uigradient.Color=new ColorSequence([new ColorSequenceKeypoint(0, " + red +
                        "), new ColorSequenceKeypoint(0.5, " + blue +
                        "), new ColorSequenceKeypoint(1, " + red + ")])"}},
        ResolutionCase{"flex flex-col",
                       std::nullopt,
                       {},
                       {"uilistlayout.FillDirection=Enum.FillDirection.Vertical",
                        "uilistlayout.SortOrder=Enum.SortOrder.LayoutOrder"}}));

// The element's opacity multiplies each colour's alpha: bg-red-500/80 with opacity-50 gives 1 -
// 0.8 × 0.5 = 0.6, and border-red-500/60 gives 1 - 0.6 × 0.5 = 0.7. A textlabel background with no
// alpha gets 1 - 0.5 = 0.5. A later opacity replaces an earlier one, so opacity-75 alone leaves
// 0.25, and on a canvasgroup opacity-0 sets GroupTransparency to 1. In the last row the hover
// reset to alpha 1 composes to 1 - 1 × 0.5 = 0.5.
INSTANTIATE_TEST_SUITE_P(
    Opacity, ClassResolution,
    ::testing::Values(
        ResolutionCase{"bg-red-500/80 opacity-50",
                       "frame",
                       {"BackgroundColor3=" + red, "BackgroundTransparency=0.6"}},
        ResolutionCase{"opacity-50 opacity-75", "frame", {"BackgroundTransparency=0.25"}},
        ResolutionCase{"opacity-50 hover:opacity-100",
                       "frame",
                       {"BackgroundTransparency=0.5"},
                       {},
                       {kHover + " BackgroundTransparency=0.5"}},
        ResolutionCase{
            "text-red-500/50 opacity-50",
            "textlabel",
            {"TextColor3=" + red, "BackgroundTransparency=0.5", "TextTransparency=0.75"}},
        ResolutionCase{"opacity-0", "canvasgroup", {"GroupTransparency=1"}},
        ResolutionCase{"border-red-500/60 hover:border-blue-500/60 opacity-50",
                       "frame",
                       {"BackgroundTransparency=0.5"},
                       {"uistroke.Color=" + red, "uistroke.Transparency=0.7"},
                       {kHover + " uistroke.Color=" + blue + " uistroke.Transparency=0.7"}},
        // Hover colours reset the transparency that the element's opacity then composes.
        ResolutionCase{"bg-red-500/50 hover:bg-blue-500 opacity-50",
                       "frame",
                       {"BackgroundColor3=" + red, "BackgroundTransparency=0.75"},
                       {},
                       {kHover + " BackgroundColor3=" + blue + " BackgroundTransparency=0.5"}}));

TEST(ClassResolutionJson, OpacityWithoutHostIsKeptAsTheAlpha) {
    // Without a host, opacity-50 becomes no property and stays as opacityAlpha 0.5. The hover
    // opacity adds no rule, and p-4 still gives its padding helper with 16 on each side.
    const Resolved resolved = resolve("opacity-50 hover:opacity-25 p-4", std::nullopt);
    EXPECT_EQ(resolved.style.serialize(),
              R"j({"base":{"props":[],"helpers":[{"tag":"uipadding","props":[)j"
              R"j({"name":"PaddingTop","value":"new UDim(0, 16)"},)j"
              R"j({"name":"PaddingRight","value":"new UDim(0, 16)"},)j"
              R"j({"name":"PaddingBottom","value":"new UDim(0, 16)"},)j"
              R"j({"name":"PaddingLeft","value":"new UDim(0, 16)"}]}]},)j"
              R"j("runtimeRules":[],"runtimeClassValue":false,"opacityAlpha":0.5})j");
}

TEST(ClassResolutionJson, HoverBackgroundOnAFrame) {
    // Transition and margin do not become properties. They serialize as fields of their own: the
    // default transition of 0.15 seconds, and mt-4 as a top margin of 16.
    const Resolved resolved = resolve("bg-red-500/50 hover:bg-blue-500 mt-4 transition", "frame");
    EXPECT_EQ(resolved.style.serialize(),
              R"j({"base":{"props":[{"name":"BackgroundTransparency","value":"0.5"},)j"
              R"j({"name":"BackgroundColor3","value":"Color3.fromRGB(239, 68, 68)"}],)j"
              R"j("helpers":[]},"runtimeRules":[{"condition":{"kind":"hover"},"effects":{)j"
              R"j("props":[{"name":"BackgroundColor3","value":"Color3.fromRGB(59, 130, 246)"},)j"
              R"j({"name":"BackgroundTransparency","value":"0"}],"helpers":[]}}],)j"
              R"j("runtimeClassValue":false,)j"
              R"j("transition":{"time":0.15,"style":"Quad","direction":"Out","delay":0.0,)j"
              R"j("property":"all"},)j"
              R"j("margin":{"top":16.0,"right":0.0,"bottom":0.0,"left":0.0}})j");
    EXPECT_TRUE(resolved.diagnostics.empty());
}

// The build's resolution leaves out each class whose family the host refuses and reports it,
// wherever the class stands; without a host every class passes.
struct RefusalCase {
    std::string classes;
    std::optional<std::string> host;
    std::vector<std::string> props;
    std::vector<std::string> rules;
    std::vector<std::string> reports; // "token: message"
};

void PrintTo(const RefusalCase& row, std::ostream* out) {
    *out << '"' << row.classes << "\" on " << row.host.value_or("no host");
}

class HostRefusal : public ::testing::TestWithParam<RefusalCase> {};

// RefusedByHost::Skip leaves out each class the host refuses and reports it.
TEST_P(HostRefusal, LeavesOutAndReportsEachRefusedClass) {
    const RefusalCase& row = GetParam();
    const std::vector<std::string_view> tokens = tokenize_class_name(row.classes);
    std::vector<Diagnostic> diagnostics;
    const StyleIr style = resolve_class_tokens(tokens, resolution_theme(), row.host, diagnostics,
                                               RefusedByHost::Skip);
    EXPECT_EQ(describe_props(style.base.props), row.props);
    EXPECT_EQ(describe_rules(style.runtimeRules), row.rules);
    std::vector<std::string> reports;
    for (const Diagnostic& diagnostic : diagnostics) {
        EXPECT_EQ(diagnostic.range, std::nullopt);
        // A report with no token shows "<no token>", so a missing token still fails the comparison
        // readably.
        reports.push_back(diagnostic.token.value_or("<no token>") + ": " + diagnostic.message);
    }
    EXPECT_EQ(reports, row.reports);
}

// The refusal message for one utility and host tag, spelled as the reports spell it.
std::string not_on(std::string_view utility, std::string_view host) {
    return "Utility \"" + std::string(utility) + "\" is not valid on Roblox `" + std::string(host) +
           "` elements.";
}

// On a frame, text-sm and the text colour variant are refused and reported, while bg-red-500 still
// applies. The caption plugin's refused classes are reported against "caption", with the
// expansion's class named in the message. The same plugin is kept whole on a textlabel.
// placeholder-red-500 is refused by a textlabel but accepted by a textbox.
INSTANTIATE_TEST_SUITE_P(
    Build, HostRefusal,
    ::testing::Values(
        RefusalCase{"bg-red-500 text-sm",
                    "frame",
                    {"BackgroundColor3=" + red},
                    {},
                    {"text-sm: " + not_on("text-sm", "frame")}},
        RefusalCase{"hover:text-red-500 md:image-red-500",
                    "frame",
                    {},
                    {},
                    {"hover:text-red-500: " + not_on("hover:text-red-500", "frame"),
                     "md:image-red-500: " + not_on("md:image-red-500", "frame")}},
        // The host is checked before the variants, as the editor does: one report.
        RefusalCase{
            "foo:text-sm", "frame", {}, {}, {"foo:text-sm: " + not_on("foo:text-sm", "frame")}},
        // A class of a plugin's expansion is reported against the plugin class the author wrote.
        RefusalCase{"caption",
                    "frame",
                    {"BackgroundColor3=" + red},
                    {},
                    {R"(caption: Plugin utility "caption" expands to "text-sm": )" +
                         not_on("text-sm", "frame"),
                     R"(caption: Plugin utility "caption" expands to "hover:text-red-500": )" +
                         not_on("hover:text-red-500", "frame")}},
        RefusalCase{"caption",
                    "textlabel",
                    {"BackgroundColor3=" + red, "TextSize=14"},
                    {kHover + " TextColor3=" + red},
                    {}},
        RefusalCase{"placeholder-red-500",
                    "textlabel",
                    {},
                    {},
                    {"placeholder-red-500: " + not_on("placeholder-red-500", "textlabel")}},
        RefusalCase{"placeholder-red-500", "textbox", {"PlaceholderColor3=" + red}, {}, {}},
        // Components have no host tag: every family passes.
        RefusalCase{
            "text-sm image-red-500", std::nullopt, {"TextSize=14", "ImageColor3=" + red}, {}, {}}));

TEST(HostRefusal, TheEditorsResolutionCompilesWhatTheHostRefuses) {
    // Without RefusedByHost::Skip, the same frame keeps TextSize and reports nothing.
    const Resolved resolved = resolve("text-sm", "frame");
    EXPECT_EQ(describe_props(resolved.style.base.props), (std::vector<std::string>{"TextSize=14"}));
    EXPECT_TRUE(resolved.diagnostics.empty());
}

// The variant reports of one token, as "code: message".
struct VariantReportCase {
    // One token with its expected reports as "code: message", in order.
    std::string token;
    std::vector<std::string> reports;
};

// Cuts the printed name at 60 bytes, since tokens in the Hostile suite run to thousands of
// characters.
void PrintTo(const VariantReportCase& row, std::ostream* out) {
    *out << '"' << row.token.substr(0, 60) << (row.token.size() > 60 ? "…" : "") << '"';
}

class VariantReports : public ::testing::TestWithParam<VariantReportCase> {};

// Each report names the whole token, and a token with a variant problem yields no rule.
TEST_P(VariantReports, ReportEachDistinctProblemUpToTheCap) {
    const VariantReportCase& row = GetParam();
    const Resolved resolved = resolve(row.token, std::nullopt);
    std::vector<std::string> reports;
    for (const Diagnostic& diagnostic : resolved.diagnostics) {
        EXPECT_EQ(diagnostic.token, row.token);
        reports.push_back(diagnostic.code + ": " + diagnostic.message);
    }
    EXPECT_EQ(reports, row.reports);
    EXPECT_TRUE(resolved.style.runtimeRules.empty());
}

// The list of known variants that ends every unknown-variant message under resolution_theme.
const std::string kSupported =
    "supported variants are active, dark, focus, gamepad, hover, landscape, mouse, open, "
    "portrait, touch, the breakpoints sm, md, lg and their `max-` forms, and "
    "`attr-[Name=value]`.";

// The full unknown-variant report for one prefix within one token.
std::string unknown(std::string_view variant, std::string_view token) {
    return "unknown-variant: Unknown variant \"" + std::string(variant) + "\" in \"" +
           std::string(token) + "\"; " + kSupported;
}

// `count` prefixes named by `name(i)`, then the utility.
template <typename Name>
std::string prefixed(std::size_t count, Name name) {
    // prefixed(2, numbered) gives "v0:v1:p-4".
    std::string token;
    for (std::size_t i = 0; i < count; ++i) {
        token += name(i) + ":";
    }
    return token + "p-4";
}

std::string numbered(std::size_t i) {
    return "v" + std::to_string(i);
}

// Reports for v0 up to v(count - 1), in prefix order.
std::vector<std::string> first_reports(const std::string& token, std::size_t count) {
    std::vector<std::string> reports;
    for (std::size_t i = 0; i < count; ++i) {
        reports.push_back(unknown(numbered(i), token));
    }
    return reports;
}

// Nine distinct unknown prefixes, one over the cap of eight.
const std::string kNine = prefixed(9, numbered);
// A thousand distinct prefixes: eight are reported and 992 are summarized.
const std::string kThousand = prefixed(1000, numbered);
// v0 to v8 twice over: 18 prefixes but nine distinct ones, so one is left out; foo:foo:p-4
// likewise reports foo once.
const std::string kNineTwice = prefixed(18, [](std::size_t i) { return numbered(i % 9); });

// The first eight reports, then one summary stating how many distinct unknown variants were left
// out.
std::vector<std::string> capped(const std::string& token, std::string_view more) {
    std::vector<std::string> reports = first_reports(token, 8);
    reports.push_back("unknown-variant: Only the first 8 unknown variants in \"" + token +
                      "\" are reported; the token has " + std::string(more) + " more.");
    return reports;
}

// max-xxl reports its unknown breakpoint before foo is reported, and the known hover between foo
// and bar adds nothing. Exactly eight unknown prefixes reach the cap without a summary.
INSTANTIATE_TEST_SUITE_P(
    Ordinary, VariantReports,
    ::testing::Values(
        VariantReportCase{"foo:p-4", {unknown("foo", "foo:p-4")}},
        VariantReportCase{
            "foo:hover:bar:p-4",
            {unknown("foo", "foo:hover:bar:p-4"), unknown("bar", "foo:hover:bar:p-4")}},
        VariantReportCase{
            "max-xxl:foo:p-4",
            {"unknown-breakpoint: Unknown breakpoint \"xxl\" in \"max-xxl:foo:p-4\"; configured "
             "breakpoints are sm, md, lg. Add one under `theme.screens` in `tolv.config.ts`.",
             unknown("foo", "max-xxl:foo:p-4")}},
        VariantReportCase{
            "attr-[State]:p-4",
            {"malformed-attribute-variant: Attribute variant \"attr-[State]\" in "
             "\"attr-[State]:p-4\" is malformed; name the value to compare against, as "
             "`attr-[State=open]`."}},
        VariantReportCase{prefixed(8, numbered), first_reports(prefixed(8, numbered), 8)}));

// A token of many bad prefixes is reported in proportion to its length.
INSTANTIATE_TEST_SUITE_P(
    Hostile, VariantReports,
    ::testing::Values(VariantReportCase{"foo:foo:p-4", {unknown("foo", "foo:foo:p-4")}},
                      VariantReportCase{
                          prefixed(2000, [](std::size_t) { return std::string("a"); }),
                          {unknown("a",
                                   prefixed(2000, [](std::size_t) { return std::string("a"); }))}},
                      VariantReportCase{kNine, capped(kNine, "1")},
                      VariantReportCase{kThousand, capped(kThousand, "992")},
                      // Repeats count once, also among the ones left out.
                      VariantReportCase{kNineTwice, capped(kNineTwice, "1")}));

// The message of the problem that `expanded` raises when resolved on its own.
std::string own_message(std::string_view expanded) {
    // Empty when the expansion resolves cleanly on its own, otherwise the message of its first
    // problem.
    const Resolved alone = resolve(expanded, std::nullopt);
    return alone.diagnostics.empty() ? std::string() : alone.diagnostics.front().message;
}

// hover:btn carries its variant onto the expansion, so the unknown bg-brand is reported as
// hover:bg-brand against hover:btn. bad's foo:p-4 keeps the unknown-variant code and is reported
// against bad. Each message is the expansion's own message behind a plugin prefix.
TEST(PluginDiagnostics, PointAtTheClassTheAuthorWrote) {
    const Resolved resolved = resolve("hover:btn bad", std::nullopt);
    ASSERT_EQ(resolved.diagnostics.size(), 2u);
    EXPECT_EQ(resolved.diagnostics[0].token, "hover:btn");
    EXPECT_EQ(resolved.diagnostics[0].message,
              R"(Plugin utility "btn" expands to "hover:bg-brand": )" +
                  own_message("hover:bg-brand"));
    EXPECT_EQ(resolved.diagnostics[1].code, "unknown-variant");
    EXPECT_EQ(resolved.diagnostics[1].token, "bad");
    EXPECT_EQ(resolved.diagnostics[1].message,
              R"(Plugin utility "bad" expands to "foo:p-4": )" + own_message("foo:p-4"));
}

// Only the records in the span passed in are rewritten. Each gets the plugin prefix on its
// message, the written class as its token and no range, while the first record stays as it was.
TEST(PluginDiagnostics, RewordOnlyTheMarkedRecords) {
    std::vector<Diagnostic> diagnostics{
        Diagnostic{"warning", "a", "first", "x", EditorRange{1, 2}},
        Diagnostic{"warning", "b", "second", "y", EditorRange{3, 4}},
    };
    // The plugin name "card" is the written class with its variants stripped.
    repoint_plugin_diagnostics(std::span(diagnostics).subspan(1), "md:hover:card", "md:hover:p-4");
    EXPECT_EQ(diagnostics[0], (Diagnostic{"warning", "a", "first", "x", EditorRange{1, 2}}));
    EXPECT_EQ(
        diagnostics[1],
        (Diagnostic{"warning", "b", R"(Plugin utility "card" expands to "md:hover:p-4": second)",
                    "md:hover:card", std::nullopt}));
}

// A hover rule with the given properties and no helpers.
RuntimeRule hover(std::vector<PropEntry> props) {
    return RuntimeRule{RuntimeCondition{RuntimeCondition::Hover{}}, StyleEffectBundle{props, {}}};
}

// With a base BackgroundTransparency set, a hover background colour gains BackgroundTransparency
// 0. The first rule's text colour also gains TextTransparency 0, which the second rule's
// TextTransparency puts in play. A rule that sets its own ImageTransparency beside its colour is
// left alone, as is one that sets only a transparency.
TEST(VariantColorReset, OnlyWhereTheTransparencyIsInPlay) {
    StyleIr style;
    style.runtimeRules = {
        hover({{"TextColor3", "a"}, {"BackgroundColor3", "b"}}),
        hover({{"TextTransparency", "0.5"}}),
        hover({{"ImageColor3", "c"}, {"ImageTransparency", "0.2"}}),
        hover({{"BackgroundColor3", "d"}}),
    };
    style.set_prop("BackgroundTransparency", "0.4");
    reset_variant_color_opacity(style);
    EXPECT_EQ(describe_props(style.runtimeRules[0].effects.props),
              (std::vector<std::string>{"TextColor3=a", "BackgroundColor3=b",
                                        "BackgroundTransparency=0", "TextTransparency=0"}));
    EXPECT_EQ(describe_props(style.runtimeRules[1].effects.props),
              (std::vector<std::string>{"TextTransparency=0.5"}));
    EXPECT_EQ(describe_props(style.runtimeRules[2].effects.props),
              (std::vector<std::string>{"ImageColor3=c", "ImageTransparency=0.2"}));
    EXPECT_EQ(describe_props(style.runtimeRules[3].effects.props),
              (std::vector<std::string>{"BackgroundColor3=d", "BackgroundTransparency=0"}));
}

// Only the first uilistlayout lacking a SortOrder gains LayoutOrder. The padding helper and the
// second list layout have no properties and so print no lines. A SortOrder already chosen is kept.
TEST(ListLayoutSortOrder, OnlyTheFirstListLayoutWithoutOne) {
    std::vector<HelperEntry> helpers{
        HelperEntry{"uipadding", {}},
        HelperEntry{"uilistlayout", {{"Padding", "new UDim(0, 4)"}}},
        HelperEntry{"uilistlayout", {}},
    };
    default_list_layout_sort_order(helpers);
    EXPECT_EQ(describe_helpers(helpers),
              (std::vector<std::string>{"uilistlayout.Padding=new UDim(0, 4)",
                                        "uilistlayout.SortOrder=Enum.SortOrder.LayoutOrder"}));

    std::vector<HelperEntry> chosen{
        HelperEntry{"uilistlayout", {{"SortOrder", "Enum.SortOrder.Name"}}}};
    default_list_layout_sort_order(chosen);
    EXPECT_EQ(describe_helpers(chosen),
              (std::vector<std::string>{"uilistlayout.SortOrder=Enum.SortOrder.Name"}));
}

// What element lowering does with a resolved element: helper values are scaled before the
// element's own properties, so they take the lower numbers.
TEST(RemScalingOfAResolvedElement, HelpersAreNumberedBeforeSize) {
    // rounded-lg's CornerRadius of 8 takes scale index 0 and the 40 by 80 Size takes 1, because
    // helpers go to the scaler first and each scaled value takes the next number.
    const Resolved resolved = resolve("w-10 h-20 rounded-lg", "frame");
    RemScaler scaler;
    std::vector<std::string> values;
    for (const HelperEntry& helper : resolved.style.base.helpers) {
        // As the expected texts show, the scaler wraps each scalable value in a __TolvRem.scale
        // call carrying its index.
        for (const PropEntry& prop : scaler.helper(helper.tag, helper.props)) {
            values.push_back(prop.name + "=" + prop.value);
        }
    }
    for (const PropEntry& prop : resolved.style.base.props) {
        const PropEntry scaled = scaler.prop(prop);
        values.push_back(scaled.name + "=" + scaled.value);
    }
    EXPECT_EQ(values, (std::vector<std::string>{
                          "CornerRadius=__TolvRem.scale(new UDim(0, 8), 0)",
                          "Size=__TolvRem.scale(UDim2.fromOffset(40, 80), 1)",
                      }));
}

// A module's classes outgrow the resolver's first store many times over: every analysis handed
// out stays where it was, and each text finds its own again.
TEST(ClassListResolverMemo, AnalysesStayPutAndMatchTheirTexts) {
    // 700 texts, alternating p-i and hover:w-i, grow the resolver's store. A second lookup of each
    // must return the same address, with a raw text that matches and a condition only for the
    // hover texts. The empty text, and a text first asked for afterwards, resolve too.
    const TailwindConfig config = resolution_theme();
    ClassListResolver resolver(config);
    std::vector<std::string> texts;
    for (int i = 0; i < 700; ++i) {
        texts.push_back((i % 2 == 0 ? "p-" : "hover:w-") + std::to_string(i));
    }
    std::vector<const AnalyzedClassToken*> first;
    for (const std::string& text : texts) {
        // Keeps the address of each analysis handed out, to compare once the store has grown.
        first.push_back(&resolver.analyzed(text));
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(&resolver.analyzed(texts[i]), first[i]) << texts[i];
        EXPECT_EQ(first[i]->parsed.raw, texts[i]);
        // Odd indices hold the hover:w texts, so only they carry a condition.
        EXPECT_EQ(first[i]->has_condition, i % 2 == 1) << texts[i];
    }
    EXPECT_EQ(resolver.analyzed("").parsed.raw, "");
    EXPECT_EQ(resolver.analyzed("p-1").parsed.raw, "p-1");
}

} // namespace
} // namespace tolv::testing
