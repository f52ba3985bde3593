#include "editor/color_swatch.hpp"

#include <vector>

#include <tolv/color3_from_rgb.hpp>
#include <tolv/diagnostic.hpp>
#include <tolv/theme_resolvers.hpp>

#include "text/hex_digits.hpp"

namespace tolv::editor {

std::optional<std::string> color_swatch(const TailwindConfig& config, std::string_view key) {
    std::vector<Diagnostic> ignored;
    const auto resolution = resolve_color_value(config, ignored, "background color", key, key);
    const std::string* expression = resolution ? resolution->as_color_expression() : nullptr;
    if (expression == nullptr) {
        return std::nullopt;
    }
    const auto bytes = parse_color3_from_rgb(*expression);
    if (!bytes) {
        return std::nullopt;
    }
    std::string swatch = "#";
    text::append_hex_byte(swatch, bytes->red);
    text::append_hex_byte(swatch, bytes->green);
    text::append_hex_byte(swatch, bytes->blue);
    return swatch;
}

} // namespace tolv::editor
