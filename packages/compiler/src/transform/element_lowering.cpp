/*
 * Lowers JSX elements in two phases. First `visit_jsx_element` sets what the children inherit: the
 * opacity multiplied down through hosts, and the rem pin root. It then visits the children and
 * restores that state. Next `lower_element` reads the element's `className` and builds a key from
 * the value and the element's context. It reuses an `ElementPlan` kept under that key, or resolves
 * the style and plans it. `apply_plan` then writes the plan's problems, attributes, helper
 * children and any run-time host name onto the element. It also wraps the element in an opacity
 * provider where the plan asks for one. The free functions fill in preflight defaults, overridden
 * properties, corner radii and text styling.
 */
#include "transform/element_lowering.hpp"

#include <algorithm>
#include <array>

#include <tolv/class_resolution.hpp>
#include <tolv/diagnostics.hpp>
#include <tolv/opacity_composition.hpp>
#include <tolv/text/utf8.hpp>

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
    // Only attributes whose name is a plain identifier are compared, so spreads are passed over.
    // The first match wins.
    for (Node* node : attrs) {
        auto* attr = dyn<JsxAttr>(node);
        const auto* ident = attr != nullptr ? dyn<Ident>(attr->name) : nullptr;
        if (ident != nullptr && ident->name == name) {
            return attr;
        }
    }
    return nullptr;
}

// Changes ASCII letters only. Bytes of multi-byte UTF-8 characters lie outside 'a'..'z' and are
// left as they are.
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

Ident* make_ident(Arena& arena, std::string_view name) {
    auto* ident = make<Ident>(arena);
    ident->name = arena.copy(name);
    return ident;
}

} // namespace

// Names come in attribute order, duplicates included, and spreads are skipped.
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

// Gives no warning when the element has no `className`. A string value gets the range of its text.
std::optional<Diagnostic> unsupported_host_class_name_diagnostic(const Node& name,
                                                                 const NodeList& attrs) {
    const JsxAttr* attr = find_attr(attrs, "className");
    if (attr == nullptr) {
        return std::nullopt;
    }
    Diagnostic diagnostic{
        .level = "warning",
        .code = "classname-on-unsupported-host",
        .message = "`className` on `" + std::string(element_display_name(name)) +
                   "` is not lowered; supported host elements are frame, scrollingframe, "
                   "canvasgroup, textlabel, textbutton, textbox, imagelabel, and imagebutton.",
        .token = std::nullopt,
        .range = std::nullopt,
    };
    // The range drops the two quote characters. For example a literal spanning 10..20 gives
    // 11..19. The size check keeps a span too short to hold both quotes from producing a reversed
    // range.
    if (const auto* literal = dyn<StringLit>(attr->value);
        literal != nullptr && literal->span.size() >= 2) {
        diagnostic.range = EditorRange{literal->span.start + 1, literal->span.end - 1};
    }
    return diagnostic;
}

// Adds `BorderSizePixel` 0 and `BackgroundTransparency` 1 to the base style, each unless the style
// or the element's declared attributes already name it. The colour opacity of variants is reset
// afterwards in every case.
[[gnu::flatten]] void apply_preflight(StyleIr& style,
                                      std::span<const std::string_view> declared_names) {
    // What the style and the element set already, in one look at each of their names.
    bool border = false;
    // Setting `BackgroundColor3` also counts as setting the background, so an element given a
    // colour is not made transparent.
    bool background = false;
    const auto note = [&](std::string_view name) {
        border = border || name == "BorderSizePixel";
        background = background || name == "BackgroundColor3" || name == "BackgroundTransparency";
    };
    for (const PropEntry& prop : style.base.props) {
        note(prop.name);
    }
    for (const std::string_view name : declared_names) {
        note(name);
    }
    // Added only where the style lacks the property, so no entry of the same name needs replacing.
    style.base.props.reserve(style.base.props.size() + (border ? 0 : 1) + (background ? 0 : 1));
    if (!border) {
        style.base.props.push_back(PropEntry{"BorderSizePixel", "0"});
    }
    if (!background) {
        style.base.props.push_back(PropEntry{"BackgroundTransparency", "1"});
    }
    reset_variant_color_opacity(style);
}

