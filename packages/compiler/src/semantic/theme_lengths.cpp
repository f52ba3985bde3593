/*
 * Turns the value part of spacing, size, position and radius classes into UDim expressions, pixel
 * offsets or scale texts. Each resolver tries its forms in a fixed order: a bracketed arbitrary
 * value, then a key of the configured theme, then a plain digit string taken on a fast path, then
 * a general decimal number. Offsets are either computed directly or read back out of a UDim
 * expression by `spacing_value_to_offset`. Size and position resolution stack on top of the
 * spacing offset resolution, and emit diagnostics only once every form has failed.
 */
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include <tolv/class_token.hpp>
#include <tolv/default_config.hpp>
#include <tolv/diagnostics.hpp>
#include <tolv/number_text.hpp>
#include <tolv/theme_resolvers.hpp>

#include "semantic/built_in_text_index.hpp"
#include "semantic/value_text.hpp"

namespace tolv {

namespace {

// The same tolerance serves two checks: whether twice a spacing number is whole, and whether a
// UDim's scale counts as zero.
constexpr double integer_tolerance = 1e-9;

// A value within 1e-9 of an integer counts as one, so 2.9999999999 passes and 2.99 does not.
bool is_near_integer(double x) {
    return std::fabs(x - std::round(x)) < integer_tolerance;
}

// The pixels of a length; a rem length is scaled by the base. Nothing when that overflows.
std::optional<double> length_pixels(const ArbitraryValue& length, double rem_base) {
    // A rem length is multiplied by the configured base, so with a base of 16, 1.5rem gives 24
    // pixels. Any other length kind keeps its number as pixels.
    const double pixels =
        length.kind == ArbitraryValue::Rem ? length.number * rem_base : length.number;
    // A huge number times the base can overflow to infinity; such a length is refused rather than
    // written as non-finite text.
    if (!std::isfinite(pixels)) {
        return std::nullopt;
    }
    return pixels;
}

// Whether the denominator's fraction with this numerator is one of the size fractions.
bool is_size_fraction(std::uint32_t numerator, std::uint32_t denominator) {
    // Only fractions in lowest terms are accepted for halves, thirds, quarters and sixths, so 2/4
    // and 2/6 are refused. Every fifth below 1 and every twelfth from 1/12 to 11/12 is accepted,
    // including 6/12.
    switch (denominator) {
    case 2:
        return numerator == 1;
    case 3:
        return numerator == 1 || numerator == 2;
    case 4:
        return numerator == 1 || numerator == 3;
    case 5:
        return numerator >= 1 && numerator <= 4;
    case 6:
        return numerator == 1 || numerator == 5;
    case 12:
        return numerator >= 1 && numerator <= 11;
    default:
        return false;
    }
}

// The pixels of a spacing number: a non-negative multiple of 0.5, four pixels per unit.
std::optional<double> spacing_number_pixels(std::string_view value) {
    // A leading sign is refused here because the decimal parser accepts one. "-0" would otherwise
    // read as -0.0, which is not below zero and would slip past the check that follows.
    if (value.empty() || value.front() == '+' || value.front() == '-') {
        return std::nullopt;
    }
    const auto number = parse_decimal_number(value);
    // The number must be a multiple of 0.5: "2.5" doubles to 5 and is accepted, giving 10 pixels,
    // while "2.3" doubles to 4.6 and is refused.
    if (!number || *number < 0 || !is_near_integer(*number * 2)) {
        return std::nullopt;
    }
    const double pixels = *number * 4;
    // A very large number such as 1e308 overflows to infinity when multiplied by four.
    if (!std::isfinite(pixels)) {
        return std::nullopt;
    }
    return pixels;
}

// The pixel text of a spacing number written as one to nine digits, read and written without a
// floating-point round trip: four times such an integer is exact, and `format_number` writes an
// integer as its digits. Nothing for any other shape, which the general reading takes.
std::optional<std::string> short_spacing_pixel_text(std::string_view value) {
    // With at most nine digits, four times the largest value, 999999999, fits easily in 64 bits
    // and in the 16-byte buffer. Leading zeros are harmless: "007" gives "28", the same as the
    // general path.
    if (value.empty() || value.size() > 9) {
        return std::nullopt;
    }
    std::uint64_t units = 0;
    for (const char c : value) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        units = units * 10 + static_cast<std::uint64_t>(c - '0');
    }
    std::array<char, 16> buffer;
    // For example "12" gives "48". Any non-digit, such as in "2.5", falls through to
    // `spacing_number_pixels`.
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), units * 4).ptr;
    return std::string(buffer.data(), end);
}

