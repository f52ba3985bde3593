// Readings of border, ring and outline values: thickness, stroke payload and the border forms
// rejected outright.

#include <array>

#include <tolv/class_token.hpp>
#include <tolv/keyword_resolvers.hpp>
#include <tolv/number_text.hpp>
#include <tolv/theme_resolvers.hpp>

#include "semantic/value_reading.hpp"

namespace tolv {

namespace {

// True when the text begins with any listed prefix; an empty list gives false.
bool starts_with_one_of(std::string_view text, std::span<const std::string_view> prefixes) {
    for (const std::string_view prefix : prefixes) {
        if (text.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

// Border width words; stroke widths below add "8".
constexpr std::array<std::string_view, 4> border_widths = {"0", "1", "2", "4"};
constexpr std::array<std::string_view, 5> stroke_widths = {"0", "1", "2", "4", "8"};
constexpr std::array<std::string_view, 5> stroke_styles = {"dashed", "dotted", "double", "inset",
                                                           "solid"};
// Bare side letters and side-prefixed forms are border payloads rejected outright, not read as
// colours.
constexpr std::array<std::string_view, 6> border_sides = {"t", "r", "b", "l", "x", "y"};
constexpr std::array<std::string_view, 6> border_side_prefixes = {"x-", "y-", "t-",
                                                                  "r-", "b-", "l-"};
constexpr std::array<std::string_view, 4> border_styles = {"solid", "dashed", "dotted", "double"};

// One of the listed width words as a pixel length.
std::optional<ArbitraryValue> width_word(std::string_view value,
                                         std::span<const std::string_view> widths) {
    if (!is_one_of(value, widths)) {
        return std::nullopt;
    }
    // Every listed width word is a single digit, so the first character alone gives the pixel
    // count: "4" becomes 4px. A multi-digit word added to a list would be misread.
    return ArbitraryValue{ArbitraryValue::Px, static_cast<double>(value.front() - '0')};
}

// A bracketed length: "[3px]", "[ 0.25rem ]".
std::optional<ArbitraryValue> bracketed_length(std::string_view value) {
    if (!is_bracketed(value)) {
        return std::nullopt;
    }
    return parse_length(trim_white_space(bracket_inside(value)));
}

StrokePayload stroke_width(ArbitraryValue length) {
    return StrokePayload{StrokePayload::StrokeWidth{length}};
}

} // namespace

// A bare border with no value is 1px. Otherwise a width word is tried first, then a bracketed
// length.
std::optional<ArbitraryValue>
resolve_border_thickness_value(std::optional<std::string_view> value) {
    if (!value) {
        return ArbitraryValue{ArbitraryValue::Px, 1};
    }
    if (auto width = width_word(*value, border_widths)) {
        return width;
    }
    return bracketed_length(*value);
}

StrokePayload classify_stroke_payload(UtilityFamily family, std::string_view value) {
    if (const auto width = width_word(value, stroke_widths)) {
        return stroke_width(*width);
    }
    // Only outlines treat "none" and "hidden" as a zero width; for rings these fall through to the
    // colour-key case.
    if (family == UtilityFamily::Outline && (value == "none" || value == "hidden")) {
        return stroke_width(ArbitraryValue{ArbitraryValue::Px, 0});
    }
    if (const auto length = bracketed_length(value)) {
        return stroke_width(*length);
    }
    // Stroke styles, "offset-" forms and plain numbers outside the width list, such as "3", are
    // rejected. Anything left, such as "red-500", is taken as a colour key.
    if (is_one_of(value, stroke_styles) || value.starts_with("offset-") ||
        is_decimal_number_text(value)) {
        return StrokePayload{StrokePayload::UnsupportedForm{}};
    }
    return StrokePayload{StrokePayload::ColorKey{}};
}

// For example, "t", "x-2", "dashed" and "opacity-50" are rejected forms. So is "3", which is a
// number but not a border width, while "2" is not rejected. Text with a slash but no parsed
// opacity is also rejected.
bool is_known_unsupported_border_payload(std::string_view value) {
    if (is_one_of(value, border_sides) || is_one_of(value, border_styles) ||
        starts_with_one_of(value, border_side_prefixes) || value.starts_with("opacity-")) {
        return true;
    }
    const ColorOpacitySplit split = split_color_opacity(value);
    if (!split.opacity && value.find('/') != std::string_view::npos) {
        return true;
    }
    return is_decimal_number_text(split.color) && !is_one_of(split.color, border_widths);
}

} // namespace tolv
