/*
 * Turns resolved axis and colour values into the constructor texts that a style record carries.
 * Numbers are printed with a capped count of decimals, and two size axes become one UDim2 call. A
 * translate axis is split into an anchor and an offset shift, which can then be added to a
 * position axis. Colour or transparency lists become evenly spaced sequence keypoints. All helpers
 * share one tolerance for deciding when a double counts as an integer.
 */
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

#include <tolv/number_text.hpp>
#include <tolv/pending_axes.hpp>

#include "semantic/value_text.hpp"

namespace tolv {

namespace {

constexpr double kIntegerTolerance = 1e-9;

// `x` with at most `decimals` decimals, trailing zeros dropped; an integer when it lies within
// the tolerance of one. A value that rounds to zero is "0", never "-0".
std::string format_fixed_decimals(double x, int decimals) {
    // A NaN or infinity gives the empty string, which shift_position_axis treats as a value it
    // cannot use.
    if (!std::isfinite(x)) {
        return {};
    }
    // For example, 2.9999999999 lies 1e-10 from 3, so it is printed as "3". The `nearest == 0.0`
    // test also maps a -0.0 from rounding to plain 0.
    const double nearest = std::round(x);
    if (std::fabs(x - nearest) < kIntegerTolerance) {
        return format_number(nearest == 0.0 ? 0.0 : nearest);
    }
    // Wide enough for any finite double in fixed notation with a few decimals.
    std::array<char, 400> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                      std::chars_format::fixed, decimals);
    std::string text(buffer.data(), result.ptr);
    // Both callers ask for at least four decimals, so a non-integer text always holds a '.', and
    // stripping stops there. For example, 0.25 at 4 decimals prints "0.2500" and becomes "0.25",
    // and -0.00001 prints "-0.0000", which becomes "-0." and then "-0" and finally "0".
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

// Text that does not parse as a decimal counts as 0.
double number_or_zero(std::string_view text) {
    return parse_decimal_number(text).value_or(0.0);
}

// Keypoint i of `count` evenly placed stops.
std::string stop_position(std::size_t i, std::size_t count) {
    // `count` must be at least 2, or `count - 1` is zero. For example, stop 1 of 3 is 0.5, which
    // prints "0.5".
    return format_stop_position(static_cast<double>(i) / static_cast<double>(count - 1));
}

std::vector<std::string> keypoints(std::string_view constructor,
                                   const std::vector<std::string>& values) {
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::string text(constructor);
        text += '(';
        // A single value is placed at "0" so that stop_position is never called with a count of 1.
        // Two colours give keypoints at 0 and 1.
        text += values.size() > 1 ? stop_position(i, values.size()) : "0";
        text += ", ";
        text += values[i];
        text += ')';
        texts.push_back(std::move(text));
    }
    return texts;
}

} // namespace

std::string format_translate_number(double x) {
    return format_fixed_decimals(x, 10);
}

std::string format_stop_position(double x) {
    return format_fixed_decimals(x, 4);
}

// Flattened: it writes the size and position of most elements.
[[gnu::flatten]] std::string format_udim2_prop(const std::optional<SizeAxisValue>& x,
                                               const std::optional<SizeAxisValue>& y) {
    // A missing axis is viewed as "0" texts rather than built as one.
    const auto part = [](const std::optional<SizeAxisValue>& axis,
                         std::string SizeAxisValue::*text) {
        // The views point into the caller's optionals, so the returned call text is built before
        // they can go away.
        return axis ? std::string_view(*axis.*text) : std::string_view("0");
    };
    const std::string_view x_scale = part(x, &SizeAxisValue::scale);
    const std::string_view x_offset = part(x, &SizeAxisValue::offset);
    const std::string_view y_scale = part(y, &SizeAxisValue::scale);
    const std::string_view y_offset = part(y, &SizeAxisValue::offset);
    // The check compares text, so "0.0" does not count as zero here. For example, x {"0","16"} and
    // y {"0","8"} give "UDim2.fromOffset(16, 8)".
    if (x_scale == "0" && y_scale == "0") {
        return call_text("UDim2.fromOffset", {x_offset, y_offset});
    }
    if (x_offset == "0" && y_offset == "0") {
        return call_text("UDim2.fromScale", {x_scale, y_scale});
    }
    return call_text("new UDim2", {x_scale, x_offset, y_scale, y_offset});
}

std::optional<SizeAxisValue> shift_position_axis(const std::optional<SizeAxisValue>& axis,
                                                 double shift) {
    // A negligible shift returns the axis as it is, even when it is missing.
    if (std::fabs(shift) < kIntegerTolerance) {
        return axis;
    }
    // A missing axis counts as zero scale and offset, so the shift becomes its whole offset. An
    // offset that does not parse is replaced by the shift alone.
    SizeAxisValue moved = axis ? *axis : SizeAxisValue{"0", "0"};
    const auto offset = parse_decimal_number(moved.offset);
    std::string text = format_translate_number(offset ? *offset + shift : shift);
    // Empty text means the sum was not finite, and then the whole axis is dropped.
    if (text.empty()) {
        return std::nullopt;
    }
    moved.offset = std::move(text);
    return moved;
}

// For example, scale "0.5" and offset "10" give anchor "-0.5" and shift 10. A scale within the
// tolerance of zero leaves the anchor unset.
TranslateSplit split_translate_axis(const std::optional<SizeAxisValue>& axis) {
    if (!axis) {
        return {};
    }
    TranslateSplit split;
    const double scale = number_or_zero(axis->scale);
    if (std::fabs(scale) >= kIntegerTolerance) {
        split.anchor = format_translate_number(-scale);
    }
    split.shift = number_or_zero(axis->offset);
    return split;
}

std::vector<std::string> color_sequence_expr(const std::vector<std::string>& colors) {
    return keypoints("new ColorSequenceKeypoint", colors);
}

std::vector<std::string> number_sequence_expr(const std::vector<std::string>& transparencies) {
    return keypoints("new NumberSequenceKeypoint", transparencies);
}

} // namespace tolv
