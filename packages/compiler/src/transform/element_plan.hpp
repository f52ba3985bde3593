#pragma once

// What element lowering writes for one element with a `className`, worked out once for every
// element that reads alike. A module repeats its elements (the rows of a list, the buttons of a
// bar, a card on every screen), so the transform keeps one plan per class value and element
// context (`append_element_key`) for the whole call: the element's record, its problems, the
// attributes and helper children it gains. Nodes that do not differ from one element to the
// next are built once and shared; the few that do (values wrapped by the rem scaler, whose call
// sites are numbered through the module, and the syntax taken from the element itself) are
// built for each element when the plan is applied.

#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <tolv/config.hpp>
#include <tolv/diagnostic.hpp>
#include <tolv/few_in_place.hpp>
#include <tolv/style_ir.hpp>

#include "syntax/ast.hpp"
#include "transform/class_name_lowering.hpp"
#include "transform/element_names.hpp"
#include "transform/emit_target.hpp"
#include "transform/snippets.hpp"

namespace tolv::transform {

// What the lowering of a `className` reads of the element that carries it.
struct ElementContext {
    // A component or a supported host element.
    ElementClass element_class = ElementClass::SupportedHost;
    // The host tag, or the component's name as an expression.
    std::string_view name;
    // The names of the element's other plain attributes, in order.
    std::span<const std::string_view> declared;
    // The first `Text` attribute holds a string literal, which a static text style rewrites.
    bool text_literal = false;
    bool spread = false;
    // Opacity inherited from the ancestors.
    double inherited_opacity = 1.0;
    // The element lies inside a rem-pinned subtree.
    bool rem_pinned = false;
};

// The names of an element's attributes, or of its scaled properties: a few, kept on the stack.
using NameList = FewInPlace<std::string_view, 16>;

// Appends `context` to `key`, which holds the class value's key already (see
// `append_class_value_key`).
void append_element_key(std::string& key, const ElementContext& context);

// A generated attribute: shared by every element of the plan, or, when the rem scaler wraps its
// value, built for each element with the next call site in `scaled`.
struct PlannedAttr {
    syntax::JsxAttr* shared = nullptr;
    std::string_view name;
    ValueExpressions::Numbered scaled;
};

// A generated helper child: shared, or built for each element from `attrs` when the rem scaler
// wraps some of its values.
struct PlannedHelper {
    syntax::JsxElement* shared = nullptr;
    std::string_view tag;
    std::pmr::vector<PlannedAttr> attrs;
};

struct ElementPlan {
    // The lists of attributes and helpers are allocated from `memory`.
    explicit ElementPlan(std::pmr::memory_resource* memory = std::pmr::get_default_resource())
        : helpers(memory), attrs(memory) {}

    // Where the record of the plan's first element lies among the transform's records; every
    // later element gets a copy.
    std::size_t record = 0;
    // Problems, in the order they are reported: those of the classes that always apply (on a
    // string literal, they take the ranges of its tokens), those of branch classes (only where
    // not listed yet), then those of the element.
    std::vector<Diagnostic> class_diagnostics;
    std::vector<Diagnostic> branch_diagnostics;
    std::vector<Diagnostic> element_diagnostics;
    // The element's own attributes that won over its classes, in the order they were taken out:
    // reported last, each with the range of the attribute on the element the plan is applied to.
    std::vector<std::string> overridden;
    // Applied to the literal of the element's `Text`.
    std::optional<TextSpec> text;
    // In front of the element's children; they take the first rem call sites of the element.
    std::pmr::vector<PlannedHelper> helpers;
    // After the element's own attributes and the `className` it keeps.
    std::pmr::vector<PlannedAttr> attrs;
    // Where among `attrs` the tests attribute goes (before the attribute at that index), when the
    // rules have tests.
    std::optional<std::size_t> tests_at;
    // The element becomes the run-time host.
    bool runtime = false;
    bool needs_full_theme = false;
    // The opacity provider the element is wrapped in; none at 1.
    double provider_opacity = 1.0;
};

// The lowering of an element in `context` whose `className` gives `lowered`, which it takes apart
// in place, written into `plan`, a new plan whose memory takes its lists; the record is written
// into `record`. Shared nodes are built through `values`, whose arena is the module's.
void plan_element(ClassNameStyle&& lowered, const ElementContext& context,
                  const TailwindConfig& config, const EmitTarget& target, ValueExpressions& values,
                  std::string& record, ElementPlan& plan);

} // namespace tolv::transform
