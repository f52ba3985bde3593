/*
 * Assigns each expression or type node a binding level from the header's enums, and answers two
 * questions about how an expression's tokens will start: which token it begins with, and whether a
 * `new` callee must be wrapped. `expression_level` and `type_level` map node kinds to one level
 * each, with `binary_level` adding the operator's precedence to `kBinaryLevel`. `leading_token`
 * and `new_callee_needs_parens` walk down the operands that print first, stopping at any node that
 * was written in parentheses, since it starts with `(`. `first_operand` is the shared step for
 * `leading_token`'s walk.
 */
#include "syntax/printer_precedence.hpp"

#include <cmath>

namespace tolv::syntax {

int binary_level(BinaryOp op) {
    return kBinaryLevel + binary_precedence(op);
}

int expression_level(const Node& expr) {
    switch (expr.kind) {
    case NodeKind::Seq:
        return kSequenceLevel;
    case NodeKind::Assign:
    case NodeKind::ArrowFn:
    case NodeKind::Yield:
        return kAssignLevel;
    case NodeKind::Cond:
        return kConditionalLevel;
    case NodeKind::Binary:
        return binary_level(expr.as<Binary>().op);
    case NodeKind::TsAs:
    case NodeKind::TsSatisfies:
        return kRelationalLevel;
    case NodeKind::Unary:
    case NodeKind::Await:
    case NodeKind::TsTypeAssertion:
        return kUnaryLevel;
    case NodeKind::Update:
        // `++x` binds like other prefix operators; `x++` binds one level tighter.
        return expr.as<Update>().prefix ? kUnaryLevel : kPostfixLevel;
    case NodeKind::New: {
        const auto& node = expr.as<New>();
        // A `new` with an argument list binds like a call. Without one it ranks lower, so any
        // context that asks for the left-hand-side level parenthesizes it.
        return node.has_args || !node.args.empty() ? kLeftHandSideLevel : kNewWithoutArgsLevel;
    }
    case NodeKind::Call:
    case NodeKind::Member:
    case NodeKind::TaggedTemplate:
    case NodeKind::TsNonNull:
    case NodeKind::TsInstantiation:
        return kLeftHandSideLevel;
    case NodeKind::NumberLit: {
        // A built negative number prints with its sign, like a unary minus.
        const auto& node = expr.as<NumberLit>();
        // An empty `raw` marks a built number. `signbit` is also set for -0, so both -1 and -0
        // rank as unary and receive parentheses wherever a unary operand would.
        return node.raw.empty() && std::signbit(node.value) ? kUnaryLevel : kPrimaryLevel;
    }
    default:
        // Identifiers, literals and every other unlisted kind count as primary and never need
        // parentheses.
        return kPrimaryLevel;
    }
}

int type_level(const Node& type) {
    switch (type.kind) {
    case NodeKind::TsFunctionType:
    case NodeKind::TsConstructorType:
    case NodeKind::TsConditionalType:
        // Function, constructor and conditional types share the weakest level, so they are
        // parenthesized wherever any tighter type is required.
        return kFunctionTypeLevel;
    case NodeKind::TsUnionType:
        return kUnionTypeLevel;
    case NodeKind::TsIntersectionType:
        return kIntersectionTypeLevel;
    case NodeKind::TsTypeOperator:
    case NodeKind::TsInferType:
        return kTypeOperatorLevel;
    case NodeKind::TsArrayType:
    case NodeKind::TsIndexedAccessType:
    case NodeKind::TsOptionalType:
        return kPostfixTypeLevel;
    default:
        return kPrimaryTypeLevel;
    }
}

namespace {

// The operand that prints first, when the node prints something before it without parentheses.
const Node* first_operand(const Node& expr) {
    // Returns null where something prints before the operand, as for `++x`, and for an empty
    // sequence.
    switch (expr.kind) {
    case NodeKind::Binary:
        return expr.as<Binary>().left;
    case NodeKind::Assign:
        return expr.as<Assign>().left;
    case NodeKind::Cond:
        return expr.as<Cond>().test;
    case NodeKind::Call:
        return expr.as<Call>().callee;
    case NodeKind::Member:
        return expr.as<Member>().object;
    case NodeKind::TaggedTemplate:
        return expr.as<TaggedTemplate>().tag;
    case NodeKind::Update:
        return expr.as<Update>().prefix ? nullptr : expr.as<Update>().arg;
    case NodeKind::Seq:
        return expr.as<Seq>().exprs.empty() ? nullptr : expr.as<Seq>().exprs[0];
    case NodeKind::TsAs:
        return expr.as<TsAs>().expr;
    case NodeKind::TsSatisfies:
        return expr.as<TsSatisfies>().expr;
    case NodeKind::TsNonNull:
        return expr.as<TsNonNull>().expr;
    case NodeKind::TsInstantiation:
        return expr.as<TsInstantiation>().expr;
    default:
        return nullptr;
    }
}

} // namespace

LeadingToken leading_token(const Node& expr) {
    const Node* node = &expr;
    for (;;) {
        // A node written in parentheses starts with `(`, so nothing below it can be the leading
        // token.
        if (node->parenthesized()) {
            return LeadingToken::Other;
        }
        switch (node->kind) {
        case NodeKind::ObjectLit:
        case NodeKind::ObjectPat:
            // Example: `({}).x = 1` with its parentheses dropped walks Assign to Member to
            // ObjectLit and yields `Brace`.
            return LeadingToken::Brace;
        case NodeKind::FunctionExpr:
            return LeadingToken::Function;
        case NodeKind::ClassExpr:
            return LeadingToken::Class;
        case NodeKind::Member: {
            const auto& member = node->as<Member>();
            const auto* object = dyn<Ident>(member.object);
            // `let[x]` at the start of a statement would read as a `let` declaration with a
            // destructuring pattern; a parenthesized `(let)[x]` does not.
            if (member.computed && object != nullptr && !object->parenthesized() &&
                object->name == "let") {
                return LeadingToken::LetBracket;
            }
            break;
        }
        default:
            break;
        }
        const Node* next = first_operand(*node);
        if (next == nullptr) {
            return LeadingToken::Other;
        }
        node = next;
    }
}

bool new_callee_needs_parens(const Node& callee) {
    // Walks down member objects, template tags and `x!` operands until it reaches a parenthesized
    // node, which needs no more wrapping.
    for (const Node* node = &callee; node != nullptr && !node->parenthesized();) {
        switch (node->kind) {
        case NodeKind::Call:
            // Example: in `new a.b().c()` the callee `a.b().c` holds a call, so it is written as
            // `new (a.b().c)()`.
            return true;
        case NodeKind::Member:
            if (node->as<Member>().optional) {
                return true;
            }
            node = node->as<Member>().object;
            break;
        case NodeKind::TaggedTemplate:
            node = node->as<TaggedTemplate>().tag;
            break;
        case NodeKind::TsNonNull:
            node = node->as<TsNonNull>().expr;
            break;
        // Identifiers and every other kind end the walk; the callee can be written bare.
        default:
            return false;
        }
    }
    return false;
}

} // namespace tolv::syntax
