#include "transform/element_names.hpp"

#include <tolv/host_elements.hpp>

namespace tolv::transform {
namespace {

using namespace syntax;

std::string_view ident_name(const Node* node) {
    const auto* ident = dyn<Ident>(node);
    return ident != nullptr ? ident->name : std::string_view{};
}

// The segments of a member name joined with '.', innermost object first. Member names nest to
// the left, so the walk is a loop.
std::string member_text(const JsxMemberExpr& member) {
    std::vector<std::string_view> segments;
    const Node* node = &member;
    while (const auto* inner = dyn<JsxMemberExpr>(node)) {
        segments.push_back(ident_name(inner->property));
        node = inner->object;
    }
    // `this` as the object is an identifier named "this".
    std::string text(ident_name(node));
    for (auto it = segments.rbegin(); it != segments.rend(); ++it) {
        text += '.';
        text += *it;
    }
    return text;
}

} // namespace

std::string element_name_text(const Node& name) {
    if (const auto* member = dyn<JsxMemberExpr>(&name)) {
        return member_text(*member);
    }
    if (const auto* ns = dyn<JsxNamespacedName>(&name)) {
        return std::string(ident_name(ns->ns)) + ":" + std::string(ident_name(ns->name));
    }
    return std::string(ident_name(&name));
}

ElementClass classify_element(const Node& name) {
    // A plain name, which nearly every element has, is read in place; only it can be a host.
    if (const auto* ident = dyn<Ident>(&name)) {
        if (is_component_element(ident->name)) {
            return ElementClass::Component;
        }
        return is_supported_host_tag(ident->name) ? ElementClass::SupportedHost
                                                  : ElementClass::Other;
    }
    return is_component_element(element_name_text(name)) ? ElementClass::Component
                                                         : ElementClass::Other;
}

std::string_view element_display_name(const Node& name) {
    if (const auto* member = dyn<JsxMemberExpr>(&name)) {
        return ident_name(member->property);
    }
    if (const auto* ns = dyn<JsxNamespacedName>(&name)) {
        return ident_name(ns->name);
    }
    return ident_name(&name);
}

std::optional<std::string> element_expression_source(const Node& name) {
    if (name.is<JsxNamespacedName>()) {
        return std::nullopt;
    }
    return element_name_text(name);
}

} // namespace tolv::transform
