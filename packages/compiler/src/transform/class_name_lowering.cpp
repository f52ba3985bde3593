#include "transform/class_name_lowering.hpp"

#include <algorithm>
#include <iterator>
#include <span>

#include <tolv/class_resolution.hpp>
#include <tolv/class_token.hpp>
#include <tolv/diagnostics.hpp>

#include "class_value/branch_lowering.hpp"
#include "class_value/collapse.hpp"
#include "syntax/clone.hpp"
#include "transform/snippets.hpp"

namespace tolv::transform {
namespace {

using class_value::ClassResolutions;
using class_value::ClassValueCollapse;
using class_value::ClassValueScopeStack;

bool is_class_name_attr(const syntax::Node* node) {
    const auto* attr = syntax::dyn<syntax::JsxAttr>(node);
    const auto* name = attr != nullptr ? syntax::dyn<syntax::Ident>(attr->name) : nullptr;
    return name != nullptr && name->name == "className";
}

bool has_runtime_parts(const StyleIr& style) {
    return !style.runtimeRules.empty() || style.animation || style.margin || style.divide;
}

// Points each new diagnostic about a class of the string at the first token with its text.
void attach_token_ranges(std::span<Diagnostic> diagnostics, const std::vector<ClassToken>& tokens) {
    for (Diagnostic& diagnostic : diagnostics) {
        if (!diagnostic.token || diagnostic.range) {
            continue;
        }
        const auto token = std::find_if(tokens.begin(), tokens.end(), [&](const ClassToken& t) {
            return t.text == *diagnostic.token;
        });
        if (token != tokens.end()) {
            diagnostic.range = EditorRange{token->start, token->end};
        }
    }
}

LoweredClassName lower_string(const syntax::StringLit& literal, syntax::NodeList attrs,
                              ClassResolutions& resolutions, std::optional<std::string_view> host,
                              std::vector<Diagnostic>& diagnostics) {
    const std::vector<std::string_view> texts = tokenize_class_name(literal.value);
    const std::size_t mark = diagnostics.size();
    LoweredClassName lowered;
    lowered.attrs = attrs;
    lowered.style = resolutions.resolve(texts, host, diagnostics);
    if (diagnostics.size() > mark) {
        // Ranges are counted only for a string with something to report. They start at the first
        // character after the opening quote, in bytes of the registered source.
        const std::uint32_t base =
            literal.span.empty() ? literal.span.start : literal.span.start + 1;
        attach_token_ranges(std::span(diagnostics).subspan(mark),
                            tokenize_class_name_with_ranges(literal.value, base));
    }
    StyleIr& style = lowered.style;
    lowered.runtime = has_runtime_parts(style) || style.runtimeClassValue;
    if (!lowered.runtime && style.transition) {
        diagnostics.push_back(transition_without_runtime_diagnostic());
        style.transition.reset();
    }
    return lowered;
}

bool holds_same(const std::vector<Diagnostic>& diagnostics, const Diagnostic& diagnostic) {
    return std::any_of(diagnostics.begin(), diagnostics.end(), [&](const Diagnostic& other) {
        return other.code == diagnostic.code && other.token == diagnostic.token;
    });
}

// `() => expr` as a reactive class value; null for anything else.
const syntax::Node* thunk_body(const syntax::Node* expr) {
    const auto* arrow = syntax::dyn<syntax::ArrowFn>(expr);
    if (arrow == nullptr || !arrow->params.empty() || arrow->is_async || arrow->body == nullptr ||
        arrow->body->is<syntax::Block>()) {
        return nullptr;
    }
    return arrow->body;
}

bool margin_seen(const ClassValueCollapse& collapse, ClassResolutions& resolutions,
                 std::optional<std::string_view> host) {
    std::vector<std::string> tokens;
    for (const ClassValueSegment& segment : collapse.segments) {
        if (const auto* token = segment.as_static()) {
            tokens.push_back(token->token);
        } else {
            const auto& branch_tokens = segment.as_branch()->tokens;
            tokens.insert(tokens.end(), branch_tokens.begin(), branch_tokens.end());
        }
    }
    if (tokens.empty()) {
        return false;
    }
    std::vector<Diagnostic> ignored;
    return resolutions.resolved(std::span<const std::string>(tokens), host, ignored)
        .margin.has_value();
}

StyleIr resolve_static(const ClassValueCollapse& collapse, ClassResolutions& resolutions,
                       std::optional<std::string_view> host, std::vector<Diagnostic>& diagnostics) {
    const std::vector<std::string> tokens = collapse.static_tokens();
    return resolutions.resolve(std::span<const std::string>(tokens), host, diagnostics);
}

LoweredClassName lower_expression(syntax::Arena& arena, const syntax::JsxAttr& attr,
                                  const syntax::JsxExprContainer& container, syntax::NodeList attrs,
                                  ClassResolutions& resolutions,
                                  std::optional<std::string_view> host,
                                  const ClassValueScopeStack& scopes, bool uses_thunk_props,
                                  std::vector<Diagnostic>& diagnostics,
                                  CollapsedClassValue* collapsed) {
    const syntax::Node* value = container.expr;
    const syntax::Node* body = uses_thunk_props ? thunk_body(value) : nullptr;
    if (body != nullptr) {
        value = body;
    }
    ClassValueCollapse collapse =
        collapsed != nullptr && collapsed->expr == value
            ? std::move(collapsed->collapse)
            : class_value::collapse_class_value_expr(arena, value, scopes);
    // Without branches every class is static, and the static resolution tells it already.
    const std::optional<bool> branch_margin =
        collapse.has_branches() ? std::optional(margin_seen(collapse, resolutions, host))
                                : std::nullopt;
    LoweredClassName lowered;
    lowered.attrs = attrs;
    lowered.style = resolve_static(collapse, resolutions, host, diagnostics);
    StyleIr& style = lowered.style;
    const bool margin = branch_margin.value_or(style.margin.has_value());
    if (collapse.has_branches()) {
        if (std::optional<class_value::LoweredBranches> branches =
                class_value::lower_branches(collapse, style, resolutions, host)) {
            for (Diagnostic& diagnostic : branches->diagnostics) {
                if (!holds_same(diagnostics, diagnostic)) {
                    diagnostics.push_back(std::move(diagnostic));
                }
            }
            if (!branches->rules.empty()) {
                lowered.tests = class_value::guarded_tests(arena, collapse);
            }
            style.runtimeRules.insert(style.runtimeRules.end(),
                                      std::make_move_iterator(branches->rules.begin()),
                                      std::make_move_iterator(branches->rules.end()));
        } else {
            collapse =
                class_value::collapse_class_value_expr_without_branches(arena, value, scopes);
            std::vector<Diagnostic> reported_already;
            style = resolve_static(collapse, resolutions, host, reported_already);
        }
    }
    if (collapse.dynamic == nullptr) {
        style.runtimeClassValue = !lowered.tests.empty();
        lowered.runtime = !lowered.tests.empty() || has_runtime_parts(style);
    } else {
        syntax::Node* kept_value =
            body != nullptr ? transform::thunk(arena, collapse.dynamic) : collapse.dynamic;
        auto* kept_container = syntax::make<syntax::JsxExprContainer>(arena, container.span);
        kept_container->expr = kept_value;
        auto* kept = syntax::make<syntax::JsxAttr>(arena, attr.span);
        kept->name = syntax::clone(arena, attr.name);
        kept->value = kept_container;
        lowered.kept_class_name = kept;
        style.runtimeClassValue = true;
        lowered.runtime = true;
    }
    lowered.margin_box = margin && !style.margin;
    return lowered;
}

} // namespace

std::optional<LoweredClassName>
lower_class_name(syntax::Arena& arena, const syntax::NodeList& attrs, const TailwindConfig& config,
                 std::optional<std::string_view> host, const ClassValueScopeStack& scopes,
                 bool uses_thunk_props, std::vector<Diagnostic>& diagnostics) {
    ClassResolutions resolutions(config);
    return lower_class_name(arena, attrs, resolutions, host, scopes, uses_thunk_props, diagnostics);
}

std::optional<LoweredClassName>
lower_class_name(syntax::Arena& arena, const syntax::NodeList& attrs, ClassResolutions& resolutions,
                 std::optional<std::string_view> host, const ClassValueScopeStack& scopes,
                 bool uses_thunk_props, std::vector<Diagnostic>& diagnostics,
                 CollapsedClassValue* collapsed) {
    const auto first = std::find_if(attrs.begin(), attrs.end(), is_class_name_attr);
    if (first == attrs.end()) {
        return std::nullopt;
    }
    const auto& attr = (*first)->as<syntax::JsxAttr>();
    syntax::NodeList others;
    for (const syntax::Node* other : attrs) {
        if (!is_class_name_attr(other)) {
            others.push_back(arena, syntax::clone(arena, other));
        }
    }
    if (const auto* literal = syntax::dyn<syntax::StringLit>(attr.value)) {
        return lower_string(*literal, others, resolutions, host, diagnostics);
    }
    const auto* container = syntax::dyn<syntax::JsxExprContainer>(attr.value);
    if (container != nullptr && container->expr != nullptr) {
        return lower_expression(arena, attr, *container, others, resolutions, host, scopes,
                                uses_thunk_props, diagnostics, collapsed);
    }
    // No value, `{}`, or an element as the value: all of it is for the run time.
    LoweredClassName lowered;
    lowered.attrs = others;
    lowered.style.runtimeClassValue = true;
    lowered.kept_class_name = syntax::clone_as(arena, &attr);
    lowered.runtime = true;
    return lowered;
}

} // namespace tolv::transform
