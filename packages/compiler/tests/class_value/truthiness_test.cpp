/*
 * Tests how evaluate_constant_truthiness folds a parsed expression to true, false or undecided
 * against a ClassValueScopeStack of named constants. It also tests class_text and the scope stack
 * itself. Each parameterised case parses its text into an arena and evaluates it against scopes
 * binding `on` and `off`. The scope tests push, declare and pop directly, then read back with
 * resolve. The last test replays a shadowing sequence to show that an undecided binding blocks
 * folding of an outer constant.
 */
#include <gtest/gtest.h>
#include <string>

#include "class_value/truthiness.hpp"
#include "class_value_fixture.hpp"

namespace tolv::class_value::testing {
namespace {

// One parameter: the expression source and the result its evaluation must give.
struct TruthinessCase {
    std::string expr;
    Truthiness expected;
};

class ConstantTruthiness : public ::testing::TestWithParam<TruthinessCase> {};

// `on` is known true, `off` known false, anything else undecided.
TEST_P(ConstantTruthiness, IsKnownOnlyFromLiteralsAndConstants) {
    // The arena owns the parsed nodes, so it must outlive the evaluation call.
    syntax::Arena arena;
    const ClassValueScopeStack scopes = scopes_with({{"on", true}, {"off", false}});
    EXPECT_EQ(evaluate_constant_truthiness(parse_expr(arena, GetParam().expr), scopes),
              GetParam().expected)
        << GetParam().expr;
}

// Truthiness is built from a bool or from std::nullopt, and nullopt is the undecided result.
constexpr Truthiness kTrue = true;
constexpr Truthiness kFalse = false;
constexpr Truthiness kUndecided = std::nullopt;

// Strings fold by emptiness, so a template with a substitution cannot fold. Array and object
// literals are always truthy, and parentheses pass the inner value through.
INSTANTIATE_TEST_SUITE_P(
    Literals, ConstantTruthiness,
    ::testing::Values(TruthinessCase{"\"p-4\"", kTrue}, TruthinessCase{"\"\"", kFalse},
                      TruthinessCase{"` `", kTrue}, TruthinessCase{"``", kFalse},
                      TruthinessCase{"`${x}`", kUndecided}, TruthinessCase{"true", kTrue},
                      TruthinessCase{"false", kFalse}, TruthinessCase{"null", kFalse},
                      TruthinessCase{"undefined", kFalse},
                      // Numbers are left to the run time, whose truthiness rules differ.
                      TruthinessCase{"0", kUndecided}, TruthinessCase{"1", kUndecided},
                      TruthinessCase{"0n", kUndecided}, TruthinessCase{"/x/", kUndecided},
                      TruthinessCase{"[]", kTrue}, TruthinessCase{"({})", kTrue},
                      TruthinessCase{"(\"\")", kFalse}));

INSTANTIATE_TEST_SUITE_P(
    Operators, ConstantTruthiness,
    ::testing::Values(
        TruthinessCase{"on", kTrue}, TruthinessCase{"off", kFalse},
        TruthinessCase{"maybe", kUndecided}, TruthinessCase{"!on", kFalse},
        TruthinessCase{"!!off", kFalse}, TruthinessCase{"!maybe", kUndecided},
        TruthinessCase{"-on", kUndecided}, TruthinessCase{"typeof off", kUndecided},
        TruthinessCase{"on || maybe", kTrue}, TruthinessCase{"off || on", kTrue},
        TruthinessCase{"maybe || on", kUndecided}, TruthinessCase{"off && maybe", kFalse},
        TruthinessCase{"on && off", kFalse}, TruthinessCase{"maybe && off", kUndecided},
        TruthinessCase{"on ? off : maybe", kFalse}, TruthinessCase{"off ? off : on", kTrue},
        TruthinessCase{"maybe ? on : on", kUndecided}, TruthinessCase{"on ?? maybe", kUndecided},
        TruthinessCase{"on === on", kUndecided}, TruthinessCase{"f()", kUndecided},
        TruthinessCase{"a.b", kUndecided}, TruthinessCase{"on as boolean", kUndecided},
        TruthinessCase{"on!", kUndecided}, TruthinessCase{"on satisfies boolean", kUndecided},
        TruthinessCase{"() => on", kUndecided}, TruthinessCase{"x = on", kUndecided},
        TruthinessCase{"(maybe, on)", kUndecided}));

TEST(ConstantTruthiness, DeepNestingIsUndecidedRatherThanFollowed) {
    syntax::Arena arena;
    const ClassValueScopeStack scopes = scopes_with({});
    std::string text;
    // Followed through, 900 negations of `true` would fold to true, so expecting undecided shows
    // the evaluator stops at a depth limit instead of recursing.
    for (int i = 0; i < 900; ++i) {
        text += "!";
    }
    text += "true";
    const syntax::ParseResult parsed = syntax::parse_expression(text, arena);
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(evaluate_constant_truthiness(parsed.root, scopes), kUndecided);
    // A null root is accepted and reported as undecided.
    EXPECT_EQ(evaluate_constant_truthiness(nullptr, scopes), kUndecided);
}

// Complete three-byte sequences in the surrogate range become the three-byte replacement sequence;
// every other input in these cases, including the four-byte sequence, is copied unchanged.
TEST(ClassText, ReplacesLoneSurrogatesOnly) {
    EXPECT_EQ(class_text("p-4"), "p-4");
    EXPECT_EQ(class_text("a\xED\xA0\x80z"), "a\xEF\xBF\xBDz");
    EXPECT_EQ(class_text("\xED\xBF\xBF"), "\xEF\xBF\xBD");
    // Hangul just below the surrogates, and a cut-off sequence, stay as they are.
    EXPECT_EQ(class_text("\xED\x9F\xBF"), "\xED\x9F\xBF");
    // Only two of the three bytes are present, so nothing is replaced.
    EXPECT_EQ(class_text("x\xED\xA0"), "x\xED\xA0");
    EXPECT_EQ(class_text("\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80");
}

// resolve searches from the innermost scope outward. Pop drops the inner binding and exposes the
// outer one, and a name bound nowhere is undecided.
TEST(ScopeStack, InnermostScopeWins) {
    ClassValueScopeStack scopes;
    scopes.push();
    scopes.declare("dark", true);
    scopes.push();
    scopes.declare("dark", false);
    EXPECT_EQ(scopes.resolve("dark"), kFalse);
    scopes.pop();
    EXPECT_EQ(scopes.resolve("dark"), kTrue);
    EXPECT_EQ(scopes.resolve("light"), kUndecided);
}

// A second declare of a name in the same scope overwrites the first rather than adding a layer.
TEST(ScopeStack, DeclareReplacesWithinTheSameScope) {
    ClassValueScopeStack scopes;
    scopes.push();
    scopes.declare("a", true);
    scopes.declare("a", false);
    EXPECT_EQ(scopes.resolve("a"), kFalse);
}

// declare_undecided records an explicit unknown that hides outer constants, where an absent name
// would let resolve reach the outer `false`.
TEST(ScopeStack, UndecidedBindingShadowsOuterConstants) {
    ClassValueScopeStack scopes;
    scopes.push();
    scopes.declare("on", false);
    scopes.push();
    scopes.declare_undecided("on");
    EXPECT_EQ(scopes.resolve("on"), kUndecided);
    scopes.push();
    scopes.declare("on", true);
    EXPECT_EQ(scopes.resolve("on"), kTrue);
    scopes.pop();
    EXPECT_EQ(scopes.resolve("on"), kUndecided);
    scopes.pop();
    EXPECT_EQ(scopes.resolve("on"), kFalse);
}

TEST(ScopeStack, UndecidedBindingReplacesAConstantOfItsOwnScope) {
    ClassValueScopeStack scopes;
    scopes.push();
    scopes.declare("on", true);
    scopes.declare_undecided("on");
    EXPECT_EQ(scopes.resolve("on"), kUndecided);
}

// With no scope pushed, both declares are dropped, and pop on the empty stack leaves depth at 0.
TEST(ScopeStack, EmptyStackRecordsNothing) {
    ClassValueScopeStack scopes;
    scopes.declare("a", true);
    scopes.declare_undecided("a");
    scopes.pop();
    EXPECT_EQ(scopes.resolve("a"), kUndecided);
    EXPECT_EQ(scopes.depth(), 0u);
}

// What the driver does with `const on = false; function F(on) { ... }`.
TEST(ScopeStack, ShadowedConstantIsNotFolded) {
    syntax::Arena arena;
    ClassValueScopeStack scopes = scopes_with({{"on", false}});
    // The scope pushed here marks `on` undecided over the outer `false`, so `&&` cannot fold from
    // its left side even though the right side is a non-empty string.
    scopes.push();
    scopes.declare_undecided("on");
    EXPECT_EQ(evaluate_constant_truthiness(parse_expr(arena, "on && \"p-4\""), scopes), kUndecided);
}

} // namespace
} // namespace tolv::class_value::testing
