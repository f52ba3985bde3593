#pragma once

// The printer's internals, shared by its source files (one per group of node kinds).

#include <algorithm>
#include <string_view>
#include <vector>

#include "syntax/ast.hpp"
#include "syntax/printer.hpp"
#include "syntax/printer_precedence.hpp"
#include "syntax/printer_writer.hpp"

namespace tolv::syntax {

class Printer {
  public:
    explicit Printer(const PrintOptions& options)
        : options_(options), depth_limit_(options.max_depth) {}

    PrintResult finish();
    // How deeply the printer has nested so far.
    std::uint32_t deepest() const { return deepest_; }
    // Notes the offset of every line start of the output in `offsets`.
    void record_line_starts(std::vector<std::uint32_t>& offsets) { w_.record_line_starts(offsets); }

    // Any node as it appears in its own context.
    void node(const Node* node);
    // An expression, parenthesised when it was written so or binds looser than `min_level`.
    void expr(const Node* node, int min_level);
    // An expression in parentheses when `parens` (a context where its own binding is not what
    // decides), else as `expr` at `min_level`.
    void expr_in_parens_if(const Node* node, bool parens, int min_level);
    // A type, parenthesised when it was written so or binds looser than `min_level`.
    void type(const Node* node, int min_level = kFunctionTypeLevel);
    void statement(const Node* node);
    void module(const Module& node);

  private:
    void dispatch(const Node& node);
    // One level deeper, unless that is past the limit (then nothing more is written).
    bool enter() {
        if (depth_ >= depth_limit_) {
            give_up();
            return false;
        }
        deepest_ = std::max(deepest_, ++depth_);
        return true;
    }
    // Past the limit: nothing more is entered, whatever the depth.
    void give_up() {
        too_deep_ = true;
        depth_limit_ = 0;
    }
    void leave() { --depth_; }
    // What `node` does for a child whose kind the caller already knows: `write` it one level
    // deeper, without dispatching on the kind.
    template <typename Write>
    void known_node(Write write) {
        if (enter()) {
            write();
            leave();
        }
    }
    // A node, in parentheses when `parens`.
    void node_in_parens(const Node* node, bool parens);

    // Lists and shared pieces.
    // The items of `list` separated by ", ", each written by `write_item`.
    template <typename WriteItem>
    void comma_separated(const NodeList& list, WriteItem write_item) {
        bool first = true;
        for (const Node* item : list) {
            if (!first) {
                w_.token_then_space(",");
            }
            first = false;
            write_item(item);
        }
    }
    void comma_list(const NodeList& list, int min_level);
    void type_args(const NodeList& args);
    void type_params(const NodeList& params, bool arrow);
    void params(const NodeList& params);
    // `: type` after a name, when it has a type: inline, as most names have none.
    void type_annotation(const Node* type) {
        if (type != nullptr) {
            colon_type(*type);
        }
    }
    void colon_type(const Node& type);
    void decorators(const NodeList& list, bool own_lines);
    void modifiers(std::uint16_t bits);
    void property_key(const Node* key);
    void block_body(const NodeList& statements);
    void braced_members(const NodeList& members);
    // The body of a control statement after its head: a block, or one statement on the same
    // line.
    void nested_body(const Node* body);
    // A function body, or `;` for a signature without one.
    void node_or_semicolon(const Node* body);
    // Nodes that are neither statements, expressions, types nor JSX: parameters, class members,
    // specifiers, clauses.
    void part(const Node& node);
    void attributes_clause(const Node* attributes, bool assert);
    // An expression where some first tokens would read as something else: a statement (none of
    // `{`, `function`, `class`, `let [`) or an arrow body (no `{`).
    void leading_safe_expression(const Node* expr, int min_level, bool brace_only);

    // Literals and names. Source text is written as is when it is valid UTF-8, repaired when not.
    void source_token(std::string_view text);
    // Inline where the printer meets most names: element and attribute names and expressions.
    void ident(const Ident& node) {
        source_token(node.name);
        if (node.optional) {
            w_.token("?");
        }
        type_annotation(node.type_ann);
    }
    void string_lit(const StringLit& node);
    void number_lit(const NumberLit& node);
    void template_lit(const TemplateLit& node, bool in_type);

    // Expressions.
    void expression(const Node& node);
    void object_lit(const NodeList& properties, bool pattern);
    void property(const Property& node);
    void arrow(const ArrowFn& node);
    void unary(const Unary& node);
    // A chain of binary operators, calls, member accesses, assertions ... (see `chain_slot`),
    // written in a loop: its first operand, then what follows each link's operand, innermost
    // link first.
    void chain(const Node& head);
    void chain_link_rest(const Node& link);
    void new_expr(const New& node);

    // Functions, classes, parameters.
    void function(const Function& node);
    void function_signature(const NodeList& type_params, const NodeList& params,
                            const Node* return_type);
    void class_node(const Class& node);
    void class_method(const ClassMethod& node);
    void class_property(const ClassProperty& node);
    void param(const Param& node);

    // Statements and declarations.
    void statement_kind(const Node& node);
    void if_stmt(const If& node);
    void for_head_init(const Node* init);
    void var_decl(const VarDecl& node, bool with_semicolon);
    void var_declarator(const VarDeclarator& node);
    void try_stmt(const Try& node);
    void catch_clause(const CatchClause& node);
    void switch_stmt(const Switch& node);
    // Ends at the start of a line: the case's statements are one per line.
    void switch_case(const SwitchCase& node);
    void import_decl(const ImportDecl& node);
    void export_named(const ExportNamed& node);
    void ts_declaration(const Node& node);

    // Types.
    void type_kind(const Node& node);
    void type_member(const Node& node);
    void mapped_type(const TsMappedType& node);

    // JSX.
    void jsx(const Node& node);
    void jsx_element(const JsxElement& node);
    void jsx_attr(const JsxAttr& node);
    // ` name=value`, for the attributes nearly every element is made of: a name and a value
    // printed before on one line, written in one piece, for each from `from` on in one call.
    // Returns the index of the first other attribute (or the count), for which nothing is
    // written, as for one where the nesting would go past the limit.
    std::uint32_t printed_attrs(const NodeList& attrs, std::uint32_t from);
    // The name of an element or attribute: nearly always an identifier, written without
    // dispatching on its kind.
    void jsx_name(const Node* name) {
        if (const auto* plain = dyn<Ident>(name)) {
            known_node([&] { ident(*plain); });
        } else {
            this->node(name);
        }
    }
    void jsx_text(const JsxText& node);
    // Inline: nearly every attribute value is one.
    void jsx_verbatim(const JsxVerbatim& node) {
        // Its first node stands where this one does, at the depth entered for it.
        if (depth_ - 1 + node.depth > options_.max_depth) {
            give_up();
            return;
        }
        w_.replay(node.text, node.line_starts);
    }

    Writer w_;
    PrintOptions options_;
    std::uint32_t depth_limit_; // the maximum depth, or 0 once given up (one test in `enter`)
    std::uint32_t depth_ = 0;
    std::uint32_t deepest_ = 0;
    bool too_deep_ = false;
    std::vector<const Node*> chain_stack_; // links of the chains being written, outermost first
};

// Whether the node kind is written in type position (types and type members).
bool is_type_kind(NodeKind kind);

} // namespace tolv::syntax
