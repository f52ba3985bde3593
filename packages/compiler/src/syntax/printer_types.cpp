// Types and type members.

#include "syntax/printer_impl.hpp"
#include "syntax/printer_text.hpp"

namespace tolv::syntax {
namespace {

// Gives the keyword for a type operator; the return after the switch covers values outside the
// enum.
std::string_view type_operator_text(TypeOperator op) {
    switch (op) {
    case TypeOperator::KeyOf:
        return "keyof";
    case TypeOperator::Unique:
        return "unique";
    case TypeOperator::Readonly:
        return "readonly";
    }
    return "keyof";
}

// Gives the sign written before `readonly` or `?` in a mapped type; None and any other value give
// an empty prefix.
std::string_view mapped_modifier_prefix(MappedModifier modifier) {
    switch (modifier) {
    case MappedModifier::Plus:
        return "+";
    case MappedModifier::Minus:
        return "-";
    default:
        return "";
    }
}

} // namespace

// Writes one type node by its kind. Each case writes its tokens in source order and prints its
// parts through `type`, `node` and `expr`, passing the precedence level the surrounding syntax
// needs. The four signature kinds go to `type_member`, and kinds not listed print nothing.
void Printer::type_kind(const Node& node) {
    if (node.kind == NodeKind::TsPropertySignature || node.kind == NodeKind::TsMethodSignature ||
        node.kind == NodeKind::TsCallSignature || node.kind == NodeKind::TsConstructSignature) {
        type_member(node);
        return;
    }
    switch (node.kind) {
    case NodeKind::TsKeywordType:
        w_.token(node.as<TsKeywordType>().name);
        return;
    case NodeKind::TsTypeRef: {
        const auto& ref = node.as<TsTypeRef>();
        type(ref.name, kPrimaryTypeLevel);
        type_args(ref.type_args);
        return;
    }
    case NodeKind::TsQualifiedName: {
        const auto& name = node.as<TsQualifiedName>();
        this->node(name.left);
        w_.token(".");
        this->node(name.right);
        return;
    }
    case NodeKind::TsTypeQuery: {
        const auto& query = node.as<TsTypeQuery>();
        w_.token_then_space("typeof");
        this->node(query.expr_name);
        type_args(query.type_args);
        return;
    }
    // Writes import(arg, attributes), then an optional .qualifier and type arguments, e.g.
    // import("m", { with: {} }).A<T>; the attributes are an expression printed at assignment
    // level.
    case NodeKind::TsImportType: {
        const auto& import = node.as<TsImportType>();
        w_.token("import(");
        this->node(import.arg);
        if (import.attributes != nullptr) {
            w_.token_then_space(",");
            expr(import.attributes, kAssignLevel);
        }
        w_.token(")");
        if (import.qualifier != nullptr) {
            w_.token(".");
            this->node(import.qualifier);
        }
        type_args(import.type_args);
        return;
    }
    case NodeKind::TsTypeLit:
        braced_members(node.as<TsTypeLit>().members);
        return;
    // The element is printed at the postfix level, the level at which `[]` binds, as the optional
    // element and the indexed-access object are.
    case NodeKind::TsArrayType:
        type(node.as<TsArrayType>().elem, kPostfixTypeLevel);
        w_.token("[]");
        return;
    case NodeKind::TsTupleType: {
        w_.token("[");
        comma_separated(node.as<TsTupleType>().elems, [&](const Node* element) { type(element); });
        w_.token("]");
        return;
    }
    case NodeKind::TsNamedTupleMember: {
        const auto& member = node.as<TsNamedTupleMember>();
        if (member.rest) {
            w_.token("...");
        }
        this->node(member.label);
        if (member.optional) {
            w_.token("?");
        }
        type_annotation(member.type);
        return;
    }
    case NodeKind::TsOptionalType:
        type(node.as<TsOptionalType>().type, kPostfixTypeLevel);
        w_.token("?");
        return;
    case NodeKind::TsRestType:
        w_.token("...");
        type(node.as<TsRestType>().type);
        return;
    // Members are joined by the operator with a space on each side and no leading operator; a list
    // of one prints its member alone and an empty list prints nothing. Union members go at the
    // intersection level and intersection members at the type-operator level, so each member is
    // printed one step tighter than the operator joining it.
    case NodeKind::TsUnionType:
    case NodeKind::TsIntersectionType: {
        const bool is_union = node.kind == NodeKind::TsUnionType;
        const NodeList& types =
            is_union ? node.as<TsUnionType>().types : node.as<TsIntersectionType>().types;
        bool first = true;
        for (const Node* member : types) {
            if (!first) {
                w_.space();
                w_.token(is_union ? "|" : "&");
                w_.space();
            }
            first = false;
            type(member, is_union ? kIntersectionTypeLevel : kTypeOperatorLevel);
        }
        return;
    }
    case NodeKind::TsFunctionType:
    // Both kinds are read through TsFunctionType; only the constructor kind writes `abstract` and
    // `new` before the type parameters.
    case NodeKind::TsConstructorType: {
        const auto& function = node.as<TsFunctionType>();
        if (node.kind == NodeKind::TsConstructorType) {
            if (function.is_abstract) {
                w_.token_then_space("abstract");
            }
            w_.token_then_space("new");
        }
        type_params(function.type_params, false);
        params(function.params);
        w_.spaced_token("=>");
        type(function.return_type);
        return;
    }
    case NodeKind::TsConditionalType: {
        const auto& conditional = node.as<TsConditionalType>();
        // The check type is printed at the union level, tighter than the conditional it starts.
        type(conditional.check_type, kUnionTypeLevel);
        w_.spaced_token("extends");
        // A function type may stand here; only a nested conditional needs parentheses.
        const Node* extends = conditional.extends_type;
        if (extends != nullptr && extends->kind == NodeKind::TsConditionalType) {
            type(extends, kUnionTypeLevel);
        } else {
            type(extends);
        }
        w_.spaced_token("?");
        type(conditional.true_type);
        w_.spaced_token(":");
        type(conditional.false_type);
        return;
    }
    case NodeKind::TsInferType:
        w_.token_then_space("infer");
        this->node(node.as<TsInferType>().type_param);
        return;
    // Writes the keyword, a space, then the operand at the type-operator level, e.g. keyof T or
    // readonly string[].
    case NodeKind::TsTypeOperator: {
        const auto& op = node.as<TsTypeOperator>();
        w_.token(type_operator_text(op.op));
        w_.space();
        type(op.type, kTypeOperatorLevel);
        return;
    }
    case NodeKind::TsIndexedAccessType: {
        const auto& access = node.as<TsIndexedAccessType>();
        type(access.object_type, kPostfixTypeLevel);
        w_.token("[");
        type(access.index_type);
        w_.token("]");
        return;
    }
    case NodeKind::TsMappedType:
        mapped_type(node.as<TsMappedType>());
        return;
    // With `asserts` and no type this prints only `asserts x`; otherwise it prints `x is T` or
    // `asserts x is T`.
    case NodeKind::TsTypePredicate: {
        const auto& predicate = node.as<TsTypePredicate>();
        if (predicate.asserts) {
            w_.token_then_space("asserts");
        }
        this->node(predicate.param);
        if (predicate.type != nullptr) {
            w_.spaced_token("is");
            type(predicate.type);
        }
        return;
    }
    // Modifiers are written in the order const, in, out, followed by the name, an `extends`
    // constraint and an `=` default, e.g. in out T extends U = V.
    case NodeKind::TsTypeParam: {
        const auto& param = node.as<TsTypeParam>();
        if (param.is_const) {
            w_.token_then_space("const");
        }
        if (param.is_in) {
            w_.token_then_space("in");
        }
        if (param.is_out) {
            w_.token_then_space("out");
        }
        this->node(param.name);
        if (param.constraint != nullptr) {
            w_.spaced_token("extends");
            type(param.constraint);
        }
        if (param.default_type != nullptr) {
            w_.spaced_token("=");
            type(param.default_type);
        }
        return;
    }
    case NodeKind::TsExprWithTypeArgs: {
        const auto& heritage = node.as<TsExprWithTypeArgs>();
        // The base of a heritage clause is an expression, printed at the left-hand-side level.
        expr(heritage.expr, kLeftHandSideLevel);
        type_args(heritage.type_args);
        return;
    }
    default:
        return;
    }
}

void Printer::type_member(const Node& node) {
    switch (node.kind) {
    case NodeKind::TsPropertySignature: {
        const auto& property = node.as<TsPropertySignature>();
        // Only the readonly bit is passed on, so optional is never written as a word; it appears
        // as `?` after the key.
        modifiers(property.modifiers & kModReadonly);
        property_key(property.key);
        if ((property.modifiers & kModOptional) != 0) {
            w_.token("?");
        }
        type_annotation(property.type_ann);
        return;
    }
    case NodeKind::TsMethodSignature: {
        const auto& method = node.as<TsMethodSignature>();
        // Accessor signatures start with `get` or `set` and a space; other method kinds start at
        // the key, followed by an optional `?` and the signature.
        if (method.kind == MethodKind::Get || method.kind == MethodKind::Set) {
            w_.token(method.kind == MethodKind::Get ? "get" : "set");
            w_.space();
        }
        property_key(method.key);
        if (method.optional) {
            w_.token("?");
        }
        function_signature(method.type_params, method.params, method.return_type);
        return;
    }
    default: {
        // Call and construct signatures are both read as TsCallSignature; only the construct kind
        // gets `new` before the signature.
        const auto& signature = node.as<TsCallSignature>();
        if (node.kind == NodeKind::TsConstructSignature) {
            w_.token_then_space("new");
        }
        function_signature(signature.type_params, signature.params, signature.return_type);
        return;
    }
    }
}

// Writes the mapped type across lines. First comes `{`, then the indented head `[K in C as N]`
// with its readonly and optional modifiers and its type, ending in `;`. Each further member
// follows with its own `;`, and `}` comes after the indentation drops. Example: readonly Minus,
// optional Plus and type T[K] give -readonly [K in C]+?: T[K]; inside the braces.
void Printer::mapped_type(const TsMappedType& node) {
    w_.token("{");
    w_.newline();
    w_.indent();
    if (node.readonly != MappedModifier::None) {
        w_.token(mapped_modifier_prefix(node.readonly));
        w_.token_then_space("readonly");
    }
    w_.token("[");
    if (const auto* param = dyn<TsTypeParam>(node.type_param)) {
        this->node(param->name);
        w_.spaced_token("in");
        type(param->constraint);
    }
    // An `as` clause, when present, renames keys and goes after the constraint inside the
    // brackets.
    if (node.name_type != nullptr) {
        w_.spaced_token("as");
        type(node.name_type);
    }
    w_.token("]");
    if (node.optional != MappedModifier::None) {
        w_.token(mapped_modifier_prefix(node.optional));
        w_.token("?");
    }
    type_annotation(node.type);
    w_.token(";");
    w_.newline();
    for (const Node* member : node.members) {
        this->node(member);
        w_.token(";");
        w_.newline();
    }
    // The newline after the last `;` together with the dedent puts `}` on its own line at the
    // outer indentation.
    w_.dedent();
    w_.token("}");
}

} // namespace tolv::syntax
