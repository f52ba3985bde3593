/*
 * Tests lower_class_name, which reads the first className attribute of one parsed TSX element and
 * returns its resolved style, the test expressions its runtime rules index, the part of the value
 * kept for the run time, runtime and margin_box flags, and the element's other attributes.
 * Diagnostics are appended to a vector the caller owns. Suites cover string literals with source
 * ranges, expressions, known constants, values kept whole, and arrow thunks. A last group checks
 * that read_class_name with append_class_value_key gives stable keys that differ whenever two
 * values read differently.
 */
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include <tolv/default_config.hpp>

#include "class_value_fixture.hpp"
#include "transform/class_name_lowering.hpp"

namespace tolv::class_value::testing {
namespace {

using transform::lower_class_name;
using transform::LoweredClassName;

// Expected outcome of lowering one element; every field is compared exactly, so defaults state
// that nothing is expected.
struct LoweringCase {
    std::string element; // a TSX element
    std::string style;   // the style's JSON
    // "code token" with " start-end" when the diagnostic has a range.
    std::vector<std::string> diagnostics = {};
    // Test expressions in index order, each printed; index n in a rule's condition refers to the
    // nth entry.
    std::vector<std::string> tests = {};
    std::string kept = {}; // the kept className attribute, printed; empty when none
    // Whether the element needs run-time styling work: set by rules, transitions, margins or any
    // kept value.
    bool runtime = false;
    // Set when margin classes are left undecided in a kept value, so the run time must treat the
    // element as a margin box.
    bool margin_box = false;
    std::string attrs = {}; // the other attributes, printed and joined with a space
    // Identifiers with known truthiness, turned into scopes by scopes_with.
    Constants constants = {};
    // Allows a zero-argument arrow with an expression body to be read as a reactive class value.
    bool thunk_props = false;
    std::optional<std::string> host = "frame";
};

// Formats a diagnostic as code, token or "-", and " start-end" when it has a range, for example
// "unsupported-utility-family foo 22-25".
std::string diagnostic_text(const Diagnostic& diagnostic) {
    std::string text = diagnostic.code + " " + diagnostic.token.value_or("-");
    if (diagnostic.range) {
        text += " " + std::to_string(diagnostic.range->start) + "-" +
                std::to_string(diagnostic.range->end);
    }
    return text;
}

class LowerClassName : public ::testing::TestWithParam<LoweringCase> {};

// Parses the element, lowers its className and compares every part of the result, so a case fails
// on any unexpected style, diagnostic, test, kept value, flag or attribute.
TEST_P(LowerClassName, ReadsTheClassNameOfOneElement) {
    const LoweringCase& c = GetParam();
    syntax::Arena arena;
    const syntax::ParseResult parsed = syntax::parse_module(c.element, arena);
    ASSERT_TRUE(parsed.ok()) << c.element;
    syntax::JsxElement* element = first_element(parsed.root);
    ASSERT_NE(element, nullptr);
    const ClassValueScopeStack scopes = scopes_with(c.constants);
    std::vector<Diagnostic> diagnostics;
    // Printed form taken before lowering to prove lower_class_name builds its results without
    // editing the element's nodes.
    const std::string before = printed(element);
    const std::optional<LoweredClassName> lowered = lower_class_name(
        arena, element->attrs, default_config_ref(), c.host, scopes, c.thunk_props, diagnostics);
    // Each parameterized case has a className attribute, so a value is always expected; the absent
    // case is tested separately.
    ASSERT_TRUE(lowered.has_value()) << c.element;
    EXPECT_EQ(printed(element), before) << "the element itself is never changed";

    // The whole style is compared through its serialized JSON, including key order and optional
    // transition and margin keys.
    EXPECT_EQ(lowered->style.serialize(), c.style) << c.element;
    std::vector<std::string> diagnostic_texts;
    for (const Diagnostic& diagnostic : diagnostics) {
        diagnostic_texts.push_back(diagnostic_text(diagnostic));
    }
    EXPECT_EQ(diagnostic_texts, c.diagnostics) << c.element;
    EXPECT_EQ(printed_all(lowered->tests), c.tests) << c.element;
    // An absent kept className prints as the empty string, matching the default of kept.
    EXPECT_EQ(printed(lowered->kept_class_name), c.kept) << c.element;
    EXPECT_EQ(lowered->runtime, c.runtime) << c.element;
    EXPECT_EQ(lowered->margin_box, c.margin_box) << c.element;
    std::string attrs;
    // Remaining attributes keep their source order; every className is removed, not only the one
    // read.
    for (const syntax::Node* attr : lowered->attrs) {
        attrs += (attrs.empty() ? "" : " ") + printed(attr);
    }
    EXPECT_EQ(attrs, c.attrs) << c.element;
}

// Empty style for a value fully decided at compile time, and the same style flagged for a value
// the run time must still read.
const std::string kEmpty = R"({"base":{"props":[],"helpers":[]},"runtimeRules":[],)"
                           R"("runtimeClassValue":false})";
const std::string kEmptyAtRunTime = R"({"base":{"props":[],"helpers":[]},"runtimeRules":[],)"
                                    R"("runtimeClassValue":true})";
// Helper JSON for p-4 (16 on each side) and for p-2 (8 on each side), spliced into expected
// styles.
const std::string kPadding4 =
    R"j({"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 16)"},)j"
    R"j({"name":"PaddingRight","value":"new UDim(0, 16)"},)j"
    R"j({"name":"PaddingBottom","value":"new UDim(0, 16)"},)j"
    R"j({"name":"PaddingLeft","value":"new UDim(0, 16)"}]})j";
const std::string kPadding2 =
    R"j({"tag":"uipadding","props":[{"name":"PaddingTop","value":"new UDim(0, 8)"},)j"
    R"j({"name":"PaddingRight","value":"new UDim(0, 8)"},)j"
    R"j({"name":"PaddingBottom","value":"new UDim(0, 8)"},)j"
    R"j({"name":"PaddingLeft","value":"new UDim(0, 8)"}]})j";
// Whole style for a static p-4 with no rules.
const std::string kStaticPadding4 = R"({"base":{"props":[],"helpers":[)" + kPadding4 +
                                    R"(]},"runtimeRules":[],"runtimeClassValue":false})";
// Fragment appended after runtimeClassValue when a transition class is present; it carries the
// default timing the resolver produces for transition.
const std::string kTransition =
    R"("transition":{"time":0.15,"style":"Quad","direction":"Out","delay":0.0,"property":"all"})";

// Same rule shape as in the branch tests, but the condition is built inline from an index and an
// expected truth value.
std::string color_rule(int index, bool expected, const std::string& color) {
    return R"({"condition":{"kind":"test","index":)" + std::to_string(index) + R"(,"expected":)" +
           (expected ? "true" : "false") +
           R"(},"effects":{"props":[{"name":"BackgroundColor3","value":")" + color +
           R"("}],"helpers":[]}})";
}