// The offset of "new UDim(0, D)" where D is a plain integer of one to nine digits, the form the
// built-in spacing takes: the general reading gives back exactly those digits, for much more.
std::optional<std::string_view> plain_offset_digits(std::string_view expression) {
    constexpr std::string_view opening = "new UDim(0, ";
    if (!expression.starts_with(opening) || !expression.ends_with(')')) {
        return std::nullopt;
    }
    const std::string_view digits =
        expression.substr(opening.size(), expression.size() - opening.size() - 1);
    // "0" alone is allowed, but a longer text with a leading zero is not. The general path would
    // rewrite "05" as "5", so this fast path must not return it unchanged.
    if (digits.empty() || digits.size() > 9 || (digits.size() > 1 && digits.front() == '0')) {
        return std::nullopt;
    }
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    return digits;
}

// The text of `key` in the spacing of `config`.
const std::string* find_spacing_text(const TailwindConfig& config, std::string_view key) {
    // Built once, on the first call, from the default theme's spacing; function-local static
    // initialisation is thread-safe in C++.
    static const BuiltInTextMap built_in(default_config_ref().theme.spacing);
    return built_in.find(config.theme.spacing, key);
}

// The text of `key` in the radii of `config`.
const std::string* find_radius_text(const TailwindConfig& config, std::string_view key) {
    // Built once, on the first call, from the default theme's radii, in the same way as the
    // spacing map above.
    static const BuiltInTextMap built_in(default_config_ref().theme.radius);
    return built_in.find(config.theme.radius, key);
}

} // namespace

// A percentage becomes the scale with a zero offset; any other length becomes the pixel offset
// with a zero scale.
std::optional<std::string> arbitrary_udim(const ArbitraryValue& value, double rem_base) {
    if (value.kind == ArbitraryValue::Percent) {
        return udim_text(format_number(value.number), "0");
    }
    const auto pixels = length_pixels(value, rem_base);
    if (!pixels) {
        return std::nullopt;
    }
    return udim_text("0", format_number(*pixels));
}

// A theme key is looked up before the digit forms, so a configured "4" wins over the computed 16
// pixels. An unconfigured "4" gives scale 0 and offset 16.
std::optional<std::string> resolve_spacing_value(const TailwindConfig& config,
                                                 std::string_view value) {
    if (const auto arbitrary = parse_arbitrary_value(value)) {
        return arbitrary_udim(*arbitrary, config.theme.rem.base);
    }
    if (const std::string* text = find_spacing_text(config, value)) {
        return *text;
    }
    if (const auto pixels = short_spacing_pixel_text(value)) {
        return udim_text("0", *pixels);
    }
    if (const auto pixels = spacing_number_pixels(value)) {
        return udim_text("0", format_number(*pixels));
    }
    return std::nullopt;
}

