#pragma once

// How tightly printed expressions and types bind, to decide where the printer must add
// parentheses around nodes that were built rather than parsed.

#include "syntax/ast.hpp"

namespace tolv::syntax {

// Expression binding levels, weakest first. Binary operators take kBinary + their precedence
// (?? 3 ... ** 14); `as` and `satisfies` bind like relational operators.
enum ExpressionLevel : int {
    kSequenceLevel = 0,
    kAssignLevel = 1, // assignment, arrow function, yield
    kConditionalLevel = 2,
    kBinaryLevel = 2,
    kRelationalLevel = 10,
    kUnaryLevel = 15, // prefix operators, await, <T>x
    kPostfixLevel = 16,
    kNewWithoutArgsLevel = 17,
    kLeftHandSideLevel = 18, // calls, member access, `new` with arguments, `x!`
    kPrimaryLevel = 19,
};

int expression_level(const Node& expr);
int binary_level(BinaryOp op);

// Type binding levels, weakest first.
enum TypeLevel : int {
    kFunctionTypeLevel = 0, // function, constructor and conditional types
    kUnionTypeLevel = 1,
    kIntersectionTypeLevel = 2,
    kTypeOperatorLevel = 3, // keyof, unique, readonly, infer
    kPostfixTypeLevel = 4,  // T[], T[K], T?
    kPrimaryTypeLevel = 5,
};

int type_level(const Node& type);

// The first token of an expression as printed, looking through operands that print first
// without parentheses; statements and arrow bodies must not start with some of them.
enum class LeadingToken { Other, Brace, Function, Class, LetBracket };

LeadingToken leading_token(const Node& expr);

// Whether a `new` callee needs parentheses: a call inside it would take the arguments as its own
// (`new (f())()`), and an optional chain may not be constructed (`new (a?.b)()`).
bool new_callee_needs_parens(const Node& callee);

} // namespace tolv::syntax
