/*
 * Prints a syntax tree back to source text through the writer `w_`. Each node goes through `node`,
 * which skips it when `enter` refuses it and otherwise sends it, by a table lookup of its kind
 * group, to the module, statement, type, JSX or expression writer, calling `leave` afterwards.
 * `expr` and `type` put parentheses around a node that was written in them or that binds looser
 * than where it stands. The shared helpers write lists, type parameters, modifiers, braced bodies
 * and keys. Each entry point builds a Printer, prints one node and calls `finish`, which gives the
 * text, or an error message when `too_deep_` is set.
 */
#include "syntax/printer.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include <tolv/text/utf8.hpp>

#include "syntax/printer_impl.hpp"
#include "syntax/printer_text.hpp"

namespace tolv::syntax {

namespace {

// Which part of the printer writes a node kind.
enum class KindGroup : std::uint8_t { Expression, Statement, Type, Jsx, Module };

// Only the kinds listed here leave the Expression group: any other kind, and any byte value that
// names no kind, falls to `default`, so the table below can be filled for all 256 values.
constexpr KindGroup kind_group(NodeKind kind) {
    switch (kind) {
    case NodeKind::Module:
        return KindGroup::Module;
    case NodeKind::Block:
    case NodeKind::Empty:
    case NodeKind::ExprStmt:
    case NodeKind::If:
    case NodeKind::For:
    case NodeKind::ForIn:
    case NodeKind::ForOf:
    case NodeKind::While:
    case NodeKind::DoWhile:
    case NodeKind::Return:
    case NodeKind::Break:
    case NodeKind::Continue:
    case NodeKind::Throw:
    case NodeKind::Try:
    case NodeKind::Switch:
    case NodeKind::Labeled:
    case NodeKind::With:
    case NodeKind::Debugger:
    case NodeKind::VarDecl:
    case NodeKind::FunctionDecl:
    case NodeKind::ClassDecl:
    case NodeKind::ImportDecl:
    case NodeKind::ExportDecl:
    case NodeKind::ExportNamed:
    case NodeKind::ExportAll:
    case NodeKind::ExportDefaultDecl:
    case NodeKind::ExportDefaultExpr:
    case NodeKind::TsInterface:
    case NodeKind::TsTypeAlias:
    case NodeKind::TsEnum:
    case NodeKind::TsModule:
    case NodeKind::TsImportEquals:
    case NodeKind::TsExportAssign:
    case NodeKind::TsNamespaceExport:
        return KindGroup::Statement;
    case NodeKind::TsKeywordType:
    case NodeKind::TsTypeRef:
    case NodeKind::TsQualifiedName:
    case NodeKind::TsTypeQuery:
    case NodeKind::TsImportType:
    case NodeKind::TsTypeLit:
    case NodeKind::TsArrayType:
    case NodeKind::TsTupleType:
    case NodeKind::TsNamedTupleMember:
    case NodeKind::TsOptionalType:
    case NodeKind::TsRestType:
    case NodeKind::TsUnionType:
    case NodeKind::TsIntersectionType:
    case NodeKind::TsFunctionType:
    case NodeKind::TsConstructorType:
    case NodeKind::TsConditionalType:
    case NodeKind::TsInferType:
    case NodeKind::TsTypeOperator:
    case NodeKind::TsIndexedAccessType:
    case NodeKind::TsMappedType:
    case NodeKind::TsTypePredicate:
    case NodeKind::TsTypeParam:
    case NodeKind::TsExprWithTypeArgs:
    case NodeKind::TsPropertySignature:
    case NodeKind::TsMethodSignature:
    case NodeKind::TsCallSignature:
    case NodeKind::TsConstructSignature:
        return KindGroup::Type;
    case NodeKind::JsxElement:
    case NodeKind::JsxFragment:
    case NodeKind::JsxText:
    case NodeKind::JsxExprContainer:
    case NodeKind::JsxSpreadChild:
    case NodeKind::JsxAttr:
    case NodeKind::JsxSpreadAttr:
    case NodeKind::JsxNamespacedName:
    case NodeKind::JsxMemberExpr:
    case NodeKind::JsxVerbatim:
        return KindGroup::Jsx;
    default:
        return KindGroup::Expression;
    }
}

// Looked up for every node printed, so a table rather than a switch per group.
constexpr auto kKindGroups = [] {
    // Built at compile time by calling `kind_group` on every byte value, so that `group_of` is a
    // single indexed load rather than a switch.
    std::array<KindGroup, 256> table{};
    for (std::size_t kind = 0; kind < table.size(); ++kind) {
        table[kind] = kind_group(static_cast<NodeKind>(kind));
    }
    return table;
}();

KindGroup group_of(NodeKind kind) {
    // The kind is read as a byte, which is always within the table's 256 entries.
    return kKindGroups[static_cast<std::uint8_t>(kind)];
}

} // namespace

// Used by `braced_members` to decide which members take a ';'.
bool is_type_kind(NodeKind kind) {
    return group_of(kind) == KindGroup::Type;
}

// With `too_deep_` set, the text is empty and the message names the limit; a `max_depth` of 500
// gives "syntax tree nested deeper than 500 levels".
PrintResult Printer::finish() {
    if (too_deep_) {
        return {{},
                "syntax tree nested deeper than " + std::to_string(options_.max_depth) + " levels"};
    }
    return {w_.take(), std::nullopt};
}

// A null node prints nothing. `leave` runs only after `enter` succeeded, so each level entered is
// left exactly once.
void Printer::node(const Node* node) {
    if (node == nullptr || !enter()) {
        return;
    }
    dispatch(*node);
    leave();
}

void Printer::node_in_parens(const Node* node, bool parens) {
    if (parens) {
        w_.token("(");
    }
    this->node(node);
    if (parens) {
        w_.token(")");
    }
}

// Inside its own parentheses the node is printed at sequence level, because the parentheses
// already delimit it and no level test should add a second pair.
void Printer::expr_in_parens_if(const Node* node, bool parens, int min_level) {
    if (parens) {
        w_.token("(");
        expr(node, kSequenceLevel);
        w_.token(")");
    } else {
        expr(node, min_level);
    }
}

void Printer::expr(const Node* node, int min_level) {
    if (node == nullptr) {
        return;
    }
    // Only a sequence binds looser than an assignment: most expressions, written where an
    // assignment may stand, need no look-up of their level.
    static_assert(kSequenceLevel + 1 == kAssignLevel);
    // Three cases. At kSequenceLevel nothing is looser, so no parentheses. At kAssignLevel only a
    // Seq is, so `a, b` passed as an argument prints as `(a, b)`. Above kAssignLevel the node's
    // `expression_level` is compared with `min_level`.
    const bool looser = min_level <= kAssignLevel
                            ? min_level == kAssignLevel && node->kind == NodeKind::Seq
                            : expression_level(*node) < min_level;
    node_in_parens(node, node->parenthesized() || looser);
}

void Printer::type(const Node* node, int min_level) {
    if (node == nullptr) {
        return;
    }
    // Types use the same rule as `expr`, but without the shortcut: `type_level` is looked up for
    // every type.
    node_in_parens(node, node->parenthesized() || type_level(*node) < min_level);
}

void Printer::statement(const Node* node) {
    if (node == nullptr) {
        return;
    }
    // Each statement ends its own line, so callers such as `block_body` and `module` only loop.
    this->node(node);
    w_.newline();
}

void Printer::dispatch(const Node& node) {
    switch (group_of(node.kind)) {
    case KindGroup::Module:
        module(node.as<Module>());
        return;
    case KindGroup::Statement:
        statement_kind(node);
        return;
    case KindGroup::Type:
        type_kind(node);
        return;
    case KindGroup::Jsx:
        jsx(node);
        return;
    case KindGroup::Expression:
        expression(node);
        return;
    }
}

void Printer::module(const Module& node) {
    // A hashbang is printed as it stands, after conversion to valid UTF-8, on its own line ahead
    // of every statement of the body.
    if (!node.hashbang.empty()) {
        w_.verbatim(text::to_valid_utf8(node.hashbang));
        w_.newline();
    }
    for (const Node* item : node.body) {
        statement(item);
    }
}

// ---------------------------------------------------------------------------------------------
// Shared pieces

void Printer::source_token(std::string_view text) {
    // The text is converted only when it is invalid UTF-8; valid tokens are written without being
    // copied.
    if (is_valid_utf8_token(text)) {
        w_.token(text);
    } else {
        w_.token(text::to_valid_utf8(text));
    }
}

void Printer::comma_list(const NodeList& list, int min_level) {
    comma_separated(list, [&](const Node* item) { expr(item, min_level); });
}

void Printer::type_args(const NodeList& args) {
    if (args.empty()) {
        return;
    }
    w_.token("<");
    comma_separated(args, [&](const Node* arg) { type(arg); });
    w_.token(">");
}

void Printer::type_params(const NodeList& params, bool arrow) {
    if (params.empty()) {
        return;
    }
    w_.token("<");
    comma_separated(params, [&](const Node* param) { node(param); });
    // `<T>(x) => x` would open a JSX element in TSX; `<T,>` does not.
    const auto* only = params.size() == 1 ? dyn<TsTypeParam>(params[0]) : nullptr;
    // A constraint already keeps `<T extends U>` from reading as a tag, so the comma is added only
    // for a lone, unconstrained parameter of an arrow function.
    if (arrow && only != nullptr && only->constraint == nullptr) {
        w_.token(",");
    }
    w_.token(">");
}

void Printer::params(const NodeList& list) {
    w_.token("(");
    comma_separated(list, [&](const Node* item) { node(item); });
    w_.token(")");
}

void Printer::colon_type(const Node& type) {
    w_.token_then_space(":");
    this->type(&type);
}

void Printer::decorators(const NodeList& list, bool own_lines) {
    for (const Node* decorator : list) {
        node(decorator);
        if (own_lines) {
            w_.newline();
        } else {
            w_.space();
        }
    }
}

void Printer::modifiers(std::uint16_t bits) {
    if (bits == 0) {
        return; // most members and parameters: no need to try each modifier
    }
    // The order TypeScript requires: accessibility, static, abstract, override, readonly,
    // accessor; `declare` may stand anywhere.
    static constexpr std::pair<std::uint16_t, std::string_view> kOrder[] = {
        {kModDeclare, "declare"},     {kModPublic, "public"},     {kModPrivate, "private"},
        {kModProtected, "protected"}, {kModStatic, "static"},     {kModAbstract, "abstract"},
        {kModOverride, "override"},   {kModReadonly, "readonly"}, {kModAccessor, "accessor"},
    };
    // The table is walked in its own order, not in the order the bits were set, so `static
    // private` prints as `private static`.
    for (const auto& [bit, text] : kOrder) {
        if ((bits & bit) != 0) {
            w_.token(text);
            w_.space();
        }
    }
}

void Printer::property_key(const Node* key) {
    if (const auto* name = dyn<Ident>(key)) {
        w_.token(name->name); // a property name never carries a type
    } else {
        expr(key, kAssignLevel);
    }
}

// An empty body prints `{}` on one line; otherwise each statement goes on its own line between
// `indent` and `dedent`.
void Printer::block_body(const NodeList& statements) {
    w_.token("{");
    if (statements.empty()) {
        w_.token("}");
        return;
    }
    w_.newline();
    w_.indent();
    for (const Node* item : statements) {
        statement(item);
    }
    w_.dedent();
    w_.token("}");
}

void Printer::braced_members(const NodeList& members) {
    w_.token("{");
    if (members.empty()) {
        w_.token("}");
        return;
    }
    w_.newline();
    w_.indent();
    for (const Node* member : members) {
        node(member);
        // Only type-kind members (signatures) and index signatures get a ';' written after them
        // here; any other member is followed by just the newline.
        if (is_type_kind(member->kind) || member->kind == NodeKind::TsIndexSignature) {
            w_.token(";");
        }
        w_.newline();
    }
    w_.dedent();
    w_.token("}");
}

void Printer::attributes_clause(const Node* attributes, bool assert) {
    if (attributes == nullptr) {
        return;
    }
    w_.space();
    // The flag picks the keyword that was parsed, so `assert { ... }` and `with { ... }` print
    // back as they were written.
    w_.token_then_space(assert ? "assert" : "with");
    expr(attributes, kAssignLevel);
}

void Printer::leading_safe_expression(const Node* expr, int min_level, bool brace_only) {
    if (expr == nullptr) {
        return;
    }
    const LeadingToken leading = leading_token(*expr);
    // With `brace_only`, only an expression that begins with '{' is wrapped, as one that would
    // otherwise read as a block. Otherwise any leading token other than `Other` leads to
    // parentheses.
    const bool misread =
        brace_only ? leading == LeadingToken::Brace : leading != LeadingToken::Other;
    expr_in_parens_if(expr, misread, min_level);
}

// ---------------------------------------------------------------------------------------------
// Entry points

PrintResult print_module(const Module& module, const PrintOptions& options) {
    Printer printer(options);
    printer.node(&module);
    return printer.finish();
}

PrintResult print_node(const Node& node, const PrintOptions& options) {
    Printer printer(options);
    // At sequence level no parentheses are added for precedence, so only those recorded on the
    // node itself are printed.
    printer.expr(&node, kSequenceLevel); // keeps the node's own written parentheses
    return printer.finish();
}

JsxVerbatim* print_verbatim(Arena& arena, const Node& node, const PrintOptions& options) {
    Printer printer(options);
    std::vector<std::uint32_t> line_starts;
    // The start offsets are recorded into `line_starts` as the node prints, and the deepest
    // nesting is read before `finish` is called.
    printer.record_line_starts(line_starts);
    printer.node(&node);
    const std::uint32_t depth = printer.deepest();
    PrintResult printed = printer.finish();
    // A tree nested beyond the limit gives null rather than a node holding partial text.
    if (!printed.ok()) {
        return nullptr;
    }
    return make_verbatim(arena, printed.text, line_starts, depth);
}

JsxVerbatim* make_verbatim(Arena& arena, std::string_view text,
                           std::span<const std::uint32_t> line_starts, std::uint32_t depth) {
    // The text and the line starts are copied into the arena, so the node keeps no pointer into
    // the caller's string or vector.
    auto* verbatim = make<JsxVerbatim>(arena);
    verbatim->text = arena.copy(text);
    auto* starts = arena.allocate_array<std::uint32_t>(line_starts.size());
    std::copy(line_starts.begin(), line_starts.end(), starts);
    verbatim->line_starts = {starts, line_starts.size()};
    verbatim->depth = depth;
    return verbatim;
}

} // namespace tolv::syntax
