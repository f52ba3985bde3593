/*
 * Builds the JSX nodes the transform inserts: the tests attribute, the opacity and pin providers,
 * and the boundary wrapper, all allocated in the caller's arena. The providers and wrapper are
 * elements with `Object.Property` names. The shared builders in EmitTarget call protected virtual
 * hooks, so ReactTarget passes tests and provider children through as they are, while VideTarget
 * wraps them in thunks. emit_target_of hands out one instance per framework for the whole process,
 * and shortest_decimal writes numbers as the literal text that the opacity provider parses back.
 */
#include "transform/emit_target.hpp"

#include <cmath>

#include <tolv/json/json_writer.hpp>

#include "transform/snippets.hpp"

namespace tolv::transform {
namespace {

using namespace syntax;

Ident* make_ident(Arena& arena, std::string_view name) {
    auto* ident = make<Ident>(arena);
    ident->name = name;
    return ident;
}

// `object.property` as an element name.
JsxMemberExpr* member_name(Arena& arena, std::string_view object, std::string_view property) {
    auto* name = make<JsxMemberExpr>(arena);
    name->object = make_ident(arena, object);
    name->property = make_ident(arena, property);
    return name;
}

// The opening and closing names are built as two separate member expressions, so the two tags
// never share a name node.
JsxElement* element_named(Arena& arena, std::string_view object, std::string_view property,
                          NodeList children) {
    auto* element = make<JsxElement>(arena);
    element->name = member_name(arena, object, property);
    element->closing_name = member_name(arena, object, property);
    element->children = children;
    return element;
}

JsxExprContainer* container(Arena& arena, Node* expression) {
    auto* node = make<JsxExprContainer>(arena);
    node->expr = expression;
    return node;
}

Node* bool_lit(Arena& arena, bool value) {
    auto* node = make<BoolLit>(arena);
    node->value = value;
    return node;
}

} // namespace

NodeList EmitTarget::runtime_module_items(Arena& arena, const TailwindConfig& config,
                                          const RuntimeHostRequest& request,
                                          std::vector<Diagnostic>& diagnostics) const {
    return create_runtime_module_items(arena, config, request, runtime_module(), diagnostics);
}

// Each test becomes `test ? true : false` before the flavour's test_value sees it, which yields a
// plain boolean whatever the test evaluates to.
JsxAttr* EmitTarget::tests_attr(Arena& arena, std::span<Node* const> tests) const {
    auto* array = make<ArrayLit>(arena);
    array->elements.reserve(arena, static_cast<std::uint32_t>(tests.size()));
    for (Node* test : tests) {
        auto* cond = make<Cond>(arena);
        cond->test = test;
        cond->consequent = bool_lit(arena, true);
        cond->alternate = bool_lit(arena, false);
        array->elements.push_back(arena, test_value(arena, cond));
    }
    auto* attr = make<JsxAttr>(arena);
    attr->name = make_ident(arena, "__tolvTests");
    attr->value = container(arena, array);
    return attr;
}

JsxElement* EmitTarget::opacity_provider(Arena& arena, NodeList children, double opacity) const {
    auto* attr = make<JsxAttr>(arena);
    attr->name = make_ident(arena, "value");
    // The opacity is written as text and parsed back into an expression, so 0.5 becomes the
    // literal 0.5 and 1.0 becomes 1.
    attr->value = container(arena, parse_expression(arena, shortest_decimal(opacity)));
    JsxElement* element = element_named(arena, "__TolvOpacity", "Provider", children);
    element->attrs.push_back(arena, attr);
    return element;
}

JsxElement* EmitTarget::pin_provider(Arena& arena, NodeList children) const {
    return element_named(arena, "__TolvBoundary", "Pin", children);
}

JsxElement* EmitTarget::boundary_element(Arena& arena, Node* expression) const {
    // Elements and fragments can stand as children directly; any other expression, such as a call,
    // needs a `{...}` container to become a child.
    Node* child = expression->is<JsxElement>() || expression->is<JsxFragment>()
                      ? expression
                      : container(arena, expression);
    NodeList children;
    children.push_back(arena, child);
    return element_named(arena, "__TolvBoundary", "Consume", children);
}

Node* ReactTarget::provider_child(Arena&, Node* child) const {
    return child;
}

Node* ReactTarget::test_value(Arena&, Node* test) const {
    return test;
}

Node* VideTarget::provider_child(Arena& arena, Node* child) const {
    // A filled container has its expression thunked in place and is returned as the same node. A
    // bare element or fragment is thunked and put into a new container. An empty container, text
    // and other children pass through unchanged.
    if (auto* holder = dyn<JsxExprContainer>(child); holder != nullptr && holder->expr != nullptr) {
        holder->expr = thunk(arena, holder->expr);
        return holder;
    }
    if (child->is<JsxElement>() || child->is<JsxFragment>()) {
        return container(arena, thunk(arena, child));
    }
    return child;
}

Node* VideTarget::test_value(Arena& arena, Node* test) const {
    return thunk(arena, test);
}

const EmitTarget& emit_target_of(Framework framework) {
    // A target holds nothing of a call, so one of each serves them all. Never destroyed, like the
    // defaults: threads still running while the process exits can use them.
    static const EmitTarget* const react = new ReactTarget();
    static const EmitTarget* const vide = new VideTarget();
    return framework == Framework::Vide ? *vide : *react;
}

std::string shortest_decimal(double value) {
    // NaN and the infinities are written as "0".
    if (!std::isfinite(value)) {
        return "0";
    }
    std::string text;
    json::write_plain_float(text, value);
    // A whole value written as "2.0" loses its point and becomes "2".
    if (text.ends_with(".0")) {
        text.resize(text.size() - 2);
    }
    return text;
}

} // namespace tolv::transform
