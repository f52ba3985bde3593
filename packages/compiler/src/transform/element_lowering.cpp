#include "transform/element_lowering.hpp"

#include <algorithm>
#include <array>

#include <tolv/class_resolution.hpp>
#include <tolv/diagnostics.hpp>
#include <tolv/json/json_writer.hpp>
#include <tolv/opacity_composition.hpp>
#include <tolv/text/utf8.hpp>

#include "class_value/branch_lowering.hpp"
#include "class_value/collapse.hpp"
#include "syntax/clone.hpp"
#include "transform/class_name_lowering.hpp"
#include "transform/component_boundaries.hpp"
#include "transform/snippets.hpp"
#include "transform/transformer.hpp"

namespace tolv::transform {
namespace {

using namespace syntax;

// The plain attribute named `name`, when there is one.
JsxAttr* find_attr(const NodeList& attrs, std::string_view name) {
    for (Node* node : attrs) {
        auto* attr = dyn<JsxAttr>(node);
        const auto* ident = attr != nullptr ? dyn<Ident>(attr->name) : nullptr;
        if (ident != nullptr && ident->name == name) {
            return attr;
        }
    }
    return nullptr;
}

bool has_base_prop(const StyleIr& style, std::string_view name) {
    return std::any_of(style.base.props.begin(), style.base.props.end(),
                       [&](const PropEntry& prop) { return prop.name == name; });
}

bool contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string ascii_upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

std::string ascii_lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

std::string json_array_of_names(const std::vector<std::string>& names) {
    std::string out = "[";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        json::write_json_string(out, names[i]);
    }
    out += ']';
    return out;
}

std::string quoted(std::string_view text) {
    std::string out;
    json::write_json_string(out, text);
    return out;
}

// Room for a typical payload's JSON, which is dropped once it has been printed.
constexpr std::size_t kPayloadReserve = 512;

template <class Record>
std::string json_of(const Record& record) {
    std::string out;
    out.reserve(kPayloadReserve);
    record.write_json(out);
    return out;
}

Ident* make_ident(Arena& arena, std::string_view name) {
    auto* ident = make<Ident>(arena);
    ident->name = arena.copy(name);
    return ident;
}

void append_prop(ValueExpressions& values, NodeList& attrs, std::string_view name,
                 std::string value) {
    attrs.push_back(values.arena(),
                    create_prop_attr(values, PropEntry{std::string(name), std::move(value)}));
}

} // namespace

std::vector<std::string> declared_prop_names(const NodeList& attrs) {
    std::vector<std::string> names;
    for (const Node* node : attrs) {
        const auto* attr = dyn<JsxAttr>(node);
        const auto* ident = attr != nullptr ? dyn<Ident>(attr->name) : nullptr;
        if (ident != nullptr) {
            names.emplace_back(ident->name);
        }
    }
    return names;
}

std::optional<Diagnostic> unsupported_host_class_name_diagnostic(const Node& name,
                                                                 const NodeList& attrs) {
    const JsxAttr* attr = find_attr(attrs, "className");
    if (attr == nullptr) {
        return std::nullopt;
    }
    Diagnostic diagnostic{
        .level = "warning",
        .code = "classname-on-unsupported-host",
        .message = "`className` on `" + element_display_name(name) +
                   "` is not lowered; supported host elements are frame, scrollingframe, "
                   "canvasgroup, textlabel, textbutton, textbox, imagelabel, and imagebutton.",
        .token = std::nullopt,
        .range = std::nullopt,
    };
    if (const auto* literal = dyn<StringLit>(attr->value);
        literal != nullptr && literal->span.size() >= 2) {
        diagnostic.range = EditorRange{literal->span.start + 1, literal->span.end - 1};
    }
    return diagnostic;
}

void apply_preflight(StyleIr& style, const std::vector<std::string>& declared_names) {
    const auto set = [&](std::string_view name) {
        return has_base_prop(style, name) || contains(declared_names, name);
    };
    if (!set("BorderSizePixel")) {
        style.set_prop("BorderSizePixel", "0");
    }
    if (!set("BackgroundColor3") && !set("BackgroundTransparency")) {
        style.set_prop("BackgroundTransparency", "1");
    }
    reset_variant_color_opacity(style);
}

