#pragma once

// Roblox properties that several classes build together (`Size` from a width and a height class,
// `Position` from insets, translations and negative margins, the font face, the grid cell size,
// the gradient, the transition, ...). While the classes of one element are applied, each class
// only records its part here, the last class of each part winning; `flush` then composes the
// parts into the style record in one fixed order.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tolv/style_ir.hpp>

namespace tolv {

// One colour stop of a gradient.
struct GradientStop {
    std::string color;                       // a `Color3` expression
    std::optional<std::string> transparency; // a number text, from an opacity modifier

    friend bool operator==(const GradientStop&, const GradientStop&) = default;
};

// `Enum.EasingStyle` and `Enum.EasingDirection` member names.
struct TransitionEase {
    std::string style;
    std::string direction;

    friend bool operator==(const TransitionEase&, const TransitionEase&) = default;
};

// The track count of a grid template; `columns` is false for a row template.
struct GridTemplate {
    std::uint32_t count = 0;
    bool columns = true;

    friend bool operator==(const GridTemplate&, const GridTemplate&) = default;
};

// Every field starts absent (or false) and holds the value of the last class that set it. Number
// texts are kept as written; a text that does not read as a number counts as 0 where it is
// composed.
struct PendingAxes {
    // Written out: with the implicit constructor a new record is first cleared as one block, all
    // of its 1.5 KB, and records are made for every element and every rule.
    PendingAxes() {}

    // Alpha 0..1 of the last opacity class; the caller takes it out before `flush`.
    std::optional<double> opacity;

    std::optional<double> transition_duration; // seconds
    std::optional<double> transition_delay;    // seconds
    std::optional<TransitionEase> transition_ease;
    std::optional<std::string> transition_property; // "all", "colors", ...
    // True after a class that turns transitions on, false after one that turns them off.
    std::optional<bool> transition_enabled;
    std::optional<std::string> animation;

    // Pixels; negative top and left margins move the element instead.
    std::optional<double> margin_top;
    std::optional<double> margin_right;
    std::optional<double> margin_bottom;
    std::optional<double> margin_left;

    std::optional<SizeAxisValue> size_x;
    std::optional<SizeAxisValue> size_y;
    std::optional<SizeAxisValue> position_x;
    std::optional<SizeAxisValue> position_y;
    // The scale part is a fraction of the element's own size.
    std::optional<SizeAxisValue> translate_x;
    std::optional<SizeAxisValue> translate_y;
    bool center_x = false;
    bool center_y = false;
    // The element sizes itself to its content on that axis.
    bool automatic_size_x = false;
    bool automatic_size_y = false;

    // Pixel number texts of the size constraint.
    std::optional<std::string> min_width;
    std::optional<std::string> min_height;
    std::optional<std::string> max_width;
    std::optional<std::string> max_height;

    std::optional<std::string> font_family; // font asset text
    std::optional<std::string> font_weight; // `Enum.FontWeight` member name
    std::optional<std::string> font_style;  // `Enum.FontStyle` member name

    std::optional<GridTemplate> grid_template;
    std::optional<std::string> grid_gap;        // pixel number text
    std::optional<std::string> grid_auto_track; // pixel number text of the cross size

    std::optional<GradientStop> gradient_from;
    std::optional<GradientStop> gradient_via;
    std::optional<GradientStop> gradient_to;
    std::optional<std::string> gradient_rotation; // degrees as a number text

    std::optional<std::string> divide_axis;    // "x" or "y"
    std::optional<double> divide_thickness;    // pixels
    std::optional<std::string> divide_color;   // a `Color3` expression
    std::optional<double> divide_transparency; // 0..1

    std::optional<std::string> text_transform;  // a text-part transform word
    std::optional<std::string> text_decoration; // a text-part decoration word

    // Composes every part into `style`, in a fixed order. `in_rule` is set when the record
    // belongs to one variant-bearing class that becomes a run-time rule: widths and heights are
    // then written per axis (`SizeX`, `SizeY`) so that a rule names only the axes its class sets.
    void flush(StyleIr& style, bool in_rule) &&;
};

// The `UDim2` text of two axes, a missing axis counting as zero: "UDim2.fromOffset(x, y)" when
// both scale texts are "0", "UDim2.fromScale(x, y)" when both offset texts are "0", else the
// four-number constructor. Texts are compared as written ("0.0" is not "0").
std::string format_udim2_prop(const std::optional<SizeAxisValue>& x,
                              const std::optional<SizeAxisValue>& y);

// The axis moved by `shift` pixels; unchanged (a missing axis stays missing) for a shift below
// 1e-9 in magnitude. Nothing when the moved offset is not finite.
std::optional<SizeAxisValue> shift_position_axis(const std::optional<SizeAxisValue>& axis,
                                                 double shift);

// What a translation contributes: the anchor component that pulls the element back by the
// translated fraction of its size (absent for no fraction), and the pixel shift of its position.
struct TranslateSplit {
    std::optional<std::string> anchor;
    double shift = 0.0;
};
TranslateSplit split_translate_axis(const std::optional<SizeAxisValue>& axis);

// A number with up to 10 decimals (translations) or 4 decimals (gradient keypoints), trailing
// zeros removed; within 1e-9 of an integer it is that integer. Empty for a non-finite number.
std::string format_translate_number(double x);
std::string format_stop_position(double x);

// The `ColorSequenceKeypoint` texts of the stop colours, evenly placed from 0 to 1.
std::vector<std::string> color_sequence_expr(const std::vector<std::string>& colors);
// The `NumberSequenceKeypoint` texts of the stop transparencies, evenly placed from 0 to 1.
std::vector<std::string> number_sequence_expr(const std::vector<std::string>& transparencies);

} // namespace tolv
