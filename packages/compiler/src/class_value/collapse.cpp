/*
 * Runs the reducer over a `className` expression and packs its segments, tests, test guards and
 * dynamic part into one collapse; the two entry points differ only in whether the reducer may form
 * branches. `guarded_tests` then rewrites each test so that it is evaluated only under the
 * conditions enclosing it in the source, adding one conditional per guard.
 */
#include "class_value/collapse.hpp"

#include <algorithm>

#include "class_value/built_nodes.hpp"
#include "class_value/reducer.hpp"
#include "syntax/clone.hpp"

namespace tolv::class_value {
namespace {

ClassValueCollapse collapse(syntax::Arena& arena, const syntax::Node* expr,
                            const ClassValueScopeStack& scopes, bool allow_branches) {
    Reducer reducer(arena, scopes, allow_branches);
    Reduction reduction = reducer.reduce(expr);
    // The test and guard lists are taken after `reduce` has filled them; the `BranchCondition`
    // indexes in the segments refer into `tests`.
    return ClassValueCollapse{std::move(reduction.segments), reducer.take_tests(),
                              reducer.take_test_guards(), reduction.dynamic};
}

} // namespace

bool ClassValueCollapse::has_branches() const {
    return std::any_of(segments.begin(), segments.end(),
                       [](const ClassValueSegment& segment) { return segment.as_branch(); });
}

ClassValueCollapse collapse_class_value_expr(syntax::Arena& arena, const syntax::Node* expr,
                                             const ClassValueScopeStack& scopes) {
    return collapse(arena, expr, scopes, true);
}

ClassValueCollapse collapse_class_value_expr_without_branches(syntax::Arena& arena,
                                                              const syntax::Node* expr,
                                                              const ClassValueScopeStack& scopes) {
    return collapse(arena, expr, scopes, false);
}

std::vector<syntax::Node*> guarded_tests(syntax::Arena& arena, const ClassValueCollapse& collapse) {
    std::vector<syntax::Node*> guarded;
    guarded.reserve(collapse.tests.size());
    for (std::size_t i = 0; i < collapse.tests.size(); ++i) {
        syntax::Node* test = collapse.tests[i];
        const std::vector<BranchCondition> none;
        // A test with no entry in `test_guards` is left unguarded.
        const auto& guards = i < collapse.test_guards.size() ? collapse.test_guards[i] : none;
        // Walking the guards innermost first puts the outermost one outside. For guards `[g0 true,
        // g1 false]` on `t`: `g1 ? false : t`, then `g0 ? (g1 ? false : t) : false`.
        for (auto guard = guards.rbegin(); guard != guards.rend(); ++guard) {
            if (guard->index >= i) {
                continue; // a guard is always an earlier test; anything else is not a guard
            }
            // The guard's test also appears as its own entry in the result, so here it is cloned.
            syntax::Node* condition = syntax::clone(arena, collapse.tests[guard->index]);
            syntax::Node* otherwise = make_bool(arena, false);
            test = guard->expected ? make_cond(arena, condition, test, otherwise)
                                   : make_cond(arena, condition, otherwise, test);
        }
        guarded.push_back(test);
    }
    return guarded;
}

} // namespace tolv::class_value
