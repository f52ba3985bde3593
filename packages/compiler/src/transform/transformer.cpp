/*
 * Rewrites one module through TolvTransformer while keeping a stack of scopes of constant
 * truthiness in step with the module, blocks, functions and catch clauses. A `const` whose
 * initializer has a known truthiness is declared with it; every other binding is declared
 * undecided, so it hides any outer constant of its name. Before a function body is walked,
 * HoistedNames declares the `var` and function names it hoists, so they hide outer constants in
 * the whole body. The returns or initializers of component declarations and default exports are
 * passed to the boundary helpers, and any wrapping sets the boundary import and `changed`. After
 * the walk, `transform_module` puts the emit target's preamble items before the module's own.
 */
#include "transform/transformer.hpp"

#include <utility>

#include <tolv/host_elements.hpp>

#include "class_value/truthiness.hpp"
#include "transform/component_boundaries.hpp"
#include "transform/element_names.hpp"

namespace tolv::transform {
namespace {

using namespace syntax;

// Calls `f` with every name a binding pattern binds. Patterns nest no deeper than the parser
// allows, so the recursion is bounded.
template <class F>
void for_each_bound_name(const Node* pattern, F&& f) {
    // A null pattern binds nothing, so callers may pass an absent parameter, id or catch parameter
    // as it is.
    if (pattern == nullptr) {
        return;
    }
    switch (pattern->kind) {
    case NodeKind::Ident:
        f(pattern->as<Ident>().name);
        return;
    case NodeKind::Param:
        for_each_bound_name(pattern->as<Param>().pat, f);
        return;
    case NodeKind::AssignPat:
        for_each_bound_name(pattern->as<AssignPat>().left, f);
        return;
    case NodeKind::RestElement:
        for_each_bound_name(pattern->as<RestElement>().arg, f);
        return;
    case NodeKind::ArrayPat:
        for (const Node* element : pattern->as<ArrayPat>().elements) {
            for_each_bound_name(element, f);
        }
        return;
    case NodeKind::ObjectPat:
        for (const Node* property : pattern->as<ObjectPat>().properties) {
            if (const auto* prop = dyn<Property>(property)) {
                // `{a}` binds its key `a`; `{a: b}` binds its value `b`. An entry that is not a
                // Property, such as `{...rest}`, is walked as a pattern of its own.
                for_each_bound_name(prop->kind == PropertyKind::Shorthand ? prop->key : prop->value,
                                    f);
            } else {
                for_each_bound_name(property, f);
            }
        }
        return;
    default:
        return;
    }
}

// A declared name that starts with an upper-case letter names a component.
bool names_component(const Node* name) {
    const auto* ident = dyn<Ident>(name);
    // A name with a dot is refused even when `is_component_element` accepts it.
    return ident != nullptr && !ident->name.empty() && is_component_element(ident->name) &&
           ident->name.find('.') == std::string_view::npos;
}

// Declares undecided every name that a `var` or a function declaration binds in a function body
// (nested functions and classes excluded). Those bindings are hoisted: they hide outer constants
// in the whole function, also before the declaration and outside the block that holds it. Such a
// declaration only ever stands as a statement of the body, so the walk passes over the
// expressions of statements: only functions and classes hold statements there.
class HoistedNames final : public Visitor {
  public:
    explicit HoistedNames(class_value::ClassValueScopeStack& scopes) : scopes_(scopes) {}