// Drops each base property the element also declares as an attribute. The attribute then wins, and
// `overridden` collects the dropped names for warnings.
[[gnu::flatten]] void remove_declared_props(StyleIr& style,
                                            std::span<const std::string_view> declared_names,
                                            std::vector<std::string>& overridden) {
    // With no declared names nothing can be dropped, so the scan is skipped.
    if (declared_names.empty()) {
        return;
    }
    // One pass, which meets the properties in order: each is named as it is taken out.
    std::erase_if(style.base.props, [&](const PropEntry& prop) {
        // A linear search per property, over the names in the order the attributes were declared.
        if (std::find(declared_names.begin(), declared_names.end(), prop.name) ==
            declared_names.end()) {
            return false;
        }
        overridden.push_back(prop.name);
        return true;
    });
}

// The range covers the whole first attribute of that name, value included. Without such an
// attribute the warning keeps the range it was made with.
Diagnostic overridden_class_property_warning(const NodeList& attrs, std::string_view name) {
    Diagnostic diagnostic = overridden_class_property_diagnostic(name);
    if (const JsxAttr* attr = find_attr(attrs, name)) {
        diagnostic.range = EditorRange{attr->span.start, attr->span.end};
    }
    return diagnostic;
}

// If the first `uicorner` helper sets any directional corner, its `CornerRadius` is removed. Each
// missing corner then takes the `CornerRadius` value, or `new UDim(0, 0)` when there was none. For
// example `CornerRadius` `new UDim(0, 8)` with `TopLeftRadius` set gives that top-left value and
// `new UDim(0, 8)` for the other three.
[[gnu::flatten]] void normalize_directional_corner_radii(StyleIr& style) {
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
    // The fallback is copied before the erase, which would invalidate the `radius` iterator.
    const std::string fallback = radius != props.end() ? radius->value : "new UDim(0, 0)";
    std::erase_if(props, [](const PropEntry& p) { return p.name == "CornerRadius"; });
    for (const std::string_view corner : kCorners) {
        if (named(corner) == props.end()) {
            props.push_back(PropEntry{std::string(corner), fallback});
        }
    }
}

// Only `&`, `<` and `>` are escaped. Quotes pass through unchanged.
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

// Upper-cases an ASCII lower-case letter that opens a word. Letters and digits continue a word, so
// "hello world-2nd" gives "Hello World-2nd": the digit opens "2nd", so its 'n' stays lower-case.
std::string capitalize_ascii_words(std::string_view text) {
    std::string out(text);
    bool word_start = true;
    for (std::size_t i = 0; i < out.size();) {
        const text::Utf8Char c = text::decode_utf8(out, i);
        const bool lower = c.code >= 'a' && c.code <= 'z';
        const bool upper = c.code >= 'A' && c.code <= 'Z';
        const bool digit = c.code >= '0' && c.code <= '9';
        if (word_start && lower) {
            // An ASCII code point is one byte, so writing the byte at `i` replaces it whole.
            out[i] = static_cast<char>(c.code - 'a' + 'A');
        }
        // Any other character, an ill-formed sequence too, starts a word.
        word_start = !(lower || upper || digit);
        i += c.length;
    }
    return out;
}

// The case transform comes first and the decoration second. Escaping happens only when tags are
// added. For example "a<b" with underline gives "<u>a&lt;b</u>", while without a decoration it
// stays "a<b".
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

// True when a child's output can't be fully known while lowering. That is the case for an
// expression container with an expression, a spread child or a component element. Host elements
// and fragments are searched recursively, and text and empty `{}` containers count as static.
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
    // Written as a negation, so NaN as well as any opacity of 1 or more returns the element
    // unchanged.
    if (!(opacity < 1.0)) {
        return element;
    }
    // The flags record the change and that the provider must be imported.
    JsxElement* provider = target->opacity_provider(arena_, {}, opacity);
    provider->children.push_back(arena_, target->provider_child(arena_, element));
    changed = true;
    needs_opacity_import = true;
    return provider;
}

// Wraps the children that the opacity can't reach by element lowering: expression containers whose
// expression holds no JSX, such as `{label}`, and spread children. Containers that hold JSX are
// left alone, since their elements were visited with the opacity already.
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

