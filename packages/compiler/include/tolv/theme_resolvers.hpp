#pragma once

// Resolvers that turn the values of theme-backed utilities (colours, opacity, spacing, sizes,
// positions, radii) into Roblox value expression texts.
//
// Every resolver is a pure function of its arguments and the configuration. None fails: a value
// that does not resolve gives nothing. Only `resolve_color_value` and `resolve_size_spacing_offset`
// (with the size and position resolvers built on it) report why, by appending exactly one
// diagnostic to the caller's list; the others leave the report to their caller. The token text is
// only copied into those diagnostics. A value whose number would not be finite never resolves, so
// no "inf" or "nan" reaches a value text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <tolv/config.hpp>
#include <tolv/diagnostic.hpp>
#include <tolv/style_ir.hpp>
#include <tolv/utility_parser.hpp>

namespace tolv {

// What a colour value stands for: a colour expression text, or "transparent" (the caller sets
// the family's transparency to 1, or reports the keyword where the family has no transparency).
struct ColorResolution {
    struct ColorExpression {
        std::string expression;
        friend bool operator==(const ColorExpression&, const ColorExpression&) = default;
    };
    struct Transparent {
        friend bool operator==(const Transparent&, const Transparent&) = default;
    };

    std::variant<ColorExpression, Transparent> value;

    const std::string* as_color_expression() const {
        const auto* color = std::get_if<ColorExpression>(&value);
        return color ? &color->expression : nullptr;
    }
    std::string* as_color_expression() {
        auto* color = std::get_if<ColorExpression>(&value);
        return color ? &color->expression : nullptr;
    }
    bool is_transparent() const { return std::holds_alternative<Transparent>(value); }

    friend bool operator==(const ColorResolution&, const ColorResolution&) = default;
};

// A colour value cut at its opacity modifier; `color` views the caller's text.
struct ColorOpacitySplit {
    std::string_view color;
    std::optional<std::uint32_t> opacity; // 0..100

    friend bool operator==(const ColorOpacitySplit&, const ColorOpacitySplit&) = default;
};

// "red-500/50" gives ("red-500", 50). Without a valid modifier after the last '/' (an unsigned
// 32-bit integer, optional '+', at most 100) the whole text is the colour: "red-500/150",
// "white/".
ColorOpacitySplit split_color_opacity(std::string_view value);

// A bracketed "#rrggbb" or "#rgb" colour, "transparent", a palette shade ("red-500"), a palette's
// "DEFAULT" shade ("red") or a single theme colour; theme expressions are returned as configured.
// `label` names the utility family in the diagnostics ("background color").
std::optional<ColorResolution> resolve_color_value(const TailwindConfig& config,
                                                   std::vector<Diagnostic>& diagnostics,
                                                   std::string_view label, std::string_view value,
                                                   std::string_view token);

// The configured text that `resolve_color_value` gives for `value` when the configuration uses
// the built-in colours and `value` names one of them; null for every other value, which only
// `resolve_color_value` settles. For the colour families, which then need no resolution record.
const std::string* find_built_in_color_text(const TailwindConfig& config, std::string_view value);

// The Roblox transparency (complement) of an opacity from 0 to 100: "50" gives "0.5", "25" gives
// "0.75", "0" gives "1".
std::optional<std::string> resolve_opacity_value(std::string_view value);

// "new UDim(scale, 0)" for a percentage, "new UDim(0, pixels)" for a length, a rem length times
// `rem_base`. Nothing when that product is not finite.
std::optional<std::string> arbitrary_udim(const ArbitraryValue& value, double rem_base);

// A bracketed length, a `theme.spacing` key (before the number rule), or a non-negative multiple
// of 0.5 at four pixels per unit ("4" gives "new UDim(0, 16)").
std::optional<std::string> resolve_spacing_value(const TailwindConfig& config,
                                                 std::string_view value);

// The offset number text of an offset-only "new UDim(0, offset)" expression.
std::optional<std::string> spacing_value_to_offset(std::string_view expression);

// `spacing_value_to_offset` of `resolve_spacing_value`: nothing when the value is no spacing or
// its expression is not offset-only.
std::optional<std::string> resolve_spacing_offset(const TailwindConfig& config,
                                                  std::string_view value);

// The scale of an allowed fraction ("1/3" gives "0.3333333333"): halves, thirds, quarters,
// fifths, sixths in lowest terms and every twelfth.
std::optional<std::string> resolve_size_fraction_scale(std::string_view value);

// The pixel offset of a spacing value. Appends "unknown-theme-key" (label "spacing") when the
// value is no spacing, "unsupported-size-spacing-value" when its expression is not offset-only.
std::optional<std::string> resolve_size_spacing_offset(const TailwindConfig& config,
                                                       std::vector<Diagnostic>& diagnostics,
                                                       std::string_view value,
                                                       std::string_view token);

// One axis of a size: a bracketed percentage or length, "px", "full", a fraction, else a spacing
// offset (whose diagnostic is appended when it fails). A bracketed rem length too large for a
// number appends "unsupported-arbitrary-value".
std::optional<SizeAxisValue> resolve_size_axis_value(const TailwindConfig& config,
                                                     std::vector<Diagnostic>& diagnostics,
                                                     std::string_view value,
                                                     std::string_view token);

// As `resolve_size_axis_value`, both texts negated for a negative utility ("-top-4").
std::optional<SizeAxisValue> resolve_position_axis_value(const TailwindConfig& config,
                                                         std::vector<Diagnostic>& diagnostics,
                                                         std::string_view value,
                                                         std::string_view token, bool negated);

// An axis measured from the far edge (right, bottom) as one measured from the near edge: scale
// 1 - s (1 when s is not a number), offset negated.
SizeAxisValue end_relative_position_axis(const SizeAxisValue& axis);

// A bracketed length, or the `theme.radius` expression of the key (bare rounded utilities pass
// "DEFAULT").
std::optional<std::string> resolve_radius_value(const TailwindConfig& config,
                                                std::string_view value);

} // namespace tolv