const std::string kRed = "Color3.fromRGB(251, 44, 54)";
const std::string kBlue = "Color3.fromRGB(43, 127, 255)";

// `<frame className="` is 18 bytes long: the class string starts at byte 18.
INSTANTIATE_TEST_SUITE_P(
    StringLiteral, LowerClassName,
    ::testing::Values(
        LoweringCase{.element = R"(<frame className="" />)", .style = kEmpty},
        LoweringCase{.element = R"(<frame className="p-4 foo" />)",
                     .style = kStaticPadding4,
                     .diagnostics = {"unsupported-utility-family foo 22-25"}},
        // A repeated class points at its first occurrence.
        LoweringCase{.element = R"(<frame className="foo foo" />)",
                     .style = kEmpty,
                     .diagnostics = {"unsupported-utility-family foo 18-21",
                                     "unsupported-utility-family foo 18-21"}},
        // Offsets inside the string count UTF-16 units: é one, the emoji two.
        LoweringCase{.element = "<frame className=\"\xC3\xA9\xF0\x9F\x98\x80 foo\" />",
                     .style = kEmpty,
                     .diagnostics = {"unsupported-utility-family \xC3\xA9\xF0\x9F\x98\x80 18-21",
                                     "unsupported-utility-family foo 22-25"}},
        // Bytes before the string count as bytes.
        LoweringCase{.element = "<frame Name=\"\xE6\x97\xA5\" className=\"foo\" />",
                     .style = kEmpty,
                     .diagnostics = {"unsupported-utility-family foo 29-32"},
                     .attrs = "Name=\"\xE6\x97\xA5\""},
        LoweringCase{.element = R"(<frame className="transition" />)",
                     .style = kEmpty,
                     .diagnostics = {"transition-without-runtime -"}},
        LoweringCase{.element = R"(<frame className="transition hover:bg-red-500" />)",
                     .style = R"({"base":{"props":[],"helpers":[]},"runtimeRules":[)"
                              R"({"condition":{"kind":"hover"},"effects":{"props":[)"
                              R"({"name":"BackgroundColor3","value":")" +
                              kRed + R"("}],"helpers":[]}}],"runtimeClassValue":false,)" +
                              kTransition + "}",
                     .runtime = true},
        LoweringCase{.element = R"(<frame className="mb-4" />)",
                     .style = R"({"base":{"props":[],"helpers":[]},"runtimeRules":[],)"
                              R"("runtimeClassValue":false,"margin":{"top":0.0,"right":0.0,)"
                              R"("bottom":16.0,"left":0.0}})",
                     .runtime = true},
        // Only the first className is read; every one of them leaves the attributes.
        LoweringCase{.element = R"(<frame {...rest} className="p-4" Visible className="m-2" />)",
                     .style = kStaticPadding4,
                     .attrs = "{...rest} Visible"}));

