#include <array>
#include <string>

#include <tolv/diagnostics.hpp>
#include <tolv/number_text.hpp>
#include <tolv/text/hex_digits.hpp>
#include <tolv/theme_resolvers.hpp>

#include "semantic/value_reading.hpp"
#include "semantic/value_text.hpp"

namespace tolv {

namespace {

// One of the palette shades: 50, 100 to 900 in hundreds, 950. Read by shape, as every colour
// class asks it of its last dash-separated part.
bool is_palette_shade(std::string_view text) {
    if (text.size() == 2) {
        return text == "50";
    }
    if (text.size() != 3) {
        return false;
    }
    if (text == "950") {
        return true;
    }
    return text[0] >= '1' && text[0] <= '9' && text[1] == '0' && text[2] == '0';
}

std::string rgb_text(int red, int green, int blue) {
    return concat_text({"Color3.fromRGB(", std::to_string(red), ", ", std::to_string(green), ", ",
                        std::to_string(blue), ")"});
}

// "[#rrggbb]" or "[#rgb]" (a short digit d standing for d * 17); nothing for any other bracketed
// text. Reads only the bytes of `value`.
std::optional<std::string> bracketed_hex_color(std::string_view value) {
    if (value.size() != 9 && value.size() != 6) {
        return std::nullopt;
    }
    if (value[1] != '#') {
        return std::nullopt;
    }
    const std::string_view digits = value.substr(2, value.size() - 3);
    std::array<int, 6> nibbles{};
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const auto nibble = text::hex_digit_value(digits[i]);
        if (!nibble) {
            return std::nullopt;
        }
        nibbles[i] = *nibble;
    }
    if (digits.size() == 3) {
        return rgb_text(nibbles[0] * 17, nibbles[1] * 17, nibbles[2] * 17);
    }
    return rgb_text(nibbles[0] * 16 + nibbles[1], nibbles[2] * 16 + nibbles[3],
                    nibbles[4] * 16 + nibbles[5]);
}

ColorResolution color_expression(std::string expression) {
    return ColorResolution{ColorResolution::ColorExpression{std::move(expression)}};
}

// A palette name followed by one of the palette shades ("red-500").
std::optional<ColorResolution> resolve_shaded_color(const TailwindConfig& config,
                                                    std::vector<Diagnostic>& diagnostics,
                                                    std::string_view label, std::string_view value,
                                                    std::string_view name, std::string_view shade,
                                                    std::string_view token) {
    const auto entry = config.theme.colors.find(name);
    if (entry == config.theme.colors.end()) {
        diagnostics.push_back(unknown_theme_key_diagnostic(label, value, token));
        return std::nullopt;
    }
    const ColorValue::Palette* palette = entry->second.as_palette();
    if (!palette) {
        diagnostics.push_back(color_does_not_accept_shade_diagnostic(label, name, shade, token));
        return std::nullopt;
    }
    const auto color = palette->find(shade);
    if (color == palette->end()) {
        diagnostics.push_back(color_missing_shade_diagnostic(label, name, shade, token));
        return std::nullopt;
    }
    return color_expression(color->second);
}

std::optional<ColorResolution> resolve_named_color(const TailwindConfig& config,
                                                   std::vector<Diagnostic>& diagnostics,
                                                   std::string_view label, std::string_view value,
                                                   std::string_view token) {
    const auto entry = config.theme.colors.find(value);
    if (entry == config.theme.colors.end()) {
        diagnostics.push_back(unknown_theme_key_diagnostic(label, value, token));
        return std::nullopt;
    }
    if (const std::string* single = entry->second.as_single()) {
        return color_expression(*single);
    }
    const ColorValue::Palette& palette = *entry->second.as_palette();
    const auto default_shade = palette.find(std::string_view("DEFAULT"));
    if (default_shade == palette.end()) {
        diagnostics.push_back(color_requires_shade_diagnostic(label, value, token));
        return std::nullopt;
    }
    return color_expression(default_shade->second);
}

} // namespace

ColorOpacitySplit split_color_opacity(std::string_view value) {
    const std::size_t slash = value.rfind('/');
    if (slash == std::string_view::npos) {
        return ColorOpacitySplit{value, std::nullopt};
    }
    const auto opacity = parse_uint32(value.substr(slash + 1));
    if (!opacity || *opacity > 100) {
        return ColorOpacitySplit{value, std::nullopt};
    }
    return ColorOpacitySplit{value.substr(0, slash), *opacity};
}

std::optional<ColorResolution> resolve_color_value(const TailwindConfig& config,
                                                   std::vector<Diagnostic>& diagnostics,
                                                   std::string_view label, std::string_view value,
                                                   std::string_view token) {
    if (is_bracketed(value)) {
        if (auto hex = bracketed_hex_color(value)) {
            return color_expression(*std::move(hex));
        }
        diagnostics.push_back(unsupported_arbitrary_value_diagnostic(value, token));
        return std::nullopt;
    }
    if (value == "current" || value == "inherit") {
        diagnostics.push_back(unsupported_color_keyword_diagnostic(label, value, token));
        return std::nullopt;
    }
    if (value == "transparent") {
        return ColorResolution{ColorResolution::Transparent{}};
    }
    const std::size_t dash = value.rfind('-');
    if (dash != std::string_view::npos && is_palette_shade(value.substr(dash + 1))) {
        return resolve_shaded_color(config, diagnostics, label, value, value.substr(0, dash),
                                    value.substr(dash + 1), token);
    }
    return resolve_named_color(config, diagnostics, label, value, token);
}

std::optional<std::string> resolve_opacity_value(std::string_view value) {
    const auto opacity = parse_uint32(value);
    if (!opacity || *opacity > 100) {
        return std::nullopt;
    }
    const std::uint32_t transparency = 100 - *opacity;
    if (transparency == 100) {
        return "1";
    }
    if (transparency == 0) {
        return "0";
    }
    if (transparency % 10 == 0) {
        return std::string{'0', '.', static_cast<char>('0' + transparency / 10)};
    }
    return std::string{'0', '.', static_cast<char>('0' + transparency / 10),
                       static_cast<char>('0' + transparency % 10)};
}

} // namespace tolv
