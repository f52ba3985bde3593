#pragma once

// Builders that turn the source texts of the style pipeline (Roblox values, payloads, preamble
// lines) into syntax nodes of the module being rewritten. Every node is allocated in the arena
// passed in, which is the arena of that module, so the module owns what it receives. Nodes built
// here carry empty spans; nodes that come out of a snippet parse keep the parser's spans, which
// count bytes of the snippet and mean nothing in the module (the printer ignores spans).
//
// No builder fails: a text that does not parse still yields a node (expressions) or an empty
// list (module items), and the caller decides what that means.

#include <string_view>

#include <tolv/style_ir.hpp>

#include "syntax/ast.hpp"

namespace tolv::transform {

// One expression from a text, parsed as TypeScript with JSX and decorators off; the text must
// be a whole expression. A text that does not parse cleanly (a fatal error, a recoverable one,
// trailing text, JSX) becomes a string literal of exactly that text, without a diagnostic.
syntax::Node* parse_expression(syntax::Arena& arena, std::string_view text);

// The items of a module text parsed like the input module (TypeScript, JSX, decorators), in
// source order and without a hashbang line; empty when the text has any parse error.
syntax::NodeList parse_module_items(syntax::Arena& arena, std::string_view text);

// `name={value}`.
syntax::JsxAttr* create_prop_attr(syntax::Arena& arena, const PropEntry& entry);
// `name={(value as never)}`; when the value does not parse, the value is the string literal of
// the whole cast text.
syntax::JsxAttr* create_prop_attr_cast_any(syntax::Arena& arena, const PropEntry& entry);

using PropAttrBuilder = syntax::JsxAttr* (*)(syntax::Arena&, const PropEntry&);

// A self-closing `<tag ... />` element, to be placed among an element's children, with one
// attribute per property of the entry, in order, built by `build_attr`.
syntax::JsxElement* create_helper_child_with_expr(syntax::Arena& arena, const HelperEntry& helper,
                                                  PropAttrBuilder build_attr);
syntax::JsxElement* create_helper_child(syntax::Arena& arena, const HelperEntry& helper);
syntax::JsxElement* create_helper_child_cast_any(syntax::Arena& arena, const HelperEntry& helper);

// `() => body`: the expression itself is the body (taken over, not copied).
syntax::ArrowFn* thunk(syntax::Arena& arena, syntax::Node* body);

} // namespace tolv::transform
