#pragma once

// A small theme shared by the value resolver tests.

#include <optional>
#include <string>
#include <vector>

#include <tolv/config.hpp>
#include <tolv/diagnostic.hpp>

namespace tolv::testing {

inline ColorValue single_color(std::string expression) {
    return ColorValue{std::move(expression)};
}

inline ColorValue palette(ColorValue::Palette shades) {
    return ColorValue{std::move(shades)};
}

// Colours: a palette "red" with "500" and "DEFAULT", a palette "slate" without "DEFAULT" and a
// single "primary". Spacing "4" and an offset-less "half"; radii "DEFAULT" and "lg". Rem base 16.
inline TailwindConfig resolver_theme() {
    TailwindConfig config;
    config.theme.colors = {
        {"red", palette({{"500", "Color3.fromRGB(239, 68, 68)"},
                         {"DEFAULT", "Color3.fromRGB(255, 0, 0)"}})},
        {"slate", palette({{"500", "Color3.fromRGB(100, 116, 139)"}})},
        {"primary", single_color("Color3.fromRGB(1, 2, 3)")},
    };
    config.theme.spacing = {{"4", "new UDim(0, 16)"}, {"half", "new UDim(0.5, 0)"}};
    config.theme.radius = {{"DEFAULT", "new UDim(0, 4)"}, {"lg", "new UDim(0, 8)"}};
    config.theme.fontFamily = {{"sans", "rbxasset://fonts/families/GothamSSm.json"}};
    return config;
}

// The codes of the diagnostics, in order.
inline std::vector<std::string> codes(const std::vector<Diagnostic>& diagnostics) {
    std::vector<std::string> result;
    for (const Diagnostic& diagnostic : diagnostics) {
        result.push_back(diagnostic.code);
    }
    return result;
}

} // namespace tolv::testing
