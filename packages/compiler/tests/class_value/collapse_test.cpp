/*
 * Table-driven checks of collapse_class_value_expr and its no-branch variant. Each case declares
 * constants of known truthiness, parses an expression, collapses it, and compares three results as
 * text: the static tokens and branches (through segments_text), the list of tests, and the part
 * left for the run time. The same cases also check that the input tree is unchanged and that there
 * is one guard entry per test. They check that any run-time part prints to text that parses back
 * identically, and that every branch condition index points into the test list. Cases are grouped
 * into literals, operators, arrays and objects, constants and precedence.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "class_value/collapse.hpp"
#include "class_value_fixture.hpp"

namespace tolv::class_value::testing {
namespace {

// One expression with the expected results of both collapses. Every expected node is given as its
// printed source.
struct CollapseCase {
    std::string expr;
    // Names declared in one scope, each with a known truthiness. An empty list leaves every
    // identifier undecided.
    Constants constants;
    std::string segments;           // see segments_text
    // The Nth entry is the test that a branch condition with index N refers to.
    std::vector<std::string> tests; // printed
    std::string dynamic;            // printed; empty when none
    std::string without_branches;   // printed dynamic part of the collapse without branches
    std::string without_segments;   // its static tokens
};

class Collapse : public ::testing::TestWithParam<CollapseCase> {};

TEST_P(Collapse, GivesTokensBranchesTestsAndTheRunTimePart) {
    const CollapseCase& c = GetParam();
    syntax::Arena arena;
    // scopes_with pushes a single scope holding these constants.
    const ClassValueScopeStack scopes = scopes_with(c.constants);
    const syntax::Node* expr = parse_expr(arena, c.expr);
    ASSERT_NE(expr, nullptr);
    // Printed before collapsing, so that the later comparison detects any change made to the input
    // tree.
    const std::string before = printed(expr);

    const ClassValueCollapse collapse = collapse_class_value_expr(arena, expr, scopes);
    EXPECT_EQ(segments_text(collapse.segments), c.segments);
    EXPECT_EQ(printed_all(collapse.tests), c.tests);
    EXPECT_EQ(printed(collapse.dynamic), c.dynamic);
    // Each test has exactly one guard list, which may be empty.
    EXPECT_EQ(collapse.test_guards.size(), collapse.tests.size());

    // The no-branch form still folds static tokens and decided constants, but leaves every
    // undecided condition whole in the dynamic part.
    const ClassValueCollapse plain =
        collapse_class_value_expr_without_branches(arena, expr, scopes);
    EXPECT_FALSE(plain.has_branches());
    EXPECT_TRUE(plain.tests.empty());
    EXPECT_EQ(segments_text(plain.segments), c.without_segments);
    EXPECT_EQ(printed(plain.dynamic), c.without_branches);

    // The input is never changed.
    EXPECT_EQ(printed(expr), before);

    // What reaches the run time reads back as the same expression.
    for (const syntax::Node* part : {collapse.dynamic, plain.dynamic}) {
        // A null part means nothing is left for the run time. printed gives "" for it, so the
        // round trip is skipped.
        if (part != nullptr) {
            const std::string text = printed(part);
            // Reparsing into the same arena must reprint the identical text, which catches built
            // operators that lack the parentheses they need.
            EXPECT_EQ(printed(parse_expr(arena, text)), text);
        }
    }
}

// Every test index of a branch refers to an entry of the test list.
TEST_P(Collapse, BranchConditionsReferToTests) {
    const CollapseCase& c = GetParam();
    syntax::Arena arena;
    const ClassValueScopeStack scopes = scopes_with(c.constants);
    const ClassValueCollapse collapse =
        collapse_class_value_expr(arena, parse_expr(arena, c.expr), scopes);
    // Only branch segments carry conditions. Static tokens have none to check.
    for (const ClassValueSegment& segment : collapse.segments) {
        if (const auto* branch = segment.as_branch()) {
            for (const BranchCondition& condition : branch->conditions) {
                EXPECT_LT(condition.index, collapse.tests.size());
            }
        }
    }
}

// Runs of spaces split into separate tokens, so "p-4  bg-red-500" gives two. A template with a
// substitution stays whole for the run time. true, null, undefined, "", false && "x" and an empty
// object give nothing. 0, 1n and a regex are left to the run time.
INSTANTIATE_TEST_SUITE_P(
    Literals, Collapse,
    ::testing::Values(
        CollapseCase{"\"p-4  bg-red-500\"", {}, "p-4 bg-red-500", {}, "", "", "p-4 bg-red-500"},
        CollapseCase{"`p-4 m-2`", {}, "p-4 m-2", {}, "", "", "p-4 m-2"},
        CollapseCase{"`p-4 ${x}`", {}, "", {}, "`p-4 ${x}`", "`p-4 ${x}`", ""},
        CollapseCase{"\"\"", {}, "", {}, "", "", ""}, CollapseCase{"true", {}, "", {}, "", "", ""},
        CollapseCase{"null", {}, "", {}, "", "", ""},
        CollapseCase{"undefined", {}, "", {}, "", "", ""},
        CollapseCase{"false && \"x\"", {}, "", {}, "", "", ""},
        CollapseCase{"({})", {}, "", {}, "", "", ""}, CollapseCase{"0", {}, "", {}, "0", "0", ""},
        CollapseCase{"1n", {}, "", {}, "1n", "1n", ""},
        CollapseCase{"/p-4/", {}, "", {}, "/p-4/", "/p-4/", ""},
        CollapseCase{"(\"p-4\")", {}, "p-4", {}, "", "", "p-4"},
        // A lone surrogate becomes the replacement character.
        CollapseCase{"\"a\\uD800b p-4\"",
                     {},
                     "a\xEF\xBF\xBD"
                     "b p-4",
                     {},
                     "",
                     "",
                     "a\xEF\xBF\xBD"
                     "b p-4"}));

// `a && s` gives a branch on test 0 being true, and `a || s` gives one on test 0 being false, with
// `a` kept for the run time. Nested conditionals give one branch per path, and a chain `a && b`
// becomes a single test. In the no-branch form, empty or null sides print as false.
INSTANTIATE_TEST_SUITE_P(
    Operators, Collapse,
    ::testing::Values(
        CollapseCase{"isOpen && \"bg-red-500\"",
                     {},
                     "{0+: bg-red-500}",
                     {"isOpen"},
                     "",
                     "isOpen && \"bg-red-500\"",
                     ""},
        CollapseCase{"isOpen || \"bg-red-500\"",
                     {},
                     "{0-: bg-red-500}",
                     {"isOpen"},
                     "isOpen",
                     "isOpen || \"bg-red-500\"",
                     ""},
        CollapseCase{"a ? (b ? \"x\" : \"y\") : \"z\"",
                     {},
                     "{0+ 1+: x} {0+ 1-: y} {0-: z}",
                     {"a", "b"},
                     "",
                     "a ? b ? \"x\" : \"y\" : \"z\"",
                     ""},
        CollapseCase{"on ? \"p-2 m-1\" : \"\"",
                     {},
                     "{0+: p-2 m-1}",
                     {"on"},
                     "",
                     "on ? \"p-2 m-1\" : false",
                     ""},
        // Both sides empty: the test stays.
        CollapseCase{"on ? null : \"\"", {}, "", {"on"}, "", "on ? false : false", ""},
        // A call on one side: no branch, the tests list is back to where it was.
        CollapseCase{"a ? f() : \"p-4 m-2\"",
                     {},
                     "",
                     {},
                     "a ? f() : \"p-4 m-2\"",
                     "a ? f() : \"p-4 m-2\"",
                     ""},
        CollapseCase{"x && (a ? f() : \"p-4\")",
                     {},
                     "",
                     {},
                     "x && (a ? f() : \"p-4\")",
                     "x && (a ? f() : \"p-4\")",
                     ""},
        CollapseCase{"!on", {}, "", {}, "!on", "!on", ""},
        CollapseCase{"!on", {{"on", true}}, "", {}, "", "", ""},
        CollapseCase{"-1", {}, "", {}, "-1", "-1", ""},
        CollapseCase{"a ?? \"p-4\"", {}, "", {}, "a ?? \"p-4\"", "a ?? \"p-4\"", ""},
        CollapseCase{"cls as string", {}, "", {}, "cls as string", "cls as string", ""},
        CollapseCase{"<frame />", {}, "", {}, "<frame />", "<frame />", ""},
        CollapseCase{
            "a && b && \"p-4\"", {}, "{0+: p-4}", {"a && b"}, "", "a && b && \"p-4\"", ""}));

// Array elements are collapsed one by one, and holes are dropped. When a single element is left,
// as with cls, it is not wrapped in an array. Object keys with boolean values become tokens or
// branches. Keys with a false value and the empty key are dropped. Computed, numeric and shorthand
// keys, and methods, stay in a rebuilt object.
INSTANTIATE_TEST_SUITE_P(
    ArraysAndObjects, Collapse,
    ::testing::Values(CollapseCase{"[\"p-4\", isOpen && \"m-2\", cls, ...more]",
                                   {},
                                   "p-4 {0+: m-2}",
                                   {"isOpen"},
                                   "[cls, more]",
                                   "[isOpen && \"m-2\", cls, more]",
                                   "p-4"},
                      CollapseCase{"[, \"p-4\", , cls]", {}, "p-4", {}, "cls", "cls", "p-4"},
                      CollapseCase{"[]", {}, "", {}, "", "", ""},
                      CollapseCase{"{ \"p-4 m-2\": isOpen, hidden: false, [key]: on }",
                                   {},
                                   "{0+: p-4 m-2}",
                                   {"isOpen"},
                                   "{\n    [key]: on\n}",
                                   "{\n    \"p-4 m-2\": isOpen,\n    [key]: on\n}",
                                   ""},
                      CollapseCase{"{ visible: true, \"\": maybe, 1: x, on, m() {} }",
                                   {},
                                   "visible",
                                   {},
                                   "{\n    1: x,\n    on,\n    m() {}\n}",
                                   "{\n    1: x,\n    on,\n    m() {}\n}",
                                   "visible"}));

// A falsy constant disappears, and an undeclared name such as other stays for the run time. `(on
// || maybe)` with on truthy settles the conditional to "a" without reading maybe.
INSTANTIATE_TEST_SUITE_P(
    Constants, Collapse,
    ::testing::Values(
        // A constant known to be truthy may hold classes: the run time reads it.
        CollapseCase{"base", {{"base", true}}, "", {}, "base", "base", ""},
        CollapseCase{"base", {{"base", false}}, "", {}, "", "", ""},
        CollapseCase{"other", {{"base", true}}, "", {}, "other", "other", ""},
        // Conditions on constants are decided when the module is compiled.
        CollapseCase{"dark ? \"bg-black\" : \"bg-white\"",
                     {{"dark", false}},
                     "bg-white",
                     {},
                     "",
                     "",
                     "bg-white"},
        CollapseCase{"dark && \"bg-black\"", {{"dark", true}}, "bg-black", {}, "", "", "bg-black"},
        CollapseCase{"{ \"p-4\": on, \"m-2\": off }",
                     {{"on", true}, {"off", false}},
                     "p-4",
                     {},
                     "",
                     "",
                     "p-4"},
        CollapseCase{"!dark && \"p-4\"", {{"dark", false}}, "p-4", {}, "", "", "p-4"},
        // The value of `a || b` with `a` truthy is `a` itself.
        CollapseCase{"\"p-4\" || x", {}, "p-4", {}, "", "", "p-4"},
        CollapseCase{"base || \"p-4\"", {{"base", true}}, "", {}, "base", "base", ""},
        CollapseCase{"off || \"p-4\"", {{"off", false}}, "p-4", {}, "", "", "p-4"},
        CollapseCase{"(on || maybe) ? \"a\" : \"b\"", {{"on", true}}, "a", {}, "", "", "a"}));

// Built operators around `??`, conditionals and calls print with the parentheses their meaning
// needs, so the run time evaluates what the source meant.
INSTANTIATE_TEST_SUITE_P(
    Precedence, Collapse,
    ::testing::Values(
        CollapseCase{"active && (props.cls ?? \"x\")",
                     {},
                     "",
                     {},
                     "active && (props.cls ?? \"x\")",
                     "active && (props.cls ?? \"x\")",
                     ""},
        CollapseCase{"active || (props.cls ?? \"x\")",
                     {},
                     "",
                     {},
                     "active || (props.cls ?? \"x\")",
                     "active || (props.cls ?? \"x\")",
                     ""},
        CollapseCase{
            "a ? b ?? \"x\" : f()", {}, "", {}, "a ? b ?? \"x\" : f()", "a ? b ?? \"x\" : f()", ""},
        CollapseCase{"(a ? \"p-4\" : f()) || g()",
                     {},
                     "",
                     {},
                     "(a ? \"p-4\" : f()) || g()",
                     "(a ? \"p-4\" : f()) || g()",
                     ""},
        CollapseCase{"on && (a ? f() : [\"p-4\", x])",
                     {},
                     "",
                     {},
                     "on && (a ? f() : [\"p-4\", x])",
                     "on && (a ? f() : [\"p-4\", x])",
                     ""}));

} // namespace
} // namespace tolv::class_value::testing