// Reads the alpha of the first `className` that has a value. A literal resolves directly. An
// expression is collapsed and gives an alpha only when it is wholly static and no branch opacity
// needs the run time. The collapse is handed back through `collapsed` so `lower_element` need not
// collapse again.
std::optional<double>
TolvTransformer::own_opacity_alpha(const JsxElement& element,
                                   const std::optional<std::string>& host,
                                   std::optional<CollapsedClassValue>& collapsed) {
    for (const Node* node : element.attrs) {
        const auto* attr = dyn<JsxAttr>(node);
        const auto* name = attr != nullptr ? dyn<Ident>(attr->name) : nullptr;
        // A valueless `className` is passed over and the next attribute is tried. A value that is
        // neither a string nor a container ends the search.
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
        // A reactive value is left to the run time as a whole, so it gives no alpha; the lowering
        // reads its body, which is collapsed here when the walk of the children cannot change it.
        if (const Node* body = target->uses_thunk_props() ? thunk_body(holder->expr) : nullptr) {
            if (!contains_jsx(body)) {
                collapsed = CollapsedClassValue{
                    body, class_value::collapse_class_value_expr(arena_, body, scopes)};
            }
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
        // Expressions holding JSX are not handed over, since visiting the children can rewrite
        // that JSX after the collapse was made.
        if (!contains_jsx(holder->expr)) {
            collapsed = CollapsedClassValue{holder->expr, std::move(collapse)};
        }
        return alpha;
    }
    return std::nullopt;
}

// Each child goes through `provider_child`, and the single pin provider holding them all becomes
// the element's only child.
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
    // Components and `canvasgroup` start their children at full opacity. Otherwise alphas
    // multiply; for example 0.5 inherited and an own alpha of 0.5 give children 0.25.
    if (element_class == ElementClass::Component || host == "canvasgroup") {
        inherited_opacity = 1.0;
    } else {
        inherited_opacity =
            own_opacity_alpha(element, host, collapsed).value_or(1.0) * saved_opacity;
    }
    bool pin_root = false;
    // Only the outermost pin root on a path pins. Once `rem_pinned` is set, elements below don't
    // test again.
    if (!rem_pinned && element_class != ElementClass::Component) {
        pin_root = config.theme.rem.pins_under(element_display_name(*element.name));
        rem_pinned = pin_root;
    }
    // The children are lowered before the element, under the state set above, which is restored
    // afterwards for the element's siblings.
    visit_children(element);
    if (inherited_opacity < 1.0) {
        provide_unreachable_opacity_children(element.children, inherited_opacity);
    }
    // Wrapping is needed only when rem can vary and some child's output leaves the static path.
    if (pin_root && rem_can_vary &&
        std::any_of(element.children.begin(), element.children.end(),
                    children_leave_the_static_path)) {
        wrap_pinned_children(element);
    }
    inherited_opacity = saved_opacity;
    rem_pinned = saved_pinned;

    // Phase 2: the element itself.
    if (element_class == ElementClass::Other) {
        // Elements of the other class keep their `className` unlowered and get only a warning.
        if (std::optional<Diagnostic> warning =
                unsupported_host_class_name_diagnostic(*element.name, element.attrs)) {
            diagnostics.push_back(std::move(*warning));
        }
        return &element;
    }
    // Passes the opacity inherited from ancestors, not the one including the element's own alpha.
    return lower_element(element, element_class, host, saved_opacity,
                         collapsed ? &*collapsed : nullptr);
}

namespace {

// What the lowering of the element's `className` reads of the element besides the value; the
// names of its attributes are added to `names`.
ElementContext element_context(const JsxElement& element, ElementClass element_class,
                               std::string_view name, double inherited_opacity, bool rem_pinned,
                               NameList& names) {
    // Notes whether any spread is present. Every named attribute but `className` goes into
    // `names`, and only the first `Text` attribute decides whether the text is a literal.
    ElementContext context;
    context.element_class = element_class;
    context.name = name;
    context.inherited_opacity = inherited_opacity;
    context.rem_pinned = rem_pinned;
    bool text_seen = false;
    for (const Node* node : element.attrs) {
        const auto* attr = dyn<JsxAttr>(node);
        if (attr == nullptr) {
            context.spread = context.spread || node->is<JsxSpreadAttr>();
            continue;
        }
        const auto* ident = dyn<Ident>(attr->name);
        if (ident == nullptr || ident->name == "className") {
            continue;
        }
        names.push_back(ident->name);
        if (ident->name == "Text" && !text_seen) {
            text_seen = true;
            context.text_literal = attr->value != nullptr && attr->value->is<StringLit>();
        }
    }
    context.declared = names.values();
    return context;
}

// Requires the first `Text` attribute of `attrs` to hold a string literal. Its value is replaced
// by the styled text, keeping the literal's span.
void rewrite_text(Arena& arena, const NodeList& attrs, const TextSpec& text) {
    JsxAttr* text_attr = find_attr(attrs, "Text");
    const auto& literal = text_attr->value->as<StringLit>();
    auto* rewritten = make<StringLit>(arena, literal.span);
    rewritten->value = arena.copy(apply_text_style(literal.value, text));
    text_attr->value = rewritten;
}

} // namespace

