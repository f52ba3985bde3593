/*
 * Turns the `PendingAxes` gathered from an element's classes into final style properties and
 * specs, once all classes have been applied. `PendingAxes::flush` runs one step per concern in a
 * fixed order, from size and position through to the gradient, and each step writes nothing when
 * its fields are unset. Several steps move strings out of the pending fields, which is why `flush`
 * runs on an rvalue and the pending axes are spent afterwards. Placement combines several sources:
 * translations split into an anchor and a shift, centring flags, and negative top and left margins
 * that move `Position`.
 */
#include <algorithm>
#include <cmath>

#include <tolv/number_text.hpp>
#include <tolv/pending_axes.hpp>

#include "semantic/value_text.hpp"

namespace tolv {

namespace {

constexpr std::string_view kDefaultFontFamily = "rbxasset://fonts/families/SourceSansPro.json";
// Shifts smaller than this in magnitude count as no shift when deciding whether an axis with no
// position must still come out of a move.
constexpr double kShiftTolerance = 1e-9;

std::string udim_text(const SizeAxisValue& axis) {
    return tolv::udim_text(axis.scale, axis.offset);
}

std::string vector2_text(std::string_view x, std::string_view y) {
    return call_text("new Vector2", {x, y});
}

// A share of the gaps too small to show is "0", whichever side of zero it lies.
std::string unsigned_zero(std::string text) {
    // With one grid track the offset is -(1 - 1) * gap / 1, a negative zero; a "-0" text is mapped
    // to "0".
    return text == "-0" ? "0" : text;
}

bool has_helper(const StyleIr& style, std::string_view tag) {
    return std::any_of(style.base.helpers.begin(), style.base.helpers.end(),
                       [&](const HelperEntry& helper) { return helper.tag == tag; });
}

// The anchor component of one axis: the translated fraction pulls the element back, a centred
// axis anchors at its middle.
std::string_view anchor_component(const TranslateSplit& split, bool centred) {
    // A fraction from the translation takes precedence over centring on the same axis.
    if (split.anchor) {
        return *split.anchor;
    }
    return centred ? "0.5" : "0";
}

// The shift of a negative margin; positive margins never move the element.
double pulling_margin(const std::optional<double>& margin) {
    // For example, a margin of -8 gives a shift of -8, while 4 or no margin gives 0; positive
    // sides become a `MarginSpec` in `flush_margin`.
    return margin && *margin < 0.0 ? *margin : 0.0;
}

// An axis moved by `shift`: `resolved` is false when the move leaves the finite numbers, and the
// composed property then does not resolve.
struct MovedAxis {
    std::optional<SizeAxisValue> axis;
    bool resolved = true;
};

MovedAxis move_axis(const std::optional<SizeAxisValue>& axis, double shift) {
    // A non-finite shift makes the axis unresolved, and the whole `Position` is then left out.
    if (!std::isfinite(shift)) {
        return {std::nullopt, false};
    }
    auto moved = shift_position_axis(axis, shift);
    // A result is required only when there was an axis to move or a real shift. With no position
    // and a shift of 0, getting nothing back still counts as resolved. With no position and a
    // shift of -8, an axis must come back.
    const bool expected = axis || std::fabs(shift) >= kShiftTolerance;
    return {std::move(moved), moved.has_value() || !expected};
}

// Gradient `Color` or `Transparency`: one value, two values, or evenly placed keypoints.
std::string sequence_text(std::string_view constructor, const std::vector<std::string>& values,
                          std::vector<std::string> (*keypoints)(const std::vector<std::string>&)) {
    std::string text(constructor);
    text += '(';
    if (values.size() <= 2) {
        // `front()` needs at least one value, which `flush_gradient` guarantees by returning when
        // no stop is set; three or more values become bracketed keypoints.
        text += values.front();
        if (values.size() == 2) {
            text += ", ";
            text += values.back();
        }
    } else {
        text += '[';
        const auto points = keypoints(values);
        for (std::size_t i = 0; i < points.size(); ++i) {
            text += i == 0 ? "" : ", ";
            text += points[i];
        }
        text += ']';
    }
    text += ')';
    return text;
}

} // namespace

namespace {

void flush_size(const PendingAxes& pending, StyleIr& style, bool in_rule) {
    // Outside rules both axes form one `Size`, with an unset axis handled by `format_udim2_prop`.
    // Inside a runtime rule each set axis is written as its own `SizeX` or `SizeY`.
    if (!in_rule) {
        if (pending.size_x || pending.size_y) {
            style.set_prop("Size", format_udim2_prop(pending.size_x, pending.size_y));
        }
        return;
    }
    if (pending.size_x) {
        style.set_prop("SizeX", udim_text(*pending.size_x));
    }
    if (pending.size_y) {
        style.set_prop("SizeY", udim_text(*pending.size_y));
    }
}

void flush_anchor_and_position(const PendingAxes& pending, StyleIr& style) {
    // Most elements place themselves with none of these: nothing to split, move or write.
    if (!pending.translate_x && !pending.translate_y && !pending.center_x && !pending.center_y &&
        !pending.position_x && !pending.position_y && !pending.margin_left && !pending.margin_top) {
        return;
    }
    // Each translate axis splits into an optional anchor fraction and a pixel shift.
    const TranslateSplit x = split_translate_axis(pending.translate_x);
    const TranslateSplit y = split_translate_axis(pending.translate_y);
    // AnchorPoint is written only when an axis has a translate fraction or is centred; the other
    // component then comes from `anchor_component`, "0" when it is neither.
    if (x.anchor || y.anchor || pending.center_x || pending.center_y) {
        style.set_prop("AnchorPoint", vector2_text(anchor_component(x, pending.center_x),
                                                   anchor_component(y, pending.center_y)));
    }
    // The position moves by the translate shift plus any negative left margin; for example, a
    // shift of 0 and a `margin_left` of -32 move it 32 pixels left.
    const MovedAxis position_x =
        move_axis(pending.position_x, x.shift + pulling_margin(pending.margin_left));
    const MovedAxis position_y =
        move_axis(pending.position_y, y.shift + pulling_margin(pending.margin_top));
    // If either axis fails, `Position` is left out entirely, although `AnchorPoint` may already
    // have been written.
    if (!position_x.resolved || !position_y.resolved) {
        return;
    }
    if (position_x.axis || position_y.axis) {
        style.set_prop("Position", format_udim2_prop(position_x.axis, position_y.axis));
    }
}

void flush_automatic_size(const PendingAxes& pending, StyleIr& style) {
    if (!pending.automatic_size_x && !pending.automatic_size_y) {
        return;
    }
    // Both flags give "XY"; otherwise the one that is set.
    const std::string_view axes = pending.automatic_size_x && pending.automatic_size_y ? "XY"
                                  : pending.automatic_size_x                           ? "X"
                                                                                       : "Y";
    style.set_prop("AutomaticSize", "Enum.AutomaticSize." + std::string(axes));
}

void flush_size_constraint(const PendingAxes& pending, StyleIr& style) {
    // A missing minimum defaults to 0 and a missing maximum to math.huge, so a bound set on one
    // axis leaves the other unconstrained.
    if (pending.min_width || pending.min_height) {
        style.set_helper_prop(
            "uisizeconstraint", "MinSize",
            vector2_text(pending.min_width.value_or("0"), pending.min_height.value_or("0")));
    }
    if (pending.max_width || pending.max_height) {
        style.set_helper_prop("uisizeconstraint", "MaxSize",
                              vector2_text(pending.max_width.value_or("math.huge"),
                                           pending.max_height.value_or("math.huge")));
    }
}

void flush_font_face(const PendingAxes& pending, StyleIr& style) {
    if (!pending.font_family && !pending.font_weight && !pending.font_style) {
        return;
    }
    constexpr std::string_view kOpen = "new Font(\"";
    constexpr std::string_view kWeight = "\", Enum.FontWeight.";
    constexpr std::string_view kStyle = ", Enum.FontStyle.";
    // Without a family class the default family asset is used, and without a weight class
    // "Regular".
    const std::string_view family =
        pending.font_family ? std::string_view(*pending.font_family) : kDefaultFontFamily;
    const std::string_view weight =
        pending.font_weight ? std::string_view(*pending.font_weight) : "Regular";
    // A "Normal" style is left out of the text, so the result is `new Font("…",
    // Enum.FontWeight.Bold)` or, when styled, ends with `, Enum.FontStyle.Italic)`.
    const bool styled = pending.font_style && *pending.font_style != "Normal";
    // Sized at once: the text outgrows its first room twice when grown piece by piece.
    std::string text;
    // The final +1 is the closing parenthesis.
    text.reserve(kOpen.size() + family.size() + kWeight.size() + weight.size() +
                 (styled ? kStyle.size() + pending.font_style->size() : 0) + 1);
    text += kOpen;
    text += family;
    text += kWeight;
    text += weight;
    if (styled) {
        text += kStyle;
        text += *pending.font_style;
    }
    text += ')';
    style.set_prop("FontFace", std::move(text));
}

// The cell size splits the row (or column) into equal tracks less their share of the gaps.
void flush_grid(const PendingAxes& pending, StyleIr& style) {
    // The parts first: most elements have none, and need no search of their helpers.
    if ((!pending.grid_template && !pending.grid_gap) || !has_helper(style, "uigridlayout")) {
        return;
    }
    if (pending.grid_template) {
        const double count = pending.grid_template->count;
        const double gap =
            pending.grid_gap ? parse_decimal_number(*pending.grid_gap).value_or(0.0) : 0.0;
        // For example, 3 columns with a gap of 12 give a scale of 1/3 and an offset of -(2 * 12) /
        // 3 = -8, so three cells and two gaps fill the row exactly.
        const std::string scale = format_ratio(1.0 / count);
        const std::string offset = unsigned_zero(format_ratio(-(count - 1.0) * gap / count));
        // The cross-axis length is an offset of 100 unless an auto-track value was set.
        const std::string& cross = pending.grid_auto_track ? *pending.grid_auto_track : "100";
        // An empty formatted ratio skips CellSize but not CellPadding.
        if (!scale.empty() && !offset.empty()) {
            style.set_helper_prop("uigridlayout", "CellSize",
                                  pending.grid_template->columns
                                      ? call_text("new UDim2", {scale, offset, "0", cross})
                                      : call_text("new UDim2", {"0", cross, scale, offset}));
        }
    }
    if (pending.grid_gap) {
        // The gap text goes into both axes of CellPadding as pixels.
        style.set_helper_prop(
            "uigridlayout", "CellPadding",
            call_text("UDim2.fromOffset", {*pending.grid_gap, *pending.grid_gap}));
    }
}

void flush_transition(const PendingAxes& pending, StyleIr& style) {
    const bool timed =
        pending.transition_duration || pending.transition_ease || pending.transition_delay;
    // An explicit enable flag wins either way; without one, any duration, easing or delay turns
    // the transition on.
    if (!pending.transition_enabled.value_or(timed)) {
        return;
    }
    TransitionSpec transition;
    // Defaults: 0.15 seconds, Quad easing, Out direction, no delay and "all" properties.
    transition.time = pending.transition_duration.value_or(0.15);
    transition.style = pending.transition_ease ? pending.transition_ease->style : "Quad";
    transition.direction = pending.transition_ease ? pending.transition_ease->direction : "Out";
    transition.delay = pending.transition_delay.value_or(0.0);
    transition.property = pending.transition_property.value_or("all");
    style.transition = std::move(transition);
}

void flush_margin(const PendingAxes& pending, StyleIr& style) {
    // Most elements have no margin, and need no side read.
    if (!pending.margin_top && !pending.margin_right && !pending.margin_bottom &&
        !pending.margin_left) {
        return;
    }
    const auto side = [](const std::optional<double>& value) -> std::optional<double> {
        // Negative sides are dropped here; `flush_anchor_and_position` has already used the
        // negative top and left sides as a shift.
        return value && *value >= 0.0 ? value : std::nullopt;
    };
    const auto top = side(pending.margin_top);
    const auto right = side(pending.margin_right);
    const auto bottom = side(pending.margin_bottom);
    const auto left = side(pending.margin_left);
    // When every set side is negative, no `MarginSpec` is written.
    if (top || right || bottom || left) {
        style.margin = MarginSpec{top.value_or(0.0), right.value_or(0.0), bottom.value_or(0.0),
                                  left.value_or(0.0)};
    }
}

void flush_divider(PendingAxes& pending, StyleIr& style) {
    if (!pending.divide_axis) {
        return;
    }
    // Moves the axis and colour out of the pending fields; the thickness defaults to 1.
    style.divide =
        DivideSpec{std::move(*pending.divide_axis), pending.divide_thickness.value_or(1.0),
                   std::move(pending.divide_color), pending.divide_transparency};
}

void flush_text(PendingAxes& pending, StyleIr& style) {
    if (!pending.text_transform && !pending.text_decoration) {
        return;
    }
    const auto word = [](std::optional<std::string>& value) {
        // A "none" word counts as unset, and `TextSpec` is written only if a word remains.
        return value && *value != "none" ? std::move(value) : std::nullopt;
    };
    auto transform = word(pending.text_transform);
    auto decoration = word(pending.text_decoration);
    if (transform || decoration) {
        style.text = TextSpec{std::move(transform), std::move(decoration)};
    }
}

void flush_gradient(PendingAxes& pending, StyleIr& style) {
    // Most elements have no gradient, and need nothing gathered.
    if (!pending.gradient_from && !pending.gradient_via && !pending.gradient_to) {
        return;
    }
    std::vector<std::string> colors;
    std::vector<std::string> transparencies;
    bool any_transparency = false;
    // Stops are taken in from, via, to order, and absent stops are skipped.
    for (auto* stop : {&pending.gradient_from, &pending.gradient_via, &pending.gradient_to}) {
        if (!*stop) {
            continue;
        }
        colors.push_back(std::move((*stop)->color));
        any_transparency = any_transparency || (*stop)->transparency.has_value();
        // A stop without a transparency counts as "0", but the Transparency sequence is written
        // only when at least one stop has one.
        transparencies.push_back((*stop)->transparency.value_or("0"));
    }
    style.set_helper_prop("uigradient", "Color",
                          sequence_text("new ColorSequence", colors, color_sequence_expr));
    if (any_transparency) {
        style.set_helper_prop(
            "uigradient", "Transparency",
            sequence_text("new NumberSequence", transparencies, number_sequence_expr));
    }
    // A rotation of "0" is left out.
    if (pending.gradient_rotation && *pending.gradient_rotation != "0") {
        style.set_helper_prop("uigradient", "Rotation", std::move(*pending.gradient_rotation));
    }
    // White lets the gradient's own colours show unchanged.
    style.set_prop("BackgroundColor3", "Color3.fromRGB(255, 255, 255)");
}

} // namespace

// Flattened: it runs for every element, and most of its steps only find their parts unset.
[[gnu::flatten]] void PendingAxes::flush(StyleIr& style, bool in_rule) && {
    flush_size(*this, style, in_rule);
    flush_anchor_and_position(*this, style);
    flush_automatic_size(*this, style);
    flush_size_constraint(*this, style);
    flush_font_face(*this, style);
    flush_grid(*this, style);
    flush_transition(*this, style);
    // An animation of "none" writes nothing and keeps any earlier `style.animation`.
    if (animation && *animation != "none") {
        style.animation = std::move(*animation);
    }
    flush_margin(*this, style);
    flush_divider(*this, style);
    flush_text(*this, style);
    flush_gradient(*this, style);
}

} // namespace tolv
