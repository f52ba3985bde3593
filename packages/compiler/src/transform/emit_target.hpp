#pragma once

// What differs between the two run-time flavours the transform writes for, React-style
// roblox-ts JSX and Vide (whose reactive values are zero-argument functions), and the element
// shapes both share. Nodes are built in the arena of the module being rewritten and carry empty
// spans; built elements always have a closing tag.

#include <string_view>
#include <vector>

#include <tolv/config.hpp>
#include <tolv/diagnostic.hpp>

#include "syntax/ast.hpp"
#include "transform/runtime_preamble.hpp"

namespace tolv::transform {

class EmitTarget {
  public:
    virtual ~EmitTarget() = default;

    // The preamble items for `request`, importing from this flavour's run-time package.
    syntax::NodeList runtime_module_items(syntax::Arena& arena, const TailwindConfig& config,
                                          const RuntimeHostRequest& request,
                                          std::vector<Diagnostic>& diagnostics) const;
    std::string_view host_element_name() const { return "TolvRuntimeHost"; }
    // A className written as a zero-argument arrow is read through its body.
    virtual bool uses_thunk_props() const = 0;
    virtual bool needs_margin_box_hint() const = 0;
    // `__tolvTests={[t ? true : false, ...]}`, each test taken over.
    syntax::JsxAttr* tests_attr(syntax::Arena& arena, std::span<syntax::Node* const> tests) const;
    // `<__TolvOpacity.Provider value={opacity}>children</__TolvOpacity.Provider>`.
    syntax::JsxElement* opacity_provider(syntax::Arena& arena, syntax::NodeList children,
                                         double opacity) const;
    // A child placed inside a provider, in the form the flavour reads it.
    virtual syntax::Node* provider_child(syntax::Arena& arena, syntax::Node* child) const = 0;
    // `<__TolvBoundary.Pin>children</__TolvBoundary.Pin>`.
    syntax::JsxElement* pin_provider(syntax::Arena& arena, syntax::NodeList children) const;
    // `<__TolvBoundary.Consume>` around what a component returns.
    syntax::JsxElement* boundary_element(syntax::Arena& arena, syntax::Node* expression) const;

  protected:
    virtual std::string_view runtime_module() const = 0;
    // One test as the run time reads it.
    virtual syntax::Node* test_value(syntax::Arena& arena, syntax::Node* test) const = 0;
};

class ReactTarget final : public EmitTarget {
  public:
    bool uses_thunk_props() const override { return false; }
    bool needs_margin_box_hint() const override { return false; }
    syntax::Node* provider_child(syntax::Arena& arena, syntax::Node* child) const override;

  protected:
    std::string_view runtime_module() const override { return kReactRuntimeModule; }
    syntax::Node* test_value(syntax::Arena& arena, syntax::Node* test) const override;
};

class VideTarget final : public EmitTarget {
  public:
    bool uses_thunk_props() const override { return true; }
    bool needs_margin_box_hint() const override { return true; }
    syntax::Node* provider_child(syntax::Arena& arena, syntax::Node* child) const override;

  protected:
    std::string_view runtime_module() const override { return kVideRuntimeModule; }
    syntax::Node* test_value(syntax::Arena& arena, syntax::Node* test) const override;
};

// The target of a configuration's framework.
const EmitTarget& emit_target_of(Framework framework);

// Plain decimal text with the fewest digits that read back as `value`, never an exponent, no
// point when whole ("0.5", "1", "0.25").
std::string shortest_decimal(double value);

} // namespace tolv::transform
