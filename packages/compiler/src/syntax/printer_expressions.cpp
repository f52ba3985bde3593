// Expressions, literals and patterns.

#include <tolv/text/utf8.hpp>

#include "syntax/printer_impl.hpp"
#include "syntax/printer_text.hpp"

namespace tolv::syntax {
namespace {

// A number that would take a following `.` as its decimal point: `(1).x`.
bool needs_parens_before_dot(const Node& object) {
    // Only a number whose text is all digits needs parentheses: `1` becomes `(1).x` because `1.x`
    // would read the dot as a decimal point, while `1.5` or `1e3` already hold a non-digit and
    // print as `1.5.x`. A parenthesized number keeps its own parentheses, so it is skipped.
    const auto* number = dyn<NumberLit>(&object);
    if (number == nullptr || number->parenthesized()) {
        return false;
    }
    const std::string text =
        number->raw.empty() ? format_number(number->value) : std::string(number->raw);
    return text.find_first_not_of("0123456789") == std::string::npos;
}

// A parenthesized operand does not count, since its own parentheses are already printed.
bool is_logical(const Node& node) {
    const auto* binary = dyn<Binary>(&node);
    return binary != nullptr && !binary->parenthesized() &&
           (binary->op == BinaryOp::LogicalOr || binary->op == BinaryOp::LogicalAnd);
}

bool is_nullish(const Node& node) {
    const auto* binary = dyn<Binary>(&node);
    return binary != nullptr && !binary->parenthesized() &&
           binary->op == BinaryOp::NullishCoalescing;
}

// `??` may not be mixed with `||` or `&&` without parentheses.
bool mixes_logical(BinaryOp op, const Node& operand) {
    const bool logical = op == BinaryOp::LogicalOr || op == BinaryOp::LogicalAnd;
    return (op == BinaryOp::NullishCoalescing && is_logical(operand)) ||
           (logical && is_nullish(operand));
}

// The operand that a chain link writes first, and how.
struct ChainOperand {
    const Node* node;
    bool parens;   // parentheses whatever the operand's own binding
    int min_level; // parentheses when the operand binds looser
};

// Each case picks the operand that comes first in a link and the level it must bind at, which
// chain uses to decide whether to keep descending or to print that operand with parentheses.
ChainOperand chain_operand(const Node& link) {
    switch (link.kind) {
    case NodeKind::Binary: {
        const auto& binary = link.as<Binary>();
        const Node* left = binary.left;
        // `**` is right-associative and takes no unary operand on its left: `(-a) ** b`.
        return {left, left != nullptr && mixes_logical(binary.op, *left),
                binary.op == BinaryOp::Exp ? kPostfixLevel : binary_level(binary.op)};
    }
    case NodeKind::Member: {
        const auto& member = link.as<Member>();
        const Node* object = member.object;
        // A member object binds at left-hand-side level; a bare digit-only number is forced into
        // parentheses.
        return {object, object != nullptr && !member.computed && needs_parens_before_dot(*object),
                kLeftHandSideLevel};
    }
    case NodeKind::TsAs:
    case NodeKind::TsSatisfies:
        // `x as T` and `x satisfies T` take their operand at relational level.
        return {*chain_slot(link), false, kRelationalLevel};
    default: // calls, tags, `x!`, `x<T>`
        return {*chain_slot(link), false, kLeftHandSideLevel};
    }
}

} // namespace

// Source text is kept when it exists and is a valid UTF-8 token, so the original quote style and
// escapes survive; otherwise the value is quoted and escaped.
void Printer::string_lit(const StringLit& node) {
    if (!node.raw.empty() && is_valid_utf8_token(node.raw)) {
        w_.token(node.raw);
    } else {
        w_.token(quote_string(node.value));
    }
}

// A built number (empty raw) is formatted from its value; a parsed one keeps its source text.
void Printer::number_lit(const NumberLit& node) {
    if (node.raw.empty()) {
        w_.token(format_number(node.value));
    } else {
        source_token(node.raw);
    }
}

// Parts alternate: even indexes are TemplateElements and odd ones are substitutions. Text is
// collected so that each quasi and its `${` or `}` go out as one token: parts ["a", x, "b"] give
// the tokens "`a${", x, "}b`". Inside a type, substitutions print as types.
void Printer::template_lit(const TemplateLit& node, bool in_type) {
    std::string text = "`";
    for (std::uint32_t i = 0; i < node.parts.size(); ++i) {
        const Node* part = node.parts[i];
        if (i % 2 == 1) {
            w_.token(text + "${");
            text.clear();
            if (in_type) {
                type(part);
            } else {
                // Substitutions print at sequence level, so `${a, b}` needs no parentheses.
                expr(part, kSequenceLevel);
            }
            text = "}";
            continue;
        }
        const auto& element = part->as<TemplateElement>();
        // Escapes the cooked value only when raw is empty but cooked is not; with both empty the
        // raw text, which is empty, is used.
        text += element.raw.empty() && !element.cooked.empty()
                    ? escape_template_part(element.cooked)
                    : text::to_valid_utf8(element.raw);
    }
    w_.token(text + "`");
}

void Printer::expression(const Node& node) {
    switch (node.kind) {
    case NodeKind::Ident:
        ident(node.as<Ident>());
        return;
    case NodeKind::PrivateName:
        w_.token("#" + text::to_valid_utf8(node.as<PrivateName>().name));
        return;
    case NodeKind::StringLit:
        string_lit(node.as<StringLit>());
        return;
    case NodeKind::NumberLit:
        number_lit(node.as<NumberLit>());
        return;
    case NodeKind::BigIntLit:
        source_token(node.as<BigIntLit>().raw);
        return;
    case NodeKind::BoolLit:
        w_.token(node.as<BoolLit>().value ? "true" : "false");
        return;
    case NodeKind::NullLit:
        w_.token("null");
        return;
    case NodeKind::RegexLit: {
        const auto& regex = node.as<RegexLit>();
        // The pattern is made valid UTF-8; the flags are written as they are.
        w_.token("/" + text::to_valid_utf8(regex.pattern) + "/" + std::string(regex.flags));
        return;
    }
    case NodeKind::TemplateLit:
        template_lit(node.as<TemplateLit>(), false);
        return;
    case NodeKind::This:
        w_.token("this");
        return;
    case NodeKind::Super:
        w_.token("super");
        return;
    case NodeKind::ImportCallee:
        w_.token("import");
        return;
    case NodeKind::MetaProperty: {
        const auto& meta = node.as<MetaProperty>();
        w_.token(meta.meta);
        w_.token(".");
        w_.token(meta.property);
        return;
    }
    case NodeKind::ArrayLit:
    case NodeKind::ArrayPat: {
        const NodeList& elements = node.kind == NodeKind::ArrayLit ? node.as<ArrayLit>().elements
                                                                   : node.as<ArrayPat>().elements;
        w_.token("[");
        comma_list(elements, kAssignLevel);
        // A trailing hole needs its own comma: `[a, ,]` has two elements.
        if (!elements.empty() && elements[elements.size() - 1] == nullptr) {
            w_.token(",");
        }
        w_.token("]");
        // Array patterns in parameters and declarations add an optional `?` and a type annotation
        // after the brackets: `[a, b]?: T`.
        if (const auto* pattern = dyn<ArrayPat>(&node)) {
            if (pattern->optional) {
                w_.token("?");
            }
            type_annotation(pattern->type_ann);
        }
        return;
    }
    case NodeKind::ObjectLit:
        object_lit(node.as<ObjectLit>().properties, false);
        return;
    case NodeKind::ObjectPat: {
        const auto& pattern = node.as<ObjectPat>();
        object_lit(pattern.properties, true);
        if (pattern.optional) {
            w_.token("?");
        }
        type_annotation(pattern.type_ann);
        return;
    }
    case NodeKind::Property:
        property(node.as<Property>());
        return;
    case NodeKind::ComputedKey:
        w_.token("[");
        expr(node.as<ComputedKey>().expr, kAssignLevel);
        w_.token("]");
        return;
    case NodeKind::Spread:
        w_.token("...");
        expr(node.as<Spread>().arg, kAssignLevel);
        return;
    case NodeKind::FunctionExpr:
        function(node.as<Function>());
        return;
    case NodeKind::ArrowFn:
        arrow(node.as<ArrowFn>());
        return;
    case NodeKind::ClassExpr:
        class_node(node.as<Class>());
        return;
    case NodeKind::Unary:
        unary(node.as<Unary>());
        return;
    case NodeKind::Update: {
        const auto& update = node.as<Update>();
        if (update.prefix) {
            w_.token(update_op_text(update.op));
        }
        expr(update.arg, kLeftHandSideLevel);
        if (!update.prefix) {
            w_.token(update_op_text(update.op));
        }
        return;
    }
    // The left side is at left-hand-side level and the right at assignment level, so
    // right-associative `a = b = c` prints without parentheses.
    case NodeKind::Assign: {
        const auto& assign = node.as<Assign>();
        expr(assign.left, kLeftHandSideLevel);
        w_.space();
        w_.token(assign_op_text(assign.op));
        w_.space();
        expr(assign.right, kAssignLevel);
        return;
    }
    case NodeKind::Cond: {
        const auto& cond = node.as<Cond>();
        // The test must bind tighter than kBinaryLevel, so a test at that level or looser, such as
        // an assignment, is parenthesized.
        expr(cond.test, kBinaryLevel + 1);
        w_.spaced_token("?");
        expr(cond.consequent, kAssignLevel);
        w_.spaced_token(":");
        expr(cond.alternate, kAssignLevel);
        return;
    }
    case NodeKind::New:
        new_expr(node.as<New>());
        return;
    // All these kinds are written by chain, which walks their first operands with a stack instead
    // of recursing once per link.
    case NodeKind::Binary:
    case NodeKind::Call:
    case NodeKind::Member:
    case NodeKind::TaggedTemplate:
    case NodeKind::TsAs:
    case NodeKind::TsSatisfies:
    case NodeKind::TsNonNull:
    case NodeKind::TsInstantiation:
        chain(node);
        return;
    case NodeKind::Seq:
        // Elements print at assignment level, so a nested sequence gets parentheses.
        comma_list(node.as<Seq>().exprs, kAssignLevel);
        return;
    case NodeKind::Await:
        w_.token_then_space("await");
        // The operand is at unary level, so `await (a + b)` keeps its parentheses.
        expr(node.as<Await>().arg, kUnaryLevel);
        return;
    case NodeKind::Yield: {
        const auto& yield = node.as<Yield>();
        w_.token(yield.delegate ? "yield*" : "yield");
        if (yield.arg != nullptr) {
            w_.space();
            expr(yield.arg, kAssignLevel);
        }
        return;
    }
    // The angle-bracket assertion `<T>x` takes its operand at unary level.
    case NodeKind::TsTypeAssertion: {
        const auto& assertion = node.as<TsTypeAssertion>();
        w_.token("<");
        type(assertion.type);
        w_.token(">");
        expr(assertion.expr, kUnaryLevel);
        return;
    }
    case NodeKind::AssignPat: {
        const auto& pattern = node.as<AssignPat>();
        expr(pattern.left, kLeftHandSideLevel);
        w_.spaced_token("=");
        expr(pattern.right, kAssignLevel);
        return;
    }
    case NodeKind::RestElement: {
        const auto& rest = node.as<RestElement>();
        w_.token("...");
        expr(rest.arg, kLeftHandSideLevel);
        type_annotation(rest.type_ann);
        return;
    }
    // Non-expression pieces, such as parameters and specifiers, go to part.
    default:
        part(node);
        return;
    }
}

// Empty objects print `{}`. Patterns stay on one line, and literals put each property on its own
// indented line with commas between them and none after the last: `{\n    a: 1,\n    b\n}`.
void Printer::object_lit(const NodeList& properties, bool pattern) {
    w_.token("{");
    if (properties.empty()) {
        w_.token("}");
        return;
    }
    if (pattern) {
        // Patterns stay on one line: `{ a, b: c }`.
        w_.space();
        comma_list(properties, kAssignLevel);
        w_.space();
        w_.token("}");
        return;
    }
    w_.newline();
    w_.indent();
    for (std::uint32_t i = 0; i < properties.size(); ++i) {
        expr(properties[i], kAssignLevel);
        if (i + 1 < properties.size()) {
            w_.token(",");
        }
        w_.newline();
    }
    w_.dedent();
    w_.token("}");
}

// Init prints `key: value`; Shorthand prints the key and, in patterns, an optional default such as
// `a = 1`; methods and accessors print their prefix, key and signature.
void Printer::property(const Property& node) {
    switch (node.kind) {
    case PropertyKind::Init:
        property_key(node.key);
        w_.token_then_space(":");
        expr(node.value, kAssignLevel);
        return;
    case PropertyKind::Shorthand:
        property_key(node.key);
        if (node.init != nullptr) {
            w_.spaced_token("=");
            expr(node.init, kAssignLevel);
        }
        return;
    case PropertyKind::Method:
    case PropertyKind::Get:
    case PropertyKind::Set: {
        const auto* function = dyn<Function>(node.value);
        // Accessors print `get`/`set` and never `async`; only a plain method can be `async`.
        if (node.kind != PropertyKind::Method) {
            w_.token(node.kind == PropertyKind::Get ? "get" : "set");
            w_.space();
        } else if (function != nullptr && function->is_async) {
            w_.token_then_space("async");
        }
        if (function != nullptr && function->is_generator) {
            w_.token("*");
        }
        property_key(node.key);
        if (function != nullptr) {
            function_signature(function->type_params, function->params, function->return_type);
            w_.space();
            node_or_semicolon(function->body);
        }
        return;
    }
    }
}

// A Block body prints as a statement block; any other body is printed as an expression at
// assignment level through leading_safe_expression.
void Printer::arrow(const ArrowFn& node) {
    if (node.is_async) {
        w_.token_then_space("async");
    }
    type_params(node.type_params, true);
    params(node.params);
    type_annotation(node.return_type);
    w_.spaced_token("=>");
    if (node.body != nullptr && node.body->kind == NodeKind::Block) {
        this->node(node.body);
    } else {
        leading_safe_expression(node.body, kAssignLevel, true);
    }
}

// The word operators `typeof`, `void` and `delete` need a space before their operand; symbol
// operators attach directly, as in `-x` or `!x`.
void Printer::unary(const Unary& node) {
    w_.token(unary_op_text(node.op));
    switch (node.op) {
    case UnaryOp::Typeof:
    case UnaryOp::Void:
    case UnaryOp::Delete:
        w_.space();
        break;
    default:
        break;
    }
    expr(node.arg, kUnaryLevel);
}

// Descends through first operands, pushing each link onto chain_stack_, until the next operand
// cannot continue the chain: it is missing, an If, forced into parentheses, already parenthesized,
// or binds looser than the link needs. That operand is printed, then the links are unwound.
// Remembering `base` lets a nested chain, such as one inside call arguments, share the stack,
// since it pops back to its own base before returning.
void Printer::chain(const Node& head) {
    const std::size_t base = chain_stack_.size();
    const Node* link = &head;
    for (;;) {
        const ChainOperand first = chain_operand(*link);
        const Node* next = chain_next(*link);
        // `else if` chains are statements, written by if_stmt.
        if (next == nullptr || next->is<If>() || first.parens || next->parenthesized() ||
            expression_level(*next) < first.min_level) {
            expr_in_parens_if(first.node, first.parens, first.min_level);
            break;
        }
        chain_stack_.push_back(link);
        link = next;
    }
    // Unwinds from the innermost link outward, writing each link's remainder after its operand, so
    // `a.b(c)` writes `a`, then `.b`, then `(c)`.
    for (;;) {
        chain_link_rest(*link);
        if (chain_stack_.size() == base) {
            return;
        }
        link = chain_stack_.back();
        chain_stack_.pop_back();
    }
}

// Writes what follows a link's first operand: the operator and right side, arguments, property,
// tag quasi, type or `!`.
void Printer::chain_link_rest(const Node& link) {
    switch (link.kind) {
    case NodeKind::Binary: {
        const auto& binary = link.as<Binary>();
        w_.space();
        w_.token(binary_op_text(binary.op));
        w_.space();
        const int level = binary_level(binary.op);
        // The right operand needs one level tighter, so `a - (b - c)` keeps its parentheses; `**`
        // is right-associative and keeps its own level, so `a ** b ** c` prints bare.
        const int right_min = binary.op == BinaryOp::Exp ? level : level + 1;
        const Node* right = binary.right;
        expr_in_parens_if(right, right != nullptr && mixes_logical(binary.op, *right), right_min);
        return;
    }
    case NodeKind::Call: {
        const auto& call = link.as<Call>();
        // An optional call writes `?.` before any type arguments: `f?.<T>(x)`.
        if (call.optional) {
            w_.token("?.");
        }
        type_args(call.type_args);
        w_.token("(");
        comma_list(call.args, kAssignLevel);
        w_.token(")");
        return;
    }
    case NodeKind::Member: {
        const auto& member = link.as<Member>();
        if (member.computed) {
            w_.token(member.optional ? "?.[" : "[");
            // Computed keys print at sequence level inside brackets, so `a[b, c]` needs no extra
            // parentheses.
            expr(member.property, kSequenceLevel);
            w_.token("]");
            return;
        }
        w_.token(member.optional ? "?." : ".");
        // An identifier property goes through source_token as written; anything else, such as a
        // PrivateName, prints as its own node (`a.#x`).
        if (const auto* name = dyn<Ident>(member.property)) {
            source_token(name->name);
        } else {
            node(member.property);
        }
        return;
    }
    case NodeKind::TaggedTemplate: {
        const auto& tagged = link.as<TaggedTemplate>();
        type_args(tagged.type_args);
        // The quasi is printed at primary level right after the tag and any type arguments.
        expr(tagged.quasi, kPrimaryLevel);
        return;
    }
    case NodeKind::TsAs:
    case NodeKind::TsSatisfies: {
        const bool is_as = link.kind == NodeKind::TsAs;
        w_.space();
        w_.token(is_as ? "as" : "satisfies");
        w_.space();
        type(is_as ? link.as<TsAs>().type : link.as<TsSatisfies>().type);
        return;
    }
    case NodeKind::TsNonNull:
        w_.token("!");
        return;
    case NodeKind::TsInstantiation:
        type_args(link.as<TsInstantiation>().type_args);
        return;
    default:
        return;
    }
}

void Printer::new_expr(const New& node) {
    w_.token_then_space("new");
    // Parentheses around the callee are decided by new_callee_needs_parens rather than by level
    // alone, and the callee is still printed at left-hand-side level.
    const bool callee_parens = node.callee != nullptr && new_callee_needs_parens(*node.callee);
    expr_in_parens_if(node.callee, callee_parens, kLeftHandSideLevel);
    type_args(node.type_args);
    // Parentheses are written when the source had them or there are arguments, so `new A` stays
    // bare and `new A()` keeps its empty list.
    if (node.has_args || !node.args.empty()) {
        w_.token("(");
        comma_list(node.args, kAssignLevel);
        w_.token(")");
    }
}

} // namespace tolv::syntax
