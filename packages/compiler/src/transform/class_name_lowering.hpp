#pragma once

// Reading the `className` of one JSX element into what element lowering needs: the element's
// style, its other attributes, the run-time tests of conditional classes, the `className` to
// keep for the run-time host, and whether the element must become that host.

#include <optional>
#include <string_view>
#include <vector>

#include <tolv/config.hpp>
#include <tolv/diagnostic.hpp>
#include <tolv/style_ir.hpp>

#include "class_value/class_resolutions.hpp"
#include "class_value/collapse.hpp"
#include "class_value/scope_stack.hpp"
#include "syntax/ast.hpp"

namespace tolv::transform {

struct LoweredClassName {
    StyleIr style;
    // Copies of every attribute but the plain `className` ones, in order, spreads included.
    syntax::NodeList attrs;
    // The expressions the `test` conditions of the style's rules refer to by position, each
    // evaluated only where the source would evaluate it; empty for a string literal.
    std::vector<syntax::Node*> tests;
    // The `className` for the run-time host, holding only what is left to the run time; null
    // when nothing is.
    syntax::JsxAttr* kept_class_name = nullptr;
    // The element must become a run-time host.
    bool runtime = false;
    // Some class of the value, in the base or a branch, sets a margin the base style lacks.
    bool margin_box = false;
};

// The `className` of an element with the attributes `attrs` and the lower-case host tag `host`
// (absent for components), against the constants of `scopes`. `uses_thunk_props` says that the
// target writes reactive values as zero-argument arrows (a `className={() => ...}` is read
// through its body). Problems of classes are appended to `diagnostics`; those of a string
// literal get the byte range of their token. Absent when no plain attribute is named
// `className`. Copies and built nodes go into `arena`, the module's.
std::optional<LoweredClassName>
lower_class_name(syntax::Arena& arena, const syntax::NodeList& attrs, const TailwindConfig& config,
                 std::optional<std::string_view> host,
                 const class_value::ClassValueScopeStack& scopes, bool uses_thunk_props,
                 std::vector<Diagnostic>& diagnostics);
// A `className` expression already collapsed against the scopes it is lowered in.
struct CollapsedClassValue {
    const syntax::Node* expr = nullptr;
    class_value::ClassValueCollapse collapse;
};

// The same, resolving classes through the call's `resolutions` and their configuration; the
// collapse in `collapsed`, when there is one, is taken over if it is the collapse of the value
// read.
std::optional<LoweredClassName>
lower_class_name(syntax::Arena& arena, const syntax::NodeList& attrs,
                 class_value::ClassResolutions& resolutions, std::optional<std::string_view> host,
                 const class_value::ClassValueScopeStack& scopes, bool uses_thunk_props,
                 std::vector<Diagnostic>& diagnostics, CollapsedClassValue* collapsed = nullptr);

} // namespace tolv::transform
