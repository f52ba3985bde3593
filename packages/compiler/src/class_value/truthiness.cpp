/*
 * Decides at compile time whether an expression is known truthy or known falsy. It handles
 * literals, names looked up in the scope stack, and `!`, `&&`, `||` and `?:` over them; anything
 * else is undecided. A private recursive walk carries the nesting depth, and
 * evaluate_constant_truthiness starts it at zero. The file also holds two helpers used by the
 * class value code: class_text, which replaces lone surrogates with U+FFFD, and
 * plain_template_text, which gives a template's cooked text when it has no substitutions.
 */
#include "class_value/truthiness.hpp"

#include <tolv/text/utf8.hpp>

namespace tolv::class_value {
namespace {

using namespace syntax;

// Only a known value flips; an undecided one stays undecided.
Truthiness negate(Truthiness value) {
    return value ? Truthiness(!*value) : std::nullopt;
}

Truthiness truthiness_at(const Node* expr, const ClassValueScopeStack& scopes,
                         std::uint32_t depth) {
    // Past kMaxClassValueDepth the walk gives up as undecided instead of recursing, which bounds
    // the stack on deeply nested input.
    if (expr == nullptr || depth > kMaxClassValueDepth) {
        return std::nullopt;
    }
    const auto nested = [&](const Node* inner) { return truthiness_at(inner, scopes, depth + 1); };
    switch (expr->kind) {
    case NodeKind::StringLit:
        return !expr->as<StringLit>().value.empty();
    case NodeKind::TemplateLit: {
        // A template is decided only without substitutions and with valid cooked text, so ``
        // `${x}` `` stays undecided.
        const std::string_view* text = plain_template_text(expr->as<TemplateLit>());
        return text != nullptr ? Truthiness(!text->empty()) : std::nullopt;
    }
    case NodeKind::BoolLit:
        return expr->as<BoolLit>().value;
    case NodeKind::NullLit:
        return false;
    case NodeKind::Ident: {
        const auto& ident = expr->as<Ident>();
        // This is checked before the scopes, so a recorded entry named `undefined` is never
        // consulted.
        if (ident.name == "undefined") {
            return false;
        }
        return scopes.resolve(ident);
    }
    // Any array or object literal is truthy, even `[]` or `{}`.
    case NodeKind::ArrayLit:
    case NodeKind::ObjectLit:
        return true;
    case NodeKind::Unary: {
        const auto& unary = expr->as<Unary>();
        return unary.op == UnaryOp::Not ? negate(nested(unary.arg)) : std::nullopt;
    }
    case NodeKind::Binary: {
        const auto& binary = expr->as<Binary>();
        if (binary.op != BinaryOp::LogicalOr && binary.op != BinaryOp::LogicalAnd) {
            return std::nullopt;
        }
        const Truthiness left = nested(binary.left);
        if (!left) {
            return std::nullopt;
        }
        // `a || b` is a when a is truthy; `a && b` is a when a is falsy.
        const bool decided_by_left = *left == (binary.op == BinaryOp::LogicalOr);
        // For `a || b`, a known-true `a` gives true without looking at `b`. A known-false `a`
        // gives whatever `b` evaluates to, which may be undecided.
        return decided_by_left ? left : nested(binary.right);
    }
    case NodeKind::Cond: {
        const auto& cond = expr->as<Cond>();
        const Truthiness test = nested(cond.test);
        if (!test) {
            return std::nullopt;
        }
        // Only the taken branch is evaluated, so the other branch may be undecided without
        // affecting the result.
        return nested(*test ? cond.consequent : cond.alternate);
    }
    default:
        return std::nullopt;
    }
}

} // namespace

Truthiness evaluate_constant_truthiness(const Node* expr, const ClassValueScopeStack& scopes) {
    return truthiness_at(expr, scopes, 0);
}

std::string class_text(std::string_view value) {
    std::string text;
    text.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (text::generalized_surrogate_at(value, i) != 0) {
            text::append_utf8(text, text::kReplacementCharacter);
            // Together with the loop's own step, this skips the whole three-byte surrogate
            // encoding.
            i += 2;
        } else {
            text += value[i];
        }
    }
    return text;
}

const std::string_view* plain_template_text(const TemplateLit& literal) {
    if (literal.expr_count() != 0) {
        return nullptr;
    }
    // With no substitutions there is exactly one quasi, so index 0 holds the whole text.
    const auto& element = literal.quasi(0)->as<TemplateElement>();
    return element.has_cooked ? &element.cooked : nullptr;
}

} // namespace tolv::class_value
