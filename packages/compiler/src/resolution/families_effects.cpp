/*
 * Turns effect utilities into style writes: corner radii and shadows go to the `uicorner` and
 * `uishadow` helpers, while opacity and dividers only record values in `in.pending` for a later
 * step. Each apply function takes one FamilyInput and reports a diagnostic through `in.report`
 * when its value does not resolve; otherwise it writes to `in.style` or `in.pending`.
 * `kEffectArms` pairs each UtilityFamily with its function and a flag that is false for the
 * divider, shadow preset and unknown arms, which do not dereference `in.value` and so work without
 * a value.
 */
#include <array>
#include <span>
#include <string>

#include <tolv/diagnostics.hpp>
#include <tolv/family_dispatch.hpp>
#include <tolv/keyword_resolvers.hpp>
#include <tolv/number_text.hpp>
#include <tolv/theme_resolvers.hpp>

#include "resolution/family_arms.hpp"
#include "resolution/modified_color.hpp"

namespace tolv::families {
namespace {

using Corners = std::span<const std::string_view>;

constexpr std::string_view kTopLeft = "TopLeftRadius";
constexpr std::string_view kTopRight = "TopRightRadius";
constexpr std::string_view kBottomLeft = "BottomLeftRadius";
constexpr std::string_view kBottomRight = "BottomRightRadius";

// Index 0 of the sub-code table writes the single `CornerRadius` property rather than the four
// corner ones.
constexpr std::string_view kAll[] = {"CornerRadius"};
constexpr std::string_view kTop[] = {kTopLeft, kTopRight};
constexpr std::string_view kRight[] = {kTopRight, kBottomRight};
constexpr std::string_view kBottom[] = {kBottomLeft, kBottomRight};
constexpr std::string_view kLeft[] = {kTopLeft, kBottomLeft};
constexpr std::string_view kTopLeftOnly[] = {kTopLeft};
constexpr std::string_view kTopRightOnly[] = {kTopRight};
constexpr std::string_view kBottomLeftOnly[] = {kBottomLeft};
constexpr std::string_view kBottomRightOnly[] = {kBottomRight};

// The `uicorner` properties of each corner code, in writing order.
constexpr std::array<Corners, 9> kCornerProperties{
    kAll,         kTop,          kRight,          kBottom,          kLeft,
    kTopLeftOnly, kTopRightOnly, kBottomLeftOnly, kBottomRightOnly,
};

// The radius is resolved from the theme in `in.config`; an unknown key is reported as a radius
// theme key and nothing is written.
void apply_corner_radius(const FamilyInput& in) {
    auto radius = resolve_radius_value(in.config, *in.value);
    if (!radius) {
        in.report(unknown_theme_key_diagnostic("radius", *in.value, in.token));
        return;
    }
    // A sub code past the nine rows is dropped without a report, and only after the radius
    // resolved, so a bad key is still reported in that case.
    if (in.utility.sub >= kCornerProperties.size()) {
        return;
    }
    // Every property of the row gets the same resolved text; for example, sub code 1 writes both
    // TopLeftRadius and TopRightRadius.
    set_helper_props(in.style, "uicorner", kCornerProperties[in.utility.sub], *std::move(radius));
}

// The alpha is folded into the element's transparencies once the whole class list is known.
void apply_opacity(const FamilyInput& in) {
    const auto transparency = resolve_opacity_value(*in.value);
    if (!transparency) {
        in.report(unsupported_opacity_value_diagnostic(*in.value, in.token));
        return;
    }
    const auto t = parse_decimal_number(*transparency);
    // A parsed value t records opacity 1 - t, so a text of 0.25 records 0.75; a text that does not
    // parse clears any opacity an earlier class recorded.
    in.pending.opacity = t ? std::optional<double>(1.0 - *t) : std::nullopt;
}

constexpr std::string_view kDivideThicknesses[] = {"0", "1", "2", "4", "8"};

void apply_divider(const FamilyInput& in) {
    // HorizontalDivider uses axis "x" and every other family routed here uses "y".
    const std::string_view axis = in.utility.family == UtilityFamily::HorizontalDivider ? "x" : "y";
    if (!in.value) {
        // The bare form keeps a thickness recorded by an earlier class.
        in.pending.divide_axis = std::string(axis);
        // The default thickness of 1 applies only when no earlier class set one.
        if (!in.pending.divide_thickness) {
            in.pending.divide_thickness = 1.0;
        }
        return;
    }
    // Only these five texts are accepted, and each is a single digit.
    for (std::string_view thickness : kDivideThicknesses) {
        if (*in.value == thickness) {
            in.pending.divide_axis = std::string(axis);
            // The thickness is the digit's character minus '0', so "4" records 4.0.
            in.pending.divide_thickness = static_cast<double>(thickness.front() - '0');
            return;
        }
    }
    // An unsupported value is reported and leaves the pending axis and thickness as they were.
    in.report(unsupported_divide_value_diagnostic(*in.value, in.token));
}

constexpr std::string_view kShadow = "uishadow";

// Looks only at the first `uishadow` helper of the base style and answers for that one alone; with
// no such helper the answer is false.
bool has_shadow_prop(const StyleIr& style, std::string_view name) {
    for (const HelperEntry& helper : style.base.helpers) {
        if (helper.tag == kShadow) {
            for (const PropEntry& prop : helper.props) {
                if (prop.name == name) {
                    return true;
                }
            }
            return false;
        }
    }
    return false;
}

void apply_shadow_preset(const FamilyInput& in) {
    // `in.value` is compared as an optional, so an absent value matches neither word and goes on
    // to the preset resolver.
    if (in.value == "none") {
        in.style.set_helper_prop(kShadow, "Enabled", "false");
        return;
    }
    if (in.value == "inner") {
        in.report(unsupported_shadow_inset_diagnostic(in.token));
        return;
    }
    const auto preset = resolve_shadow_preset(in.value);
    if (!preset) {
        // A value that names no preset is dropped without a report.
        return;
    }
    // A preset replaces an earlier shadow whole: it turns a shadow that `shadow-none` switched off
    // back on, and flattens the spread of an earlier preset rather than keeping it.
    if (has_shadow_prop(in.style, "Enabled")) {
        in.style.set_helper_prop(kShadow, "Enabled", "true");
    }
    // Checked before any write so that it sees the Spread left by earlier classes; with a
    // zero-spread preset and an earlier Spread, the Spread becomes fromOffset(0, 0).
    const bool flatten_spread = preset->spread == 0 && has_shadow_prop(in.style, "Spread");
    const std::string spread = std::to_string(preset->spread);
    in.style.set_helper_prop(kShadow, "BlurRadius",
                             "new UDim(0, " + std::to_string(preset->blur_radius) + ")");
    in.style.set_helper_prop(kShadow, "Offset",
                             "UDim2.fromOffset(0, " + std::to_string(preset->offset_y) + ")");
    if (preset->spread != 0 || flatten_spread) {
        in.style.set_helper_prop(kShadow, "Spread",
                                 "UDim2.fromOffset(" + spread + ", " + spread + ")");
    }
    in.style.set_helper_prop(kShadow, "Transparency", std::string(preset->transparency));
}

// Without a modifier the shadow keeps the transparency of its preset.
void apply_shadow_color(const FamilyInput& in) {
    apply_helper_color(in, kShadow, "shadow color", std::nullopt);
}

void apply_unknown(const FamilyInput& in) {
    in.report(unsupported_utility_family_diagnostic(in.token));
}

// Each family appears once; both divider families share `apply_divider`, which tells them apart by
// family.
constexpr std::array kEffectArms{
    FamilyArm{UtilityFamily::CornerRadius, true, apply_corner_radius},
    FamilyArm{UtilityFamily::Opacity, true, apply_opacity},
    FamilyArm{UtilityFamily::HorizontalDivider, false, apply_divider},
    FamilyArm{UtilityFamily::VerticalDivider, false, apply_divider},
    FamilyArm{UtilityFamily::ShadowPreset, false, apply_shadow_preset},
    FamilyArm{UtilityFamily::ShadowColor, true, apply_shadow_color},
    FamilyArm{UtilityFamily::Unknown, false, apply_unknown},
};

} // namespace

// The span views a namespace-scope constant array, so it stays valid for the whole program.
std::span<const FamilyArm> effect_family_arms() {
    return kEffectArms;
}

} // namespace tolv::families
