#pragma once

// The walk that reduces a `className` expression to class tokens that always apply, branches
// whose tokens apply while test expressions have given truthiness values, and the part that only
// the run time can evaluate.
//
// Every expression placed into a result (tests, dynamic parts) is a copy made in the arena of
// the module being rewritten; the input expression is never changed. Built nodes carry empty
// spans, and the printer adds the parentheses that precedence needs around them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <tolv/class_value_segments.hpp>

#include "class_value/scope_stack.hpp"
#include "syntax/ast.hpp"

namespace tolv::class_value {

// What one sub-expression contributes; the tests it refers to live in the reducer.
struct Reduction {
    std::vector<ClassValueSegment> segments;
    syntax::Node* dynamic = nullptr; // left to the run time; null when nothing is

    // The same tokens, applying only while the test at `index` has truthiness `expected`: static
    // tokens in a row share one new branch, and every branch gets the condition in front of its
    // own. The dynamic part is dropped.
    Reduction gate(std::uint32_t index, bool expected) &&;

    // One expression that means the same class value as the reduction, for a place where only
    // an expression will do; `origin` is the expression the reduction came from, copied whole
    // when the reduction has branches. An empty reduction gives `false`.
    syntax::Node* into_expr(syntax::Arena& arena, const syntax::Node* origin) const;
};

class Reducer {
  public:
    // `scopes` is read only and must outlive the reducer. With `allow_branches` false no branch
    // is produced: every condition that cannot be decided stays inside the dynamic expression.
    Reducer(syntax::Arena& arena, const ClassValueScopeStack& scopes, bool allow_branches);

    Reduction reduce(const syntax::Node* expr);

    // The tokens of `branch`, applying while `test` has truthiness `expected`; nothing when
    // branches are not allowed or `branch` has a part left to the run time.
    std::optional<Reduction> gated(const syntax::Node* branch, const syntax::Node* test,
                                   bool expected);

    // `expr` reduced on its own without branches and turned back into one expression.
    syntax::Node* aside(const syntax::Node* expr);

    // The test expressions found so far, in the order the walk met them (an outer test before
    // the tests inside its branches).
    const std::vector<syntax::Node*>& tests() const { return tests_; }
    // For each test, the branch conditions in force where the source evaluates it, outermost
    // first: the test only runs in the source while they hold.
    const std::vector<std::vector<BranchCondition>>& test_guards() const { return guards_; }

    std::vector<syntax::Node*> take_tests() { return std::move(tests_); }
    std::vector<std::vector<BranchCondition>> take_test_guards() { return std::move(guards_); }

  private:
    Reduction reduce_node(const syntax::Node& expr);
    Reduction reduce_and(const syntax::Binary& expr);
    Reduction reduce_or(const syntax::Binary& expr);
    Reduction reduce_cond(const syntax::Cond& expr);
    Reduction reduce_array(const syntax::ArrayLit& expr);
    Reduction reduce_object(const syntax::ObjectLit& expr);
    // Reduces `expr` while the condition (index, expected) holds.
    Reduction reduce_under(const syntax::Node* expr, std::uint32_t index, bool expected);

    Reduction dynamic(const syntax::Node& expr);
    std::uint32_t append_test(const syntax::Node* test);
    void truncate_tests(std::uint32_t length);

    syntax::Arena& arena_;
    const ClassValueScopeStack& scopes_;
    bool allow_branches_;
    std::vector<syntax::Node*> tests_;
    std::vector<std::vector<BranchCondition>> guards_;
    // A branch condition under which the sub-expression being reduced is evaluated, linked to
    // the one it is nested in. The links live in the frames of `reduce_under`, so that the walk
    // keeps no list of its own: a test's guards are copied from them.
    struct ActiveCondition {
        BranchCondition condition;
        const ActiveCondition* outer = nullptr;
        std::size_t count = 0; // the conditions in force, this one included
    };
    const ActiveCondition* active_ = nullptr;
    std::uint32_t depth_ = 0;
};

} // namespace tolv::class_value
