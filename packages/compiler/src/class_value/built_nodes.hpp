#pragma once

// The few expression nodes the collapse builds itself. They carry empty spans; the printer adds
// whatever parentheses precedence needs around them.

#include <initializer_list>
#include <span>
#include <string_view>

#include "syntax/ast.hpp"

namespace tolv::class_value {

syntax::Node* make_bool(syntax::Arena& arena, bool value);
// A string literal of `value` (copied into the arena), which the printer quotes and escapes.
syntax::Node* make_string(syntax::Arena& arena, std::string_view value);
syntax::Node* make_array(syntax::Arena& arena, std::span<syntax::Node* const> elements);
syntax::Node* make_array(syntax::Arena& arena, std::initializer_list<syntax::Node*> elements);
syntax::Node* make_object(syntax::Arena& arena, std::span<syntax::Node* const> properties);
syntax::Node* make_binary(syntax::Arena& arena, syntax::BinaryOp op, syntax::Node* left,
                          syntax::Node* right);
syntax::Node* make_cond(syntax::Arena& arena, syntax::Node* test, syntax::Node* consequent,
                        syntax::Node* alternate);

// The parts of a class value left to the run time as one expression: none for no part, the part
// itself for one, an array literal of them otherwise.
syntax::Node* join_dynamic(syntax::Arena& arena, std::span<syntax::Node* const> parts);

} // namespace tolv::class_value
