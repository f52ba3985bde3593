#pragma once

// Resolvers of the utility families whose values come from a fixed vocabulary ("justify-between",
// "ease-in-out", "z-10", "rotate-45"). Each maps the family's value to the Roblox text that the
// family dispatch writes and the hover shows.
//
// Matching is exact and case-sensitive, and no resolver trims its input unless it says so. None
// fails and only `resolve_z_index_value` reports: elsewhere nothing means the value is not
// supported and the caller reports the family's diagnostic. Integers are 32-bit decimal numbers
// with an optional leading '+' ("03" is 3; "3.0", " 3" and out-of-range numbers are not
// integers). Results taken from fixed tables are views of static texts.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <tolv/diagnostic.hpp>
#include <tolv/utility_parser.hpp>

namespace tolv {

// The finite number inside a bracketed value, blanks around it and a trailing `suffix` allowed:
// with suffix "deg", "[45deg]", "[ 45 deg ]" and "[45]" all give 45.
std::optional<double> parse_arbitrary_number(std::string_view text, std::string_view suffix);

// "0", "10" ... "50", or a bracketed whole number within the 32-bit range ("[-3]", "[1e2]").
// Appends "unsupported-z-index-auto", "unsupported-arbitrary-z-index" or
// "unsupported-z-index-value" when there is no result.
std::optional<std::string> resolve_z_index_value(std::string_view value, std::string_view token,
                                                 std::vector<Diagnostic>& diagnostics);

// Degrees: a bracketed number (suffix "deg" optional) or 0, 1, 2, 3, 6, 12, 45, 90, 180;
// negated for "-rotate-*".
std::optional<std::string> resolve_rotation_value(std::string_view value, bool negated);

// "first" (-9999), "last" (9999), "none" (0), or a signed 32-bit integer. Negated ("-order-*"),
// the keywords give nothing and the integer's sign flips; a result outside the 32-bit range
// ("-order--2147483648") gives nothing.
std::optional<std::string> resolve_layout_order_value(std::string_view value, bool negated);

// An integer from 1 to 12.
std::optional<std::string> resolve_grid_cell_count(std::string_view value);

// Milliseconds as seconds: "150" gives 0.15. Duration and delay utilities.
std::optional<double> resolve_duration_seconds(std::string_view value);

// A bracketed number, or none, tight, snug, normal, relaxed, loose.
std::optional<std::string> resolve_line_height_value(std::string_view value);

// "video", "square", or a bracketed positive ratio ("[4/3]", "[2]").
std::optional<std::string> resolve_aspect_ratio_value(std::string_view value);

// One of the `UIScale` steps: "50" gives "0.5", "105" gives "1.05".
std::optional<std::string_view> resolve_scale_value(std::string_view value);

// Border thickness: the bare "border" (no value) is 1 px; "0", "1", "2", "4" px; a bracketed
// length.
std::optional<ArbitraryValue> resolve_border_thickness_value(std::optional<std::string_view> value);

// The reading of the value of a border, ring or outline utility.
struct StrokePayload {
    // A thickness: a Px or Rem length.
    struct StrokeWidth {
        ArbitraryValue length;
        friend bool operator==(const StrokeWidth&, const StrokeWidth&) = default;
    };
    // A recognised form that Roblox strokes cannot draw ("dashed", "offset-2", "3").
    struct UnsupportedForm {
        friend bool operator==(const UnsupportedForm&, const UnsupportedForm&) = default;
    };
    // Anything else: a colour key.
    struct ColorKey {
        friend bool operator==(const ColorKey&, const ColorKey&) = default;
    };

    std::variant<StrokeWidth, UnsupportedForm, ColorKey> value;

    const ArbitraryValue* as_stroke_width() const {
        const auto* width = std::get_if<StrokeWidth>(&value);
        return width ? &width->length : nullptr;
    }
    bool is_unsupported_form() const { return std::holds_alternative<UnsupportedForm>(value); }
    bool is_color_key() const { return std::holds_alternative<ColorKey>(value); }

    friend bool operator==(const StrokePayload&, const StrokePayload&) = default;
};

// "outline-none" and "outline-hidden" are 0 px wide; for ring those words are colour keys.
StrokePayload classify_stroke_payload(UtilityFamily family, std::string_view value);

// Whether a "border-" value is a form the border support rejects outright: a side ("t",
// "x-2"), a style ("dashed"), "opacity-*", a broken opacity modifier ("red-500/150"), or a
// number other than 0, 1, 2, 4.
bool is_known_unsupported_border_payload(std::string_view value);

struct TransitionToggle {
    struct Off {
        friend bool operator==(const Off&, const Off&) = default;
    };
    // `group` is "all", "colors", "opacity", "transform" or "shadow".
    struct On {
        std::string_view group;
        friend bool operator==(const On&, const On&) = default;
    };
    struct NotSupported {
        friend bool operator==(const NotSupported&, const NotSupported&) = default;
    };

