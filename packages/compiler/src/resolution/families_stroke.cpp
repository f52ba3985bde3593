/*
 * Resolves border, ring and outline classes into properties of the `uistroke` helper: a thickness,
 * a transparency, a line join or a colour set through `apply_helper_color`. Lengths become pixel
 * text through `stroke_thickness`. A ring or outline thickness also switches the stroke to border
 * mode, and a bare ring or outline takes its row's default thickness. None of the three arms needs
 * a value, so bare classes reach these functions.
 */
#include <array>
#include <cmath>
#include <string>

#include <tolv/diagnostics.hpp>
#include <tolv/family_dispatch.hpp>
#include <tolv/keyword_resolvers.hpp>
#include <tolv/number_text.hpp>

#include "resolution/family_arms.hpp"
#include "resolution/modified_color.hpp"

namespace tolv::families {
namespace {

constexpr std::string_view kStroke = "uistroke";
constexpr std::string_view kBorderMode = "Enum.ApplyStrokeMode.Border";

// The thickness text of a stroke length, rem lengths at the theme's rem base. Nothing when the
// length has no finite pixel count: such a width does not resolve.
std::optional<std::string> stroke_thickness(const ArbitraryValue& length,
                                            const TailwindConfig& config) {
    double pixels = length.number;
    switch (length.kind) {
    case ArbitraryValue::Px:
        break;
    case ArbitraryValue::Rem:
        // For example, 0.25rem at a rem base of 16 gives 4 pixels.
        pixels *= config.theme.rem.base;
        break;
    case ArbitraryValue::Percent:
        return std::nullopt;
    }
    // Catches infinity or NaN, whether it came with the length or from the rem multiplication.
    if (!std::isfinite(pixels)) {
        return std::nullopt;
    }
    return format_number(pixels);
}

// The colour form of a border, ring or outline. A colour without modifier is opaque.
void apply_stroke_color(const FamilyInput& in, std::string_view label) {
    // The "0" resets the transparency for a colour without a modifier, so a plain border colour
    // after `border-transparent` makes the stroke visible again.
    apply_helper_color(in, kStroke, label, "0");
}

void apply_border(const FamilyInput& in) {
    // Lengths are tried first, on the value whether present or not. A length without a finite
    // pixel count reports the value text, or an empty text for a bare class.
    if (const auto length = resolve_border_thickness_value(in.value)) {
        if (auto thickness = stroke_thickness(*length, in.config)) {
            in.style.set_helper_prop(kStroke, "Thickness", std::move(*thickness));
        } else {
            in.report(unsupported_arbitrary_value_diagnostic(in.value.value_or(""), in.token));
        }
        return;
    }
    // A bare class that gave no length has nothing more to resolve.
    if (!in.value) {
        return;
    }
    const std::string_view value = *in.value;
    // Checked before line joins and colours: "transparent" only sets the stroke's Transparency to
    // 1 and leaves its colour as it was.
    if (value == "transparent") {
        in.style.set_helper_prop(kStroke, "Transparency", "1");
        return;
    }
    if (const auto join = resolve_line_join_value(value)) {
        in.style.set_helper_prop(kStroke, "LineJoinMode",
                                 std::string("Enum.LineJoinMode.").append(*join));
        return;
    }
    // Recognised but unsupported payloads report here instead of going to colour resolution;
    // everything that remains is treated as a colour.
    if (is_known_unsupported_border_payload(value)) {
        in.report(unsupported_border_value_diagnostic(value, in.token));
        return;
    }
    apply_stroke_color(in, "border color");
}

// One row per ring-like family: its word for diagnostics, the thickness text of a bare class and
// the label for its colour.
struct OutlineStyle {
    UtilityFamily family;
    std::string_view word;
    std::string_view default_thickness;
    std::string_view color_label;
};

constexpr std::array kOutlineStyles{
    OutlineStyle{UtilityFamily::Ring, "ring", "3", "ring color"},
    OutlineStyle{UtilityFamily::Outline, "outline", "2", "outline color"},
};

void set_border_stroke(const FamilyInput& in, std::string thickness) {
    in.style.set_helper_prop(kStroke, "Thickness", std::move(thickness));
    // Both props are always written together, so any ring or outline thickness puts the stroke in
    // border mode, while a border thickness from `apply_border` does not touch the mode.
    in.style.set_helper_prop(kStroke, "ApplyStrokeMode", std::string(kBorderMode));
}

// Rings and outlines: a thickness drawn as a border stroke, or a colour.
void apply_outline(const FamilyInput& in) {
    const OutlineStyle& style = row_for<kOutlineStyles>(in.utility.family);
    if (!in.value) {
        // For example, a bare `ring` gives Thickness "3" and a bare `outline` gives "2".
        set_border_stroke(in, std::string(style.default_thickness));
        return;
    }
    const StrokePayload payload = classify_stroke_payload(style.family, *in.value);
    if (const ArbitraryValue* length = payload.as_stroke_width()) {
        if (auto thickness = stroke_thickness(*length, in.config)) {
            set_border_stroke(in, std::move(*thickness));
        } else {
            in.report(unsupported_arbitrary_value_diagnostic(*in.value, in.token));
        }
        return;
    }
    // A payload that is neither a stroke width nor an unsupported form falls through to the colour
    // below.
    if (payload.is_unsupported_form()) {
        in.report(unsupported_stroke_value_diagnostic(style.word, *in.value, in.token));
        return;
    }
    apply_stroke_color(in, style.color_label);
}

constexpr std::array kStrokeArms{
    FamilyArm{UtilityFamily::Border, false, apply_border},
    FamilyArm{UtilityFamily::Ring, false, apply_outline},
    FamilyArm{UtilityFamily::Outline, false, apply_outline},
};

} // namespace

std::span<const FamilyArm> stroke_family_arms() {
    return kStrokeArms;
}

} // namespace tolv::families
