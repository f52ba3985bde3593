// Expressions, literals and patterns.

#include "syntax/printer_impl.hpp"
#include "syntax/printer_text.hpp"

namespace tolv::syntax {
namespace {

// A number that would take a following `.` as its decimal point: `(1).x`.
bool needs_parens_before_dot(const Node& object) {
    const auto* number = dyn<NumberLit>(&object);
    if (number == nullptr || number->parenthesized()) {
        return false;
    }
    const std::string text =
        number->raw.empty() ? format_number(number->value) : std::string(number->raw);
    return text.find_first_not_of("0123456789") == std::string::npos;
}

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

} // namespace

void Printer::ident(const Ident& node) {
    source_token(node.name);
    if (node.optional) {
        w_.token("?");
    }
    type_annotation(node.type_ann);
}

void Printer::string_lit(const StringLit& node) {
    if (!node.raw.empty() && is_valid_utf8(node.raw)) {
        w_.token(node.raw);
    } else {
        w_.token(quote_string(node.value));
    }
}

void Printer::number_lit(const NumberLit& node) {
    if (node.raw.empty()) {
        w_.token(format_number(node.value));
    } else {
        source_token(node.raw);
    }
}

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
                expr(part, kSequenceLevel);
            }
            text = "}";
            continue;
        }
        const auto& element = part->as<TemplateElement>();
        text += element.raw.empty() && !element.cooked.empty()
                    ? escape_template_part(element.cooked)
                    : to_valid_utf8(element.raw);
    }
    w_.token(text + "`");
}

void Printer::expression(const Node& node) {
    switch (node.kind) {
    case NodeKind::Ident:
        ident(node.as<Ident>());
        return;
    case NodeKind::PrivateName:
        w_.token("#" + to_valid_utf8(node.as<PrivateName>().name));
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
        w_.token("/" + to_valid_utf8(regex.pattern) + "/" + std::string(regex.flags));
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
    case NodeKind::Binary:
        binary(node.as<Binary>());
        return;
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
        expr(cond.test, kBinaryLevel + 1);
        w_.spaced_token("?");
        expr(cond.consequent, kAssignLevel);
        w_.spaced_token(":");
        expr(cond.alternate, kAssignLevel);
        return;
    }
    case NodeKind::Call:
        call(node.as<Call>());
        return;
    case NodeKind::New:
        new_expr(node.as<New>());
        return;
    case NodeKind::Member:
        member(node.as<Member>());
        return;
    case NodeKind::Seq:
        comma_list(node.as<Seq>().exprs, kAssignLevel);
        return;
    case NodeKind::Await:
        w_.token_then_space("await");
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
    case NodeKind::TaggedTemplate: {
        const auto& tagged = node.as<TaggedTemplate>();
        expr(tagged.tag, kLeftHandSideLevel);
        type_args(tagged.type_args);
        expr(tagged.quasi, kPrimaryLevel);
        return;
    }
    case NodeKind::TsAs:
    case NodeKind::TsSatisfies: {
        const bool is_as = node.kind == NodeKind::TsAs;
        const Node* operand = is_as ? node.as<TsAs>().expr : node.as<TsSatisfies>().expr;
        const Node* target = is_as ? node.as<TsAs>().type : node.as<TsSatisfies>().type;
        expr(operand, kRelationalLevel);
        w_.space();
        w_.token(is_as ? "as" : "satisfies");
        w_.space();
        type(target);
        return;
    }
    case NodeKind::TsNonNull:
        expr(node.as<TsNonNull>().expr, kLeftHandSideLevel);
        w_.token("!");
        return;
    case NodeKind::TsTypeAssertion: {
        const auto& assertion = node.as<TsTypeAssertion>();
        w_.token("<");
        type(assertion.type);
        w_.token(">");
        expr(assertion.expr, kUnaryLevel);
        return;
    }
    case NodeKind::TsInstantiation: {
        const auto& instantiation = node.as<TsInstantiation>();
        expr(instantiation.expr, kLeftHandSideLevel);
        type_args(instantiation.type_args);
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
    default:
        part(node);
        return;
    }
}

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

void Printer::binary(const Binary& node) {
    const int level = binary_level(node.op);
    const bool nullish = node.op == BinaryOp::NullishCoalescing;
    const bool logical = node.op == BinaryOp::LogicalOr || node.op == BinaryOp::LogicalAnd;
    // `**` is right-associative and takes no unary operand on its left: `(-a) ** b`.
    const bool exponent = node.op == BinaryOp::Exp;
    const int left_min = exponent ? kPostfixLevel : level;
    const int right_min = exponent ? level : level + 1;

    // `??` may not be mixed with `||` or `&&` without parentheses.
    const auto operand = [&](const Node* side, int min_level) {
        const bool mixed =
            side != nullptr && ((nullish && is_logical(*side)) || (logical && is_nullish(*side)));
        expr_in_parens_if(side, mixed, min_level);
    };
    operand(node.left, left_min);
    w_.space();
    w_.token(binary_op_text(node.op));
    w_.space();
    operand(node.right, right_min);
}

void Printer::call(const Call& node) {
    expr(node.callee, kLeftHandSideLevel);
    if (node.optional) {
        w_.token("?.");
    }
    type_args(node.type_args);
    w_.token("(");
    comma_list(node.args, kAssignLevel);
    w_.token(")");
}

void Printer::new_expr(const New& node) {
    w_.token_then_space("new");
    const bool callee_parens = node.callee != nullptr && new_callee_needs_parens(*node.callee);
    expr_in_parens_if(node.callee, callee_parens, kLeftHandSideLevel);
    type_args(node.type_args);
    if (node.has_args || !node.args.empty()) {
        w_.token("(");
        comma_list(node.args, kAssignLevel);
        w_.token(")");
    }
}

void Printer::member(const Member& node) {
    const bool object_parens =
        node.object != nullptr && needs_parens_before_dot(*node.object) && !node.computed;
    expr_in_parens_if(node.object, object_parens, kLeftHandSideLevel);
    if (node.computed) {
        w_.token(node.optional ? "?.[" : "[");
        expr(node.property, kSequenceLevel);
        w_.token("]");
        return;
    }
    w_.token(node.optional ? "?." : ".");
    if (const auto* name = dyn<Ident>(node.property)) {
        source_token(name->name);
    } else {
        this->node(node.property);
    }
}

} // namespace tolv::syntax