// Values in braces: a plain string resolves like a literal but without ranges, ternaries and &&
// become test rules, and any part that cannot be decided or lowered is kept as a narrower
// className with runtimeClassValue true. In the nested case the inner test is printed as user ?
// user.isAdmin : false, so it is evaluated only where the source would; its rules join both tests
// in one all condition. Margin classes in a branch are not lowered: the kept value replaces an
// empty string with false and margin_box follows the class that sets a side last.
INSTANTIATE_TEST_SUITE_P(
    Expression, LowerClassName,
    ::testing::Values(
        // Resolved like the literal, without ranges, and a transition stays silently.
        LoweringCase{.element = R"(<frame className={"p-4 foo transition"} />)",
                     .style = R"({"base":{"props":[],"helpers":[)" + kPadding4 +
                              R"(]},"runtimeRules":[],"runtimeClassValue":false,)" + kTransition +
                              "}",
                     .diagnostics = {"unsupported-utility-family foo"}},
        LoweringCase{.element = R"(<frame className={cond ? "bg-red-500" : "bg-blue-500"} />)",
                     .style = R"({"base":{"props":[],"helpers":[]},"runtimeRules":[)" +
                              color_rule(0, true, kRed) + "," + color_rule(0, false, kBlue) +
                              R"(],"runtimeClassValue":true})",
                     .tests = {"cond"},
                     .runtime = true},
        LoweringCase{.element = R"(<frame className={[base, extra]} />)",
                     .style = kEmptyAtRunTime,
                     .kept = "className={[base, extra]}",
                     .runtime = true},
        LoweringCase{.element = R"(<frame className={["p-4", cls]} />)",
                     .style = R"({"base":{"props":[],"helpers":[)" + kPadding4 +
                              R"(]},"runtimeRules":[],"runtimeClassValue":true})",
                     .kept = "className={cls}",
                     .runtime = true},
        // The branches' rules follow the rules of the static classes.
        LoweringCase{
            .element = R"(<frame className={["hover:bg-red-500", on && "bg-blue-500"]} />)",
            .style = R"({"base":{"props":[],"helpers":[]},"runtimeRules":[)"
                     R"({"condition":{"kind":"hover"},"effects":{"props":[)"
                     R"({"name":"BackgroundColor3","value":")" +
                     kRed + R"("}],"helpers":[]}},)" + color_rule(0, true, kBlue) +
                     R"(],"runtimeClassValue":true})",
            .tests = {"on"},
            .runtime = true},
        // Branches that add nothing need no tests.
        LoweringCase{.element = R"(<frame className={["p-4", on && "p-4"]} />)",
                     .style = kStaticPadding4},
        // Nested tests are guarded by the conditions the source evaluates them under.
        LoweringCase{
            .element =
                R"(<frame className={user ? (user.isAdmin ? "bg-red-500" : "bg-blue-500") : "p-2"} />)",
            .style = R"({"base":{"props":[],"helpers":[]},"runtimeRules":[)" +
                     std::string(R"({"condition":{"kind":"all","conditions":[)"
                                 R"({"kind":"test","index":0,"expected":true},)"
                                 R"({"kind":"test","index":1,"expected":true}]},)"
                                 R"("effects":{"props":[{"name":"BackgroundColor3","value":")") +
                     kRed +
                     R"("}],"helpers":[]}},{"condition":{"kind":"all","conditions":[)"
                     R"({"kind":"test","index":0,"expected":true},)"
                     R"({"kind":"test","index":1,"expected":false}]},)"
                     R"("effects":{"props":[{"name":"BackgroundColor3","value":")" +
                     kBlue +
                     R"("}],"helpers":[]}},{"condition":{"kind":"test","index":0,)"
                     R"("expected":false},"effects":{"props":[],"helpers":[)" +
                     kPadding2 + R"(]}}],"runtimeClassValue":true})",
            .tests = {"user", "user ? user.isAdmin : false"},
            .runtime = true},
        // A branch that cannot become rules leaves the undecided part to the run time.
        LoweringCase{.element = R"(<frame className={["p-4", on && "opacity-50"]} />)",
                     .style = R"({"base":{"props":[],"helpers":[)" + kPadding4 +
                              R"(]},"runtimeRules":[],"runtimeClassValue":true})",
                     .kept = R"(className={on && "opacity-50"})",
                     .runtime = true},
        LoweringCase{.element = R"(<frame className={cond ? "mb-4" : ""} />)",
                     .style = kEmptyAtRunTime,
                     .kept = R"(className={cond ? "mb-4" : false})",
                     .runtime = true,
                     .margin_box = true},
        // The hint follows the class that sets a side last, read across every branch at once.
        LoweringCase{.element = R"(<frame className={cond ? "-mt-2" : "mt-2"} />)",
                     .style = kEmptyAtRunTime,
                     .kept = R"(className={cond ? "-mt-2" : "mt-2"})",
                     .runtime = true,
                     .margin_box = true},
        LoweringCase{.element = R"(<frame className={cond ? "mt-2" : "-mt-2"} />)",
                     .style = kEmptyAtRunTime,
                     .kept = R"(className={cond ? "mt-2" : "-mt-2"})",
                     .runtime = true},
        LoweringCase{.element = R"(<frame className={"mb-4"} />)",
                     .style = R"({"base":{"props":[],"helpers":[]},"runtimeRules":[],)"
                              R"("runtimeClassValue":false,"margin":{"top":0.0,"right":0.0,)"
                              R"("bottom":16.0,"left":0.0}})",
                     .runtime = true},
        // Problems of a branch token are reported once, those of the static part too.
        LoweringCase{
            .element = R"(<frame className={["bg-nope-1", a && "bg-nope-2", b && )"
                       R"("bg-nope-2", c && "bg-nope-1"]} />)",
            .style = R"({"base":{"props":[],"helpers":[]},"runtimeRules":[],)"
                     R"("runtimeClassValue":false})",
            .diagnostics = {"unknown-theme-key bg-nope-1", "unknown-theme-key bg-nope-2"}}));

