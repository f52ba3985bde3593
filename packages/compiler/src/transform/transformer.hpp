#pragma once

// The walk that rewrites one module: scopes of constant truthiness around the module, functions
// and blocks, component declarations, JSX fragments, and every JSX element through element
// lowering. One transformer serves one call.

#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <tolv/config.hpp>
#include <tolv/diagnostic.hpp>
#include <tolv/rem_scaling.hpp>
#include <tolv/style_ir.hpp>
#include <tolv/text/text_hash.hpp>

#include "class_value/class_resolutions.hpp"
#include "class_value/scope_stack.hpp"
#include "syntax/visitor.hpp"
#include "transform/class_name_lowering.hpp"
#include "transform/element_names.hpp"
#include "transform/element_plan.hpp"
#include "transform/emit_target.hpp"
#include "transform/snippets.hpp"

namespace tolv::transform {

class TolvTransformer final : public syntax::MutVisitor {
  public:
    // Nodes the walk builds go into `arena`, the arena of the module it rewrites; the output
    // target is the framework's, which a configuration shared by several frameworks does not
    // hold. The configuration must outlive the transformer.
    TolvTransformer(syntax::Arena& arena, const TailwindConfig& config, Framework framework,
                    std::vector<Diagnostic> diagnostics);

    // Lowers the module and puts the run-time preamble it needs in front of its items.
    void transform_module(syntax::Module& module);

    const TailwindConfig& config;
    std::vector<Diagnostic> diagnostics;
    // The JSON record of each lowered element, children before their parent.
    std::vector<std::string> ir;
    class_value::ClassValueScopeStack scopes;
    RemScaler rem;
    const EmitTarget* target;
    // Opacity that the element being visited passes to its children.
    double inherited_opacity = 1.0;
    bool changed = false;
    bool needs_runtime_host = false;
    bool needs_full_theme = false;
    bool needs_opacity_import = false;
    bool needs_boundary_import = false;
    // The element being visited lies inside a rem-pinned subtree.
    bool rem_pinned = false;

    syntax::Node* visit_block(syntax::Block& node) override;
    syntax::Node* visit_function_decl(syntax::Function& node) override;
    syntax::Node* visit_function_expr(syntax::Function& node) override;
    syntax::Node* visit_arrow_fn(syntax::ArrowFn& node) override;
    syntax::Node* visit_class_decl(syntax::Class& node) override;
    syntax::Node* visit_catch_clause(syntax::CatchClause& node) override;
    syntax::Node* visit_var_decl(syntax::VarDecl& node) override;
    syntax::Node* visit_var_declarator(syntax::VarDeclarator& node) override;
    syntax::Node* visit_export_default_decl(syntax::ExportDefaultDecl& node) override;
    syntax::Node* visit_export_default_expr(syntax::ExportDefaultExpr& node) override;
    syntax::Node* visit_import_decl(syntax::ImportDecl& node) override;
    syntax::Node* visit_export_named(syntax::ExportNamed& node) override;
    syntax::Node* visit_export_all(syntax::ExportAll& node) override;
    syntax::Node* visit_jsx_fragment(syntax::JsxFragment& node) override;
    syntax::Node* visit_jsx_element(syntax::JsxElement& node) override;

    // Wraps the element in an opacity provider when `opacity` is below 1; returns what takes its
    // place.
    syntax::Node* provide_component_opacity(double opacity, syntax::Node* element);
    // Wraps each child expression that holds no JSX, and each spread child, in an opacity
    // provider: the JSX inside the others was lowered with the opacity already.
    void provide_unreachable_opacity_children(syntax::NodeList& children, double opacity);

  private:
    // Visits a function's parameters and body in a scope of their own, where the parameters
    // hide outer constants.
    void visit_function_scope(syntax::NodeList& params, syntax::Node*& body,
                              const syntax::Node* own_name);
    // Marks the wrapping of a component's return.
    void note_boundary(bool wrapped);
    void lower_declarator(syntax::VarDeclarator& node, std::optional<syntax::VarKind> kind);

    // Element lowering.
    // The opacity of the element's own classes; the collapse of a `className` expression that
    // the walk of the children cannot change (it holds no JSX) is kept in `collapsed` for the
    // lowering.
    std::optional<double> own_opacity_alpha(const syntax::JsxElement& element,
                                            const std::optional<std::string>& host,
                                            std::optional<CollapsedClassValue>& collapsed);
    void wrap_pinned_children(syntax::JsxElement& element);
    syntax::Node* lower_element(syntax::JsxElement& element, ElementClass element_class,
                                const std::optional<std::string>& host, double saved_opacity,
                                CollapsedClassValue* collapsed);
    // Writes `plan` into `element`, whose `className` is `read`; `first` for the plan's first
    // element, whose record is written already. Returns what takes the element's place.
    syntax::Node* apply_plan(syntax::JsxElement& element, const ElementPlan& plan,
                             const ClassNameRead& read, bool first);
    // The attribute of `attr` for one element, taking the next rem call site when it needs one.
    syntax::JsxAttr* planned_attr(const PlannedAttr& attr);
    syntax::Arena& arena_;
    // Every value expression and element plan of the call goes through these memos, and every
    // class resolution through the one resolver.
    ValueExpressions values_;
    class_value::ClassResolutions resolutions_;
    // A plan's key with its hash, worked out once for the look-up, the insertion and the count
    // of keys seen once. Plan keys are long (a class value and an element's context): the
    // library's byte-wise hash of them cost more than the rest of a plan's look-up. Kept keys
    // live in the memos' memory.
    struct PlanKey {
        std::string_view text;
        std::size_t hash = 0;
        bool operator==(const PlanKey& other) const {
            return hash == other.hash && text == other.text;
        }
    };
    struct PlanKeyHash {
        std::size_t operator()(const PlanKey& key) const noexcept { return key.hash; }
    };
    // Nodes in the memos' memory, like the plans' lists: a kept plan is never given back before
    // the call ends.
    std::pmr::unordered_map<PlanKey, ElementPlan, PlanKeyHash> plans_{values_.memory()};
    // Plans are kept from their key's first element while they are this few, which spares a
    // module's second copy of an element its planning; past that, from the key's second element
    // on, so a large module of elements that never repeat (each with its own class) keeps no more.
    static constexpr std::size_t kPlansKeptAtFirstSight = 1024;
    // The hashes of the plan keys seen once since then.
    std::unordered_set<std::size_t> planned_once_;
    std::string plan_key_;
    std::string record_json_;
};

} // namespace tolv::transform
