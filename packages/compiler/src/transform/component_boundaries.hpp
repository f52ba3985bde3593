#pragma once

// What a component of the module returns is wrapped in the target's boundary element, so that
// the run time can tell where one component's output begins. The caller has lowered the
// component's body before, so a returned host element that became a run-time host, or that sits
// in an opacity provider, has a component-like name and is not wrapped.

#include "syntax/ast.hpp"
#include "transform/emit_target.hpp"

namespace tolv::transform {

// Wraps the JSX returned by the function statements `body` (nested functions excluded); true
// when something was wrapped.
bool consume_returns(syntax::Arena& arena, syntax::NodeList& body, const EmitTarget& target);

// Wraps what a component expression returns: a function or arrow (through parentheses, `!` and
// `as`), or each argument of a call such as `memo(...)`; true when something was wrapped.
bool consume_component_initializer(syntax::Arena& arena, syntax::Node* expression,
                                   const EmitTarget& target);

// Whether the expression holds a JSX element or fragment anywhere, nested functions included.
bool contains_jsx(const syntax::Node* expression);

} // namespace tolv::transform