void remove_declared_props(StyleIr& style, const std::vector<std::string>& declared_names,
                           std::vector<Diagnostic>& diagnostics) {
    const auto declared = [&](const PropEntry& prop) {
        return contains(declared_names, prop.name);
    };
    for (const PropEntry& prop : style.base.props) {
        if (declared(prop)) {
            diagnostics.push_back(overridden_class_property_diagnostic(prop.name));
        }
    }
    std::erase_if(style.base.props, declared);
}

void normalize_directional_corner_radii(StyleIr& style) {
    constexpr std::array<std::string_view, 4> kCorners = {"TopLeftRadius", "TopRightRadius",
                                                          "BottomLeftRadius", "BottomRightRadius"};
    auto helper = std::find_if(style.base.helpers.begin(), style.base.helpers.end(),
                               [](const HelperEntry& h) { return h.tag == "uicorner"; });
    if (helper == style.base.helpers.end()) {
        return;
    }
    std::vector<PropEntry>& props = helper->props;
    const auto named = [&](std::string_view name) {
        return std::find_if(props.begin(), props.end(),
                            [&](const PropEntry& p) { return p.name == name; });
    };
    if (std::none_of(kCorners.begin(), kCorners.end(),
                     [&](std::string_view corner) { return named(corner) != props.end(); })) {
        return;
    }
    const auto radius = named("CornerRadius");
    const std::string fallback = radius != props.end() ? radius->value : "new UDim(0, 0)";
    std::erase_if(props, [](const PropEntry& p) { return p.name == "CornerRadius"; });
    for (const std::string_view corner : kCorners) {
        if (named(corner) == props.end()) {
            props.push_back(PropEntry{std::string(corner), fallback});
        }
    }
}

std::string escape_rich_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string capitalize_ascii_words(std::string_view text) {
    std::string out(text);
    bool word_start = true;
    for (std::size_t i = 0; i < out.size();) {
        const text::Utf8Char c = text::decode_utf8(out, i);
        const bool lower = c.code >= 'a' && c.code <= 'z';
        const bool upper = c.code >= 'A' && c.code <= 'Z';
        const bool digit = c.code >= '0' && c.code <= '9';
        if (word_start && lower) {
            out[i] = static_cast<char>(c.code - 'a' + 'A');
        }
        // Any other character, an ill-formed sequence too, starts a word.
        word_start = !(lower || upper || digit);
        i += c.length;
    }
    return out;
}

std::string apply_text_style(std::string_view text, const TextSpec& style) {
    std::string out;
    if (style.transform == "upper") {
        out = ascii_upper(text);
    } else if (style.transform == "lower") {
        out = ascii_lower(text);
    } else if (style.transform == "capitalize") {
        out = capitalize_ascii_words(text);
    } else {
        out = std::string(text);
    }
    if (style.decoration == "strike") {
        return "<s>" + escape_rich_text(out) + "</s>";
    }
    if (style.decoration == "underline") {
        return "<u>" + escape_rich_text(out) + "</u>";
    }
    return out;
}