    void visit_var_decl(const VarDecl& node) override {
        // `let` and `const` are block scoped and get declared when the main walk reaches them, so
        // only `var` is hoisted here.
        if (node.kind != VarKind::Var) {
            return;
        }
        for (const Node* declarator : node.decls) {
            if (const auto* decl = dyn<VarDeclarator>(declarator)) {
                for_each_bound_name(
                    decl->id, [this](std::string_view name) { scopes_.declare_undecided(name); });
            }
        }
    }
    void visit_function_decl(const Function& node) override {
        if (const auto* name = dyn<Ident>(node.id)) {
            scopes_.declare_undecided(name->name);
        }
    }
    // These overrides end the walk: nested functions and classes get scopes of their own, and
    // expression, return and throw statements hold no declarations of this body.
    void visit_function_expr(const Function&) override {}
    void visit_arrow_fn(const ArrowFn&) override {}
    void visit_class_decl(const Class&) override {}
    void visit_class_expr(const Class&) override {}
    void visit_expr_stmt(const ExprStmt&) override {}
    void visit_return_stmt(const Return&) override {}
    void visit_throw_stmt(const Throw&) override {}
    // Only the statement parts are visited, so `if (x) { var y = 1 }` still declares `y` for the
    // whole function.
    void visit_if_stmt(const If& node) override {
        visit(node.consequent);
        visit(node.alternate);
    }
    void visit_for_stmt(const For& node) override {
        // The init is visited so that `for (var i = 0; ...)` declares `i`; the test and update are
        // expressions and are skipped.
        visit(node.init);
        visit(node.body);
    }
    void visit_for_in(const ForIn& node) override {
        visit(node.left);
        visit(node.body);
    }
    void visit_for_of(const ForOf& node) override {
        visit(node.left);
        visit(node.body);
    }
    void visit_while_stmt(const While& node) override { visit(node.body); }
    void visit_do_while(const DoWhile& node) override { visit(node.body); }
    // Case tests are expressions and are skipped; only the statements of each case can declare.
    void visit_switch_stmt(const Switch& node) override {
        for (const Node* branch : node.cases) {
            for (const Node* statement : branch->as<SwitchCase>().body) {
                visit(statement);
            }
        }
    }

