#include <array>
#include <string>
#include <variant>
#include <vector>

#include <tolv/default_config.hpp>
#include <tolv/diagnostics.hpp>
#include <tolv/number_text.hpp>
#include <tolv/text/hex_digits.hpp>
#include <tolv/theme_resolvers.hpp>

#include "semantic/built_in_colors.hpp"
#include "semantic/built_in_text_index.hpp"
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

// A palette name and one of the palette shades ("red-500" gives "red" and "500").
struct ShadedName {
    std::string_view name;
    std::string_view shade;
};

std::optional<ShadedName> shaded_name(std::string_view value) {
    const std::size_t dash = value.rfind('-');
    if (dash == std::string_view::npos || !is_palette_shade(value.substr(dash + 1))) {
        return std::nullopt;
    }
    return ShadedName{value.substr(0, dash), value.substr(dash + 1)};
}

// Why a theme colour look-up found no colour.
enum class ThemeColorMiss { UnknownKey, NoShades, MissingShade, RequiresShade };

// The configured text of a palette shade ("red-500"), a single colour ("white") or a palette's
// "DEFAULT" shade ("red"); or why there is none.
using ThemeColorFound = std::variant<const std::string*, ThemeColorMiss>;

ThemeColorFound find_theme_color(const ConfigMap<ColorValue>& colors, std::string_view value) {
    const std::optional<ShadedName> shaded = shaded_name(value);
    const auto entry = colors.find(shaded ? shaded->name : value);
    if (entry == colors.end()) {
        return ThemeColorMiss::UnknownKey;
    }
    const ColorValue::Palette* palette = entry->second.as_palette();
    if (shaded) {
        if (!palette) {
            return ThemeColorMiss::NoShades;
        }
        const auto color = palette->find(shaded->shade);
        if (color == palette->end()) {
            return ThemeColorMiss::MissingShade;
        }
        return &color->second;
    }
    if (!palette) {
        return entry->second.as_single();
    }
    const auto default_shade = palette->find(std::string_view("DEFAULT"));
    if (default_shade == palette->end()) {
        return ThemeColorMiss::RequiresShade;
    }
    return &default_shade->second;
}

Diagnostic theme_color_miss_diagnostic(ThemeColorMiss miss, std::string_view label,
                                       std::string_view value, std::string_view token) {
    const std::optional<ShadedName> shaded = shaded_name(value);
    switch (miss) {
    case ThemeColorMiss::NoShades:
        return color_does_not_accept_shade_diagnostic(label, shaded->name, shaded->shade, token);
    case ThemeColorMiss::MissingShade:
        return color_missing_shade_diagnostic(label, shaded->name, shaded->shade, token);
    case ThemeColorMiss::RequiresShade:
        return color_requires_shade_diagnostic(label, value, token);
    case ThemeColorMiss::UnknownKey:
        break;
    }
    return unknown_theme_key_diagnostic(label, value, token);
}

// Every colour of the built-in theme by the value that names it, found by one hash instead of a
// look-up in each of two ordered maps: nearly every build uses the built-in colours. Built once
// from the look-up itself, so that it answers exactly as the look-up does; a configuration
// with colours of its own keeps its own maps.
class BuiltInColors {
  public:
    BuiltInColors() : colors_(default_config_ref().theme.colors) {
        for (const auto& [name, color] : colors_) {
            keys_.push_back(name);
            if (const ColorValue::Palette* palette = color.as_palette()) {
                for (const auto& shade : *palette) {
                    keys_.push_back(concat_text({name, "-", shade.first}));
                }
            }
        }
        for (const std::string& key : keys_) {
            const ThemeColorFound found = find_theme_color(colors_, key);
            if (const auto* text = std::get_if<const std::string*>(&found)) {
                // A key past the room would be found through the ordered maps, as any other.
                texts_.add(key, *text);
            }
        }
    }

    // The text of `value` when `colors` are the built-in ones and name it; null otherwise.
    const std::string* find(const ConfigMap<ColorValue>& colors, std::string_view value) const {
        return &colors == &colors_ ? texts_.find(value) : nullptr;
    }

  private:
    const ConfigMap<ColorValue>& colors_;
    // The keys the index views; never grown once the index is built.
    std::vector<std::string> keys_;
    // Room for the built-in colours' 340 keys and some to spare.
    BuiltInTextIndex<1024> texts_;
};

const BuiltInColors& built_in_colors() {
    static const BuiltInColors built_in;
    return built_in;
}

} // namespace

void prepare_built_in_colors() {
    built_in_colors();
}

ColorOpacitySplit split_color_opacity(std::string_view value) {
    // Most colours have no modifier: one forward search, much cheaper than the backward one,
    // settles that.
    if (value.find('/') == std::string_view::npos) {
        return ColorOpacitySplit{value, std::nullopt};
    }
    const std::size_t slash = value.rfind('/');
    const auto opacity = parse_uint32(value.substr(slash + 1));
    if (!opacity || *opacity > 100) {
        return ColorOpacitySplit{value, std::nullopt};
    }
    return ColorOpacitySplit{value.substr(0, slash), *opacity};
}

const std::string* find_built_in_color_text(const TailwindConfig& config, std::string_view value) {
    // The forms settled before any theme look-up, whatever the theme holds.
    if (is_bracketed(value) || value == "current" || value == "inherit" || value == "transparent") {
        return nullptr;
    }
    return built_in_colors().find(config.theme.colors, value);
}

// Flattened: it runs for every colour class.
[[gnu::flatten]] std::optional<ColorResolution>
resolve_color_value(const TailwindConfig& config, std::vector<Diagnostic>& diagnostics,
                    std::string_view label, std::string_view value, std::string_view token) {
    if (const std::string* text = find_built_in_color_text(config, value)) {
        return color_expression(*text);
    }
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
    const ThemeColorFound found = find_theme_color(config.theme.colors, value);
    if (const auto* text = std::get_if<const std::string*>(&found)) {
        return color_expression(**text);
    }
    diagnostics.push_back(
        theme_color_miss_diagnostic(std::get<ThemeColorMiss>(found), label, value, token));
    return std::nullopt;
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
