/*
 * Resolves colour utility classes into style properties: the element colours, helper colours,
 * divider colour and gradient stops. Each path first splits an opacity modifier off the value and
 * tries a built-in colour text. Otherwise it falls back to full colour resolution, which may push
 * diagnostics. A resolved colour that is not an expression becomes full transparency, a diagnostic
 * or a missing stop, depending on the target. Divider and gradient results are stored in the
 * pending axes rather than in the style. The arm table at the end routes each colour family to its
 * handler.
 */
#include <array>
#include <string>
#include <utility>
#include <variant>

#include <tolv/diagnostics.hpp>
#include <tolv/family_dispatch.hpp>
#include <tolv/theme_resolvers.hpp>

#include "resolution/family_arms.hpp"
#include "resolution/modified_color.hpp"

namespace tolv {

// A value that the opacity resolver does not accept falls back to "0".
std::string opacity_to_transparency(std::uint32_t opacity) {
    return resolve_opacity_value(std::to_string(opacity)).value_or("0");
}

namespace {

void set_color_expression(StyleIr& style, const ColorTarget& target, std::string expression,
                          std::optional<std::uint32_t> opacity) {
    // A colour without modifier must not keep the transparency of an earlier modified colour.
    if (target.transparency_property) {
        // Removing first means that "bg-red-500/50" followed by "bg-blue-500" leaves blue with no
        // transparency set, instead of 50%.
        style.remove_prop(*target.transparency_property);
        if (opacity) {
            style.set_prop(*target.transparency_property, opacity_to_transparency(*opacity));
        }
    }
    style.set_prop(target.color_property, std::move(expression));
}

GradientStop gradient_stop(std::string color, std::optional<std::uint32_t> opacity) {
    GradientStop stop;
    stop.color = std::move(color);
    if (opacity) {
        stop.transparency = opacity_to_transparency(*opacity);
    }
    return stop;
}

} // namespace

void apply_color_utility(StyleIr& style, const TailwindConfig& config,
                         std::vector<Diagnostic>& diagnostics, const ColorTarget& target,
                         std::string_view value, std::string_view token) {
    // Most colour classes name a built-in colour, which needs no resolution record.
    const ColorOpacitySplit split = split_color_opacity(value);
    // This fast path copies the configured text and skips the resolution record and its
    // diagnostics.
    if (const std::string* text = find_built_in_color_text(config, split.color)) {
        set_color_expression(style, target, *text, split.opacity);
        return;
    }
    auto color = families::resolve_modified_color(config, diagnostics, target.label, value, token);
    if (!color) {
        return;
    }
    // A colour that is not an expression is reported when the target has no transparency property,
    // as with placeholder colour. Otherwise the colour property is removed and transparency "1"
    // hides that surface.
    std::string* expression = color->color.as_color_expression();
    if (!expression) {
        if (!target.transparency_property) {
            diagnostics.push_back(
                unsupported_color_keyword_diagnostic(target.label, color->color_text, token));
            return;
        }
        style.remove_prop(target.color_property);
        style.set_prop(*target.transparency_property, "1");
        return;
    }
    set_color_expression(style, target, std::move(*expression), color->opacity);
}

// Unlike the element colours, a gradient colour that is not an expression gives no stop and no
// diagnostic here.
std::optional<GradientStop> resolve_gradient_stop(const TailwindConfig& config,
                                                  std::vector<Diagnostic>& diagnostics,
                                                  std::string_view value, std::string_view token) {
    const ColorOpacitySplit split = split_color_opacity(value);
    if (const std::string* text = find_built_in_color_text(config, split.color)) {
        return gradient_stop(*text, split.opacity);
    }
    auto color =
        families::resolve_modified_color(config, diagnostics, "gradient color", value, token);
    if (!color) {
        return std::nullopt;
    }
    std::string* expression = color->color.as_color_expression();
    if (!expression) {
        return std::nullopt;
    }
    return gradient_stop(std::move(*expression), color->opacity);
}

namespace families {

// The colour is resolved without its modifier. Its text is kept for later diagnostics, and the
// opacity travels beside it.
std::optional<ModifiedColor> resolve_modified_color(const TailwindConfig& config,
                                                    std::vector<Diagnostic>& diagnostics,
                                                    std::string_view label, std::string_view value,
                                                    std::string_view token) {
    const ColorOpacitySplit split = split_color_opacity(value);
    auto color = resolve_color_value(config, diagnostics, label, split.color, token);
    if (!color) {
        return std::nullopt;
    }
    return ModifiedColor{std::move(*color), split.color, split.opacity};
}

namespace {

// The modifier's opacity wins over the caller's default transparency. With neither, any earlier
// Transparency of the helper is left in place.
void set_helper_color(StyleIr& style, std::string_view tag, std::string expression,
                      std::optional<std::uint32_t> opacity,
                      std::optional<std::string_view> unmodified_transparency) {
    style.set_helper_prop(tag, "Color", std::move(expression));
    if (opacity) {
        style.set_helper_prop(tag, "Transparency", opacity_to_transparency(*opacity));
    } else if (unmodified_transparency) {
        style.set_helper_prop(tag, "Transparency", std::string(*unmodified_transparency));
    }
}

} // namespace

// `in.value` is dereferenced unchecked, so this must only run for a class that carries a value.
void apply_helper_color(const FamilyInput& in, std::string_view tag, std::string_view label,
                        std::optional<std::string_view> unmodified_transparency) {
    // As for the element colours, a built-in colour needs no resolution record.
    const ColorOpacitySplit split = split_color_opacity(*in.value);
    if (const std::string* text = find_built_in_color_text(in.config, split.color)) {
        set_helper_color(in.style, tag, *text, split.opacity, unmodified_transparency);
        return;
    }
    auto color = resolve_modified_color(in.config, in.diagnostics, label, *in.value, in.token);
    if (!color) {
        return;
    }
    std::string* expression = color->color.as_color_expression();
    // A keyword colour here only sets Transparency to "1" and keeps any earlier helper Color.
    if (!expression) {
        in.style.set_helper_prop(tag, "Transparency", "1");
        return;
    }
    set_helper_color(in.style, tag, std::move(*expression), color->opacity,
                     unmodified_transparency);
}

namespace {

struct ElementColorFamily {
    UtilityFamily family;
    ColorTarget target;
};

// Each row gives the label used in diagnostics, the colour property and the transparency property.
// Placeholder colour has no transparency property, so keyword colours are reported for it instead
// of hiding it.
constexpr std::array kElementColors{
    ElementColorFamily{UtilityFamily::BackgroundColor,
                       {"background color", "BackgroundColor3", "BackgroundTransparency"}},
    ElementColorFamily{UtilityFamily::TextColor, {"text color", "TextColor3", "TextTransparency"}},
    ElementColorFamily{UtilityFamily::ImageColor,
                       {"image color", "ImageColor3", "ImageTransparency"}},
    ElementColorFamily{UtilityFamily::PlaceholderColor,
                       {"placeholder color", "PlaceholderColor3", std::nullopt}},
    ElementColorFamily{UtilityFamily::ScrollbarColor,
                       {"scrollbar color", "ScrollBarImageColor3", "ScrollBarImageTransparency"}},
};

// Flattened: the colour classes are the most frequent, and their calls within this file are many.
[[gnu::flatten]] void apply_element_color(const FamilyInput& in) {
    // The five element families share this handler, and the row picks the properties for the
    // family being applied.
    const ElementColorFamily& row = row_for<kElementColors>(in.utility.family);
    apply_color_utility(in.style, in.config, in.diagnostics, row.target, *in.value, in.token);
}

// The stop is replaced even when the class does not resolve, so a later unresolved or
// transparent stop removes an earlier one.
template <std::optional<GradientStop> PendingAxes::*Stop>
void apply_gradient_stop(const FamilyInput& in) {
    in.pending.*Stop = resolve_gradient_stop(in.config, in.diagnostics, *in.value, in.token);
}

void apply_divider_color(const FamilyInput& in) {
    constexpr std::string_view label = "divide color";
    auto color = resolve_modified_color(in.config, in.diagnostics, label, *in.value, in.token);
    if (!color) {
        return;
    }
    std::string* expression = color->color.as_color_expression();
    if (!expression) {
        in.report(unsupported_color_keyword_diagnostic(label, color->color_text, in.token));
        return;
    }
    in.pending.divide_color = std::move(*expression);
    // Here transparency is worked out as a number rather than through opacity_to_transparency; for
    // example, opacity 25 gives (100 - 25) / 100 = 0.75. With no modifier it is reset, so an
    // earlier modifier does not carry over.
    in.pending.divide_transparency =
        color->opacity ? std::optional<double>((100.0 - *color->opacity) / 100.0) : std::nullopt;
}

// Each colour family maps to its handler. The gradient arms differ only in which pending stop
// their template argument writes.
constexpr std::array kColorArms{
    FamilyArm{UtilityFamily::BackgroundColor, true, apply_element_color},
    FamilyArm{UtilityFamily::TextColor, true, apply_element_color},
    FamilyArm{UtilityFamily::ImageColor, true, apply_element_color},
    FamilyArm{UtilityFamily::PlaceholderColor, true, apply_element_color},
    FamilyArm{UtilityFamily::ScrollbarColor, true, apply_element_color},
    FamilyArm{UtilityFamily::DividerColor, true, apply_divider_color},
    FamilyArm{UtilityFamily::GradientStartColor, true,
              apply_gradient_stop<&PendingAxes::gradient_from>},
    FamilyArm{UtilityFamily::GradientMiddleColor, true,
              apply_gradient_stop<&PendingAxes::gradient_via>},
    FamilyArm{UtilityFamily::GradientEndColor, true,
              apply_gradient_stop<&PendingAxes::gradient_to>},
};

} // namespace

// The span views a static array, so it stays valid for the life of the program.
std::span<const FamilyArm> color_family_arms() {
    return kColorArms;
}

} // namespace families
} // namespace tolv
