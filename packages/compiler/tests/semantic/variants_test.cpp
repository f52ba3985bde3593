/*
 * Tests how a class token's variant prefixes are cut off, classified against the configured
 * screens and custom variants, parsed as `attr-[Name=value]` payloads, and turned into
 * documentation and error text. Most groups are value-parameterised suites: a case struct, an
 * empty fixture class, one TEST_P body and INSTANTIATE_TEST_SUITE_P lists of cases.
 * VariantRegistry is built over a TailwindConfig it does not own. Each test therefore keeps the
 * config in a named local that lives as long as the registry, and static_asserts enforce this at
 * compile time. The expected lists pin down the exact order and wording that documented_variants,
 * supported_variant_list and the describe functions produce.
 */
#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <vector>

#include <tolv/variant_registry.hpp>

#include "variant_fixture.hpp"

namespace tolv {
namespace {

using testing::config_with_default_screens;

// --- cutting ---------------------------------------------------------------------------------

struct CutCase {
    // The whole class token as written, with its variants and its utility together.
    std::string token;
    // Expected prefixes in order, including the empty ones that a doubled or leading colon
    // produces.
    std::vector<std::string> prefixes;
    // The text after the last cutting colon, which may be empty, as in "md:hover:".
    std::string utility;
};

// An empty fixture; each case comes from GetParam.
class VariantCutting : public ::testing::TestWithParam<CutCase> {};

TEST_P(VariantCutting, CutsAtColonsOutsideBrackets) {
    const auto& c = GetParam();
    // Colons inside [] or () do not cut. Each bracket kind keeps its own depth, and a closer at
    // depth 0 leaves the depth at 0 rather than going negative.
    const auto [prefixes, utility] = split_variant_prefixes(c.token);
    EXPECT_EQ(prefixes, c.prefixes);
    EXPECT_EQ(utility, c.utility);

    // The registry cuts the same way.
    const TailwindConfig config;
    // The registry must agree with the free function. Its split returns ParsedVariant entries, so
    // their text fields are collected into strings before comparing.
    const auto [variants, registry_utility] = VariantRegistry(config).split(c.token);
    std::vector<std::string> texts;
    for (const auto& variant : variants) {
        texts.push_back(variant.text);
    }
    EXPECT_EQ(texts, c.prefixes);
    EXPECT_EQ(registry_utility, c.utility);
}

// An empty token gives no prefixes and an empty utility, and ":" alone gives one empty prefix.
// Non-ASCII and invalid UTF-8 bytes are treated like any other non-colon byte, so "\xFF:\xC3" cuts
// at its one colon.
INSTANTIATE_TEST_SUITE_P(
    Tokens, VariantCutting,
    ::testing::Values(
        CutCase{"hover:bg-red-500", {"hover"}, "bg-red-500"},
        CutCase{"md:hover:", {"md", "hover"}, ""}, CutCase{"p-4", {}, "p-4"}, CutCase{"", {}, ""},
        CutCase{"attr-[Label=a:b]:p-4", {"attr-[Label=a:b]"}, "p-4"},
        CutCase{"[&:hover]:p-4", {"[&:hover]"}, "p-4"}, CutCase{"fn(a:b):c", {"fn(a:b)"}, "c"},
        // A stray closer at depth 0 keeps the depth at 0.
        CutCase{"a]:b", {"a]"}, "b"}, CutCase{"a)):b", {"a))"}, "b"},
        CutCase{"a::b", {"a", ""}, "b"}, CutCase{":", {""}, ""},
        // The two bracket kinds are not matched against each other.
        CutCase{"[(]:x", {}, "[(]:x"}, CutCase{"[x]):y", {"[x])"}, "y"},
        CutCase{"\xC3\xA9:\xC3\xBC", {"\xC3\xA9"}, "\xC3\xBC"},
        CutCase{"\xFF:\xC3", {"\xFF"}, "\xC3"},
        // Openers found a word of eight bytes in, or in the bytes after the last
        // whole word, still protect their colons; without one every colon cuts.
        CutCase{"dark:md:hover:focus:bg-red-500", {"dark", "md", "hover", "focus"}, "bg-red-500"},
        CutCase{"abcdefgh[:]x:y", {"abcdefgh[:]x"}, "y"},
        CutCase{"max-md:attr-[a=b:c]:p", {"max-md", "attr-[a=b:c]"}, "p"},
        CutCase{"abcdefghijklmnop:q(r:s)", {"abcdefghijklmnop"}, "q(r:s)"},
        CutCase{"a:b]:c)::d", {"a", "b]", "c)", ""}, "d"}));

// --- classification --------------------------------------------------------------------------

ParsedVariant kind(std::string text, VariantKind kind) {
    // Builds the expected result for a recognised prefix: its text and its kind, with no error.
    return ParsedVariant{std::move(text), std::move(kind), std::nullopt};
}

// Builds the expected result for a refused prefix: its text and its error, with no kind.
ParsedVariant error(std::string text, VariantError error) {
    return ParsedVariant{std::move(text), std::nullopt, std::move(error)};
}

// For a prefix that matches no breakpoint, built-in, custom variant or `attr-` form.
ParsedVariant unknown(std::string text) {
    return error(std::move(text), VariantError{VariantError::UnknownPrefix{}});
}

// Wraps an attribute payload error, as returned for an `attr-` prefix whose payload fails to
// parse.
ParsedVariant malformed(std::string text, AttributeVariantError attribute_error) {
    return error(std::move(text),
                 VariantError{VariantError::MalformedAttribute{std::move(attribute_error)}});
}

struct ClassifyCase {
    std::string prefix;
    ParsedVariant expected;
};

class VariantClassification : public ::testing::TestWithParam<ClassifyCase> {};

TEST_P(VariantClassification, ClassifiesAgainstScreensAndCustomVariants) {
    // The default screens plus one custom variant, "selected", which stands for the attribute
    // Selected equal to true.
    auto config = config_with_default_screens();
    config.plugins.variants.emplace("selected",
                                    VariantDefinition{"Selected", AttributeValue{true}});
    // Built after the config is complete and kept as a local, because the registry reads the
    // config's maps without copying them.
    const VariantRegistry registry(config);
    EXPECT_EQ(registry.classify(GetParam().prefix), GetParam().expected);
}

using K = VariantKind;
using E = VariantError;

// A Screen holds its name, a minimum width and an optional maximum. "md" gives a minimum of 768
// and no maximum, while "max-md" gives 0 and 768. With an unknown or empty breakpoint after
// "max-", the error carries that rest ("tablet", ""), whereas bare "max" and "attr" are unknown
// prefixes. A custom variant becomes an Attribute carrying its own name as the third field, and
// the `attr-[...]` form carries nullopt there.
INSTANTIATE_TEST_SUITE_P(
    Prefixes, VariantClassification,
    ::testing::Values(
        ClassifyCase{"md", kind("md", K{K::Screen{"md", 768, std::nullopt}})},
        ClassifyCase{"max-md", kind("max-md", K{K::Screen{"max-md", 0, 768}})},
        ClassifyCase{"max-tablet", error("max-tablet", E{E::UnknownBreakpoint{"tablet"}})},
        ClassifyCase{"max-", error("max-", E{E::UnknownBreakpoint{""}})},
        ClassifyCase{"max", unknown("max")}, ClassifyCase{"attr", unknown("attr")},
        ClassifyCase{"attr-", malformed("attr-", AttributeVariantError::not_bracketed())},
        ClassifyCase{"attr-x", malformed("attr-x", AttributeVariantError::not_bracketed())},
        ClassifyCase{
            "attr-[State=open]",
            kind("attr-[State=open]",
                 K{K::Attribute{"State", AttributeValue{std::string("open")}, std::nullopt}})},
        ClassifyCase{"selected", kind("selected", K{K::Attribute{"Selected", AttributeValue{true},
                                                                 std::string("selected")}})},
        ClassifyCase{"portrait", kind("portrait", K{K::Orientation{"portrait"}})},
        ClassifyCase{"landscape", kind("landscape", K{K::Orientation{"landscape"}})},
        ClassifyCase{"touch", kind("touch", K{K::Input{"touch"}})},
        ClassifyCase{"mouse", kind("mouse", K{K::Input{"mouse"}})},
        ClassifyCase{"gamepad", kind("gamepad", K{K::Input{"gamepad"}})},
        ClassifyCase{"dark", kind("dark", K{K::ColorScheme{"dark"}})},
        ClassifyCase{"hover", kind("hover", K{K::Hover{}})},
        ClassifyCase{"active", kind("active", K{K::Active{}})},
        ClassifyCase{"focus", kind("focus", K{K::Focus{}})},
        // Names are case-sensitive.
        ClassifyCase{"Dark", unknown("Dark")}, ClassifyCase{"HOVER", unknown("HOVER")},
        ClassifyCase{"MD", unknown("MD")}, ClassifyCase{"", unknown("")},
        // A built-in's length and first byte alone name nothing.
        ClassifyCase{"mousy", unknown("mousy")}, ClassifyCase{"hovers", unknown("hovers")}));

// The registry borrows its maps, so it cannot be built over a temporary.
static_assert(!std::is_constructible_v<VariantRegistry, TailwindConfig&&>);
static_assert(std::is_constructible_v<VariantRegistry, const TailwindConfig&>);
// The constructor taking the two maps likewise refuses a temporary screen map.
static_assert(!std::is_constructible_v<VariantRegistry, VariantRegistry::ScreenMap&&,
                                       const VariantRegistry::VariantMap&>);

// A screen named "hover" is classified as a Screen with its width, not as the built-in Hover, so
// breakpoints are checked before built-ins.
TEST(VariantRegistry, BreakpointNamedLikeABuiltinTakesThePrefix) {
    TailwindConfig config;
    config.theme.screens.emplace("hover", 900);
    EXPECT_EQ(VariantRegistry(config).classify("hover"),
              kind("hover", K{K::Screen{"hover", 900, std::nullopt}}));
}

// Prefixes longer than every breakpoint name skip the breakpoints: the longest name must still
// be found, in both forms, and a longer prefix that starts with it is no breakpoint.
TEST(VariantRegistry, TheLongestBreakpointNameIsFound) {
    TailwindConfig config = config_with_default_screens();
    // At 11 bytes, "tablet-wide" is longer than any default name (the longest, "2xl", is 3), so it
    // becomes the longest breakpoint name.
    config.theme.screens.emplace("tablet-wide", 1100);
    const VariantRegistry registry(config);
    EXPECT_EQ(registry.classify("tablet-wide"),
              kind("tablet-wide", K{K::Screen{"tablet-wide", 1100, std::nullopt}}));
    EXPECT_EQ(registry.classify("max-tablet-wide"),
              kind("max-tablet-wide", K{K::Screen{"max-tablet-wide", 0, 1100}}));
    // This prefix starts with the longest name but is refused, because breakpoint names must match
    // exactly.
    EXPECT_EQ(registry.classify("tablet-wider"), unknown("tablet-wider"));
    EXPECT_EQ(registry.classify("md"), kind("md", K{K::Screen{"md", 768, std::nullopt}}));
    // split classifies each prefix just as classify does, so the results are compared with
    // classify's output.
    EXPECT_EQ(
        registry.split("tablet-wide:hover:p-4").first,
        (std::vector<ParsedVariant>{registry.classify("tablet-wide"), registry.classify("hover")}));
}

// --- attribute payloads ----------------------------------------------------------------------

struct PayloadCase {
    std::string payload;
    // Holds either the parsed name and typed value, or the error expected for the payload.
    std::variant<AttributePayload, AttributeVariantError> expected;
};

class AttributePayloads : public ::testing::TestWithParam<PayloadCase> {};

TEST_P(AttributePayloads, ParsesNameAndTypedValue) {
    EXPECT_EQ(parse_attribute_payload(GetParam().payload), GetParam().expected);
}

// Expected success: the payload yields this name and typed value.
PayloadCase ok(std::string payload, std::string name, AttributeValue value) {
    return {std::move(payload), AttributePayload{std::move(name), std::move(value)}};
}

// Expected success with the value kept as text.
PayloadCase text(std::string payload, std::string name, std::string value) {
    return ok(std::move(payload), std::move(name), AttributeValue{std::move(value)});
}

// Expected success with a numeric value; the attribute name is always "Count".
PayloadCase number(std::string payload, double value) {
    return ok(std::move(payload), "Count", AttributeValue{value});
}

// Expected failure with this error.
PayloadCase fails(std::string payload, AttributeVariantError error) {
    return {std::move(payload), std::move(error)};
}

using AE = AttributeVariantError;

// A payload lacking either bracket is not_bracketed, checked before anything else. Next comes a
// missing "=" (so "[]" is missing_equals, not empty_name), then an empty name. A name must start
// with an ASCII letter or underscore and continue with ASCII letters, digits or underscores, so
// "a-b" and a non-ASCII letter are invalid.
INSTANTIATE_TEST_SUITE_P(
    Errors, AttributePayloads,
    ::testing::Values(fails("x", AE::not_bracketed()), fails("", AE::not_bracketed()),
                      fails("[", AE::not_bracketed()), fails("]", AE::not_bracketed()),
                      fails("[State=open", AE::not_bracketed()), fails("[]", AE::missing_equals()),
                      fails("[State]", AE::missing_equals()), fails("[=open]", AE::empty_name()),
                      fails("[State=]", AE::empty_value()),
                      fails("[1State=open]", AE::invalid_name("1State")),
                      fails("[St\xC3\xA4te=open]", AE::invalid_name("St\xC3\xA4te")),
                      fails("[a-b=1]", AE::invalid_name("a-b")),
                      // A bad name is reported before an empty value.
                      fails("[1State=]", AE::invalid_name("1State"))));

INSTANTIATE_TEST_SUITE_P(
    Values, AttributePayloads,
    ::testing::Values(
        ok("[Open=true]", "Open", AttributeValue{true}),
        ok("[Open=false]", "Open", AttributeValue{false}), text("[Open=True]", "Open", "True"),
        text("[State=open]", "State", "open"), ok("[_x9=1]", "_x9", AttributeValue{1.0}),
        text("[a=b=c]", "a", "b=c"), text("[Label=a:b]", "Label", "a:b"),
        text("[Label=Hello World]", "Label", "Hello World"), number("[Count=3]", 3),
        number("[Count=1e3]", 1000), number("[Count=1.]", 1), number("[Count=.5]", 0.5),
        number("[Count=+4]", 4), number("[Count=-2.5E-1]", -0.25), number("[Count=1e+2]", 100),
        number("[Count=007]", 7),
        // Underflow is still a finite number.
        number("[Count=1e-400]", 0), text("[Count=inf]", "Count", "inf"),
        text("[Count=NaN]", "Count", "NaN"), text("[Count=infinity]", "Count", "infinity"),
        text("[Count= 3]", "Count", " 3"), text("[Count=3 ]", "Count", "3 "),
        text("[Count=0x10]", "Count", "0x10"), text("[Count=1e999]", "Count", "1e999"),
        text("[Count=.]", "Count", "."), text("[Count=1e]", "Count", "1e"),
        text("[Count=e3]", "Count", "e3"), text("[Count=+]", "Count", "+"),
        text("[Count=1_000]", "Count", "1_000"), text("[Count=--1]", "Count", "--1")));

struct MessageCase {
    AttributeVariantError error;
    std::string message;
};

class AttributeErrorMessages : public ::testing::TestWithParam<MessageCase> {};

// Compares the full message text; missing_equals and empty_value produce the same sentence.
TEST_P(AttributeErrorMessages, ReadsAsTheFixedClause) {
    EXPECT_EQ(GetParam().error.message(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Members, AttributeErrorMessages,
    ::testing::Values(
        MessageCase{AE::not_bracketed(),
                    "write the attribute inside brackets, as `attr-[State=open]`"},
        MessageCase{AE::missing_equals(),
                    "name the value to compare against, as `attr-[State=open]`"},
        MessageCase{AE::empty_name(), "name the attribute to read, as `attr-[State=open]`"},
        MessageCase{AE::empty_value(), "name the value to compare against, as `attr-[State=open]`"},
        MessageCase{AE::invalid_name("1State"),
                    "\"1State\" is not a Roblox attribute name; use letters, digits and "
                    "underscores, starting with a letter or underscore"},
        MessageCase{AE::missing_utility(),
                    "a variant needs a utility after it, as `attr-[State=open]:bg-blue-600`"}));

// --- lists -----------------------------------------------------------------------------------

using Pairs = std::vector<std::pair<std::string, std::string>>;

// The nine built-ins, in the order documented_variants lists them: orientation, input, pointer and
// press states, then color scheme. A later test splits this after the first five entries (portrait
// to gamepad) to insert custom variants.
const Pairs kBuiltinDocs{
    {"portrait", "the viewport is taller than it is wide"},
    {"landscape", "the viewport is wider than it is tall"},
    {"touch", "the last input was touch"},
    {"mouse", "the last input was a mouse or keyboard"},
    {"gamepad", "the last input was a gamepad"},
    {"hover", "the pointer is over the element"},
    {"active", "the element is being pressed"},
    {"focus", "the element holds input focus"},
    {"dark", "the player's color scheme is dark"},
};

// Screens are ordered by width ascending, with equal widths ordered by name ("a" before "b" at
// 500). The largest uint32 width sorts last, and the order in which the config lists screens makes
// no difference.
TEST(VariantRegistry, ScreensOrderByWidthThenName) {
    TailwindConfig config;
    config.theme.screens = {{"b", 500}, {"a", 500}, {"c", 100}, {"Z", 4294967295u}};
    const VariantRegistry registry(config);
    using Screens = std::vector<std::pair<std::string, std::uint32_t>>;
    EXPECT_EQ(registry.screens(),
              (Screens{{"c", 100}, {"a", 500}, {"b", 500}, {"Z", 4294967295u}}));
    EXPECT_EQ(registry.screen_names(), (std::vector<std::string>{"c", "a", "b", "Z"}));
}

// With no screens and no custom variants, the list is exactly the built-ins.
TEST(VariantRegistry, DocumentsOnlyTheBuiltinsWhenNothingIsConfigured) {
    const TailwindConfig config;
    EXPECT_EQ(VariantRegistry(config).documented_variants(), kBuiltinDocs);
}

// Each screen is listed with its "at least" sentence in width order, then its `max-` form in the
// same order, then the built-ins. Custom variants come between "gamepad" and "hover", in name
// order ("big" before "selected").
TEST(VariantRegistry, DocumentsScreensThenMaxFormsThenCustomVariantsAmongTheBuiltins) {
    TailwindConfig config;
    config.theme.screens = {{"md", 768}, {"sm", 640}};
    config.plugins.variants.emplace("selected",
                                    VariantDefinition{"Selected", AttributeValue{true}});
    // A number value appears in the sentence as "2.5".
    config.plugins.variants.emplace("big", VariantDefinition{"Size", AttributeValue{2.5}});
    Pairs expected{
        {"sm", "the viewport is at least 640px wide"},
        {"md", "the viewport is at least 768px wide"},
        {"max-sm", "the viewport is narrower than 640px"},
        {"max-md", "the viewport is narrower than 768px"},
    };
    // The first five built-in entries, from portrait to gamepad.
    expected.insert(expected.end(), kBuiltinDocs.begin(), kBuiltinDocs.begin() + 5);
    expected.emplace_back("big", "the element's `Size` attribute is `2.5`");
    expected.emplace_back("selected", "the element's `Selected` attribute is `true`");
    expected.insert(expected.end(), kBuiltinDocs.begin() + 5, kBuiltinDocs.end());
    EXPECT_EQ(VariantRegistry(config).documented_variants(), expected);
}

TEST(VariantRegistry, SupportedListWithTheDefaultScreens) {
    const auto config = config_with_default_screens();
    // Built-in names are listed alphabetically, then the breakpoints by width, then the `attr-`
    // form.
    EXPECT_EQ(VariantRegistry(config).supported_variant_list(),
              "active, dark, focus, gamepad, hover, landscape, mouse, portrait, touch, the "
              "breakpoints sm, md, lg, xl, 2xl and their `max-` forms, and `attr-[Name=value]`");
}

// Custom names are merged into the built-ins by byte order, so uppercase "Selected" comes before
// "active". With no screens, the breakpoint clause is left out.
TEST(VariantRegistry, SupportedListSortsCustomNamesByBytesAmongTheBuiltins) {
    TailwindConfig config;
    config.plugins.variants.emplace("zz", VariantDefinition{"A", AttributeValue{true}});
    config.plugins.variants.emplace("Selected", VariantDefinition{"A", AttributeValue{true}});
    config.plugins.variants.emplace("fancy", VariantDefinition{"A", AttributeValue{true}});
    EXPECT_EQ(VariantRegistry(config).supported_variant_list(),
              "Selected, active, dark, fancy, focus, gamepad, hover, landscape, mouse, portrait, "
              "touch, zz, and `attr-[Name=value]`");
}

// --- descriptions ----------------------------------------------------------------------------

struct DescribeCase {
    VariantKind kind;
    std::string text;
};

class VariantDescriptions : public ::testing::TestWithParam<DescribeCase> {};

TEST_P(VariantDescriptions, SaysWhenTheVariantApplies) {
    EXPECT_EQ(describe_variant_kind(GetParam().kind), GetParam().text);
}

// A Screen with a minimum of 0 and a maximum reads "narrower than", with both bounds it reads "at
// least … and narrower than", and with only a minimum it reads "at least … wide". Any Orientation
// other than "portrait" reads as wider, and any Input other than touch or gamepad reads as mouse
// or keyboard. An Attribute's third field leaves the sentence unchanged, and 2.0 prints as "2".
INSTANTIATE_TEST_SUITE_P(
    Kinds, VariantDescriptions,
    ::testing::Values(
        DescribeCase{K{K::Screen{"max-md", 0, 768}}, "the viewport is narrower than 768px"},
        DescribeCase{K{K::Screen{"x", 640, 1024}},
                     "the viewport is at least 640px and narrower than 1024px"},
        DescribeCase{K{K::Screen{"md", 768, std::nullopt}}, "the viewport is at least 768px wide"},
        DescribeCase{K{K::Orientation{"portrait"}}, "the viewport is taller than it is wide"},
        DescribeCase{K{K::Orientation{"other"}}, "the viewport is wider than it is tall"},
        DescribeCase{K{K::Input{"touch"}}, "the last input was touch"},
        DescribeCase{K{K::Input{"gamepad"}}, "the last input was a gamepad"},
        DescribeCase{K{K::Input{"other"}}, "the last input was a mouse or keyboard"},
        DescribeCase{K{K::ColorScheme{"light"}}, "the player's color scheme is dark"},
        DescribeCase{K{K::Hover{}}, "the pointer is over the element"},
        DescribeCase{K{K::Active{}}, "the element is being pressed"},
        DescribeCase{K{K::Focus{}}, "the element holds input focus"},
        DescribeCase{K{K::Attribute{"State", AttributeValue{std::string("open")}, std::nullopt}},
                     "the element's `State` attribute is `open`"},
        DescribeCase{K{K::Attribute{"Count", AttributeValue{2.0}, std::string("two")}},
                     "the element's `Count` attribute is `2`"},
        DescribeCase{K{K::Attribute{"On", AttributeValue{false}, std::nullopt}},
                     "the element's `On` attribute is `false`"}));

TEST(VariantDescriptions, AttributeSentenceOfADefinition) {
    // The same attribute sentence, built from a definition's attribute name and value.
    EXPECT_EQ(describe_attribute_variant(VariantDefinition{"State", AttributeValue{true}}),
              "the element's `State` attribute is `true`");
    EXPECT_EQ(describe_attribute_variant(VariantDefinition{"Scale", AttributeValue{2.5}}),
              "the element's `Scale` attribute is `2.5`");
}

} // namespace
} // namespace tolv
