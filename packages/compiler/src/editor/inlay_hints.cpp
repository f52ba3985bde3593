/*
 * Produces inlay hints for class names. Each class token is compiled alone, and the property,
 * helper and effect names it sets become the hint's tooltip, which is shortened to a label of at
 * most 64 characters. get_inlay_hints_impl reads the request's configuration once, walks every
 * class-name context and its tokens, skips tokens touching an interpolation, and memoises each
 * tooltip per host tag and token so repeated tokens are compiled once. fold_names shortens a list
 * of names that share a long prefix.
 */
#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include <tolv/class_name_contexts.hpp>
#include <tolv/class_resolution.hpp>
#include <tolv/inlay_hints.hpp>
#include <tolv/text/utf8.hpp>

#include "editor/request_config.hpp"
#include "editor/token_memo.hpp"

namespace tolv {

namespace {

// Counted in code points, not bytes; see hint_label.
constexpr std::size_t kMaxLabelCharacters = 64;
constexpr std::string_view kEllipsis = "\u2026";

// Maps helper tags to the names shown in hints. Any other tag shows as "UI helper".
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kHelperNames = {{
    {"uicorner", "UICorner"},
    {"uistroke", "UIStroke"},
    {"uishadow", "UIShadow"},
    {"uiscale", "UIScale"},
    {"uipadding", "UIPadding"},
    {"uilistlayout", "UIListLayout"},
    {"uigridlayout", "UIGridLayout"},
    {"uigradient", "UIGradient"},
    {"uiflexitem", "UIFlexItem"},
    {"uisizeconstraint", "UISizeConstraint"},
    {"uiaspectratioconstraint", "UIAspectRatioConstraint"},
}};

std::string_view helper_display_name(std::string_view tag) {
    for (const auto& [helper, name] : kHelperNames) {
        if (helper == tag) {
            return name;
        }
    }
    return "UI helper";
}

std::vector<std::string_view> prop_names(const std::vector<PropEntry>& props) {
    std::vector<std::string_view> names;
    names.reserve(props.size());
    for (const PropEntry& prop : props) {
        names.push_back(prop.name);
    }
    return names;
}

// The effects a class sets beyond properties and helpers, in a fixed order.
void push_effect_markers(std::vector<std::string>& names, const StyleIr& style) {
    // The order of this array is the order in which the markers appear in the tooltip.
    const std::array<std::pair<bool, std::string_view>, 6> markers = {{
        {style.transition.has_value(), "TweenService"},
        {style.animation.has_value(), "animation"},
        {style.text.has_value(), "Text"},
        {style.margin.has_value(), "margin box"},
        {style.divide.has_value(), "divider frames"},
        {style.opacityAlpha.has_value(), "inherited opacity"},
    }};
    for (const auto& [present, marker] : markers) {
        if (present) {
            names.emplace_back(marker);
        }
    }
}

// Joins the names with ", "; an empty list gives an empty string.
std::string join(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) {
        if (!out.empty()) {
            out += ", ";
        }
        out += name;
    }
    return out;
}

// The tooltip, or its first 63 characters and an ellipsis when it has more than 64; characters
// are whole code points, so a label never ends inside one.
std::string hint_label(const std::string& tooltip) {
    // The byte length is never smaller than the code-point count, so a tooltip of at most 64 bytes
    // needs no scan.
    if (tooltip.size() <= kMaxLabelCharacters) {
        return tooltip;
    }
    std::size_t characters = 0;
    std::size_t cut = 0;
    // cut is recorded at the start of the 64th code point, so the bytes before it hold 63 code
    // points. The ellipsis is added only once a 65th code point appears, so a tooltip of exactly
    // 64 code points is returned whole.
    for (std::size_t i = 0; i < tooltip.size(); i += text::decode_utf8(tooltip, i).length) {
        if (++characters == kMaxLabelCharacters) {
            cut = i;
        }
        if (characters > kMaxLabelCharacters) {
            return tooltip.substr(0, cut) + std::string(kEllipsis);
        }
    }
    return tooltip;
}

std::optional<std::string> token_hint(std::string_view token, const TailwindConfig& config,
                                      const std::optional<std::string>& host) {
    std::vector<Diagnostic> diagnostics;
    // Compiles the token alone. A host tag, when present, is passed as a view into the caller's
    // string.
    const StyleIr style = resolve_class_tokens(
        std::span<const std::string_view>(&token, 1), config,
        host ? std::optional<std::string_view>(*host) : std::nullopt, diagnostics);
    // Any diagnostic means the token gets no hint.
    if (!diagnostics.empty()) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    push_bundle(names, style.base.props, style.base.helpers);
    // Props and helpers of each runtime rule follow the base ones, in rule order.
    for (const RuntimeRule& rule : style.runtimeRules) {
        push_bundle(names, rule.effects.props, rule.effects.helpers);
    }
    push_effect_markers(names, style);
    // std::unique drops only adjacent repeats, e.g. a runtime rule whose props fold to the same
    // name as the entry right before it. Equal names further apart both stay.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    if (names.empty()) {
        return std::nullopt;
    }
    return join(names);
}

} // namespace