// Known constants decide tests at compile time: false makes the value empty, dark picks the p-4
// branch, and a truthy string literal on the left of || decides the value on its own. A constant
// known only to be truthy may still hold classes, so it is kept for the run time.
INSTANTIATE_TEST_SUITE_P(Constants, LowerClassName,
                         ::testing::Values(
                             // A constant known truthy may hold classes: the run time reads it.
                             LoweringCase{.element = R"(<frame className={base} />)",
                                          .style = kEmptyAtRunTime,
                                          .kept = "className={base}",
                                          .runtime = true,
                                          .constants = {{"base", true}}},
                             LoweringCase{.element = R"(<frame className={none} />)",
                                          .style = kEmpty,
                                          .constants = {{"none", false}}},
                             LoweringCase{
                                 .element = R"(<frame className={dark ? "p-4" : "p-2"} />)",
                                 .style = kStaticPadding4,
                                 .constants = {{"dark", true}}},
                             LoweringCase{.element = R"(<frame className={"p-4" || extra} />)",
                                          .style = kStaticPadding4}));

// A className with no value, an empty expression container or an element value cannot be read, so
// it is kept whole with an empty run-time style, and other attributes stay.
INSTANTIATE_TEST_SUITE_P(RunTimeWhole, LowerClassName,
                         ::testing::Values(LoweringCase{.element = R"(<frame Visible className />)",
                                                        .style = kEmptyAtRunTime,
                                                        .kept = "className",
                                                        .runtime = true,
                                                        .attrs = "Visible"},
                                           LoweringCase{.element = R"(<frame className={} />)",
                                                        .style = kEmptyAtRunTime,
                                                        .kept = "className={}",
                                                        .runtime = true},
                                           LoweringCase{
                                               .element = R"(<frame className=<frame /> />)",
                                               .style = kEmptyAtRunTime,
                                               .kept = "className=<frame />",
                                               .runtime = true}));

