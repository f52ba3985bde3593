/*
 * Resolves font-related utility values into output text. A family key is looked up in the theme's
 * fontFamily map. A weight word becomes a TSX `new Font(...)` expression, with the asset escaped
 * into a double-quoted literal. A text size comes from a bracketed length (rem scaled by the
 * theme's rem base) or from a fixed keyword table.
 */
#include <array>
#include <cmath>

#include <tolv/class_token.hpp>
#include <tolv/font_resolvers.hpp>
#include <tolv/number_text.hpp>
#include <tolv/text/hex_digits.hpp>
#include <tolv/utility_parser.hpp>

#include "semantic/value_reading.hpp"

namespace tolv {

namespace {

// Text-size keywords and their pixel sizes as text, for example "lg" gives "18". Only unbracketed
// values reach this table.
constexpr std::array<KeywordEntry, 13> text_sizes = {{
    {"xs", "12"},
    {"sm", "14"},
    {"base", "16"},
    {"lg", "18"},
    {"xl", "20"},
    {"2xl", "24"},
    {"3xl", "30"},
    {"4xl", "36"},
    {"5xl", "48"},
    {"6xl", "60"},
    {"7xl", "72"},
    {"8xl", "96"},
    {"9xl", "128"},
}};

// Appends `text` as the inside of a double-quoted TSX string literal.
void append_string_literal_body(std::string& out, std::string_view text) {
    for (const char c : text) {
        // Taken unsigned so that bytes of 0x80 and above, such as UTF-8 sequences, are copied
        // unchanged rather than read as negative and hex-escaped.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            text::append_hex_byte(out, byte);
        } else {
            out += c;
        }
    }
}

} // namespace

std::optional<std::string> resolve_font_family_value(const TailwindConfig& config,
                                                     std::string_view key) {
    // The lookup is by exact key; an unknown key yields nullopt, and the configured text is
    // returned as the value.
    const auto family = config.theme.fontFamily.find(key);
    if (family == config.theme.fontFamily.end()) {
        return std::nullopt;
    }
    return family->second;
}

// For example, no asset, weight "Bold" and style "Italic" give `new Font("` plus the escaped
// default asset, then `", Enum.FontWeight.Bold, Enum.FontStyle.Italic)`. A missing weight gives
// Regular, and a "Normal" or absent style adds no third argument.
std::string font_face_expression(std::optional<std::string_view> asset,
                                 std::optional<std::string_view> weight,
                                 std::optional<std::string_view> style) {
    std::string text = "new Font(\"";
    append_string_literal_body(text, asset.value_or(default_font_asset));
    text += "\", Enum.FontWeight.";
    text += weight.value_or("Regular");
    if (style && *style != "Normal") {
        text += ", Enum.FontStyle.";
        text += *style;
    }
    text += ')';
    return text;
}

std::optional<std::string> resolve_font_weight_value(std::string_view word) {
    const auto weight = resolve_font_weight_enum(word);
    if (!weight) {
        return std::nullopt;
    }
    // The weight word maps through resolve_font_weight_enum; an unknown word yields nullopt
    // instead of an expression.
    return font_face_expression(std::nullopt, *weight, std::nullopt);
}

std::optional<std::string> resolve_text_size_value(const TailwindConfig& config,
                                                   std::string_view value) {
    // Bracketed lengths come first. For example, "[1.5rem]" with a rem base of 16 gives 24, and
    // "[13px]" gives 13. A bracketed value that fails parse_length falls through to the keyword
    // table, where it matches nothing.
    if (is_bracketed(value)) {
        if (const auto length = parse_length(trim_white_space(bracket_inside(value)))) {
            const double pixels = length->kind == ArbitraryValue::Rem
                                      ? length->number * config.theme.rem.base
                                      : length->number;
            // A rem value multiplied by a large base can overflow to infinity, which is rejected
            // rather than formatted.
            if (!std::isfinite(pixels)) {
                return std::nullopt;
            }
            return format_number(pixels);
        }
    }
    if (const auto size = lookup_keyword(text_sizes, value)) {
        return std::string(*size);
    }
    return std::nullopt;
}

} // namespace tolv
