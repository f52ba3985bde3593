// Functions, classes, parameters, and the parts of declarations that are not expressions.

#include <tolv/text/utf8.hpp>

#include "syntax/printer_impl.hpp"
#include "syntax/printer_text.hpp"

namespace tolv::syntax {

// A null body is written as a lone `;`, so a declaration without a body still ends its statement;
// any other body prints itself through node.
void Printer::node_or_semicolon(const Node* body) {
    if (body == nullptr) {
        w_.token(";");
    } else {
        node(body);
    }
}

// Writes the parts in source order, so `<T>(a: T): T` comes out as type parameters, then
// parameters, then the return annotation; each part writes nothing when absent.
void Printer::function_signature(const NodeList& type_params, const NodeList& params,
                                 const Node* return_type) {
    this->type_params(type_params, false);
    this->params(params);
    type_annotation(return_type);
}

// Keywords come in the fixed order `declare`, `async`, then `function` or `function*`; the name is
// optional, so a function expression without an id prints as `function(...)`.
void Printer::function(const Function& node) {
    if (node.declare) {
        w_.token_then_space("declare");
    }
    if (node.is_async) {
        w_.token_then_space("async");
    }
    w_.token(node.is_generator ? "function*" : "function");
    if (node.id != nullptr) {
        w_.space();
        this->node(node.id);
    }
    function_signature(node.type_params, node.params, node.return_type);
    // The space goes only before a real body, so a bodiless one prints as `function f();` with no
    // gap before the semicolon, while `function f() {` keeps it.
    if (node.body != nullptr) {
        w_.space();
    }
    node_or_semicolon(node.body);
}

void Printer::class_node(const Class& node) {
    // The flag passed to decorators is true only for a class declaration; class expressions pass
    // false.
    decorators(node.decorators, node.kind == NodeKind::ClassDecl);
    if (node.declare) {
        w_.token_then_space("declare");
    }
    if (node.is_abstract) {
        w_.token_then_space("abstract");
    }
    w_.token("class");
    if (node.id != nullptr) {
        w_.space();
        this->node(node.id);
    }
    type_params(node.type_params, false);
    if (node.super_class != nullptr) {
        // The superclass is printed at left-hand-side level, so a looser expression such as `a ||
        // b` gets parentheses: `extends (a || b)`.
        w_.spaced_token("extends");
        expr(node.super_class, kLeftHandSideLevel);
        type_args(node.super_type_args);
    }
    if (!node.implements.empty()) {
        w_.spaced_token("implements");
        // Implemented types are comma-separated at assignment level.
        comma_list(node.implements, kAssignLevel);
    }
    w_.space();
    braced_members(node.body);
}

void Printer::class_method(const ClassMethod& node) {
    decorators(node.decorators, true);
    // The optional and definite bits are masked out because `?` is written after the key, not with
    // the leading modifiers.
    modifiers(node.modifiers & ~(kModOptional | kModDefinite));
    const auto* function = dyn<Function>(node.function);
    if (function != nullptr && function->is_async) {
        w_.token_then_space("async");
    }
    // Accessors print `get `/`set ` before the key, and a generator star goes right against the
    // key: `*gen()`, `async *gen()`.
    if (node.kind == MethodKind::Get || node.kind == MethodKind::Set) {
        w_.token(node.kind == MethodKind::Get ? "get" : "set");
        w_.space();
    }
    if (function != nullptr && function->is_generator) {
        w_.token("*");
    }
    property_key(node.key);
    if ((node.modifiers & kModOptional) != 0) {
        w_.token("?");
    }
    // When the method's function is not a Function node there is no signature to print, so a bare
    // `();` closes the member.
    if (function == nullptr) {
        w_.token("();");
        return;
    }
    function_signature(function->type_params, function->params, function->return_type);
    if (function->body != nullptr) {
        w_.space();
    }
    node_or_semicolon(function->body);
}

// Writes `key?`/`key!`, the type, an optional initializer, and always a closing `;`: for example
// `x!: number;` or `y?: string = "a";`.
void Printer::class_property(const ClassProperty& node) {
    decorators(node.decorators, true);
    // The optional and definite bits are masked out of the modifiers because they are written
    // after the key instead.
    modifiers(node.modifiers & ~(kModOptional | kModDefinite));
    property_key(node.key);
    if ((node.modifiers & kModOptional) != 0) {
        w_.token("?");
    }
    if ((node.modifiers & kModDefinite) != 0) {
        w_.token("!");
    }
    type_annotation(node.type_ann);
    if (node.value != nullptr) {
        w_.spaced_token("=");
        expr(node.value, kAssignLevel);
    }
    w_.token(";");
}

// Only decorators and the remaining modifiers are written here; the optional and definite bits are
// masked out, leaving any `?` to the pattern, which writes its own as ObjectPat and ArrayPat do.
void Printer::param(const Param& node) {
    decorators(node.decorators, false);
    modifiers(node.modifiers & ~(kModOptional | kModDefinite));
    expr(node.pat, kAssignLevel);
}

// Dispatches nodes that are pieces of declarations, imports, exports, enums, templates and switch
// or try statements; any kind not listed prints nothing.
void Printer::part(const Node& node) {
    switch (node.kind) {
    case NodeKind::Param:
        param(node.as<Param>());
        return;
    case NodeKind::Decorator: {
        // A decorator takes a member chain or a call of one; anything else needs parentheses.
        const Node* expr = node.as<Decorator>().expr;
        // Strips one unparenthesized call, then walks down plain dotted members; if the walk ends
        // at an identifier, as in `@a.b.c(x)`, the decorator prints at left-hand-side level,
        // otherwise, as in `@(a[0])` or `@(a?.b)`, primary level forces parentheses.
        const Node* chain = expr;
        if (const auto* call = dyn<Call>(chain); call != nullptr && !call->parenthesized()) {
            chain = call->callee;
        }
        while (const auto* access = dyn<Member>(chain)) {
            if (access->parenthesized() || access->computed || access->optional) {
                break;
            }
            chain = access->object;
        }
        const bool simple = chain != nullptr && chain->kind == NodeKind::Ident;
        w_.token("@");
        this->expr(expr, simple ? kLeftHandSideLevel : kPrimaryLevel);
        return;
    }
    case NodeKind::ClassMethod:
        class_method(node.as<ClassMethod>());
        return;
    case NodeKind::ClassProperty:
        class_property(node.as<ClassProperty>());
        return;
    case NodeKind::StaticBlock:
        w_.token_then_space("static");
        this->node(node.as<StaticBlock>().body);
        return;
    // An index signature prints its parameters inside brackets followed by the value type: `[key:
    // string]: T`.
    case NodeKind::TsIndexSignature: {
        const auto& signature = node.as<TsIndexSignature>();
        modifiers(signature.modifiers);
        w_.token("[");
        comma_list(signature.params, kAssignLevel);
        w_.token("]");
        type_annotation(signature.type_ann);
        return;
    }
    case NodeKind::VarDeclarator:
        var_declarator(node.as<VarDeclarator>());
        return;
    // When `imported` is set the specifier reads `imported as local`; otherwise only the local
    // name is written, as in `{ a }`.
    case NodeKind::ImportSpecifier: {
        const auto& specifier = node.as<ImportSpecifier>();
        if (specifier.type_only) {
            w_.token_then_space("type");
        }
        if (specifier.imported != nullptr) {
            this->node(specifier.imported);
            w_.spaced_token("as");
        }
        this->node(specifier.local);
        return;
    }
    case NodeKind::ImportDefaultSpecifier:
        this->node(node.as<ImportDefaultSpecifier>().local);
        return;
    case NodeKind::ImportNamespaceSpecifier:
        w_.token("*");
        w_.spaced_token("as");
        this->node(node.as<ImportNamespaceSpecifier>().local);
        return;
    // Export specifiers run the other way, `local as exported`, with `exported` optional.
    case NodeKind::ExportSpecifier: {
        const auto& specifier = node.as<ExportSpecifier>();
        if (specifier.type_only) {
            w_.token_then_space("type");
        }
        this->node(specifier.local);
        if (specifier.exported != nullptr) {
            w_.spaced_token("as");
            this->node(specifier.exported);
        }
        return;
    }
    case NodeKind::ExportNamespaceSpecifier:
        w_.token("*");
        w_.spaced_token("as");
        this->node(node.as<ExportNamespaceSpecifier>().name);
        return;
    // Enum members reuse property-key printing, so a string key keeps its quotes; the initializer
    // is at assignment level.
    case NodeKind::TsEnumMember: {
        const auto& member = node.as<TsEnumMember>();
        property_key(member.id);
        if (member.init != nullptr) {
            w_.spaced_token("=");
            expr(member.init, kAssignLevel);
        }
        return;
    }
    case NodeKind::TsModuleBlock:
        block_body(node.as<TsModuleBlock>().body);
        return;
    // Written as `require(...)` around the referenced expression, as in `import x = require("m")`.
    case NodeKind::TsExternalModuleRef:
        w_.token("require(");
        this->node(node.as<TsExternalModuleRef>().expr);
        w_.token(")");
        return;
    // A non-empty raw text is kept as written (made valid UTF-8); an empty raw means the element
    // was built, so its cooked value is escaped for a template.
    case NodeKind::TemplateElement: {
        const auto& element = node.as<TemplateElement>();
        w_.token(element.raw.empty() ? escape_template_part(element.cooked)
                                     : text::to_valid_utf8(element.raw));
        return;
    }
    case NodeKind::SwitchCase:
        switch_case(node.as<SwitchCase>());
        return;
    case NodeKind::CatchClause:
        catch_clause(node.as<CatchClause>());
        return;
    default:
        return;
    }
}

} // namespace tolv::syntax
