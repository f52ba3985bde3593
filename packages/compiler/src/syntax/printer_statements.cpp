// Statements, module declarations and TypeScript declarations.

#include "syntax/printer_impl.hpp"

namespace tolv::syntax {
namespace {

// Gives the declaration keyword; a value outside the listed kinds falls back to `var`.
std::string_view var_kind_text(VarKind kind) {
    switch (kind) {
    case VarKind::Var:
        return "var";
    case VarKind::Let:
        return "let";
    case VarKind::Const:
        return "const";
    case VarKind::Using:
        return "using";
    case VarKind::AwaitUsing:
        return "await using";
    }
    return "var";
}

// Whether a statement ends in an `if` without `else`, which would take an `else` that follows
// it as its own.
bool ends_in_open_if(const Node* node) {
    // Follows only the statement that ends the printed text: a loop, label or `with` body, or an
    // `else` branch. A block ends in `}` and stops the walk with `false`. Example: `for (;;) if
    // (b) x;` walks from For to its body If, which has no `else`, and returns true.
    while (node != nullptr) {
        switch (node->kind) {
        case NodeKind::If: {
            const auto& branch = node->as<If>();
            if (branch.alternate == nullptr) {
                return true;
            }
            node = branch.alternate;
            break;
        }
        case NodeKind::For:
            node = node->as<For>().body;
            break;
        case NodeKind::ForIn:
            node = node->as<ForIn>().body;
            break;
        case NodeKind::ForOf:
            node = node->as<ForOf>().body;
            break;
        case NodeKind::While:
            node = node->as<While>().body;
            break;
        case NodeKind::Labeled:
            node = node->as<Labeled>().body;
            break;
        case NodeKind::With:
            node = node->as<With>().body;
            break;
        default:
            return false;
        }
    }
    return false;
}

} // namespace

// A missing body prints as ` ;`, so the statement still ends.
void Printer::nested_body(const Node* body) {
    w_.space();
    if (body == nullptr) {
        w_.token(";");
        return;
    }
    node(body);
}

// Kinds not listed here go on to `ts_declaration`, which writes nothing for kinds it does not
// know.
void Printer::statement_kind(const Node& node) {
    switch (node.kind) {
    case NodeKind::Block:
        block_body(node.as<Block>().body);
        return;
    case NodeKind::Empty:
        w_.token(";");
        return;
    case NodeKind::ExprStmt:
        // Guards the statement's first token (`{`, `function`, `class`, `let [`). At
        // `kSequenceLevel` a comma expression stays bare.
        leading_safe_expression(node.as<ExprStmt>().expr, kSequenceLevel, false);
        w_.token(";");
        return;
    case NodeKind::If:
        if_stmt(node.as<If>());
        return;
    case NodeKind::For: {
        const auto& loop = node.as<For>();
        w_.token_then_space("for");
        w_.token("(");
        // Each part of the head is optional; with all three missing this writes `for (;;)`.
        for_head_init(loop.init);
        w_.token(";");
        if (loop.test != nullptr) {
            w_.space();
            expr(loop.test, kSequenceLevel);
        }
        w_.token(";");
        if (loop.update != nullptr) {
            w_.space();
            expr(loop.update, kSequenceLevel);
        }
        w_.token(")");
        nested_body(loop.body);
        return;
    }
    case NodeKind::ForIn:
    case NodeKind::ForOf: {
        const bool of = node.kind == NodeKind::ForOf;
        const Node* left = of ? node.as<ForOf>().left : node.as<ForIn>().left;
        const Node* right = of ? node.as<ForOf>().right : node.as<ForIn>().right;
        const Node* body = of ? node.as<ForOf>().body : node.as<ForIn>().body;
        w_.token_then_space("for");
        if (of && node.as<ForOf>().is_await) {
            w_.token_then_space("await");
        }
        w_.token("(");
        for_head_init(left);
        w_.space();
        w_.token(of ? "of" : "in");
        w_.space();
        // The grammar allows only an assignment expression after `of` but a full expression after
        // `in`. So `for (x of (a, b))` keeps its parentheses, while `for (x in a, b)` needs none.
        expr(right, of ? kAssignLevel : kSequenceLevel);
        w_.token(")");
        nested_body(body);
        return;
    }
    case NodeKind::While: {
        const auto& loop = node.as<While>();
        w_.token_then_space("while");
        w_.token("(");
        expr(loop.test, kSequenceLevel);
        w_.token(")");
        nested_body(loop.body);
        return;
    }
    case NodeKind::DoWhile: {
        const auto& loop = node.as<DoWhile>();
        w_.token("do");
        nested_body(loop.body);
        // `spaced_token` puts a space on both sides, giving `do body while (test);`.
        w_.spaced_token("while");
        w_.token("(");
        expr(loop.test, kSequenceLevel);
        w_.token(");");
        return;
    }
    case NodeKind::Return:
    case NodeKind::Throw: {
        const bool is_return = node.kind == NodeKind::Return;
        const Node* arg = is_return ? node.as<Return>().arg : node.as<Throw>().arg;
        w_.token(is_return ? "return" : "throw");
        if (arg != nullptr) {
            w_.space();
            // A sequence may follow `return`/`throw` bare, e.g. `return a, b;`.
            expr(arg, kSequenceLevel);
        }
        w_.token(";");
        return;
    }
    case NodeKind::Break:
    case NodeKind::Continue: {
        const bool is_break = node.kind == NodeKind::Break;
        const Node* label = is_break ? node.as<Break>().label : node.as<Continue>().label;
        w_.token(is_break ? "break" : "continue");
        if (label != nullptr) {
            w_.space();
            this->node(label);
        }
        w_.token(";");
        return;
    }
    case NodeKind::Try:
        try_stmt(node.as<Try>());
        return;
    case NodeKind::Switch:
        switch_stmt(node.as<Switch>());
        return;
    case NodeKind::Labeled: {
        const auto& labeled = node.as<Labeled>();
        // `nested_body` adds a space after the colon, giving `label: body`.
        this->node(labeled.label);
        w_.token(":");
        nested_body(labeled.body);
        return;
    }
    case NodeKind::With: {
        const auto& with = node.as<With>();
        w_.token_then_space("with");
        w_.token("(");
        expr(with.object, kSequenceLevel);
        w_.token(")");
        nested_body(with.body);
        return;
    }
    case NodeKind::Debugger:
        w_.token("debugger;");
        return;
    case NodeKind::VarDecl:
        var_decl(node.as<VarDecl>(), true);
        return;
    case NodeKind::FunctionDecl:
        function(node.as<Function>());
        return;
    case NodeKind::ClassDecl:
        class_node(node.as<Class>());
        return;
    case NodeKind::ImportDecl:
        import_decl(node.as<ImportDecl>());
        return;
    case NodeKind::ExportDecl:
        w_.token_then_space("export");
        this->node(node.as<ExportDecl>().decl);
        return;
    case NodeKind::ExportNamed:
        export_named(node.as<ExportNamed>());
        return;
    case NodeKind::ExportAll: {
        const auto& all = node.as<ExportAll>();
        w_.token_then_space("export");
        if (all.type_only) {
            w_.token_then_space("type");
        }
        w_.token("*");
        w_.spaced_token("from");
        this->node(all.source);
        attributes_clause(all.attributes, all.attributes_assert);
        w_.token(";");
        return;
    }
    case NodeKind::ExportDefaultDecl:
        w_.token("export");
        w_.spaced_token("default");
        this->node(node.as<ExportDefaultDecl>().decl);
        return;
    case NodeKind::ExportDefaultExpr:
        w_.token("export");
        w_.spaced_token("default");
        // At `kAssignLevel` a sequence gets parentheses. The leading-token guard keeps an
        // expression starting with `function` or `class` from reading as a default-exported
        // declaration.
        leading_safe_expression(node.as<ExportDefaultExpr>().expr, kAssignLevel, false);
        w_.token(";");
        return;
    default:
        ts_declaration(node);
        return;
    }
}

void Printer::if_stmt(const If& first) {
    // An `else if` chain is written in this loop, one link after the other.
    for (const If* node = &first;;) {
        w_.token_then_space("if");
        w_.token("(");
        expr(node->test, kSequenceLevel);
        w_.token(")");
        // Example: `if (a) { if (b) x; } else y;` must keep its braces when the inner `if` has no
        // `else`. Without them the `else` would bind to the inner `if`. A consequent that is
        // already a block needs no extra braces.
        const bool brace = node->alternate != nullptr && node->consequent != nullptr &&
                           node->consequent->kind != NodeKind::Block &&
                           ends_in_open_if(node->consequent);
        if (brace) {
            w_.space();
            w_.token("{");
            w_.newline();
            w_.indent();
            // The consequent is written on its own indented line; the closing brace comes at the
            // start of the next line.
            statement(node->consequent);
            w_.dedent();
            w_.token("}");
        } else {
            nested_body(node->consequent);
        }
        if (node->alternate == nullptr) {
            return;
        }
        w_.space();
        w_.token("else");
        // Only a direct `If` in the `else` position continues the chain; any other alternate ends
        // the statement through `nested_body`.
        const auto* next = dyn<If>(node->alternate);
        if (next == nullptr) {
            nested_body(node->alternate);
            return;
        }
        w_.space();
        node = next;
    }
}

// A declaration here takes no `;`, since the caller writes the `;`, `in` or `of` that follows. An
// expression keeps the leading-token guard, which covers `let [` in a `for` head.
void Printer::for_head_init(const Node* init) {
    if (const auto* declaration = dyn<VarDecl>(init)) {
        var_decl(*declaration, false);
    } else if (init != nullptr) {
        leading_safe_expression(init, kSequenceLevel, false);
    }
}

void Printer::var_decl(const VarDecl& node, bool with_semicolon) {
    if (node.declare) {
        w_.token_then_space("declare");
    }
    w_.token(var_kind_text(node.kind));
    w_.space();
    // The declarators are joined by `, `, each at the assignment level.
    comma_list(node.decls, kAssignLevel);
    if (with_semicolon) {
        w_.token(";");
    }
}

void Printer::var_declarator(const VarDeclarator& node) {
    const auto* name = dyn<Ident>(node.id);
    // Example: `let x!: T`. An identifier is written by hand because `ident` would put its type
    // before any mark.
    if (node.definite && name != nullptr) {
        // `let x!: T`: the mark sits between the name and its type.
        source_token(name->name);
        w_.token("!");
        type_annotation(name->type_ann);
    } else {
        // Patterns and unmarked names go through `expr`, which writes an identifier's own `?` and
        // type.
        expr(node.id, kAssignLevel);
    }
    if (node.init != nullptr) {
        w_.spaced_token("=");
        expr(node.init, kAssignLevel);
    }
}

void Printer::try_stmt(const Try& node) {
    w_.token_then_space("try");
    this->node(node.block);
    // Only a handler of the catch-clause kind is written; anything else there is skipped.
    if (const auto* handler = dyn<CatchClause>(node.handler)) {
        w_.space();
        catch_clause(*handler);
    }
    if (node.finalizer != nullptr) {
        w_.spaced_token("finally");
        this->node(node.finalizer);
    }
}

void Printer::catch_clause(const CatchClause& node) {
    w_.token_then_space("catch");
    // Without a binding this writes `catch {`, the optional-binding form.
    if (node.param != nullptr) {
        w_.token("(");
        expr(node.param, kAssignLevel);
        w_.token_then_space(")");
    }
    this->node(node.body);
}

void Printer::switch_stmt(const Switch& node) {
    w_.token_then_space("switch");
    w_.token("(");
    expr(node.discriminant, kSequenceLevel);
    w_.token_then_space(")");
    w_.token("{");
    w_.newline();
    w_.indent();
    // Each case goes through `node`, so it is entered one level deeper like any other child.
    for (const Node* item : node.cases) {
        this->node(item);
    }
    w_.dedent();
    w_.token("}");
}

void Printer::switch_case(const SwitchCase& node) {
    if (node.test != nullptr) {
        w_.token_then_space("case");
        expr(node.test, kSequenceLevel);
        w_.token(":");
    } else {
        w_.token("default:");
    }
    w_.newline();
    // The case's statements are indented one level under its label. The dedent needs no newline,
    // because each statement already ends its line.
    w_.indent();
    for (const Node* item : node.body) {
        statement(item);
    }
    w_.dedent();
}

void Printer::import_decl(const ImportDecl& node) {
    w_.token_then_space("import");
    if (node.type_only) {
        w_.token_then_space("type");
    }
    // Default and namespace specifiers stand before the braced named ones.
    bool any = false;
    bool named_open = false;
    // Example: `a`, `* as ns`, `b`, `c` gives `import a, * as ns, { b, c } from "m";`. The brace
    // opens only at the first named specifier, and ", " comes before every specifier but the
    // first.
    for (const Node* specifier : node.specifiers) {
        const bool named = specifier->kind == NodeKind::ImportSpecifier;
        if (any) {
            w_.token_then_space(",");
        }
        if (named && !named_open) {
            w_.token_then_space("{");
            named_open = true;
        }
        this->node(specifier);
        any = true;
    }
    if (named_open) {
        w_.space();
        w_.token("}");
    }
    // With no specifiers this writes `import "m";`, without `from`.
    if (any) {
        w_.spaced_token("from");
    }
    this->node(node.source);
    attributes_clause(node.attributes, node.attributes_assert);
    w_.token(";");
}

void Printer::export_named(const ExportNamed& node) {
    w_.token_then_space("export");
    if (node.type_only) {
        w_.token_then_space("type");
    }
    // A lone namespace specifier writes the `export * as ns from "m"` form without braces; no
    // specifiers at all give `export {}`.
    const bool namespace_form = node.specifiers.size() == 1 &&
                                node.specifiers[0]->kind == NodeKind::ExportNamespaceSpecifier;
    if (namespace_form) {
        this->node(node.specifiers[0]);
    } else if (node.specifiers.empty()) {
        w_.token("{}");
    } else {
        w_.token_then_space("{");
        comma_list(node.specifiers, kAssignLevel);
        w_.space();
        w_.token("}");
    }
    // `from` appears only for a re-export; a local `export { a };` has no source.
    if (node.source != nullptr) {
        w_.spaced_token("from");
        this->node(node.source);
    }
    attributes_clause(node.attributes, node.attributes_assert);
    w_.token(";");
}

void Printer::ts_declaration(const Node& node) {
    // Writes `declare ` before a declaration when its flag is set; each case below calls it first.
    const auto declare = [&](bool is_declared) {
        if (is_declared) {
            w_.token_then_space("declare");
        }
    };
    switch (node.kind) {
    case NodeKind::TsInterface: {
        const auto& interface = node.as<TsInterface>();
        declare(interface.declare);
        w_.token_then_space("interface");
        this->node(interface.id);
        type_params(interface.type_params, false);
        if (!interface.extends.empty()) {
            w_.spaced_token("extends");
            // Each heritage entry is written with `comma_list`, joined by `, `.
            comma_list(interface.extends, kAssignLevel);
        }
        w_.space();
        braced_members(interface.body);
        return;
    }
    case NodeKind::TsTypeAlias: {
        const auto& alias = node.as<TsTypeAlias>();
        declare(alias.declare);
        w_.token_then_space("type");
        this->node(alias.id);
        type_params(alias.type_params, false);
        w_.spaced_token("=");
        type(alias.type);
        w_.token(";");
        return;
    }
    case NodeKind::TsEnum: {
        const auto& enumeration = node.as<TsEnum>();
        declare(enumeration.declare);
        if (enumeration.is_const) {
            w_.token_then_space("const");
        }
        w_.token_then_space("enum");
        this->node(enumeration.id);
        w_.space();
        w_.token("{");
        // An empty enum stays on one line as `{}`. Otherwise each member sits on its own line with
        // a trailing comma, the last one included.
        if (enumeration.members.empty()) {
            w_.token("}");
            return;
        }
        w_.newline();
        w_.indent();
        for (const Node* member : enumeration.members) {
            this->node(member);
            w_.token(",");
            w_.newline();
        }
        w_.dedent();
        w_.token("}");
        return;
    }
    case NodeKind::TsModule: {
        const auto& module = node.as<TsModule>();
        declare(module.declare);
        // `global` takes no name. A module or namespace name is written at the primary level, so
        // it is never parenthesized.
        if (module.keyword == ModuleKeyword::Global) {
            w_.token("global");
        } else {
            w_.token(module.keyword == ModuleKeyword::Module ? "module" : "namespace");
            w_.space();
            expr(module.id, kPrimaryLevel);
        }
        // A body-less form such as `declare module "m";` ends at the name.
        if (module.body == nullptr) {
            w_.token(";");
            return;
        }
        w_.space();
        this->node(module.body);
        return;
    }
    case NodeKind::TsImportEquals: {
        const auto& import = node.as<TsImportEquals>();
        if (import.is_export) {
            w_.token_then_space("export");
        }
        w_.token_then_space("import");
        if (import.type_only) {
            w_.token_then_space("type");
        }
        this->node(import.id);
        w_.spaced_token("=");
        this->node(import.reference);
        w_.token(";");
        return;
    }
    case NodeKind::TsExportAssign:
        w_.token("export");
        w_.spaced_token("=");
        expr(node.as<TsExportAssign>().expr, kAssignLevel);
        w_.token(";");
        return;
    case NodeKind::TsNamespaceExport:
        // Writes `export as namespace Name;`, a single fixed phrase followed by the name.
        w_.token_then_space("export as namespace");
        this->node(node.as<TsNamespaceExport>().id);
        w_.token(";");
        return;
    // Unknown kinds write nothing, so a node that matches no printer leaves no text.
    default:
        return;
    }
}

} // namespace tolv::syntax
