#include "transform/snippets.hpp"

#include <string>

#include "syntax/parser.hpp"

namespace tolv::transform {
namespace {

syntax::Ident* make_ident(syntax::Arena& arena, std::string_view name) {
    auto* ident = syntax::make<syntax::Ident>(arena);
    ident->name = arena.copy(name);
    return ident;
}

syntax::JsxAttr* make_expression_attr(syntax::Arena& arena, std::string_view name,
                                      std::string_view value_text) {
    auto* container = syntax::make<syntax::JsxExprContainer>(arena);
    container->expr = parse_expression(arena, value_text);
    auto* attr = syntax::make<syntax::JsxAttr>(arena);
    attr->name = make_ident(arena, name);
    attr->value = container;
    return attr;
}

} // namespace

syntax::Node* parse_expression(syntax::Arena& arena, std::string_view text) {
    const syntax::ParseResult parsed =
        syntax::parse_expression(text, arena, syntax::expression_options());
    if (parsed.ok()) {
        return parsed.root;
    }
    // No raw text: the printer quotes and escapes the value.
    auto* literal = syntax::make<syntax::StringLit>(arena);
    literal->value = arena.copy(text);
    return literal;
}

syntax::NodeList parse_module_items(syntax::Arena& arena, std::string_view text) {
    const syntax::ParseResult parsed =
        syntax::parse_module_items(text, arena, syntax::tsx_options());
    if (!parsed.ok()) {
        return {};
    }
    return parsed.root->as<syntax::Module>().body;
}

syntax::JsxAttr* create_prop_attr(syntax::Arena& arena, const PropEntry& entry) {
    return make_expression_attr(arena, entry.name, entry.value);
}

syntax::JsxAttr* create_prop_attr_cast_any(syntax::Arena& arena, const PropEntry& entry) {
    return make_expression_attr(arena, entry.name, "(" + entry.value + " as never)");
}

syntax::JsxElement* create_helper_child_with_expr(syntax::Arena& arena, const HelperEntry& helper,
                                                  PropAttrBuilder build_attr) {
    auto* element = syntax::make<syntax::JsxElement>(arena);
    element->name = make_ident(arena, helper.tag);
    element->self_closing = true;
    element->attrs.reserve(arena, static_cast<std::uint32_t>(helper.props.size()));
    for (const PropEntry& prop : helper.props) {
        element->attrs.push_back(arena, build_attr(arena, prop));
    }
    return element;
}

syntax::JsxElement* create_helper_child(syntax::Arena& arena, const HelperEntry& helper) {
    return create_helper_child_with_expr(arena, helper, create_prop_attr);
}

syntax::JsxElement* create_helper_child_cast_any(syntax::Arena& arena, const HelperEntry& helper) {
    return create_helper_child_with_expr(arena, helper, create_prop_attr_cast_any);
}

syntax::ArrowFn* thunk(syntax::Arena& arena, syntax::Node* body) {
    auto* arrow = syntax::make<syntax::ArrowFn>(arena);
    arrow->body = body;
    return arrow;
}

} // namespace tolv::transform