bool children_leave_the_static_path(const Node* child) {
    if (child == nullptr) {
        return false;
    }
    switch (child->kind) {
    case NodeKind::JsxText:
        return false;
    case NodeKind::JsxExprContainer:
        return child->as<JsxExprContainer>().expr != nullptr;
    case NodeKind::JsxSpreadChild:
        return true;
    case NodeKind::JsxElement: {
        const auto& element = child->as<JsxElement>();
        if (classify_element(*element.name) == ElementClass::Component) {
            return true;
        }
        return std::any_of(element.children.begin(), element.children.end(),
                           children_leave_the_static_path);
    }
    case NodeKind::JsxFragment: {
        const auto& fragment = child->as<JsxFragment>();
        return std::any_of(fragment.children.begin(), fragment.children.end(),
                           children_leave_the_static_path);
    }
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// The element visit

Node* TolvTransformer::provide_component_opacity(double opacity, Node* element) {
    if (!(opacity < 1.0)) {
        return element;
    }
    JsxElement* provider = target->opacity_provider(arena_, {}, opacity);
    provider->children.push_back(arena_, target->provider_child(arena_, element));
    changed = true;
    needs_opacity_import = true;
    return provider;
}

void TolvTransformer::provide_unreachable_opacity_children(NodeList& children, double opacity) {
    for (Node*& child : children) {
        const auto* holder = dyn<JsxExprContainer>(child);
        const bool unreachable =
            (holder != nullptr && holder->expr != nullptr && !contains_jsx(holder->expr)) ||
            child->is<JsxSpreadChild>();
        if (!unreachable) {
            continue;
        }
        NodeList inner;
        inner.push_back(arena_, target->provider_child(arena_, child));
        child = target->opacity_provider(arena_, inner, opacity);
        changed = true;
        needs_opacity_import = true;
    }
}

std::optional<double>
TolvTransformer::own_opacity_alpha(const JsxElement& element,
                                   const std::optional<std::string>& host,
                                   std::optional<CollapsedClassValue>& collapsed) {
    for (const Node* node : element.attrs) {
        const auto* attr = dyn<JsxAttr>(node);
        const auto* name = attr != nullptr ? dyn<Ident>(attr->name) : nullptr;
        if (name == nullptr || name->name != "className" || attr->value == nullptr) {
            continue;
        }
        if (const auto* literal = dyn<StringLit>(attr->value)) {
            return resolutions_.opacity_alpha(literal->value);
        }
        const auto* holder = dyn<JsxExprContainer>(attr->value);
        if (holder == nullptr || holder->expr == nullptr) {
            return std::nullopt;
        }
        class_value::ClassValueCollapse collapse =
            class_value::collapse_class_value_expr(arena_, holder->expr, scopes);
        std::optional<double> alpha;
        if (collapse.dynamic == nullptr &&
            !branch_opacity_needs_runtime(collapse.segments, host, config)) {
            const std::vector<std::string> tokens = collapse.static_tokens();
            alpha = resolutions_.opacity_alpha(std::span<const std::string>(tokens));
        }
        if (!contains_jsx(holder->expr)) {
            collapsed = CollapsedClassValue{holder->expr, std::move(collapse)};
        }
        return alpha;
    }
    return std::nullopt;
}

void TolvTransformer::wrap_pinned_children(JsxElement& element) {
    NodeList pinned;
    pinned.reserve(arena_, element.children.size());
    for (Node* child : element.children) {
        pinned.push_back(arena_, target->provider_child(arena_, child));
    }
    NodeList only;
    only.push_back(arena_, target->pin_provider(arena_, pinned));
    element.children = only;
    changed = true;
    needs_boundary_import = true;
}

Node* TolvTransformer::visit_jsx_element(JsxElement& element) {
    const ElementClass element_class = classify_element(*element.name);
    std::optional<std::string> host;
    if (element_class == ElementClass::SupportedHost) {
        host = element_name_text(*element.name);
    }
    const double saved_opacity = inherited_opacity;
    const bool saved_pinned = rem_pinned;
    const bool rem_can_vary = rem_values_can_vary(config.theme.rem);

    // Phase 1: what the children inherit, then the children.
    std::optional<CollapsedClassValue> collapsed;
    if (element_class == ElementClass::Component || host == "canvasgroup") {
        inherited_opacity = 1.0;
    } else {
        inherited_opacity =
            own_opacity_alpha(element, host, collapsed).value_or(1.0) * saved_opacity;
    }
    bool pin_root = false;
    if (!rem_pinned && element_class != ElementClass::Component) {
        pin_root = config.theme.rem.pins_under(element_display_name(*element.name));
        rem_pinned = pin_root;
    }
    visit_children(element);
    if (inherited_opacity < 1.0) {
        provide_unreachable_opacity_children(element.children, inherited_opacity);
    }
    if (pin_root && rem_can_vary &&
        std::any_of(element.children.begin(), element.children.end(),
                    children_leave_the_static_path)) {
        wrap_pinned_children(element);
    }
    inherited_opacity = saved_opacity;
    rem_pinned = saved_pinned;

    // Phase 2: the element itself.
    if (element_class == ElementClass::Other) {
        if (std::optional<Diagnostic> warning =
                unsupported_host_class_name_diagnostic(*element.name, element.attrs)) {
            diagnostics.push_back(std::move(*warning));
        }
        return &element;
    }
    return lower_element(element, element_class, host, saved_opacity,
                         collapsed ? &*collapsed : nullptr);
}

Node* TolvTransformer::lower_element(JsxElement& element, ElementClass element_class,
                                     const std::optional<std::string>& host, double saved_opacity,
                                     CollapsedClassValue* collapsed) {
    const bool component = element_class == ElementClass::Component;
    const std::optional<std::string_view> host_view =
        host ? std::optional<std::string_view>(*host) : std::nullopt;
    std::optional<LoweredClassName> lowered =
        lower_class_name(arena_, element.attrs, resolutions_, host_view, scopes,
                         target->uses_thunk_props(), diagnostics, collapsed);
    if (!lowered) {
        if (component) {
            return provide_component_opacity(saved_opacity, &element);
        }
        if (saved_opacity < 1.0) {
            StyleIr style;
            compose_inherited_opacity(style, host_view, declared_prop_names(element.attrs), true,
                                      saved_opacity);
            if (!style.base.props.empty()) {
                changed = true;
                for (const PropEntry& prop : style.base.props) {
                    element.attrs.push_back(arena_, create_prop_attr(values_, prop));
                }
            }
        }
        return &element;
    }

    StyleIr& style = lowered->style;
    const std::vector<std::string> declared = declared_prop_names(lowered->attrs);
    if (!component && config.preflight) {
        apply_preflight(style, declared);
    }
    if (component && (style.transition || style.animation)) {
        diagnostics.push_back(motion_on_component_diagnostic());
        style.transition.reset();
        style.animation.reset();
    }
    const double effective_opacity = style.opacityAlpha.value_or(1.0) * saved_opacity;
    const bool runtime_opacity = effective_opacity < 1.0 && style.runtimeClassValue;
    if (!component && saved_opacity < 1.0) {
        compose_inherited_opacity(style, host_view, declared, !runtime_opacity, saved_opacity);
    }
    if (style.text && style.text->decoration && find_attr(lowered->attrs, "RichText") != nullptr) {
        diagnostics.push_back(decoration_on_richtext_diagnostic());
        style.text->decoration.reset();
        if (!style.text->transform) {
            style.text.reset();
        }
    }
    bool runtime = lowered->runtime;
    if (!component && !runtime && style.text) {
        JsxAttr* text_attr = find_attr(lowered->attrs, "Text");
        if (auto* literal = text_attr != nullptr ? dyn<StringLit>(text_attr->value) : nullptr) {
            auto* rewritten = make<StringLit>(arena_, literal->span);
            rewritten->value = arena_.copy(apply_text_style(literal->value, *style.text));
            text_attr->value = rewritten;
            if (style.text->decoration) {
                style.set_prop("RichText", "true");
            }
            style.text.reset();
        }
    }
    runtime = runtime || style.text.has_value();
    const double provider_opacity = component && !runtime ? effective_opacity : 1.0;
    changed = true;
    if (runtime) {
        class_value::hoist_helpers_shared_with_rules(style);
    }
    normalize_directional_corner_radii(style);
    // Written twice, an attribute would not compile, and at run time the class's value would win.
    remove_declared_props(style, declared, diagnostics);
    // Written into one buffer for the whole call, so each record is allocated once at its size.
    record_json_.clear();
    style.write_json(record_json_);
    ir.push_back(record_json_);

    NodeList attrs = lowered->attrs;
    if (lowered->kept_class_name != nullptr) {
        attrs.push_back(arena_, lowered->kept_class_name);
    }
    const bool scale = rem_values_can_vary(config.theme.rem) && !rem_pinned;
    NodeList helpers;
    for (const HelperEntry& helper : style.base.helpers) {
        HelperEntry entry = helper;
        if (scale) {
            entry.props = rem.helper(entry.tag, std::move(entry.props));
        }
        helpers.push_back(arena_, runtime ? create_helper_child_cast_any(values_, entry)
                                          : create_helper_child(values_, entry));
    }
    if (!runtime) {
        for (const PropEntry& prop : style.base.props) {
            attrs.push_back(arena_, create_prop_attr(values_, scale ? rem.prop(prop) : prop));
        }
    } else {
        append_runtime_payload(element, attrs, *lowered, effective_opacity, runtime_opacity, scale);
    }
    element.attrs = attrs;
    if (!helpers.empty()) {
        if (element.self_closing || element.closing_name == nullptr) {
            element.self_closing = false;
            element.closing_name = clone(arena_, element.name);
            element.children = helpers;
        } else {
            element.children.insert(arena_, 0, helpers.items());
        }
    }
    return provide_component_opacity(provider_opacity, &element);
}

void TolvTransformer::append_runtime_payload(JsxElement& element, NodeList& attrs,
                                             LoweredClassName& lowered, double effective_opacity,
                                             bool runtime_opacity, bool scale) {
    const StyleIr& style = lowered.style;
    needs_runtime_host = true;
    if (find_attr(attrs, "className") != nullptr ||
        std::any_of(attrs.begin(), attrs.end(),
                    [](const Node* attr) { return attr->is<JsxSpreadAttr>(); })) {
        needs_full_theme = true;
    }
    const std::vector<std::string> rem_names =
        scale ? scaled_prop_names(style.base.props) : std::vector<std::string>{};
    for (const PropEntry& prop : style.base.props) {
        attrs.push_back(arena_, create_prop_attr_cast_any(values_, prop));
    }
    if (!rem_names.empty()) {
        append_prop(values_, attrs, "__tolvRem", json_array_of_names(rem_names));
    }
    if (rem_pinned && rem_values_can_vary(config.theme.rem)) {
        append_prop(values_, attrs, "__tolvRemPinned", "true");
    }
    if (!style.runtimeRules.empty()) {
        std::string rules;
        rules.reserve(kPayloadReserve);
        write_runtime_rules_json(rules, style.runtimeRules);
        append_prop(values_, attrs, "__tolvRules", std::move(rules));
    }
    if (!lowered.tests.empty()) {
        attrs.push_back(arena_, target->tests_attr(arena_, lowered.tests));
    }
    if (style.transition) {
        append_prop(values_, attrs, "__tolvTransition", json_of(*style.transition));
    }
    if (style.animation) {
        append_prop(values_, attrs, "__tolvAnimation", quoted(*style.animation));
    }
    if (style.text) {
        append_prop(values_, attrs, "__tolvText", json_of(*style.text));
    }
    if (style.divide) {
        append_prop(values_, attrs, "__tolvDivide", json_of(*style.divide));
    }
    if (style.margin) {
        append_prop(values_, attrs, "__tolvMargin", json_of(*style.margin));
    } else if (lowered.margin_box && target->needs_margin_box_hint()) {
        append_prop(values_, attrs, "__tolvMarginBox", "true");
    }
    if (runtime_opacity) {
        append_prop(values_, attrs, "__tolvOpacity", shortest_decimal(effective_opacity));
    }
    const ElementClass element_class = classify_element(*element.name);
    const std::string tag = element_class == ElementClass::Component
                                ? element_expression_source(*element.name).value_or("frame")
                                : quoted(element_name_text(*element.name));
    append_prop(values_, attrs, "__tolvTag", tag);
    element.name = make_ident(arena_, target->host_element_name());
    if (element.closing_name != nullptr) {
        element.closing_name = make_ident(arena_, target->host_element_name());
    }
}

} // namespace tolv::transform
