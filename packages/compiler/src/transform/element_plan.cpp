/*
 * Turns an element's lowered class style and its context into an ElementPlan of attributes, helper
 * children, payloads and diagnostics. `plan_element` first edits the style (preflight, motion on
 * components, inherited opacity, text decoration), decides whether the element is lowered at run
 * time, and strips the properties its own attributes override. Only then does it write the style's
 * JSON into `record`, recording each part's place in `parts`. A `PlanBuilder` then emits helpers
 * and either plain prop attributes or cast props followed by run-time payloads, which slice
 * `record` through `parts`. `append_element_key` encodes the same context as bytes.
 */
#include "transform/element_plan.hpp"

#include <algorithm>
#include <cstring>

#include <tolv/diagnostics.hpp>
#include <tolv/json/json_writer.hpp>
#include <tolv/opacity_composition.hpp>
#include <tolv/rem_scaling.hpp>

#include "class_value/branch_lowering.hpp"
#include "ir_json_layout.hpp"
#include "transform/element_lowering.hpp"

namespace tolv::transform {
namespace {

bool contains(std::span<const std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Each name goes through `write_json_string`, with commas between them, so `{p, m}` gives
// `["p","m"]` and an empty span gives `[]`.
std::string json_array_of_names(std::span<const std::string_view> names) {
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

// Used for the tag payload, so a host name reaches the output as a string literal.
std::string quoted(std::string_view text) {
    std::string out;
    json::write_json_string(out, text);
    return out;
}

// The attributes and helpers of the plan; `scale` when the rem scaler wraps the element's values.
class PlanBuilder {
  public:
    // Holds references to `plan` and `values`, so both must outlive the builder.
    PlanBuilder(ElementPlan& plan, ValueExpressions& values, bool scale)
        : plan_(plan), values_(values), scale_(scale) {}

    // A helper with no scaled property is built whole by the helper factories. Otherwise it is
    // planned as a tag plus one attribute per property, with a null child. `cast` picks the
    // cast-any form, which is the run-time path.
    void helpers(const std::vector<HelperEntry>& helpers, bool cast) {
        plan_.helpers.reserve(helpers.size());
        for (const HelperEntry& helper : helpers) {
            const auto scaled = [&](const PropEntry& prop) {
                return is_scalable_helper_prop(helper.tag, prop.name) && carries_offset(prop.value);
            };
            // When scaling is off, `first_scaled` is `end()`, so every helper takes the
            // whole-child path.
            const auto first_scaled =
                scale_ ? std::find_if(helper.props.begin(), helper.props.end(), scaled)
                       : helper.props.end();
            if (first_scaled == helper.props.end()) {
                plan_.helpers.push_back(
                    PlannedHelper{cast ? create_helper_child_cast_any(values_, helper)
                                       : create_helper_child(values_, helper),
                                  {},
                                  {}});
                continue;
            }
            // The attribute vector takes the plan's allocator, so the helper's attributes share
            // the plan's memory resource.
            PlannedHelper planned{nullptr, values_.arena().copy(helper.tag),
                                  std::pmr::vector<PlannedAttr>(plan_.attrs.get_allocator())};
            planned.attrs.reserve(helper.props.size());
            // The properties before the first scaled one were found unscaled already.
            for (auto prop = helper.props.begin(); prop != helper.props.end(); ++prop) {
                // The scaled flag skips the re-check where it is already known. With props `[a, b,
                // c]` and `b` the first scaled one, `a` gets false, `b` gets true, and `c` gets
                // `scaled(c)`.
                planned.attrs.push_back(attr(
                    *prop, cast, prop == first_scaled || (prop > first_scaled && scaled(*prop))));
            }
            plan_.helpers.push_back(std::move(planned));
        }
    }
    // Never cast. Scaled only when the builder scales, the name is scalable and the value carries
    // an offset.
    void prop(const PropEntry& prop) {
        plan_.attrs.push_back(
            attr(prop, false, scale_ && is_scalable_prop(prop.name) && carries_offset(prop.value)));
    }
    // Never scaled; on the run-time path the scaler learns the scaled names from the `__tolvRem`
    // payload instead.
    void cast_prop(const PropEntry& prop) { plan_.attrs.push_back(attr(prop, true, false)); }
    void payload(std::string_view name, std::string_view value) {
        plan_.attrs.push_back(
            PlannedAttr{create_value_attr(values_.arena(), name, values_.plain(value)), {}, {}});
    }
    // A payload that is JSON from the record's writer, `json` written for `value`.
    template <typename Value>
    void json_payload(std::string_view name, std::string_view json, const Value& value) {
        // `json` is text that has already been written; the callback only lays out `value` when
        // the expression asks for it.
        const auto lay_out = [&](syntax::JsonLayout& layout) { lay_out_json(layout, value); };
        plan_.attrs.push_back(PlannedAttr{
            create_value_attr(values_.arena(), name, values_.written_json(json, lay_out)), {}, {}});
    }

  private:
    // A scaled attribute has a null node, a copied name and a numbered expression. Otherwise a
    // prop-attribute factory builds the node.
    PlannedAttr attr(const PropEntry& prop, bool cast, bool scaled) {
        if (scaled) {
            // The text is only looked up: nearly every one is written on the stack.
            char room[kScaledRoom];
            // An empty result means the call text did not fit the 256-byte room, and it is built
            // again on the heap in `longer`.
            std::string_view text = rem_call_text_in(room, prop, 0);
            std::string longer;
            if (text.empty()) {
                longer = rem_call_text(prop, 0);
                text = longer;
            }
            return PlannedAttr{nullptr, values_.arena().copy(prop.name),
                               values_.numbered(text, cast)};
        }
        return PlannedAttr{cast ? create_prop_attr_cast_any(values_, prop)
                                : create_prop_attr(values_, prop),
                           {},
                           {}};
    }

    static constexpr std::size_t kScaledRoom = 256;

    ElementPlan& plan_;
    ValueExpressions& values_;
    bool scale_;
};

// The payloads of the record's members are their JSON in `record`, the record of `style`.
void plan_runtime_payload(PlanBuilder& builder, ElementPlan& plan, const StyleIr& style,
                          std::string_view record, const StyleIrJsonParts& parts,
                          const ClassNameStyle& lowered, const ElementContext& context,
                          const TailwindConfig& config, const EmitTarget& target, bool scale,
                          std::optional<double> runtime_opacity) {
    // The whole theme is needed when the class name is kept at run time or the element has a
    // spread.
    plan.needs_full_theme = lowered.keeps_class_name || context.spread;
    // At run time every base property is cast and none is wrapped here.
    for (const PropEntry& prop : style.base.props) {
        builder.cast_prop(prop);
    }
    // Collects the names the scaler must wrap; the payload is written only when at least one name
    // qualifies.
    if (scale) {
        // The properties whose values the scaler wraps.
        NameList scaled;
        for (const PropEntry& prop : style.base.props) {
            if (is_scalable_prop(prop.name) && carries_offset(prop.value)) {
                scaled.push_back(prop.name);
            }
        }
        if (const std::span<const std::string_view> names = scaled.values(); !names.empty()) {
            builder.json_payload("__tolvRem", json_array_of_names(names), names);
        }
    }
    // Pinning is reported only when rem values can vary at all.
    if (context.rem_pinned && rem_values_can_vary(config.theme.rem)) {
        builder.payload("__tolvRemPinned", "true");
    }
    if (!style.runtimeRules.empty()) {
        // `parts.runtime_rules.in(record)` slices the JSON that `style.write_json` wrote into
        // `record`, so `record` must hold this style's JSON.
        builder.json_payload("__tolvRules", parts.runtime_rules.in(record), style.runtimeRules);
    }
    if (lowered.tests) {
        // Marks the index of the next attribute, so the payloads after the rules can be located
        // later.
        plan.tests_at = plan.attrs.size();
    }
    if (style.transition) {
        builder.json_payload("__tolvTransition", parts.transition.in(record), *style.transition);
    }
    if (style.animation) {
        builder.json_payload("__tolvAnimation", parts.animation.in(record), *style.animation);
    }
    if (style.text) {
        builder.json_payload("__tolvText", parts.text.in(record), *style.text);
    }
    if (style.divide) {
        builder.json_payload("__tolvDivide", parts.divide.in(record), *style.divide);
    }
    // A margin payload and the margin-box hint never appear together; the hint is written only
    // when the target asks for it.
    if (style.margin) {
        builder.json_payload("__tolvMargin", parts.margin.in(record), *style.margin);
    } else if (lowered.margin_box && target.needs_margin_box_hint()) {
        builder.payload("__tolvMarginBox", "true");
    }
    if (runtime_opacity) {
        builder.payload("__tolvOpacity", shortest_decimal(*runtime_opacity));
    }
    // A component's name is written as an expression, while a host's is quoted: `frame` becomes
    // `"frame"`.
    builder.payload("__tolvTag", context.element_class == ElementClass::Component
                                     ? std::string(context.name)
                                     : quoted(context.name));
}

} // namespace

// Appends, in native byte order and word size: a kind byte, the length-prefixed name, the count
// and length-prefixed declared names, a flag byte, and the inherited opacity. Length prefixes keep
// `ab, c` apart from `a, bc`. With an 8-byte `size_t`, `frame` with no declared names adds 1 + 8 +
// 5 + 8 + 1 + 8 = 31 bytes.
void append_element_key(std::string& key, const ElementContext& context) {
    // Sized once and written through a cursor: every element's key takes this.
    std::size_t size =
        1 + sizeof(std::size_t) + context.name.size() + sizeof(std::size_t) + 1 + sizeof(double);
    for (const std::string_view name : context.declared) {
        size += sizeof(std::size_t) + name.size();
    }
    const std::size_t start = key.size();
    key.resize(start + size);
    char* at = key.data() + start;
    // Zero counts are skipped, so an empty view's data pointer never reaches `memcpy`.
    const auto put = [&](const void* bytes, std::size_t count) {
        if (count != 0) {
            std::memcpy(at, bytes, count);
            at += count;
        }
    };
    const auto put_part = [&](std::string_view text) {
        const std::size_t length = text.size();
        put(&length, sizeof length);
        put(text.data(), length);
    };
    *at++ = context.element_class == ElementClass::Component ? 'C' : 'H';
    put_part(context.name);
    const std::size_t count = context.declared.size();
    put(&count, sizeof count);
    for (const std::string_view name : context.declared) {
        put_part(name);
    }
    *at++ = static_cast<char>((context.text_literal ? 1 : 0) | (context.spread ? 2 : 0) |
                              (context.rem_pinned ? 4 : 0));
    put(&context.inherited_opacity, sizeof(double));
}

// The order matters: every style edit comes before `remove_declared_props` and `write_json`, and
// payloads come after `record` is written.
[[gnu::flatten]] void plan_element(ClassNameStyle&& lowered, const ElementContext& context,
                                   const TailwindConfig& config, const EmitTarget& target,
                                   ValueExpressions& values, std::string& record,
                                   ElementPlan& plan) {
    const bool component = context.element_class == ElementClass::Component;
    const std::optional<std::string_view> host =
        component ? std::nullopt : std::optional<std::string_view>(context.name);
    plan.class_diagnostics = std::move(lowered.diagnostics);
    plan.branch_diagnostics = std::move(lowered.branch_diagnostics);
    StyleIr& style = lowered.style;
    // Preflight defaults apply only to hosts, and only when the config enables them.
    if (!component && config.preflight) {
        apply_preflight(style, context.declared);
    }
    // Components cannot take motion; both transition and animation are dropped with one
    // diagnostic.
    if (component && (style.transition || style.animation)) {
        plan.element_diagnostics.push_back(motion_on_component_diagnostic());
        style.transition.reset();
        style.animation.reset();
    }
    const double saved_opacity = context.inherited_opacity;
    // For a class opacity of 0.5 under an inherited 0.8, the effective opacity is 0.4. It goes to
    // a payload only when it is below 1 and the style also has a run-time class value.
    const double effective_opacity = style.opacityAlpha.value_or(1.0) * saved_opacity;
    const bool runtime_opacity = effective_opacity < 1.0 && style.runtimeClassValue;
    // A host composes the inherited opacity into its own style, in place only when no run-time
    // opacity payload carries it.
    if (!component && saved_opacity < 1.0) {
        const std::vector<std::string> declared(context.declared.begin(), context.declared.end());
        compose_inherited_opacity(style, host, declared, !runtime_opacity, saved_opacity);
    }
    // A declared RichText drops the decoration; the text spec goes too if no transform is left.
    if (style.text && style.text->decoration && contains(context.declared, "RichText")) {
        plan.element_diagnostics.push_back(decoration_on_richtext_diagnostic());
        style.text->decoration.reset();
        if (!style.text->transform) {
            style.text.reset();
        }
    }
    bool runtime = lowered.runtime;
    // A static host with a literal text moves the text spec into the plan for compile-time
    // application, and a decoration needs RichText set.
    if (!component && !runtime && style.text && context.text_literal) {
        plan.text = *style.text;
        if (style.text->decoration) {
            style.set_prop("RichText", "true");
        }
        style.text.reset();
    }
    // Any text style still on the style forces the run-time path.
    runtime = runtime || style.text.has_value();
    plan.runtime = runtime;
    // Only a static component passes its effective opacity on as a provider; otherwise it is 1.
    plan.provider_opacity = component && !runtime ? effective_opacity : 1.0;
    if (runtime) {
        class_value::hoist_helpers_shared_with_rules(style);
    }
    normalize_directional_corner_radii(style);
    // Written twice, an attribute would not compile, and at run time the class's value would win.
    remove_declared_props(style, context.declared, plan.overridden);
    // Written after all edits, so the slices in `parts` match the final style.
    record.clear();
    StyleIrJsonParts parts;
    style.write_json(record, parts);

    // Values are wrapped only when rem can vary and the element is not pinned.
    const bool scale = rem_values_can_vary(config.theme.rem) && !context.rem_pinned;
    PlanBuilder builder(plan, values, scale);
    builder.helpers(style.base.helpers, runtime);
    // A run-time host also takes its payloads, at most this many.
    constexpr std::size_t kPayloadRoom = 10;
    plan.attrs.reserve(style.base.props.size() + (runtime ? kPayloadRoom : 0));
    if (!runtime) {
        for (const PropEntry& prop : style.base.props) {
            builder.prop(prop);
        }
    } else {
        plan_runtime_payload(builder, plan, style, record, parts, lowered, context, config, target,
                             scale,
                             runtime_opacity ? std::optional(effective_opacity) : std::nullopt);
    }
}

} // namespace tolv::transform