    std::variant<Off, On, NotSupported> value;

    // The property group when on.
    const std::string_view* as_on() const {
        const auto* on = std::get_if<On>(&value);
        return on ? &on->group : nullptr;
    }
    bool is_off() const { return std::holds_alternative<Off>(value); }
    bool is_not_supported() const { return std::holds_alternative<NotSupported>(value); }

    friend bool operator==(const TransitionToggle&, const TransitionToggle&) = default;
};

// The bare "transition" (no value) is on for "all"; "none" is off.
TransitionToggle resolve_transition_toggle(std::optional<std::string_view> value);

struct ShadowPreset {
    std::string_view transparency; // number text
    std::uint32_t blur_radius = 0; // pixels
    std::uint32_t offset_y = 0;    // pixels, downwards
    std::int8_t spread = 0;        // pixels

    friend bool operator==(const ShadowPreset&, const ShadowPreset&) = default;
};

// The bare "shadow" (no value), "sm", "md", "lg", "xl" or "2xl".
std::optional<ShadowPreset> resolve_shadow_preset(std::optional<std::string_view> size);

struct AnimationPreset {
    std::string_view name;
    std::string_view description; // what the hover shows
};

// "spin", "pulse", "bounce" and "none", with their descriptions.
std::span<const AnimationPreset> animation_presets();

// The preset name when the value names one.
std::optional<std::string_view> resolve_animation_value(std::string_view value);

// Members of Enum.EasingStyle and Enum.EasingDirection.
struct EaseValue {
    std::string_view style;
    std::string_view direction;

    friend bool operator==(const EaseValue&, const EaseValue&) = default;
};

// "linear", "in", "out", "in-out".
std::optional<EaseValue> resolve_ease_value(std::string_view value);

// The bare "flex" (no value) and "row" are horizontal, "col" vertical: an Enum.FillDirection
// expression.
std::optional<std::string_view> resolve_flex_direction_value(std::optional<std::string_view> value);

// Whole enum expressions.
std::optional<std::string_view> resolve_justify_value(std::string_view value);
std::optional<std::string_view> resolve_align_items_value(std::string_view value);
std::optional<std::string_view> resolve_text_x_alignment_value(std::string_view value);
std::optional<std::string_view> resolve_text_y_alignment_value(std::string_view value);
// "new Vector2(x, y)" for "top-left" ... "bottom-right".
std::optional<std::string_view> resolve_anchor_point_value(std::string_view value);

// Enum member names.
std::optional<std::string_view>
resolve_justify_flex_value(std::string_view value); // UIFlexAlignment
std::optional<std::string_view>
resolve_align_self_value(std::string_view value); // ItemLineAlignment
// The input is the whole utility ("flex-1", "grow-0"): a member of Enum.UIFlexMode.
std::optional<std::string_view> resolve_flex_item_mode(std::string_view utility);
std::optional<std::string_view> resolve_overscroll_value(std::string_view value); // ElasticBehavior
std::optional<std::string_view> resolve_object_fit_value(std::string_view value); // ScaleType
std::optional<std::string_view> resolve_canvas_size_value(std::string_view value); // AutomaticSize
std::optional<std::string_view> resolve_scroll_direction_value(std::string_view value);
std::optional<std::string_view> resolve_font_style_value(std::string_view value); // FontStyle
std::optional<std::string_view> resolve_line_join_value(std::string_view value);  // LineJoinMode

// Boolean texts: TextWrapped for whitespace, Interactable for pointer events.
std::optional<std::string_view> resolve_whitespace_value(std::string_view value);
std::optional<std::string_view> resolve_pointer_events_value(std::string_view value);

// The words of the style record's text part ("upper", "strike"); the input is the whole utility.
std::optional<std::string_view> resolve_text_transform_value(std::string_view value);
std::optional<std::string_view> resolve_text_decoration_value(std::string_view value);

// Degrees of a gradient's Rotation for a direction ("r" gives "0", "b" gives "90").
std::optional<std::string_view> resolve_gradient_rotation(std::string_view value);

} // namespace tolv