// With thunk_props a zero-argument arrow is read through its body: tests and kept parts are
// printed from the body, and a kept part is wrapped again as an arrow, as in () => cls(). An arrow
// with parameters, or any arrow without thunk_props, is kept whole.
INSTANTIATE_TEST_SUITE_P(
    Thunks, LowerClassName,
    ::testing::Values(
        LoweringCase{.element = R"(<frame className={() => (active() ? "p-4" : "p-2")} />)",
                     .style = R"({"base":{"props":[],"helpers":[]},"runtimeRules":[)"
                              R"({"condition":{"kind":"test","index":0,"expected":true},)"
                              R"("effects":{"props":[],"helpers":[)" +
                              kPadding4 +
                              R"(]}},{"condition":{"kind":"test","index":0,"expected":false},)"
                              R"("effects":{"props":[],"helpers":[)" +
                              kPadding2 + R"(]}}],"runtimeClassValue":true})",
                     .tests = {"active()"},
                     .runtime = true,
                     .thunk_props = true},
        LoweringCase{.element = R"(<frame className={() => ["p-4", cls()]} />)",
                     .style = R"({"base":{"props":[],"helpers":[)" + kPadding4 +
                              R"(]},"runtimeRules":[],"runtimeClassValue":true})",
                     .kept = "className={() => cls()}",
                     .runtime = true,
                     .thunk_props = true},
        // Only a zero-argument arrow with an expression body is a reactive value.
        LoweringCase{.element = R"(<frame className={(x) => "p-4"} />)",
                     .style = kEmptyAtRunTime,
                     .kept = R"(className={(x) => "p-4"})",
                     .runtime = true,
                     .thunk_props = true},
        LoweringCase{.element = R"(<frame className={() => "p-4"} />)",
                     .style = kEmptyAtRunTime,
                     .kept = R"(className={() => "p-4"})",
                     .runtime = true}));

// A className set through a spread is not read: lower_class_name returns no value and reports
// nothing.
TEST(LowerClassNameAbsent, WithoutAPlainClassNameAttribute) {
    syntax::Arena arena;
    const syntax::ParseResult parsed =
        syntax::parse_module(R"(<frame {...{ className: "p-4" }} Size={s} />)", arena);
    ASSERT_TRUE(parsed.ok());
    std::vector<Diagnostic> diagnostics;
    const ClassValueScopeStack scopes = scopes_with({});
    EXPECT_FALSE(lower_class_name(arena, first_element(parsed.root)->attrs, default_config_ref(),
                                  "frame", scopes, false, diagnostics));
    EXPECT_TRUE(diagnostics.empty());
}

