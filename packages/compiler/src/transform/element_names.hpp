#pragma once

// What an element's name says: whether it is a component, a supported host element or neither,
// and the texts the lowering writes for it.

#include <optional>
#include <string>
#include <string_view>

#include "syntax/ast.hpp"

namespace tolv::transform {

enum class ElementClass { Component, SupportedHost, Other };

// The name as written: `Foo.Bar`, `a:b`, `frame`.
std::string element_name_text(const syntax::Node& name);

ElementClass classify_element(const syntax::Node& name);

// An identifier's text, the last property of a member name, the local part of a namespaced
// name: a view of the name's own text, which lives as long as the tree.
std::string_view element_display_name(const syntax::Node& name);
// The name as an expression text (`Foo.Bar.Baz`); none for a namespaced name.
std::optional<std::string> element_expression_source(const syntax::Node& name);

} // namespace tolv::transform
