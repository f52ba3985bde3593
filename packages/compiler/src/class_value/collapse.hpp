#pragma once

// Collapsing a `className` expression: the class tokens that always apply, the branches that
// apply while test expressions have given truthiness values, the test expressions themselves and
// the part of the value left to the run time. Nothing here reports a problem: whatever is not
// understood is left to the run time.

#include <vector>

#include <tolv/class_value_segments.hpp>

#include "class_value/scope_stack.hpp"
#include "syntax/ast.hpp"

namespace tolv::class_value {

struct ClassValueCollapse {
    std::vector<ClassValueSegment> segments;
    // Copies of the tested sub-expressions; a `BranchCondition` refers to one by position.
    std::vector<syntax::Node*> tests;
    // For each test, the branch conditions under which the source evaluates it (outermost
    // first); see `guarded_tests`.
    std::vector<std::vector<BranchCondition>> test_guards;
    // The part of the value left to the run time; null when there is none.
    syntax::Node* dynamic = nullptr;

    // The tokens of the `Static` segments, in order.
    std::vector<std::string> static_tokens() const { return static_segment_tokens(segments); }
    bool has_branches() const;
};

// Collapses `expr` against the constants of `scopes`. Copies and built nodes go into `arena`,
// which must be the arena of the module `expr` belongs to.
ClassValueCollapse collapse_class_value_expr(syntax::Arena& arena, const syntax::Node* expr,
                                             const ClassValueScopeStack& scopes);
// The same without branches: every condition that cannot be decided stays in the dynamic part,
// and the test list is empty.
ClassValueCollapse collapse_class_value_expr_without_branches(syntax::Arena& arena,
                                                              const syntax::Node* expr,
                                                              const ClassValueScopeStack& scopes);

// The tests of the collapse, each wrapped so that it is evaluated only where the source
// evaluates it: a test found in the consequent of `user ? (user.isAdmin ? ...) : ...` becomes
// `user ? user.isAdmin : false`. Where a guard does not hold, the value is `false`; no branch
// reads it then, since every branch under the test carries the guard's condition too. The
// tests themselves are taken over (the collapse must not be used for them again); the guards
// are fresh copies.
std::vector<syntax::Node*> guarded_tests(syntax::Arena& arena, const ClassValueCollapse& collapse);

} // namespace tolv::class_value