[[gnu::flatten]] Node* TolvTransformer::lower_element(JsxElement& element,
                                                      ElementClass element_class,
                                                      const std::optional<std::string>& host,
                                                      double saved_opacity,
                                                      CollapsedClassValue* collapsed) {
    const bool component = element_class == ElementClass::Component;
    const std::optional<std::string_view> host_view =
        host ? std::optional<std::string_view>(*host) : std::nullopt;
    std::optional<ClassNameRead> read =
        read_class_name(arena_, element.attrs, scopes, target->uses_thunk_props(), collapsed);
    // Without a `className`, a component only gets the opacity provider. A host under a partial
    // opacity gets the inherited-opacity properties appended as attributes.
    if (!read) {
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
    const std::string component_name = component ? element_name_text(*element.name) : "";
    // The names of the element's attributes.
    NameList names;
    // The context's name is the component's name for a component and the host tag otherwise.
    const ElementContext context =
        element_context(element, element_class, component ? component_name : *host, saved_opacity,
                        rem_pinned, names);
    // Taken at this size with the first element, so that most keys and records of a call, and
    // the list of a small module's records, fit without growing piece by piece.
    constexpr std::size_t kKeyRoom = 512;
    constexpr std::size_t kRecordRoom = 4096;
    constexpr std::size_t kRecordsRoom = 32;
    plan_key_.reserve(kKeyRoom);
    record_json_.reserve(kRecordRoom);
    ir.reserve(kRecordsRoom);
    // The key is the class value followed by the element context. Elements whose value reads alike
    // in the same context share a plan.
    plan_key_.clear();
    append_class_value_key(plan_key_, *read);
    append_element_key(plan_key_, context);
    const PlanKey key{plan_key_, text::hash_text(plan_key_)};
    if (const auto found = plans_.find(key); found != plans_.end()) {
        // A hit applies the kept plan as a later element: the first record is duplicated and
        // branch problems aren't repeated.
        return apply_plan(element, found->second, *read, false);
    }
    ClassNameStyle style =
        class_name_style(*read, resolutions_, host_view, arena_, scopes,
                         target->needs_margin_box_hint() ? MarginBox::Wanted : MarginBox::Unwanted);
    // A hash that collides keeps a plan one element early, which costs only memory.
    const bool shared = !style.reread && (plans_.size() < kPlansKeptAtFirstSight ||
                                          !planned_once_.insert(key.hash).second);
    // Written into one buffer for the whole call, so each record is allocated once at its size.
    const auto plan_into = [&](ElementPlan& plan) {
        // The style is moved into the plan, so `plan_into` is called at most once.
        plan_element(std::move(style), context, config, *target, values_, record_json_, plan);
        // The record index lets later elements of the same plan copy this record.
        plan.record = ir.size();
        ir.push_back(record_json_);
        return apply_plan(element, plan, *read, true);
    };
    // A reread style is never shared. While fewer plans than `kPlansKeptAtFirstSight` are kept,
    // each is kept. After that, a key is kept only when its hash was already seen, so its first
    // sighting gets an unshared plan and its second a kept one.
    if (!shared) {
        // In memory of its own, given back with it. Made only here: an optional plan would be
        // cleared as one block for every element.
        ElementPlan unshared(std::pmr::new_delete_resource());
        return plan_into(unshared);
    }
    // A kept plan is written in its place, with its key and lists in the memos' memory.
    auto* text = static_cast<char*>(values_.memory()->allocate(plan_key_.size(), 1));
    // The key text is placed in the memos' memory because `plan_key_` is overwritten by the next
    // element.
    std::copy(plan_key_.begin(), plan_key_.end(), text);
    const PlanKey kept_key{std::string_view(text, plan_key_.size()), key.hash};
    return plan_into(plans_.try_emplace(kept_key, values_.memory()).first->second);
}

// A shared node is reused as it is. Otherwise a new attribute is built from the scaled value at
// the element's next rem call site.
JsxAttr* TolvTransformer::planned_attr(const PlannedAttr& attr) {
    if (attr.shared != nullptr) {
        return attr.shared;
    }
    return create_value_attr(arena_, attr.name, values_.at_site(attr.scaled, rem.take_site()));
}

[[gnu::flatten]] Node* TolvTransformer::apply_plan(JsxElement& element, const ElementPlan& plan,
                                                   const ClassNameRead& read, bool first) {
    // The mark limits token ranges to the problems appended for this element.
    const std::size_t mark = diagnostics.size();
    diagnostics.insert(diagnostics.end(), plan.class_diagnostics.begin(),
                       plan.class_diagnostics.end());
    // Only a string literal has tokens to point problems at.
    if (read.literal != nullptr && diagnostics.size() > mark) {
        attach_token_ranges(std::span(diagnostics).subspan(mark), *read.literal);
    }
    if (first) {
        // Later elements of the plan find these listed already.
        append_unlisted(diagnostics, plan.branch_diagnostics);
    }
    diagnostics.insert(diagnostics.end(), plan.element_diagnostics.begin(),
                       plan.element_diagnostics.end());
    // Each element that shares the plan has the attribute in a place of its own.
    for (const std::string& name : plan.overridden) {
        diagnostics.push_back(overridden_class_property_warning(element.attrs, name));
    }

    // With room for the attributes of the plan, the tests and the `className` kept.
    NodeList attrs = attributes_besides_class_name(
        arena_, element.attrs, static_cast<std::uint32_t>(plan.attrs.size()) + 2);
    if (plan.text) {
        rewrite_text(arena_, attrs, *plan.text);
    }
    changed = true;
    if (!first) {
        // A later element of a kept plan appends a copy of the record the first element wrote.
        ir.push_back(ir[plan.record]);
    }
    if (JsxAttr* kept = kept_class_name(arena_, read)) {
        attrs.push_back(arena_, kept);
    }
    // Helpers take the element's first rem call sites. They go in front of the children, which
    // the list has room for.
    NodeList helpers;
    if (!plan.helpers.empty()) {
        helpers.reserve(arena_,
                        static_cast<std::uint32_t>(plan.helpers.size()) + element.children.size());
    }
    for (const PlannedHelper& helper : plan.helpers) {
        if (helper.shared != nullptr) {
            helpers.push_back(arena_, helper.shared);
            continue;
        }
        NodeList helper_attrs;
        helper_attrs.reserve(arena_, static_cast<std::uint32_t>(helper.attrs.size()));
        for (const PlannedAttr& attr : helper.attrs) {
            helper_attrs.push_back(arena_, planned_attr(attr));
        }
        helpers.push_back(arena_, create_helper_element(arena_, helper.tag, helper_attrs));
    }
    // The tests attribute goes in just before the planned attribute at `tests_at`, so the
    // attribute order matches the plan.
    for (std::size_t i = 0; i < plan.attrs.size(); ++i) {
        if (plan.tests_at == i) {
            attrs.push_back(arena_, target->tests_attr(
                                        arena_, class_value::guarded_tests(arena_, read.collapse)));
        }
        attrs.push_back(arena_, planned_attr(plan.attrs[i]));
    }
    // A run-time host is renamed in both its opening and closing names, and the theme flag, once
    // set, stays set.
    if (plan.runtime) {
        needs_runtime_host = true;
        needs_full_theme = needs_full_theme || plan.needs_full_theme;
        element.name = make_ident(arena_, target->host_element_name());
        if (element.closing_name != nullptr) {
            element.closing_name = make_ident(arena_, target->host_element_name());
        }
    }
    element.attrs = attrs;
    if (!helpers.empty()) {
        // A self-closing element gets a closing name cloned from its current, possibly renamed,
        // name, and the helpers become its only children.
        if (element.self_closing || element.closing_name == nullptr) {
            element.self_closing = false;
            element.closing_name = clone(arena_, element.name);
            element.children = helpers;
        } else {
            // Helpers go in front of the existing children.
            helpers.insert(arena_, helpers.size(), element.children.items());
            element.children = helpers;
        }
    }
    // Wraps the element only when the plan's provider opacity is below 1.
    return provide_component_opacity(plan.provider_opacity, &element);
}

} // namespace tolv::transform
