#pragma once

// The pieces of element lowering that work on one record or one text.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <tolv/diagnostic.hpp>
#include <tolv/style_ir.hpp>

#include "syntax/ast.hpp"

namespace tolv::transform {

// The names of the plain attributes named by an identifier, in order.
std::vector<std::string> declared_prop_names(const syntax::NodeList& attrs);

// The warning for a className on an element whose classes are not lowered; its range covers the
// text between the quotes of a string value.
std::optional<Diagnostic> unsupported_host_class_name_diagnostic(const syntax::Node& name,
                                                                 const syntax::NodeList& attrs);

// A host element without a border and, unless it sets a background, with a transparent one;
// an attribute written on the element or a class wins over these defaults.
void apply_preflight(StyleIr& style, std::span<const std::string_view> declared_names);

// The element's own attributes win over its classes: every base property that one of
// `declared_names` names leaves the style, and its name is appended to `overridden`. Rules stay,
// since at run time they change the property as the author asked; helpers are children, not
// attributes.
void remove_declared_props(StyleIr& style, std::span<const std::string_view> declared_names,
                           std::vector<std::string>& overridden);

// The warning that the element's own attribute `name` wins over its classes, with the range of
// that attribute among `attrs`, in bytes of the source like every range of the transform outside
// a string.
Diagnostic overridden_class_property_warning(const syntax::NodeList& attrs, std::string_view name);

// A corner class for one corner turns the corner helper into four corner radii, the others
// taking the whole radius.
void normalize_directional_corner_radii(StyleIr& style);

std::string escape_rich_text(std::string_view text);
std::string capitalize_ascii_words(std::string_view text);
// A literal text as the text transform and decoration of `style` show it.
std::string apply_text_style(std::string_view text, const TextSpec& style);

// Whether some part of the child is known only at run time: an expression, a spread, a
// component.
bool children_leave_the_static_path(const syntax::Node* child);

} // namespace tolv::transform