// The general path trims the text, requires exactly one comma, and requires a scale within the
// tolerance of zero. It then rewrites the offset through `format_number`, so "new UDim(0, 8.50)"
// gives "8.5", and "new UDim(0.5, 4)" gives nothing.
std::optional<std::string> spacing_value_to_offset(std::string_view expression) {
    if (const auto digits = plain_offset_digits(expression)) {
        return std::string(*digits);
    }
    constexpr std::string_view opening = "new UDim(";
    const std::string_view text = trim_white_space(expression);
    if (text.size() <= opening.size() || !text.starts_with(opening) || !text.ends_with(')')) {
        return std::nullopt;
    }
    const std::string_view arguments =
        text.substr(opening.size(), text.size() - opening.size() - 1);
    const std::size_t comma = arguments.find(',');
    if (comma == std::string_view::npos ||
        arguments.find(',', comma + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const auto scale = parse_decimal_number(trim_white_space(arguments.substr(0, comma)));
    const auto offset = parse_decimal_number(trim_white_space(arguments.substr(comma + 1)));
    if (!scale || !offset || std::fabs(*scale) >= integer_tolerance) {
        return std::nullopt;
    }
    return format_number(*offset);
}

// Follows the same order as `resolve_spacing_value`, but yields the offset alone. A theme or
// arbitrary value whose UDim has a non-zero scale yields nothing.
std::optional<std::string> resolve_spacing_offset(const TailwindConfig& config,
                                                  std::string_view value) {
    if (const auto arbitrary = parse_arbitrary_value(value)) {
        const auto expression = arbitrary_udim(*arbitrary, config.theme.rem.base);
        return expression ? spacing_value_to_offset(*expression) : std::nullopt;
    }
    if (const std::string* text = find_spacing_text(config, value)) {
        return spacing_value_to_offset(*text);
    }
    if (auto text = short_spacing_pixel_text(value)) {
        return text;
    }
    // The number text reads back as the same number, so the UDim text need not be written.
    if (const auto pixels = spacing_number_pixels(value)) {
        return format_number(*pixels);
    }
    return std::nullopt;
}

// For example "2/3" divides to 0.666…, and `format_ratio` writes it to ten decimals as
// "0.6666666667". "6/12" gives "0.5", and "1/1" is refused by `is_size_fraction`.
std::optional<std::string> resolve_size_fraction_scale(std::string_view value) {
    const std::size_t slash = value.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const auto numerator = parse_uint32(value.substr(0, slash));
    const auto denominator = parse_uint32(value.substr(slash + 1));
    if (!numerator || !denominator || !is_size_fraction(*numerator, *denominator)) {
        return std::nullopt;
    }
    return format_ratio(static_cast<double>(*numerator) / static_cast<double>(*denominator));
}

std::optional<std::string> resolve_size_spacing_offset(const TailwindConfig& config,
                                                       std::vector<Diagnostic>& diagnostics,
                                                       std::string_view value,
                                                       std::string_view token) {
    if (auto offset = resolve_spacing_offset(config, value)) {
        return offset;
    }
    // Only a failure needs the expression, to tell an unknown value from one with a scale.
    const auto expression = resolve_spacing_value(config, value);
    if (!expression) {
        diagnostics.push_back(unknown_theme_key_diagnostic("spacing", value, token));
    } else {
        diagnostics.push_back(unsupported_size_spacing_value_diagnostic(*expression, token));
    }
    return std::nullopt;
}

// Flattened: it runs for every size and position class, trying each form in turn.
[[gnu::flatten]] std::optional<SizeAxisValue>
resolve_size_axis_value(const TailwindConfig& config, std::vector<Diagnostic>& diagnostics,
                        std::string_view value, std::string_view token) {
    // A percentage becomes a scale; any other length becomes a pixel offset. A length whose pixels
    // are not finite is reported here rather than passed on to the spacing lookup.
    if (const auto arbitrary = parse_arbitrary_value(value)) {
        if (arbitrary->kind == ArbitraryValue::Percent) {
            return SizeAxisValue::from_scale(format_number(arbitrary->number));
        }
        const auto pixels = length_pixels(*arbitrary, config.theme.rem.base);
        if (!pixels) {
            diagnostics.push_back(unsupported_arbitrary_value_diagnostic(value, token));
            return std::nullopt;
        }
        return SizeAxisValue::from_offset(format_number(*pixels));
    }
    // "px" and "full" are checked before fractions and the spacing theme, so a theme key with
    // either name is never consulted here.
    if (value == "px") {
        return SizeAxisValue::from_offset("1");
    }
    if (value == "full") {
        return SizeAxisValue::from_scale("1");
    }
    if (auto scale = resolve_size_fraction_scale(value)) {
        return SizeAxisValue::from_scale(*std::move(scale));
    }
    if (auto offset = resolve_size_spacing_offset(config, diagnostics, value, token)) {
        return SizeAxisValue::from_offset(*std::move(offset));
    }
    return std::nullopt;
}

std::optional<SizeAxisValue> resolve_position_axis_value(const TailwindConfig& config,
                                                         std::vector<Diagnostic>& diagnostics,
                                                         std::string_view value,
                                                         std::string_view token, bool negated) {
    auto axis = resolve_size_axis_value(config, diagnostics, value, token);
    // Negation edits the texts themselves: "4" becomes "-4" and "-4" becomes "4", while a field of
    // "0" stays "0" rather than becoming "-0".
    if (axis && negated) {
        axis->scale = negate_number(axis->scale);
        axis->offset = negate_number(axis->offset);
    }
    return axis;
}

// Measures the position from the far edge instead: scale s becomes 1 - s and the offset is
// negated. For example scale "0.25" with offset "8" gives "0.75" and "-8". A scale text that does
// not read as a number falls back to "1".
SizeAxisValue end_relative_position_axis(const SizeAxisValue& axis) {
    const auto scale = parse_decimal_number(axis.scale);
    return SizeAxisValue{scale ? format_ratio(1 - *scale) : std::string("1"),
                         negate_number(axis.offset)};
}

std::optional<std::string> resolve_radius_value(const TailwindConfig& config,
                                                std::string_view value) {
    // Radii take only arbitrary values and theme keys; there is no numeric fallback as spacing
    // has.
    if (const auto arbitrary = parse_arbitrary_value(value)) {
        return arbitrary_udim(*arbitrary, config.theme.rem.base);
    }
    if (const std::string* text = find_radius_text(config, value)) {
        return *text;
    }
    return std::nullopt;
}

} // namespace tolv
