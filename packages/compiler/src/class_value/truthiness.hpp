#pragma once

// The truthiness of an expression as far as it is known when the module is compiled: literals,
// recorded constants, and `!`, `&&`, `||` and `?:` over them.

#include <cstdint>
#include <string>
#include <string_view>

#include "class_value/scope_stack.hpp"
#include "syntax/ast.hpp"

namespace tolv::class_value {

// Known true or false, or undecided; an expression nested deeper than the collapse follows is
// undecided.
Truthiness evaluate_constant_truthiness(const syntax::Node* expr,
                                        const ClassValueScopeStack& scopes);

// The class text of a string value (a string literal's value, a template's cooked text, a
// string key): lone surrogates, which the parser keeps as their generalised UTF-8 form, become
// U+FFFD.
std::string class_text(std::string_view value);

// The cooked text of a template literal without substitutions; null for one with substitutions
// or with an invalid escape.
const std::string_view* plain_template_text(const syntax::TemplateLit& literal);

// Nesting deeper than this is left to the run time rather than followed further.
inline constexpr std::uint32_t kMaxClassValueDepth = 400;

} // namespace tolv::class_value