  private:
    class_value::ClassValueScopeStack& scopes_;
};

} // namespace

TolvTransformer::TolvTransformer(Arena& arena, const TailwindConfig& config_in, Framework framework,
                                 std::vector<Diagnostic> diagnostics_in)
    : config(config_in), diagnostics(std::move(diagnostics_in)), target(&emit_target_of(framework)),
      arena_(arena), values_(arena), resolutions_(config) {
    skip_default_visits<TolvTransformer>();
}

void TolvTransformer::transform_module(Module& module) {
    // The module scope is pushed only for the walk, so the flags read below are complete once it
    // is popped.
    scopes.push();
    visit_list(module.body);
    scopes.pop();
    // The request is built after the walk, because the visits set the flags it carries and
    // `rem.used()`.
    RuntimeHostRequest request{
        .rem = rem.used() ? std::optional<RemConfig>(config.theme.rem) : std::nullopt,
        .needs_runtime_host = needs_runtime_host,
        .needs_full_theme = needs_full_theme,
        .needs_opacity_import = needs_opacity_import,
        .needs_boundary_import = needs_boundary_import,
    };
    NodeList preamble = target->runtime_module_items(arena_, config, request, diagnostics);
    // The module's items are appended after the preamble's, so the preamble comes first; an empty
    // preamble leaves the body untouched.
    if (!preamble.empty()) {
        preamble.insert(arena_, preamble.size(), module.body.items());
        module.body = preamble;
    }
}

void TolvTransformer::note_boundary(bool wrapped) {
    if (wrapped) {
        needs_boundary_import = true;
        changed = true;
    }
}

Node* TolvTransformer::visit_block(Block& node) {
    scopes.push();
    visit_list(node.body);
    scopes.pop();
    return &node;
}

void TolvTransformer::visit_function_scope(NodeList& params, Node*& body, const Node* own_name) {
    scopes.push();
    // A function expression's own name is bound inside it.
    if (const auto* name = dyn<Ident>(own_name)) {
        scopes.declare_undecided(name->name);
    }
    // Each parameter is visited before it is declared: in `(a, b = a)` the default of `b` is
    // visited with `a` already undecided, while the default of `a` still sees outer names.
    for (Node*& param : params) {
        param = visit(param);
        for_each_bound_name(param, [&](std::string_view name) { scopes.declare_undecided(name); });
    }
    // Hoisted names are declared before the body is visited, so a use above `var x` in the body
    // sees `x` as undecided; an expression body cannot hoist.
    if (body != nullptr && body->is<Block>()) {
        HoistedNames hoisted(scopes);
        hoisted.visit_children(*body);
    }
    body = visit(body);
    scopes.pop();
}

Node* TolvTransformer::visit_function_decl(Function& node) {
    // The name is bound in the enclosing scope.
    if (const auto* name = dyn<Ident>(node.id)) {
        // Declared before the function's own scope is pushed, so the name is bound in the
        // enclosing scope.
        scopes.declare_undecided(name->name);
    }
    visit_function_scope(node.params, node.body, nullptr);
    if (names_component(node.id) && node.body != nullptr) {
        // Only capitalised declarations are treated as components; their body is read as a block.
        note_boundary(consume_returns(arena_, node.body->as<Block>().body, *target));
    }
    return &node;
}

Node* TolvTransformer::visit_function_expr(Function& node) {
    visit_function_scope(node.params, node.body, node.id);
    return &node;
}

Node* TolvTransformer::visit_arrow_fn(ArrowFn& node) {
    visit_function_scope(node.params, node.body, nullptr);
    return &node;
}

Node* TolvTransformer::visit_class_decl(Class& node) {
    if (const auto* name = dyn<Ident>(node.id)) {
        scopes.declare_undecided(name->name);
    }
    visit_children(node);
    return &node;
}

Node* TolvTransformer::visit_catch_clause(CatchClause& node) {
    // The parameter is bound for the body only.
    scopes.push();
    // The parameter is declared in the scope pushed here, so it hides outer constants in the body
    // only.
    node.param = visit(node.param);
    for_each_bound_name(node.param, [&](std::string_view name) { scopes.declare_undecided(name); });
    node.body = visit(node.body);
    scopes.pop();
    return &node;
}

Node* TolvTransformer::visit_var_decl(VarDecl& node) {
    for (Node* declarator : node.decls) {
        if (auto* decl = dyn<VarDeclarator>(declarator)) {
            lower_declarator(*decl, node.kind);
        }
    }
    return &node;
}

Node* TolvTransformer::visit_var_declarator(VarDeclarator& node) {
    lower_declarator(node, std::nullopt);
    return &node;
}

void TolvTransformer::lower_declarator(VarDeclarator& node, std::optional<VarKind> kind) {
    node.id = visit(node.id);
    node.init = visit(node.init);
    // The initializer is visited before it is offered as a component, so the boundary helpers see
    // the lowered JSX.
    if (node.init != nullptr && names_component(node.id)) {
        note_boundary(consume_component_initializer(arena_, node.init, *target));
    }
    // Only a `const` with a plain name is evaluated: `const on = true` records its truthiness,
    // while `let on = true` or `const {on} = x` falls through and is declared undecided. The
    // declarator is visited with no kind here, so it always falls through.
    if (kind == VarKind::Const && node.init != nullptr && node.id->is<Ident>()) {
        // Evaluated after the initializer is visited and before the name is declared, so `const a
        // = a` reads the outer `a`.
        if (const class_value::Truthiness truth =
                class_value::evaluate_constant_truthiness(node.init, scopes)) {
            scopes.declare(node.id->as<Ident>().name, *truth);
            return;
        }
    }
    // Any other binding hides an outer constant of the same name.
    for_each_bound_name(node.id, [&](std::string_view name) { scopes.declare_undecided(name); });
}

Node* TolvTransformer::visit_export_default_decl(ExportDefaultDecl& node) {
    // Only a function is handled here; any other default declaration gets the default walk.
    auto* function = dyn<Function>(node.decl);
    if (function == nullptr) {
        visit_children(node);
        return &node;
    }
    if (const auto* name = dyn<Ident>(function->id)) {
        scopes.declare_undecided(name->name);
    }
    visit_function_scope(function->params, function->body, nullptr);
    // A default-exported function counts as a component whatever its name, even with no name at
    // all.
    if (function->body != nullptr) {
        note_boundary(consume_returns(arena_, function->body->as<Block>().body, *target));
    }
    return &node;
}

Node* TolvTransformer::visit_export_default_expr(ExportDefaultExpr& node) {
    node.expr = visit(node.expr);
    // Every default-exported expression is offered as a component initializer, whatever it is.
    note_boundary(consume_component_initializer(arena_, node.expr, *target));
    return &node;
}

Node* TolvTransformer::visit_import_decl(ImportDecl& node) {
    // Only the import attributes are walked; the specifiers and the source are left as they are.
    node.attributes = visit(node.attributes);
    return &node;
}

Node* TolvTransformer::visit_export_named(ExportNamed& node) {
    node.attributes = visit(node.attributes);
    return &node;
}

Node* TolvTransformer::visit_export_all(ExportAll& node) {
    node.attributes = visit(node.attributes);
    return &node;
}

Node* TolvTransformer::visit_jsx_fragment(JsxFragment& node) {
    visit_list(node.children);
    // The children are lowered first; then, when an enclosing element passes an opacity below 1,
    // children whose JSX the walk could not reach are wrapped to carry it.
    if (inherited_opacity < 1.0) {
        provide_unreachable_opacity_children(node.children, inherited_opacity);
    }
    return &node;
}

} // namespace tolv::transform