// Adds one entry for all plain props folded together, then one entry per helper: its display name,
// followed by its folded props after a '.' when it has any, e.g. "UICorner.CornerRadius".
void push_bundle(std::vector<std::string>& names, const std::vector<PropEntry>& props,
                 const std::vector<HelperEntry>& helpers) {
    if (!props.empty()) {
        names.push_back(fold_names(prop_names(props)));
    }
    for (const HelperEntry& helper : helpers) {
        std::string name(helper_display_name(helper.tag));
        if (!helper.props.empty()) {
            name += '.';
            name += fold_names(prop_names(helper.props));
        }
        names.push_back(std::move(name));
    }
}

std::string fold_names(const std::vector<std::string_view>& names) {
    if (names.empty()) {
        return {};
    }
    const std::string_view first = names.front();
    if (names.size() == 1) {
        return std::string(first);
    }
    // The longest common prefix in whole characters of the first name.
    std::size_t prefix = 0;
    while (prefix < first.size()) {
        // Steps one UTF-8 code point at a time, so the prefix never splits a multibyte character.
        const std::size_t next = prefix + text::decode_utf8(first, prefix).length;
        const std::string_view piece = first.substr(prefix, next - prefix);
        bool shared = true;
        for (const std::string_view name : names) {
            shared = shared && name.substr(prefix).starts_with(piece);
        }
        if (!shared) {
            break;
        }
        prefix = next;
    }
    // Folding is skipped when a name equals the prefix itself, since its remainder would be empty.
    bool some_name_is_prefix = false;
    for (const std::string_view name : names) {
        some_name_is_prefix = some_name_is_prefix || name.size() == prefix;
    }
    std::string out(first);
    // Example: "PaddingTop" and "PaddingLeft" share "Padding" (7 characters, more than 2) and give
    // "PaddingTop/Left". "Size" and "SizeConstraint" share "Size", which is a whole name, so they
    // give "Size, SizeConstraint". A prefix of two bytes or fewer also gives a comma list.
    const bool fold = prefix > 2 && !some_name_is_prefix;
    for (std::size_t i = 1; i < names.size(); ++i) {
        out += fold ? "/" : ", ";
        out += fold ? names[i].substr(prefix) : names[i];
    }
    return out;
}

std::vector<InlayHint> get_inlay_hints_impl(InlayHintsRequest request) {
    const TailwindConfig config = editor::request_config(request.options);
    // Lives for this request only and is keyed on host tag and token text.
    editor::TokenMemo<std::optional<std::string>> tooltips;
    std::vector<InlayHint> hints;
    for (const ClassNameContext& context : collect_class_name_contexts(request.source)) {
        for (ClassToken& token : context_class_tokens(context)) {
            if (touches_interpolation(context, token)) {
                continue;
            }
            // A token without a tooltip is memoised as nothing, so it is not compiled again
            // either.
            const std::optional<std::string>& tooltip =
                tooltips.get(context.host_tag, token.text,
                             [&] { return token_hint(token.text, config, context.host_tag); });
            if (tooltip) {
                // The hint is placed at the token's end. token.text is moved only after the memo
                // look-up above has copied it into its key.
                hints.push_back({token.end, hint_label(*tooltip), *tooltip, std::move(token.text)});
            }
        }
    }
    return hints;
}

} // namespace tolv
