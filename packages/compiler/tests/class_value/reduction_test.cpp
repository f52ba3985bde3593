/*
 * Tests the lower pieces behind the collapse: Reduction::gate and into_expr, the token list for
 * one branch, guarded tests, and Reducer's aside and gated. It also covers collapse edge cases:
 * shadowed constants, the depth limit, and the shorter path for conditionals of class strings.
 * Segments are either built by hand with the token and branch helpers or taken from
 * collapse_class_value_expr. Results are compared as segments_text strings or printed source.
 */
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "class_value/built_nodes.hpp"
#include "class_value/collapse.hpp"
#include "class_value/reducer.hpp"
#include "class_value_fixture.hpp"

namespace tolv::class_value::testing {
namespace {

// Builders for hand-made segment lists.
ClassValueSegment token(std::string text) {
    return ClassValueSegment::static_token(std::move(text));
}
// Conditions are given as {test index, expected value} pairs, in the order they are written.
ClassValueSegment branch(std::vector<BranchCondition> conditions, std::vector<std::string> tokens) {
    return ClassValueSegment::branch({std::move(conditions), std::move(tokens)});
}

// gate(0, true) puts 0+ in front of every segment. The adjacent a and b join one branch {0+: a b},
// and the existing branch keeps its own 1- after the new condition. d, which follows that branch,
// starts a fresh {0+: d}.
TEST(ReductionGate, RunsOfStaticTokensShareOneBranch) {
    Reduction reduction{{token("a"), token("b"), branch({{1, false}}, {"c"}), token("d")}};
    // gate is called on an rvalue, so reduction is moved from and not read again.
    const Reduction gated = std::move(reduction).gate(0, true);
    EXPECT_EQ(segments_text(gated.segments), "{0+: a b} {0+ 1-: c} {0+: d}");
    EXPECT_EQ(gated.dynamic, nullptr);
}

// After gate(0, false) the branch reads {0- 1+: a}. b is not added to it, because that branch has
// an extra condition, so b gets its own {0-: b}.
TEST(ReductionGate, NeverMergesIntoABranchWithMoreConditions) {
    Reduction reduction{{branch({{1, true}}, {"a"}), token("b")}};
    EXPECT_EQ(segments_text(std::move(reduction).gate(0, false).segments), "{0- 1+: a} {0-: b}");
}

TEST(ReductionIntoExpr, RebuildsTheClassValue) {
    syntax::Arena arena;
    const syntax::Node* origin = parse_expr(arena, "on ? \"a\" : \"b\"");
    syntax::Node* dynamic = const_cast<syntax::Node*>(parse_expr(arena, "cls"));
    // No segments and no dynamic part build the literal false.
    EXPECT_EQ(printed(Reduction{}.into_expr(arena, origin)), "false");
    // Static tokens alone become one string, joined by single spaces.
    EXPECT_EQ(printed(Reduction{{token("p-4"), token("m-2")}}.into_expr(arena, origin)),
              "\"p-4 m-2\"");
    // Tokens plus a dynamic part give an array: the joined string, then the dynamic node.
    EXPECT_EQ(printed(Reduction{{token("p-4")}, dynamic}.into_expr(arena, origin)),
              "[\"p-4\", cls]");
    // A dynamic part alone prints as itself, with no array around it.
    EXPECT_EQ(printed(Reduction{{}, dynamic}.into_expr(arena, origin)), "cls");
    // With a branch the whole origin is copied.
    EXPECT_EQ(printed(Reduction{{token("x"), branch({{0, true}}, {"a"})}}.into_expr(arena, origin)),
              "on ? \"a\" : \"b\"");
}

TEST(SegmentTokens, BranchContextInsertsOnlyThatBranch) {
    const std::vector<ClassValueSegment> segments{token("a"), branch({{0, true}}, {"b"}),
                                                  token("c"), branch({{1, true}}, {"d", "e"})};
    using Tokens = std::vector<std::string>;
    using Views = std::vector<std::string_view>;
    // branch_context_tokens(segments, i) gives every static token in order, plus the tokens of the
    // branch at position i only. Position 0 holds a static token, so it adds nothing.
    EXPECT_EQ(branch_context_tokens(segments, 1), (Views{"a", "b", "c"}));
    EXPECT_EQ(branch_context_tokens(segments, 3), (Views{"a", "c", "d", "e"}));
    EXPECT_EQ(branch_context_tokens(segments, 0), (Views{"a", "c"}));
    // static_segment_tokens gives owned strings, while the context form gives string_views.
    EXPECT_EQ(static_segment_tokens(segments), (Tokens{"a", "c"}));
    // Filled into one list branch after branch, each fill replaces what the last one left.
    Views reused{"stale", "stale", "stale", "stale", "stale"};
    // Positions go from the longest result (4 views, at 3) to the shortest (2, at 0). The five
    // stale entries must therefore be trimmed, not only overwritten.
    for (const std::size_t position : {3u, 1u, 0u}) {
        branch_context_tokens(segments, position, reused);
        EXPECT_EQ(reused, branch_context_tokens(segments, position)) << position;
    }
}

struct GuardCase {
    std::string expr;
    std::vector<std::string> guarded; // printed guarded tests
};

class GuardedTests : public ::testing::TestWithParam<GuardCase> {};

// A test found inside a branch runs only where the source would evaluate it.
TEST_P(GuardedTests, RunOnlyWhereTheSourceEvaluatesThem) {
    syntax::Arena arena;
    const ClassValueScopeStack scopes = scopes_with({});
    const ClassValueCollapse collapse =
        collapse_class_value_expr(arena, parse_expr(arena, GetParam().expr), scopes);
    // Each test is rebuilt so that it runs only where the source would read it. In the user case,
    // the second test becomes `user ? user.isAdmin : false`, which never reads user.isAdmin when
    // user is falsy.
    EXPECT_EQ(printed_all(guarded_tests(arena, collapse)), GetParam().guarded);
}

// Under ||, the inner test is guarded by the false side (`a ? false : b.c`). An && chain folds
// into one test, and each deeper level wraps one more conditional, as the third test of the
// five-way case shows.
INSTANTIATE_TEST_SUITE_P(
    Nested, GuardedTests,
    ::testing::Values(
        GuardCase{"user ? (user.isAdmin ? \"bg-red-500\" : \"bg-blue-500\") : \"p-2\"",
                  {"user", "user ? user.isAdmin : false"}},
        GuardCase{"a || (b.c ? \"x\" : \"y\")", {"a", "a ? false : b.c"}},
        GuardCase{"a && b.c && \"x\"", {"a && b.c"}},
        GuardCase{"a && (b.c ? \"x\" : \"y\")", {"a", "a ? b.c : false"}},
        GuardCase{"a ? \"p\" : b ? (c.d ? \"x\" : \"y\") : \"z\"",
                  {"a", "a ? false : b", "a ? false : b ? c.d : false"}},
        GuardCase{"a && { \"p-4\": b.c }", {"a", "a ? b.c : false"}},
        // Elements of an array and values of an object are all evaluated.
        GuardCase{"[a && \"x\", b.c && \"y\"]", {"a", "b.c"}},
        GuardCase{"{ x: a, y: b.c }", {"a", "b.c"}}));

TEST(GuardedTests, RecordTheActiveConditions) {
    syntax::Arena arena;
    const ClassValueScopeStack scopes = scopes_with({});
    const ClassValueCollapse collapse = collapse_class_value_expr(
        arena, parse_expr(arena, "a ? (b ? \"x\" : \"y\") : (c ? \"z\" : \"\")"), scopes);
    using Guards = std::vector<std::vector<BranchCondition>>;
    // Test 0 (a) has no guard, test 1 (b) needs a to be true, and test 2 (c) needs a to be false.
    EXPECT_EQ(collapse.test_guards, (Guards{{}, {{0, true}}, {{0, false}}}));
    // The empty string on c's false side adds no branch, so z's branch is the only one that uses
    // test 2.
    EXPECT_EQ(segments_text(collapse.segments), "{0+ 1+: x} {0+ 1-: y} {0- 2+: z}");

    // Deeper tests list every enclosing condition, outermost first.
    const ClassValueCollapse nested = collapse_class_value_expr(
        arena, parse_expr(arena, "a ? \"w\" : b ? (c ? \"x\" : \"y\") : \"z\""), scopes);
    // Test 2 (c) runs only with a false and b true, and its guard lists those two conditions in
    // that order.
    EXPECT_EQ(nested.test_guards, (Guards{{}, {{0, false}}, {{0, false}, {1, true}}}));
}

TEST(GuardedTests, AbandonedConditionalDropsItsTestsAndGuards) {
    syntax::Arena arena;
    const ClassValueScopeStack scopes = scopes_with({});
    const ClassValueCollapse collapse = collapse_class_value_expr(
        arena, parse_expr(arena, "a ? (b ? \"x\" : \"y\") : (c || \"z\")"), scopes);
    // `c ||` leaves `c` to the run time, so the conditional is rebuilt whole.
    EXPECT_EQ(segments_text(collapse.segments), "");
    EXPECT_EQ(printed(collapse.dynamic), "a ? (b ? \"x\" : \"y\") : (c || \"z\")");
    // The test found on the true side before the conditional was abandoned is removed too, with
    // its guard, so no index is left pointing at nothing.
    EXPECT_TRUE(collapse.tests.empty());
    EXPECT_TRUE(collapse.test_guards.empty());
}

// The guards of a printed test bind the way they are nested, even around operators that bind
// more loosely than a conditional's test.
TEST(GuardedTests, PrintWithTheParenthesesTheyNeed) {
    syntax::Arena arena;
    const ClassValueScopeStack scopes = scopes_with({});
    const ClassValueCollapse collapse = collapse_class_value_expr(
        arena, parse_expr(arena, "(x = f()) ? ((a, b) ? \"p\" : \"q\") : \"r\""), scopes);
    // The assignment and the comma expression keep their parentheses, both alone and inside the
    // guarding conditional.
    EXPECT_EQ(printed_all(guarded_tests(arena, collapse)),
              (std::vector<std::string>{"(x = f())", "(x = f()) ? (a, b) : false"}));
}

// The run time receives each test as `test ? true : false`; a guarded test keeps its meaning
// there too.
TEST(GuardedTests, KeepTheirMeaningAsTheTestOfAConditional) {
    syntax::Arena arena;
    const ClassValueScopeStack scopes = scopes_with({});
    const ClassValueCollapse collapse = collapse_class_value_expr(
        arena, parse_expr(arena, "a ?? b ? (c || d ? \"x\" : \"y\") : \"z\""), scopes);
    std::vector<std::string> as_booleans;
    for (syntax::Node* test : guarded_tests(arena, collapse)) {
        // make_cond wraps each guarded test as `test ? true : false`. Reparsing that text must
        // reprint it unchanged.
        const std::string text =
            printed(make_cond(arena, test, make_bool(arena, true), make_bool(arena, false)));
        EXPECT_EQ(printed(parse_expr(arena, text)), text);
        as_booleans.push_back(text);
    }
    EXPECT_EQ(as_booleans, (std::vector<std::string>{
                               "a ?? b ? true : false",
                               "(a ?? b ? c || d : false) ? true : false",
                           }));
}

// The falsy constant on settles the && to nothing. Once a new scope declares on as undecided, that
// binding hides the constant, and the branch on test 0 comes back.
TEST(Collapse, ShadowingBindingKeepsTheBranch) {
    syntax::Arena arena;
    ClassValueScopeStack scopes = scopes_with({{"on", false}});
    const syntax::Node* expr = parse_expr(arena, "on && \"p-4\"");
    EXPECT_EQ(segments_text(collapse_class_value_expr(arena, expr, scopes).segments), "");
    scopes.push();
    scopes.declare_undecided("on");
    EXPECT_EQ(segments_text(collapse_class_value_expr(arena, expr, scopes).segments), "{0+: p-4}");
}

TEST(Collapse, DeepNestingIsLeftToTheRunTime) {
    syntax::Arena arena;
    const ClassValueScopeStack scopes = scopes_with({});
    std::string text = "\"p-4\"";
    // 450 nested arrays go past the collapse's depth limit. Nothing is folded, and the outermost
    // array is handed to the run time.
    for (int i = 0; i < 450; ++i) {
        text = "[" + text + "]";
    }
    const syntax::ParseResult parsed = syntax::parse_expression(text, arena);
    ASSERT_TRUE(parsed.ok());
    const ClassValueCollapse collapse = collapse_class_value_expr(arena, parsed.root, scopes);
    EXPECT_TRUE(collapse.segments.empty());
    ASSERT_NE(collapse.dynamic, nullptr);
    EXPECT_EQ(collapse.dynamic->kind, syntax::NodeKind::ArrayLit);
    // A null expression collapses to nothing, with no dynamic part either.
    EXPECT_EQ(collapse_class_value_expr(arena, nullptr, scopes).dynamic, nullptr);
}

// A conditional between two class strings takes a shorter way to its branches: it must give
// what the same strings give inside arrays, which take the general one.
TEST(Collapse, ConditionalOfClassStringsBranchesLikeAnyOther) {
    syntax::Arena arena;
    const ClassValueScopeStack scopes = scopes_with({});
    // Each pair puts the same strings directly, and then each one inside a one-element array. The
    // spacing differs between cases so that token splitting is compared too.
    const std::pair<std::string, std::string> cases[] = {
        {"on ? \"a  b\" : \"c\"", "on ? [\"a  b\"] : [\"c\"]"},
        {"on ? \"\" : \"c d\"", "on ? [\"\"] : [\"c d\"]"},
        {"on ? `a b` : \" \"", "on ? [`a b`] : [\" \"]"},
        {"a ? (b ? \"x\" : \"y\") : \"z\"", "a ? [b ? [\"x\"] : [\"y\"]] : [\"z\"]"},
        {"[\"p-4\", on ? \"x\" : \"y\"]", "[\"p-4\", on ? [\"x\"] : [\"y\"]]"},
    };
    for (const auto& [strings, arrays] : cases) {
        const ClassValueCollapse direct =
            collapse_class_value_expr(arena, parse_expr(arena, strings), scopes);
        const ClassValueCollapse general =
            collapse_class_value_expr(arena, parse_expr(arena, arrays), scopes);
        EXPECT_EQ(direct.segments, general.segments) << strings;
        EXPECT_EQ(direct.test_guards, general.test_guards) << strings;
        EXPECT_EQ(printed_all(direct.tests), printed_all(general.tests)) << strings;
        // The direct path must fold fully and leave nothing for the run time.
        EXPECT_EQ(direct.dynamic, nullptr) << strings;
    }
}

// The strings of a conditional at the depth limit are left to the run time, as any expression
// there is, and the conditional with them.
TEST(Collapse, ConditionalOfClassStringsAtTheDepthLimitIsLeftToTheRunTime) {
    syntax::Arena arena;
    const ClassValueScopeStack scopes = scopes_with({});
    // With 398 wrapping arrays the conditional still folds into branches. With 399, the
    // conditional and the test it would add are both left out.
    for (const int arrays : {398, 399}) {
        std::string text = "on ? \"x\" : \"y\"";
        for (int i = 0; i < arrays; ++i) {
            text = "[" + text + "]";
        }
        const syntax::ParseResult parsed = syntax::parse_expression(text, arena);
        ASSERT_TRUE(parsed.ok());
        const ClassValueCollapse collapse = collapse_class_value_expr(arena, parsed.root, scopes);
        if (arrays == 398) {
            EXPECT_EQ(segments_text(collapse.segments), "{0+: x} {0-: y}");
            EXPECT_EQ(collapse.dynamic, nullptr);
        } else {
            EXPECT_TRUE(collapse.segments.empty());
            EXPECT_NE(collapse.dynamic, nullptr);
            EXPECT_TRUE(collapse.tests.empty());
        }
    }
}

TEST(Reducer, AsideDropsTheTestsItFinds) {
    syntax::Arena arena;
    const ClassValueScopeStack scopes = scopes_with({});
    // The third argument allows branches. With false, gated returns nothing even for a plain
    // string.
    Reducer reducer(arena, scopes, true);
    // aside gives a run-time form of a subexpression, with the string's spaces reduced to one. The
    // test on on is not kept in the reducer's test list.
    EXPECT_EQ(printed(reducer.aside(parse_expr(arena, "on ? \"a  b\" : [\"c\", d]"))),
              "on ? \"a b\" : [\"c\", d]");
    EXPECT_TRUE(reducer.tests().empty());
}

TEST(Reducer, GatedGivesNothingWithoutBranches) {
    syntax::Arena arena;
    const ClassValueScopeStack scopes = scopes_with({});
    const syntax::Node* test = parse_expr(arena, "on");
    Reducer plain(arena, scopes, false);
    EXPECT_FALSE(plain.gated(parse_expr(arena, "\"p-4\""), test, true));
    Reducer branching(arena, scopes, true);
    // A value unknown before run time cannot be gated, so no reduction comes back.
    EXPECT_FALSE(branching.gated(parse_expr(arena, "cls"), test, true));
    // null gives an empty reduction, and gating it registers no test.
    const std::optional<Reduction> empty = branching.gated(parse_expr(arena, "null"), test, true);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->segments.empty());
    EXPECT_TRUE(branching.tests().empty());
}

} // namespace
} // namespace tolv::class_value::testing
