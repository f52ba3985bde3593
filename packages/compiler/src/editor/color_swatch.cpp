/*
 * Turns a theme colour key into a "#rrggbb" swatch: the key is resolved as a background colour
 * with its diagnostics discarded, and only an expression that parse_color3_from_rgb accepts gives
 * a result, its three channels each appended as a hex byte.
 */
#include "editor/color_swatch.hpp"

#include <vector>

#include <tolv/diagnostic.hpp>
#include <tolv/document_colors.hpp>
#include <tolv/text/hex_digits.hpp>
#include <tolv/theme_resolvers.hpp>

namespace tolv::editor {

std::optional<std::string> color_swatch(const TailwindConfig& config, std::string_view key) {
    std::vector<Diagnostic> ignored;
    const auto resolution = resolve_color_value(config, ignored, "background color", key, key);
    const std::string* expression = resolution ? resolution->as_color_expression() : nullptr;
    if (expression == nullptr) {
        return std::nullopt;
    }
    const auto channels = parse_color3_from_rgb(*expression);
    if (!channels) {
        return std::nullopt;
    }
    std::string swatch = "#";
    for (const std::uint8_t channel : *channels) {
        text::append_hex_byte(swatch, channel);
    }
    return swatch;
}

} // namespace tolv::editor
