// Strokes and corners: border, ring, outline and rounded utilities.

#include <array>
#include <cmath>

#include <tolv/keyword_resolvers.hpp>
#include <tolv/number_text.hpp>
#include <tolv/rem_offset_label.hpp>

#include "editor/hover_rows.hpp"
#include "editor/hover_value_texts.hpp"

namespace tolv::editor {

namespace {

using F = UtilityFamily;

// The rem text of a stroke thickness in pixels; a rem length counts `theme.rem.base` pixels.
std::optional<HoverArgs> thickness_args(const FamilyTextInput& input, const ArbitraryValue& width) {
    // Rem widths are scaled to pixels: a Rem width of 0.25 with a rem base of 16 gives 4, and
    // pixel widths pass unchanged. A non-finite result yields no row, so the next row is tried.
    const double px = width.kind == ArbitraryValue::Rem ? width.number * input.config.theme.rem.base
                                                        : width.number;
    if (!std::isfinite(px)) {
        return std::nullopt;
    }
    return HoverArgs{offset_value_text(input.config, format_number(px))};
}

std::optional<HoverArgs> read_bare_border(const FamilyTextInput& input) {
    // Matches only a bare `border`, which stands for a 1 px stroke; any value leaves the token to
    // later rows.
    if (input.value()) {
        return std::nullopt;
    }
    return HoverArgs{offset_value_text(input.config, "1")};
}

std::optional<HoverArgs> read_border_thickness(const FamilyTextInput& input) {
    const auto value = input.value();
    if (!value) {
        return std::nullopt;
    }
    // A value that is not a thickness falls through, so the transparent, line-join, unsupported
    // and colour rows can try it.
    if (const auto width = resolve_border_thickness_value(*value)) {
        return thickness_args(input, *width);
    }
    return std::nullopt;
}

std::optional<HoverArgs> read_border_transparent(const FamilyTextInput& input) {
    // Matches the literal keyword before any colour resolution runs.
    if (input.value() == "transparent") {
        return HoverArgs{};
    }
    return std::nullopt;
}

// This row sits before the colour rows, so an unsupported payload is reported as unsupported
// instead of being resolved as a colour.
std::optional<HoverArgs> read_unsupported_border(const FamilyTextInput& input) {
    const auto value = input.value();
    if (value && is_known_unsupported_border_payload(*value)) {
        return HoverArgs{};
    }
    return std::nullopt;
}

std::optional<HoverArgs> read_border_color(const FamilyTextInput& input) {
    const auto color = expression_color(input, true);
    if (!color) {
        return std::nullopt;
    }
    // expression_color only returns colours whose resolution is an expression, so the dereference
    // holds. {0} is the colour as written without its modifier, and {2} falls back to "0" when no
    // modifier is given.
    return HoverArgs{std::string(color->color), *color->resolution.as_color_expression(),
                     opacity_modifier_transparency(color->opacity).value_or("0")};
}

std::optional<HoverArgs> read_bare_stroke(const FamilyTextInput& input) {
    if (input.value()) {
        return std::nullopt;
    }
    // A bare `ring` stands for 3 px and a bare `outline` for 2 px, both passed through the same
    // rem text as thicknesses.
    return HoverArgs{offset_value_text(input.config, input.family() == F::Ring ? "3" : "2")};
}

std::optional<HoverArgs> read_stroke_thickness(const FamilyTextInput& input) {
    const auto value = input.value();
    if (!value) {
        return std::nullopt;
    }
    // Only a payload classified as a stroke width is described here; colours and other forms go on
    // to later rows.
    const StrokePayload payload = classify_stroke_payload(input.family(), *value);
    if (const ArbitraryValue* width = payload.as_stroke_width()) {
        return thickness_args(input, *width);
    }
    return std::nullopt;
}

// A ring or outline value that is neither a thickness nor an unsupported form is a colour,
// read whole: its opacity modifier is not split off.
bool is_stroke_color(const FamilyTextInput& input) {
    const auto value = input.value();
    return value && classify_stroke_payload(input.family(), *value).is_color_key();
}

std::optional<HoverArgs> read_stroke_color_transparent(const FamilyTextInput& input) {
    // Gated on is_stroke_color, so a thickness is never sent to the colour resolver; no opacity
    // split is made.
    if (is_stroke_color(input) && transparent_color(input, false)) {
        return HoverArgs{};
    }
    return std::nullopt;
}

std::optional<HoverArgs> read_stroke_color(const FamilyTextInput& input) {
    if (!is_stroke_color(input)) {
        return std::nullopt;
    }
    if (const auto color = expression_color(input, false)) {
        return HoverArgs{*color->resolution.as_color_expression()};
    }
    return std::nullopt;
}

// The UICorner properties of each corner sub-kind, in sub-kind order.
struct CornerProperties {
    // Shown in the hover's target line as the row's {0}.
    std::string_view display;  // joined by ", "
    std::string_view sentence; // joined by "`, `"
};

// Indexed by input.sub(). Index 0 covers all corners, 1 to 4 the top, right, bottom and left
// sides, and 5 to 8 the single corners.
constexpr std::array<CornerProperties, 9> corner_properties = {{
    {"UICorner.CornerRadius", "UICorner.CornerRadius"},
    {"UICorner.TopLeftRadius, UICorner.TopRightRadius",
     "UICorner.TopLeftRadius`, `UICorner.TopRightRadius"},
    {"UICorner.TopRightRadius, UICorner.BottomRightRadius",
     "UICorner.TopRightRadius`, `UICorner.BottomRightRadius"},
    {"UICorner.BottomLeftRadius, UICorner.BottomRightRadius",
     "UICorner.BottomLeftRadius`, `UICorner.BottomRightRadius"},
    {"UICorner.TopLeftRadius, UICorner.BottomLeftRadius",
     "UICorner.TopLeftRadius`, `UICorner.BottomLeftRadius"},
    {"UICorner.TopLeftRadius", "UICorner.TopLeftRadius"},
    {"UICorner.TopRightRadius", "UICorner.TopRightRadius"},
    {"UICorner.BottomLeftRadius", "UICorner.BottomLeftRadius"},
    {"UICorner.BottomRightRadius", "UICorner.BottomRightRadius"},
}};

std::optional<HoverArgs> read_rounded(const FamilyTextInput& input) {
    const auto value = input.value();
    // A sub-kind past the table gives no row rather than an out-of-range read.
    if (!value || input.sub() >= corner_properties.size()) {
        return std::nullopt;
    }
    const auto radius = resolve_radius_value(input.config, *value);
    if (!radius) {
        return std::nullopt;
    }
    // The sentence form fills "Sets `{1}` to {2}.", so sub-kind 1 reads "Sets
    // `UICorner.TopLeftRadius`, `UICorner.TopRightRadius` to ...", with each property in its own
    // backticks.
    const CornerProperties& corner = corner_properties[input.sub()];
    return HoverArgs{std::string(corner.display), std::string(corner.sentence),
                     udim_value_text(input.config, *radius)};
}

// Ring and outline share four rows in this order: bare, thickness, transparent colour, colour. The
// bare row must come first, because it applies only when there is no value.
constexpr FamilySet strokes(F::Ring, F::Outline);

// Used by both the bare and the thickness stroke rows, which differ only in where the thickness
// comes from.
constexpr std::string_view stroke_thickness_sentence =
    "Sets `UIStroke.Thickness` to {0} with `ApplyStrokeMode = Border`. Shares the same UIStroke "
    "as `border-*`.";

// Border rows are tried in this order; the first that applies decides.
constexpr auto rows = std::to_array<HoverRow>({
    {FamilySet(F::Border), read_bare_border, "UIStroke.Thickness",
     "Creates a Roblox UIStroke with `Thickness` set to {0}."},
    {FamilySet(F::Border), read_border_thickness, "UIStroke.Thickness",
     "Sets `UIStroke.Thickness` to {0}."},
    {FamilySet(F::Border), read_border_transparent, "UIStroke.Transparency",
     "Sets `UIStroke.Transparency` to `1`."},
    {FamilySet(F::Border), read_resolved_value<resolve_line_join_value>, "UIStroke.LineJoinMode",
     "Sets `UIStroke.LineJoinMode` to `Enum.LineJoinMode.{0}`."},
    {FamilySet(F::Border), read_unsupported_border, "",
     "This border utility is not supported on Roblox yet."},
    {FamilySet(F::Border), read_transparent_color<true>, "UIStroke.Color",
     "Sets `UIStroke.Transparency` to `1`."},
    {FamilySet(F::Border), read_border_color, "UIStroke.Color",
     "Sets `UIStroke.Color` to the resolved `{0}` Color3 value `{1}` and `UIStroke.Transparency` "
     "to `{2}`."},
    {strokes, read_bare_stroke, "UIStroke", stroke_thickness_sentence},
    {strokes, read_stroke_thickness, "UIStroke", stroke_thickness_sentence},
    {strokes, read_stroke_color_transparent, "UIStroke", "Sets `UIStroke.Transparency` to `1`."},
    {strokes, read_stroke_color, "UIStroke",
     "Sets `UIStroke.Color` to `{0}`. Shares the same UIStroke as `border-*`."},
    {FamilySet(F::CornerRadius), read_rounded, "{0}", "Sets `{1}` to {2}."},
});

} // namespace

// The span views a namespace-scope constant table, so it stays valid for the whole run.
std::span<const HoverRow> border_hover_rows() {
    return rows;
}

} // namespace tolv::editor