// The vector already holds an unknown-theme-key diagnostic for bg-nope-2; lowering the branch must
// not append a second one, so duplicates are checked against diagnostics already present, not only
// those of this call.
TEST(LowerClassNameDiagnostics, BranchProblemsAlreadyListedAreNotRepeated) {
    syntax::Arena arena;
    const syntax::ParseResult parsed =
        syntax::parse_module(R"(<frame className={on && "bg-nope-2"} />)", arena);
    ASSERT_TRUE(parsed.ok());
    std::vector<Diagnostic> diagnostics{
        Diagnostic{"warning", "unknown-theme-key", "from an earlier element", "bg-nope-2", {}}};
    const ClassValueScopeStack scopes = scopes_with({});
    ASSERT_TRUE(lower_class_name(arena, first_element(parsed.root)->attrs, default_config_ref(),
                                 "frame", scopes, false, diagnostics));
    EXPECT_EQ(diagnostics.size(), 1u);
}

// The plan memo shares a style between elements whose values have equal keys: values that read
// differently must never share one, and a value read twice must give the same one.
std::string class_value_key(std::string_view element, std::string prefix = {}) {
    // Parses one element, reads its className with no constants and without thunk props, and
    // appends the key to prefix; returning prefix shows the key is appended rather than replacing
    // the string.
    syntax::Arena arena;
    const syntax::ParseResult parsed = syntax::parse_module(element, arena);
    EXPECT_TRUE(parsed.ok()) << element;
    const ClassValueScopeStack scopes = scopes_with({});
    const std::optional<transform::ClassNameRead> read =
        transform::read_class_name(arena, first_element(parsed.root)->attrs, scopes, false);
    EXPECT_TRUE(read.has_value()) << element;
    transform::append_class_value_key(prefix, *read);
    return prefix;
}

// Pairs differ only in how tokens are split, whether the value is a literal or an expression,
// which branch holds which classes, how tests nest, or whether a value exists at all.
TEST(ClassValueKey, ValuesThatReadDifferentlyHaveDifferentKeys) {
    const std::vector<std::string> elements = {
        R"(<frame className="a b" />)",
        R"(<frame className="ab" />)",
        R"(<frame className="" />)",
        R"(<frame className={"a b"} />)",
        R"(<frame className={"ab"} />)",
        R"(<frame className={on ? "a b" : "c"} />)",
        R"(<frame className={on ? "a" : "b c"} />)",
        R"(<frame className={on ? "c" : "a b"} />)",
        R"(<frame className={on ? "a b c" : ""} />)",
        R"(<frame className={on ? "" : "a b c"} />)",
        R"(<frame className={on && "a b"} />)",
        R"(<frame className={on || "a b"} />)",
        R"(<frame className={["a", on && (off ? "b" : "c")]} />)",
        R"(<frame className={["a", on && off && "b"]} />)",
        R"(<frame className={["a b", x]} />)",
        R"(<frame className={x} />)",
        R"(<frame className />)",
    };
    std::vector<std::string> keys;
    for (const std::string& element : elements) {
        keys.push_back(class_value_key(element));
        // Reading the same element twice must give the same key, so equal values share one
        // memoized style.
        EXPECT_EQ(class_value_key(element), keys.back()) << element;
        // Appending to a non-empty prefix must only prepend it, so a key can extend one built
        // earlier.
        EXPECT_EQ(class_value_key(element, "prefix"), "prefix" + keys.back()) << element;
    }
    // Every pair among the elements is compared, so any two values that collide fail with both
    // sources printed.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (std::size_t j = i + 1; j < keys.size(); ++j) {
            EXPECT_NE(keys[i], keys[j]) << elements[i] << " and " << elements[j];
        }
    }
}

} // namespace
} // namespace tolv::class_value::testing
